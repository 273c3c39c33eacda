/*
 * Passes each shown picture to the subscribers and remembers its formula by window. The formula is
 * stored before the announcement, so a listener calling FormulaShown gets the new one.
 */
#include "picture_shown.h"

#include <utility>

namespace velmora {
namespace {

TAnnouncement<const TShownPicture&>& Shown() {
    static TAnnouncement<const TShownPicture&> shown;
    return shown;
}

TShownFormula formulas[2] = {sfNone, sfNone}; // by TGraphKind

} // namespace

TSubscription SubscribePictures(std::function<void(const TShownPicture&)> listener) {
    return Shown().Subscribe(std::move(listener));
}

void PictureShown(const TShownPicture& picture) {
    formulas[picture.graph] = picture.formula;
    Shown().Announce(picture);
}

TShownFormula FormulaShown(TGraphKind graph) {
    return formulas[graph];
}

} // namespace velmora
