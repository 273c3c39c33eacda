// Colours as the program names them, and their pixels on a raster.
#pragma once

#include <cstdint>

namespace velmora {

// A colour as stored by the program: 0x00BBGGRR, or a system colour with the
// top bit set and the system colour's index in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clWindowText = 0x80000008;

// A raster pixel: 0xFFRRGGBB, the layout of a 32-bit RGB image.
using Pixel = std::uint32_t;

// The desktop's window-text colour; the windows are drawn in a fixed light
// theme, so it is black.
inline constexpr TColor kWindowTextRgb = clBlack;

// Resolves a system colour to its 0x00BBGGRR value.
constexpr TColor ColorToRGB(TColor color) {
    return (color & 0x80000000u) != 0 ? kWindowTextRgb : color & 0x00FFFFFFu;
}

constexpr Pixel ToPixel(TColor color) {
    const TColor rgb = ColorToRGB(color);
    const std::uint32_t r = rgb & 0xFF;
    const std::uint32_t g = (rgb >> 8) & 0xFF;
    const std::uint32_t b = (rgb >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace velmora
