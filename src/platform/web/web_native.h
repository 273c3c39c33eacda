// What the browser backend keeps behind forms and controls: the number by
// which the page knows each window and control.
#pragma once

#include "controls.h"
#include "form.h"

#include <cstdint>
#include <vector>

namespace velmora {

struct TForm::Native {
    int id = 0;
    bool visible = false;
};

struct TControl::Native {
    int id = 0;
    const Raster* picture = nullptr; // images only
    std::vector<std::uint8_t> rgba;  // images only: the picture as the page takes it
};

} // namespace velmora

namespace velmora::web {

// The page names forms and controls by these numbers; 0 is none.
int Register(TForm* form);
// A new number for a control about to be made; then the control under it.
int NewControlId();
void Register(TControl* control, int id);
void Unregister(const TControl* control);

// The colour as the page takes it, 0xRRGGBB.
std::uint32_t ToRgb(TColor color);

} // namespace velmora::web
