// Worksheet actions on a picture: copying, saving and printing it, through
// the desktop's clipboard, file dialog and printers, or the browser's: the
// program's view of the backend's WorksheetPeer (backend.h).
#pragma once

#include <raster.h>
#include <string>

namespace velmora {

class TForm;

// Whether this platform offers the actions below.
bool PictureActionsAvailable();

// Why copying a picture cannot be offered here (a browser without the
// Clipboard API, say), in the user's language; empty where it can.
std::string CopyPictureUnavailable();

// Puts the picture on the clipboard as an image (and as SVG where the
// clipboard takes it).
void CopyPicture(const Raster& picture, const std::string& svg);

// Whether this platform has an address of its own to link a picture to: the
// browser's page has, a desktop program has not.
bool LinkCopyAvailable();

// Puts the page's own address followed by `query` ("?n=12", or empty) on the
// clipboard as text.
void CopyLink(const std::string& query);

// Puts `text` on the clipboard as plain text (results, say).
void CopyText(const std::string& text);

// Asks where to save the picture, `suggestedName` (ending .png) proposed in
// the current folder, and writes it whole as PNG, SVG or PPM by the chosen
// name's ending or type. Returns the path written, or an empty string if the
// user cancelled. In a browser the page asks for PNG or SVG and downloads the
// file itself, and the result is empty. Throws std::runtime_error naming the file if it cannot be
// written; what was there before is then untouched.
std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                        const std::string& suggestedName);

// Asks for a printer and prints the SVG picture scaled to the page under a
// caption line (in a browser: the picture alone, at the paper's width).
// Returns false if the user cancelled; throws
// std::runtime_error if printing fails.
bool PrintPicture(TForm& parent, const std::string& svg, const std::string& caption);

} // namespace velmora
