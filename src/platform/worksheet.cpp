/*
 * Hands the picture actions to the backend with their arguments and results unchanged; no state is
 * kept between calls, and an exception thrown by the backend passes through to the caller.
 */
#include "worksheet.h"

#include "backend.h"

namespace velmora {

bool PictureActionsAvailable() {
    return backend::PictureActionsAvailable();
}

std::string CopyPictureUnavailable() {
    return backend::CopyPictureUnavailable();
}

void CopyPicture(const Raster& picture, const std::string& svg) {
    backend::CopyPicture(picture, svg);
}

std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                        const std::string& suggestedName) {
    return backend::SavePicture(parent, picture, svg, suggestedName);
}

bool PrintPicture(TForm& parent, const std::string& svg, const std::string& caption) {
    return backend::PrintPicture(parent, svg, caption);
}

} // namespace velmora
