// The windows' one announcement to what follows their pictures from
// outside them (the lesson's extras): the picture a window has just shown.
#pragma once

#include "graph.h"

#include <cstdint>
#include <functional>

namespace velmora {

struct TShownPicture {
    TGraphKind graph; // the window: each shows its own graph
    std::int32_t n;
    TSumKind sum;
    TShownFormula formula;
};

using TPictureShownEvent = std::function<void(const TShownPicture&)>;

// The one listener from now on; an empty function for none.
void SetOnPictureShown(TPictureShownEvent listener);

// Tells the listener, if there is one.
void PictureShown(const TShownPicture& picture);

} // namespace velmora
