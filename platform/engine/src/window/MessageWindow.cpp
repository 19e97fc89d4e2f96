/*
 * Shows a message with an OK button in a plain SDL window, drawn in software. The text is wrapped
 * and measured first, since its extent decides the window's size and the button's place; the same
 * layout then serves painting and hit tests. Each visible change repaints a whole image and copies
 * it to the window surface. If no font is found, or the window cannot open or be drawn, SDL's own
 * message box is tried. An empty result means that the message was shown; otherwise it says what
 * failed.
 */
#include "engine/MessageWindow.h"

#include "engine/Color.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Utf8.h"
#include "text/FontFace.h"
#include "text/InstalledFonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr Color4 Surface{0x17, 0x19, 0x23};
constexpr Color4 Ink{0xF4, 0xF5, 0xFA};
constexpr Color4 Accent{0xFF, 0xD8, 0x4D};
constexpr Color4 PressedAccent{0xD9, 0xB4, 0x2E};
constexpr Color4 OnAccent{0x0D, 0x0E, 0x14};

constexpr float TextSize = 16;
constexpr float LineSpacing = 1.25f;
constexpr int Margin = 24;
// In pixels, and so the limit for wrapping; with both margins the window is normally at most 608
// wide.
constexpr int WidestText = 560;
constexpr int NarrowestWindow = 360;
constexpr int ButtonWidth = 112;
constexpr int ButtonHeight = 40;
constexpr auto ButtonLabel = "OK";

// Moves each channel from one color to the other by an amount from 0 to 1, rounding to nearest:
// from 23 to 244 at 0.5 gives 134.
Color4 mix(Color4 under, Color4 over, float amount) {
    const auto channel = [amount](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) + static_cast<float>(to - from) * amount));
    };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b)};
}

/// The app's own font when its files are there, and else any that the system has.
FontFace* findFace() {
    try {
        // Throws when the default font cannot be opened, which must not stop the message from
        // being shown.
        return &Font::get()->getFace();
    } catch (const std::runtime_error&) {
        return InstalledFonts::faceFor(U'A');
    }
}

/// Lays out and draws lines of text in pixels, each character from whichever face has it.
class Writer {
public:
    explicit Writer(FontFace& face) : face_(face) {}

    float ascent() const { return face_.ascent() * TextSize; }
    float capHeight() const { return face_.capHeight() * TextSize; }
    // Ascent and descent make up the line's height, and the spacing adds a quarter to it.
    float lineStep() const { return (face_.ascent() + face_.descent()) * TextSize * LineSpacing; }

    // Goes through the same code as drawing, without an image, so that measured and drawn widths
    // cannot drift apart.
    float measure(std::string_view text) { return write(text, nullptr, {}, {}); }
    void draw(Image& image, std::string_view text, Vec2 baseline, Color4 color) {
        write(text, &image, baseline, color);
    }

    /// Breaks a line between words, and a word that is wider than the line between characters.
    std::vector<std::string> wrap(std::string_view line, float width) {
        // Starts with one empty line, so an empty input still yields a line and keeps its height
        // in the layout.
        std::vector<std::string> lines(1);
        // The end itself is a valid start: it gives the empty word of an empty line or after a
        // trailing space.
        for (std::size_t start = 0; start <= line.size();) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            const std::string_view word = line.substr(start, end - start);
            const std::string joined =
                lines.back().empty() ? std::string(word) : lines.back() + ' ' + std::string(word);
            // An empty line takes the word whatever its width; the loop below then cuts it if
            // needed.
            if (lines.back().empty() || measure(joined) <= width)
                lines.back() = joined;
            else
                lines.emplace_back(word);
            // Each pass leaves what fits on the last line and appends the rest, until the rest
            // fits too. Later words continue on that line.
            while (measure(lines.back()) > width)
                lines.push_back(breakAt(lines.back(), width));
            start = end + 1;
        }
        return lines;
    }

