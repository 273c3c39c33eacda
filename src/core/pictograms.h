// The program's small pictures, drawn from geometry: the application icon
// and the abort glyph of the "Konec" buttons.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

struct Pictogram {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // 0xAARRGGBB, rows top first; alpha 0 or 255

    std::uint32_t At(int x, int y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
};

// `size` x `size` (32 by design) in the 16-colour palette: a thick inverted
// V with a black outline, its left leg striped blue, red and yellow, its
// right leg navy, maroon and olive; transparent around it. Other sizes are
// drawn anew from the same geometry, so they stay sharp.
Pictogram MainIcon(int size = 32);

// 18 x 18: a red X (enabled) or a grey outline X (disabled).
Pictogram AbortGlyph(bool enabled);

} // namespace velmora
