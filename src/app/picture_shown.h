// The windows' announcement to what follows their pictures from outside
// them (the lesson's extras): the picture a window has just shown. Any
// number subscribe, each for as long as its subscription lasts.
#pragma once

#include "graph.h"

#include <announcement.h>
#include <cstdint>
#include <functional>

namespace velmora {

struct TShownPicture {
    TGraphKind graph; // the window: each shows its own graph
    std::int32_t n;
    TSumKind sum;
    TShownFormula formula;
};

// Tells `listener` each picture shown from now on, while the result lasts.
[[nodiscard]] TSubscription SubscribePictures(std::function<void(const TShownPicture&)> listener);

// Tells every subscriber, in the order they subscribed.
void PictureShown(const TShownPicture& picture);

// The formula over the picture that the window of `graph` showed last;
// sfNone before it showed any.
TShownFormula FormulaShown(TGraphKind graph);

} // namespace velmora
