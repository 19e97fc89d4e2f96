#pragma once

#include "Misc/VLColor.h"
#include "Misc/VLRect.h"
#include "engine/Geometry.h"

#include <iosfwd>
#include <string>

/// The elements of the debug pictures, each written on a line of its own.
namespace VLSvg {

/// Every picture is a square of this side.
inline constexpr float Side = 1024;

/// Opens the picture; `sized` also gives it a width and a height.
void svgBegin(std::ostream& out, bool sized);
void svgEnd(std::ostream& out);

void svgRect(std::ostream& out, const std::string& color, const VLRect& rect);
void svgCircle(std::ostream& out, const std::string& color, float cx, float cy, float radius);
void svgLine(std::ostream& out, const std::string& color, float width, float x1, float y1, float x2, float y2);

/// A `size` of 0 leaves the font size to the viewer.
void svgText(std::ostream& out, const std::string& color, float x, float y, const std::string& text, float size = 0);

std::string getColor(VLColor32 color);

/// Writes a picture under the writable folder, creating its folder. A name that would lead anywhere else writes
/// nothing, and no failure is reported.
void save(const std::string& picture, const std::string& fileName);

/// "(x, y)".
std::ostream& operator<<(std::ostream& out, engine::Vec2 pair);

} // namespace VLSvg
