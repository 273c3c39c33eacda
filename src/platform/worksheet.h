// Worksheet actions on a picture through the desktop: its clipboard, its file
// dialog and its printers. In the browser, which has its own, there are none.
#pragma once

#include <raster.h>
#include <string>

namespace velmora {

class TForm;

// Whether this platform offers the actions below.
bool PictureActionsAvailable();

// Puts the picture on the clipboard as an image and as SVG.
void CopyPicture(const Raster& picture, const std::string& svg);

// Asks where to save the picture, `suggestedName` (ending .png) proposed in
// the current folder, and writes it whole as PNG, SVG or PPM by the chosen
// name's ending or type. Returns the path written, or an empty string if the
// user cancelled. Throws std::runtime_error naming the file if it cannot be
// written; what was there before is then untouched.
std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                        const std::string& suggestedName);

// Asks for a printer and prints the SVG picture scaled to the page under a
// caption line. Returns false if the user cancelled; throws
// std::runtime_error if printing fails.
bool PrintPicture(TForm& parent, const std::string& svg, const std::string& caption);

} // namespace velmora