private:
    /// Cuts `line` after the last character that fits, keeping at least one, and returns the rest.
    std::string breakAt(std::string& line, float width) {
        std::size_t fits = 0;
        for (std::size_t offset = 0; offset < line.size();) {
            utf8::next(line, offset);
            // The first character is accepted even if too wide, or the rest would never get
            // shorter. With a width of 20 and characters of 8, the cut comes after two, as three
            // need 24.
            if (fits > 0 && measure(std::string_view(line).substr(0, offset)) > width)
                break;
            fits = offset;
        }
        // The cut falls where a decoded character ended, so no UTF-8 sequence is split. The rest
        // is copied before the line is shortened.
        std::string rest = line.substr(fits);
        line.resize(fits);
        return rest;
    }

    /// The line's width; draws it too when `image` is given.
    float write(std::string_view text, Image* image, Vec2 baseline, Color4 color) {
        float pen = 0;
        const FontFace* previousFace = nullptr;
        unsigned previous = 0;
        for (std::size_t offset = 0; offset < text.size();) {
            const char32_t character = utf8::next(text, offset);
            FontFace& face = face_.faceFor(character);
            const FontFace::Glyph glyph = face.glyph(character);
            // Glyph indices mean something only within their own face, so there is no kerning
            // where the face changes, nor before the first character.
            if (previousFace == &face)
                pen += face.kerning(previous, glyph.index) * TextSize;
            if (image) {
                const float x = baseline.x + pen;
                // The whole part of x chooses the pixel column and the fraction goes into the
                // outline: at 30.25 the glyph is rendered with a shift of 0.25 and placed from
                // column 30.
                const FontFace::Raster raster = face.rasterise(glyph.index, TextSize, x - std::floor(x));
                blend(*image, raster, static_cast<int>(std::floor(x) + raster.offset.x),
                      static_cast<int>(std::lround(baseline.y) + raster.offset.y), color);
            }
            pen += glyph.advance * TextSize;
            previousFace = &face;
            previous = glyph.index;
        }
        return pen;
    }

    static void blend(Image& image, const FontFace::Raster& raster, int left, int top, Color4 color) {
        for (int row = 0; row < raster.mask.height; ++row) {
            for (int column = 0; column < raster.mask.width; ++column) {
                const int x = left + column;
                const int y = top + row;
                // Glyphs may reach past the image; those pixels are skipped, because a column
                // beyond the edge would otherwise land in another row.
                if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                    continue;
                const std::uint8_t coverage =
                    raster.mask.bytes[static_cast<std::size_t>(row * raster.mask.width + column)];
                Color4& pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                // Coverage runs from 0 to 255 and becomes the share of the text's color over what
                // is already there.
                pixel = mix(pixel, color, static_cast<float>(coverage) / 255);
            }
        }
    }

    FontFace& face_;
};

/// Where everything goes, in pixels.
struct Layout {
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
    SDL_Rect button{};

    Layout(Writer& writer, std::string_view message) {
        float widest = 0;
        // Line breaks split the message first, and blank lines survive: "a\n\nb" gives three
        // lines.
        for (std::size_t start = 0; start <= message.size();) {
            const std::size_t end = std::min(message.find('\n', start), message.size());
            for (std::string& line : writer.wrap(message.substr(start, end - start), WidestText)) {
                widest = std::max(widest, writer.measure(line));
                lines.push_back(std::move(line));
            }
            start = end + 1;
        }
        // The widest line is rounded up so that its last pixel fits. One of 400.2 gives 401 + 48 =
        // 449, while a short message keeps the minimum of 360.
        width = std::max(NarrowestWindow, static_cast<int>(std::ceil(widest)) + 2 * Margin);
        const int textHeight = static_cast<int>(std::ceil(writer.lineStep() * static_cast<float>(lines.size())));
        // At the right, a margin below the text: in a window 360 wide it starts at 224. The height
        // then adds the button and a last margin.
        button = {width - Margin - ButtonWidth, Margin + textHeight + Margin, ButtonWidth, ButtonHeight};
        height = button.y + button.h + Margin;
    }

    bool isOnButton(int x, int y) const {
        const SDL_Point point{x, y};
        // The left and top edges count as inside, the right and bottom ones do not.
        return SDL_PointInRect(&point, &button) == SDL_TRUE;
    }
};

/// A pill, its edge anti-aliased.
void fillPill(Image& image, const SDL_Rect& rect, Color4 color) {
    const float radius = static_cast<float>(rect.h) / 2;
    const Vec2 center{static_cast<float>(rect.x) + static_cast<float>(rect.w) / 2,
                      static_cast<float>(rect.y) + static_cast<float>(rect.h) / 2};
    // Half the length of the pill's straight middle. For a button of 112 by 40 the radius is 20
    // and this is 36.
    const float straight = static_cast<float>(rect.w) / 2 - radius;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            // Distance is taken from the pixel's center to the pill's middle segment, so dx is 0
            // along the straight part and grows only in the round ends.
            const float dx = std::max(std::abs(static_cast<float>(x) + 0.5f - center.x) - straight, 0.0f);
            const float dy = static_cast<float>(y) + 0.5f - center.y;
            // A pixel whose center lies exactly on the edge is half covered, and the blend fades
            // out over one pixel.
            const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            // There is no clipping here: the rectangle must lie inside the image, as the layout's
            // button does.
            Color4& pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            pixel = mix(pixel, color, coverage);
        }
    }
}

