// In a browser the worksheet actions are the browser's own (its menu on the
// picture copies and saves it; it prints the page), so the program offers none.
#include "backend.h"

#include <stdexcept>

namespace velmora {

bool backend::PictureActionsAvailable() {
    return false;
}

void backend::CopyPicture(const Raster&, const std::string&) {
    throw std::logic_error("the browser copies pictures itself");
}

std::string backend::SavePicture(TForm&, const Raster&, const std::string&, const std::string&) {
    throw std::logic_error("the browser saves pictures itself");
}

bool backend::PrintPicture(TForm&, const std::string&, const std::string&) {
    throw std::logic_error("the browser prints itself");
}

} // namespace velmora
