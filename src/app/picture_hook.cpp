/*
 * Keeps one replaceable listener in file-local state and calls it synchronously.
 */
#include "picture_hook.h"

#include <utility>

namespace velmora {
namespace {

TPictureShownEvent listener;

} // namespace

void SetOnPictureShown(TPictureShownEvent newListener) {
    listener = std::move(newListener);
}

void PictureShown(const TShownPicture& picture) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (listener) {
        listener(picture);
    }
}

} // namespace velmora
