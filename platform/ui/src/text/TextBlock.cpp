/*
 * Breaks a text into the lines that a box can show. The constructor wraps at full size, shrinks
 * step by step if the format asks for it, and abridges the last line if some still do not fit. The
 * typesetter that it ends with is kept, so measuring and drawing use the same scale as the
 * wrapping.
 */
#include "text/TextBlock.h"

#include "engine/Utf8.h"
#include "layout/Axis.h"

namespace ui {
namespace {

constexpr float ShrinkStep = 0.04f;
/// A text that is still too long at this scale gets an ellipsis.
constexpr float LeastScale = 0.55f;
/// The share of a line's height that is blank, and may stick out of the box.
constexpr float BlankShare = 0.25f;

/// For the scripts whose capitals lie at a fixed distance: Latin-1, Greek and Cyrillic.
std::string toUpper(const std::string& text) {
    std::u32string characters = engine::utf8::decodeLossy(text);
    for (char32_t& c : characters) {
        // Capitals lie 0x20 below in these ranges. The division sign would turn into the
        // multiplication sign, and the final sigma has no capital at that distance, so both are
        // left out.
        if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷') ||
            (c >= U'α' && c <= U'ω' && c != U'ς') || (c >= U'а' && c <= U'я'))
            c -= U'a' - U'A';
    }
    return engine::utf8::encode(characters);
}

} // namespace

TextBlock::TextBlock(std::string text, const TextFormat& format, engine::Size box) : box_(box), setter_(format) {
    if (format.uppercase)
        text = toUpper(text);
    std::vector<Typesetter::Line> lines = setter_.wrap(text, box.width);
    // Reads the present `lines` and, through `mostLines`, the present `setter_`, so the two must
    // be replaced together. A split word counts as not fitting even if there is height to spare.
    const auto fits = [&] {
        return lines.size() <= mostLines(format) &&
               std::none_of(lines.begin(), lines.end(), [](const auto& line) { return line.splitsWord; });
    };
    if (format.overflow == TextFormat::Overflow::Shrink) {
        // Tries 0.96, 0.92 and so on down to 0.56, and stops at the first scale that fits.
        for (float scale = 1 - ShrinkStep; scale > LeastScale && !fits(); scale -= ShrinkStep) {
            setter_ = Typesetter(format, scale);
            lines = setter_.wrap(text, box.width);
        }
    }

    const std::size_t shown = std::min(lines.size(), mostLines(format));
    for (std::size_t index = 0; index < shown; ++index)
        lines_.emplace_back(lines[index].in(text));
    // Abridging starts from the rest of the text, not from the wrapped line, so the ellipsis may
    // follow part of a word that had moved to the next line.
    if (shown < lines.size())
        lines_.back() = setter_.abridge(std::string_view(text).substr(lines[shown - 1].begin), box.width);
}

std::size_t TextBlock::mostLines(const TextFormat& format) const {
    constexpr float Plenty = 100'000;
    const float allowed = format.maxLines > 0 ? static_cast<float>(format.maxLines) : Plenty;
    // With a line height of 20, a box of 50 gives 2.75 and so two lines, while one of 56 gives
    // 3.05 and so three. The lower bound of one keeps `lines_` from being empty.
    const float fitting = setter_.lineHeight() > 0 ? box_.height / setter_.lineHeight() + BlankShare : Plenty;
    return static_cast<std::size_t>(std::clamp(fitting, 1.0f, allowed));
}

float TextBlock::getWidth() const {
    float width = 0;
    for (const std::string& line : lines_)
        width = std::max(width, setter_.widthOf(line));
    return width;
}

void TextBlock::draw(engine::Canvas& canvas, engine::Vec2 origin, engine::Color4 color) const {
    for (std::size_t index = 0; index < lines_.size(); ++index)
        setter_.draw(canvas, lines_[index], setter_.cornerOf(lines_[index], index, lines_.size(), {origin, box_}),
                     color);
}

} // namespace ui