Image paint(Writer& writer, const Layout& layout, bool pressed) {
    Image image{layout.width, layout.height,
                std::vector<Color4>(static_cast<std::size_t>(layout.width * layout.height), Surface)};
    // Text is placed by its baseline, so the first line sits one ascent below the margin.
    float baseline = Margin + writer.ascent();
    for (const std::string& line : layout.lines) {
        writer.draw(image, line, {Margin, baseline}, Ink);
        baseline += writer.lineStep();
    }
    fillPill(image, layout.button, pressed ? PressedAccent : Accent);
    const float labelX =
        static_cast<float>(layout.button.x) + (static_cast<float>(layout.button.w) - writer.measure(ButtonLabel)) / 2;
    // Centers the capitals rather than the whole line height: with capitals 12 high in a button of
    // 40, the baseline is 26 below its top, leaving 14 above and below.
    const float labelBaseline =
        static_cast<float>(layout.button.y) + (static_cast<float>(layout.button.h) + writer.capHeight()) / 2;
    writer.draw(image, ButtonLabel, {labelX, labelBaseline}, OnAccent);
    return image;
}

bool present(SDL_Window* window, Image& image) {
    // Fetched anew each time, because SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target)
        return false;
    // This surface borrows the image's pixels without copying them, so the image must outlive it.
    // It relies on a color being four bytes in the order red, green, blue, alpha.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                             image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool shown =
        source && SDL_BlitSurface(source, nullptr, target, nullptr) == 0 && SDL_UpdateWindowSurface(window) == 0;
    // Frees only the wrapper, not the image's pixels, and accepts null.
    SDL_FreeSurface(source);
    return shown;
}

bool isDismissal(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

/// Until the user closes the window. False when it could not be drawn at all, with why in `error`.
bool run(SDL_Window* window, Writer& writer, const Layout& layout, std::string& error) {
    bool pressed = false;
    Image image = paint(writer, layout, pressed);
    // Only this first drawing can fail the call, while the caller can still turn to SDL's own box.
    if (!present(window, image)) {
        error = std::string("it cannot be drawn (") + SDL_GetError() + ")";
        return false;
    }
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        bool changed = false;
        switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                return true;
            // The surface may have lost its contents or been replaced, so the window needs drawing
            // again.
            changed =
                event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        case SDL_KEYDOWN:
            if (isDismissal(event.key.keysym.sym))
                return true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && layout.isOnButton(event.button.x, event.button.y))
                changed = !std::exchange(pressed, true);
            break;
        case SDL_MOUSEBUTTONUP:
            // A click counts if it began and ended on the button. Releasing elsewhere cancels it
            // and only restores the button's color.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed, false)) {
                if (layout.isOnButton(event.button.x, event.button.y))
                    return true;
                changed = true;
            }
            break;
        default: break;
        }
        if (changed) {
            image = paint(writer, layout, pressed);
            present(window, image);
        }
    }
    // It was shown, and is gone with the events.
    return true;
}

/// Ours, or else SDL's own, which needs what ours does not: core fonts on X, and a helper program on Wayland.
std::string show(const std::string& title, const std::string& message) {
    std::string error;
    FontFace* face = findFace();
    if (!face) {
        error = "there is no font to write it in";
    } else {
        Writer writer(*face);
        const Layout layout(writer, message);
        // What an earlier window left, such as its quit, is not for this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Destroyed at the end of this block, so a window that could not be drawn is gone before
        // SDL's box opens.
        const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width, layout.height,
                             0),
            SDL_DestroyWindow);
        if (!window)
            error = std::string("it cannot open (") + SDL_GetError() + ")";
        else if (run(window.get(), writer, layout, error))
            return {};
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return {};
    return "the message window " + error + ", and SDL's could not show either (" + SDL_GetError() + ")";
}

} // namespace

std::string showMessageWindow(const std::string& title, const std::string& message) {
    // Without this, SDL would turn interrupt and termination signals into quit events. It must be
    // set before video starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // As for the app's own window: a driver that shows nobody is no use. SDL_VIDEODRIVER still overrides this.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("there is no display (") + SDL_GetError() + ")";
    // SDL counts the starts of a subsystem, so each one needs its own stop. This guard gives it on
    // every return below, and leaves video running for others who started it.
    struct VideoInUse {
        ~VideoInUse() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } const video;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        return "the display (" + driver + ") shows nobody";
    // On X, the window's own surface with no GL: the fewest things that can fail, and SDL would otherwise first open
    // a window of its own to look at the GL. Wayland has no such surface, and SDL draws it with GL there.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // The result is built before the guard is destroyed, so the window closes while video still
    // runs.
    return show(title, message);
}

} // namespace engine
