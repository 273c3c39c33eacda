// A 32-bit raster of any size: the memory the canvas draws into.
#pragma once

#include "colors.h"

#include <cstddef>
#include <vector>

namespace velmora {

class Raster {
public:
    Raster(int width, int height, Pixel fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Precondition: Contains(x, y).
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }

    // Precondition: 0 <= y < Height().
    Pixel* Row(int y) { return pixels_.data() + Index(0, y); }

    // Valid until the raster is destroyed or another is assigned to it.
    const Pixel* Data() const { return pixels_.data(); }
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * sizeof(Pixel); }

    // The sides are compared too, so 2 x 3 and 3 x 2 pixels of one colour differ.
    bool operator==(const Raster&) const = default;

private:
    // Rows follow each other without padding: 10 pixels wide, (3, 2) is at 2 * 10 + 3 = 23.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    // The sides stay declared before pixels_, since members are initialized in that order and
    // pixels_ is sized from them.
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace velmora
