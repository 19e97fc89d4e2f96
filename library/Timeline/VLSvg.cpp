/*
 * Writes SVG elements as text into a stream that the caller owns. A picture is svgBegin, then
 * elements, then svgEnd; later elements are painted over earlier ones, so a background goes first.
 * Nothing is kept between calls, and save takes the finished text rather than the stream.
 */
#include "Timeline/VLSvg.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"

#include <algorithm>
#include <ostream>

namespace VLSvg {
namespace {

// Closes the shape elements at 65 % opacity, so overlapping shapes show through one another.
constexpr const char* TranslucentEnd = " opacity=\"0.65\"/>\n";

template <typename Value>
void attribute(std::ostream& out, const char* name, const Value& value) {
    // The value goes in as it is, so it must hold no double quote, ampersand or less-than sign.
    out << ' ' << name << "=\"" << value << '"';
}

} // namespace

void svgBegin(std::ostream& out, bool sized) {
    // The viewBox fixes the coordinates at 0 to 1024 whatever size the picture is shown at.
    out << "<svg viewBox=\"0 0 " << Side << ' ' << Side << '"';
    if (sized) {
        attribute(out, "width", Side);
        attribute(out, "height", Side);
    }
    out << " xmlns=\"http://www.w3.org/2000/svg\">\n";
}

void svgEnd(std::ostream& out) {
    out << "</svg>\n";
}

void svgRect(std::ostream& out, const std::string& color, const VLRect& rect) {
    out << "<rect";
    attribute(out, "fill", color);
    attribute(out, "x", rect.minX);
    attribute(out, "y", rect.minY);
    attribute(out, "height", rect.getHeight());
    attribute(out, "width", rect.getWidth());
    out << TranslucentEnd;
}

void svgCircle(std::ostream& out, const std::string& color, float cx, float cy, float radius) {
    out << "<circle";
    attribute(out, "fill", color);
    attribute(out, "r", radius);
    attribute(out, "cx", cx);
    attribute(out, "cy", cy);
    out << TranslucentEnd;
}

void svgLine(std::ostream& out, const std::string& color, float width, float x1, float y1, float x2, float y2) {
    out << "<line";
    attribute(out, "x1", x1);
    attribute(out, "y1", y1);
    attribute(out, "x2", x2);
    attribute(out, "y2", y2);
    attribute(out, "stroke", color);
    attribute(out, "stroke-width", width);
    out << TranslucentEnd;
}

void svgText(std::ostream& out, const std::string& color, float x, float y, const std::string& text, float size) {
    out << "<text";
    attribute(out, "x", x);
    attribute(out, "y", y);
    attribute(out, "color", color);
    if (size > 0)
        attribute(out, "font-size", size);
    attribute(out, "font-family", "monospace");
    // The ampersand is replaced first: "a<b" becomes "a&lt;b", and in the other order the
    // ampersand of "&lt;" would be escaped again.
    out << '>' << VLString::replacing(VLString::replacing(text, "&", "&amp;"), "<", "&lt;") << "</text>\n";
}

std::string getColor(VLColor32 color) {
    return VLColor::toHex(color.r, color.g, color.b);
}

void save(const std::string& picture, const std::string& fileName) {
    const auto names = VLString::split(fileName, '/');
    // A single part that is no plain file name stops the write; "charts/intro.svg" is checked as
    // "charts" and "intro.svg".
    if (std::all_of(names.begin(), names.end(), VLPath::isPlainFileName))
        VLFile::writeString(picture, VLDirectory::getWritablePath(fileName, true));
}

std::ostream& operator<<(std::ostream& out, engine::Vec2 pair) {
    return out << '(' << pair.x << ", " << pair.y << ')';
}

} // namespace VLSvg
