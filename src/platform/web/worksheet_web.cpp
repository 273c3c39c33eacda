// Worksheet actions in a browser, made in the page: the Clipboard API where
// the browser lets the page use it, a download of PNG or SVG, and the
// browser's print of the picture alone.
#include "bridge.h"
#include "translate.h"
#include "web_peers.h"
#include "worksheet.h"

namespace velmora {

bool PictureActionsAvailable() {
    return true;
}

std::string CopyPictureUnavailable() {
    int can[1] = {};
    page::ClipboardImages(can);
    return can[0] != 0
               ? std::string()
               : Translate("Worksheet", "Tento prohlížeč nedovoluje stránce kopírovat obrázky.");
}

bool LinkCopyAvailable() {
    return true;
}

void CopyLink(const std::string& query) {
    page::CopyLink(query.c_str());
}

void CopyPicture(const Raster& picture, const std::string&) {
    std::vector<std::uint8_t> rgba;
    web::ToRgba(picture, rgba);
    page::CopyPicture(rgba.data(), picture.Width(), picture.Height());
}

// The page asks and downloads by itself: nothing is known here of the file.
std::string SavePicture(TForm&, const Raster& picture, const std::string& svg,
                        const std::string& suggestedName) {
    std::vector<std::uint8_t> rgba;
    web::ToRgba(picture, rgba);
    const std::string name = suggestedName.substr(0, suggestedName.rfind('.'));
    page::OfferSave(rgba.data(), picture.Width(), picture.Height(), svg.c_str(), name.c_str(),
                    Translate("Worksheet", "Uložit obrázek").c_str(),
                    Translate("Worksheet", "Obrázek PNG (*.png)").c_str(),
                    Translate("Worksheet", "Obrázek SVG (*.svg)").c_str(),
                    Translate("Worksheet", "Zrušit").c_str());
    return {};
}

bool PrintPicture(TForm&, const std::string& svg, const std::string& caption) {
    page::PrintPicture(svg.c_str(), caption.c_str());
    return true;
}

} // namespace velmora
