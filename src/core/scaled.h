// A picture at another size: enlarged pixel for pixel at a whole scale, and
// drawn again from its shapes at any other, so that it is never a smoothed
// bitmap: every pixel outside text is one of the picture's own colours.
#pragma once

#include "raster.h"
#include "recording.h"
#include "text.h"

namespace velmora {

// The scales a picture is drawn at, and what a length of n pixels becomes.
inline constexpr double kMinPictureScale = 0.25;
inline constexpr double kMaxPictureScale = 8.0;
int ScaledLength(int length, double scale);

// The scale at which a `width` x `height` picture fills an `areaWidth` x
// `areaHeight` area with its proportions, within the scales above.
double FillScale(int width, int height, int areaWidth, int areaHeight);

// Whether `scale` is a whole number, at which the picture is enlarged exactly.
bool WholeScale(double scale);

// `picture` enlarged `scale` times, each pixel a scale x scale square.
Raster Enlarged(const Raster& picture, int scale);

// The least height of the picture's text, in CSS pixels, where the picture
// is drawn smaller than its own size: letters a phone's reader can read.
inline constexpr double kLeastTextCssPixels = 9;
// The least text height in device pixels for a picture drawn at `scale`
// device pixels per picture pixel on a screen of `ratio` device pixels per
// CSS pixel: none (0) at its own size or larger.
int LeastTextHeight(double scale, double ratio);

// `picture`, which `recording` made, at `scale` (between kMinPictureScale and
// kMaxPictureScale): ScaledLength of each side. At a whole scale it is
// Enlarged; otherwise each shape is drawn again with its corners at their
// scaled places, its lines ScaledLength of their width thick, dashes scaled
// along, and its text in `face` at the scaled height.
// Text that would be drawn lower than `leastTextHeight` grows to it: texts
// whose boxes overlap or touch in a row (a letter and its index) grow
// together, about their middle, so that the index stays clear of its
// letter, stay in the picture and are drawn over the shapes; everything else
// keeps its geometry, and a text's own box is filled as before.
Raster ScaledPicture(const PictureRecording& recording, const Raster& picture, double scale,
                     const FontFace& face, int leastTextHeight = 0);

} // namespace velmora
