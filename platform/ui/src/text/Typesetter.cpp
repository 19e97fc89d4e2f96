/*
 * Measures, wraps, places and draws text in one font at one size. The size and letter spacing are
 * fixed at construction, so another scale needs another typesetter. `wrap` and `abridge` work with
 * byte offsets but step by whole characters. `cornerOf` gives the position that `draw` expects.
 */
#include "text/Typesetter.h"

#include "engine/Font.h"
#include "engine/Utf8.h"
#include "layout/Axis.h"
#include "ui/Config.h"

namespace ui {
namespace {

/// A text that was given exactly its own width must not wrap over a rounding error.
constexpr float Tolerance = 0.25f;

const engine::Font* fontNamed(const std::string& name) {
    const std::string file = Config::getFontFile(name);
    // A name without a configured file is itself used to get the font.
    return engine::Font::get(file.empty() ? name : file);
}

} // namespace

// Letter spacing is a length and scales with the size. Line spacing is a factor on a line height
// that already follows the size, so scaling it would count twice.
Typesetter::Typesetter(const TextFormat& format, float scale)
    : font_(fontNamed(format.font)),
      size_(format.size * scale),
      letterSpacing_(format.letterSpacing * scale),
      lineSpacing_(format.lineSpacing),
      align_(format.align),
      verticalAlign_(format.verticalAlign) {}

float Typesetter::widthOf(std::string_view text) const {
    return font_->measure(text, size_, letterSpacing_);
}

float Typesetter::lineHeight() const {
    return font_->getLineHeight(size_) * lineSpacing_;
}

float Typesetter::heightOf(std::size_t lines) const {
    return lineHeight() * static_cast<float>(lines);
}

// With characters 1 wide and a width of 7, "hello big" overflows at the "i". The line goes back to
// the space at 5, giving bytes 0 to 5, and reading resumes at 6 for "big".
std::vector<Typesetter::Line> Typesetter::wrap(std::string_view text, float width) const {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastSpace = std::string_view::npos;
    float used = 0;
    char32_t previous = 0;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t at = next;
        const char32_t character = engine::utf8::next(text, next);
        used += font_->getAdvance(character, size_, previous) + (previous != 0 ? letterSpacing_ : 0);
        previous = character;
        if (character == ' ')
            lastSpace = at;
        if (character == '\n') {
            // The first character of a line is accepted however wide it is, so every pass moves
            // forward. A space never breaks a line itself and may hang over the edge.
            lines.push_back({begin, at});
        } else if (used <= width + Tolerance || at == begin || character == ' ') {
            continue;
        } else if (lastSpace != std::string_view::npos) {
            lines.push_back({begin, lastSpace});
            next = lastSpace + 1;
        } else {
            lines.push_back({begin, at, true});
            // The character that did not fit is read again as the first of the next line.
            next = at;
        }
        begin = next;
        lastSpace = std::string_view::npos;
        used = 0;
        previous = 0;
    }
    // This gives an empty text its one line, and a text ending in a line feed an empty last line:
    // "ab\n" gives 0 to 2 and 3 to 3.
    lines.push_back({begin, text.size()});
    return lines;
}

std::string Typesetter::abridge(std::string_view line, float width) const {
    constexpr std::string_view Ellipsis = "\u2026";
    // The letter spacing is the gap between the kept text and the ellipsis.
    const float room = width - widthOf(Ellipsis) - letterSpacing_;
    std::size_t kept = 0;
    for (std::size_t next = 0; next < line.size();) {
        const char32_t character = engine::utf8::next(line, next);
        if (character == '\n' || widthOf(line.substr(0, next)) > room)
            break;
        // Spaces do not move the end, so "one two" cut after the space becomes "one…". If nothing
        // fits, the ellipsis stands alone.
        kept = character == ' ' ? kept : next;
    }
    return std::string(line.substr(0, kept)).append(Ellipsis);
}

engine::Vec2 Typesetter::cornerOf(std::string_view line, std::size_t index, std::size_t count,
                                  const engine::Rect& box) const {
    // The block of `count` lines is aligned as a whole in height, while each line is aligned by
    // its own width.
    const float left = align_ == Align::Start ? 0 : alignedOffset(align_, box.width - widthOf(line));
    return box.origin() +
           engine::Vec2{left, alignedOffset(verticalAlign_, box.height - heightOf(count)) + heightOf(index)};
}

// For a line height of 40 and capitals of 20 the baseline is at 30, which leaves 10 above and 10
// below them.
void Typesetter::draw(engine::Canvas& canvas, std::string_view line, engine::Vec2 corner, engine::Color4 color) const {
    // The capitals sit in the middle of the line, which is what looks centred in a button.
    const float baseline = (lineHeight() + font_->getCapHeight(size_)) / 2;
    canvas.drawText(line, corner + engine::Vec2{0, baseline}, {font_, size_, color, letterSpacing_});
}

} // namespace ui
