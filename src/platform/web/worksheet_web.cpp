// Worksheet actions in a browser, made in the page: the Clipboard API where
// the browser lets the page use it, a download of PNG or SVG, and the
// browser's print of the picture alone.
#include "backend.h"
#include "bridge.h"
#include "translate.h"
#include "web_peers.h"

#include <memory>

namespace velmora {
namespace {

class WebWorksheetPeer final : public backend::WorksheetPeer {
public:
    bool PictureActionsAvailable() const override { return true; }

    std::string CopyPictureUnavailable() const override {
        int can[1] = {};
        page::ClipboardImages(can);
        return can[0] != 0 ? std::string()
                           : Translate("Worksheet",
                                       "Tento prohlížeč nedovoluje stránce kopírovat obrázky.");
    }

    void CopyPicture(const Raster& picture, const std::string&) override {
        std::vector<std::uint8_t> rgba;
        web::ToRgba(picture, rgba);
        page::CopyPicture(rgba.data(), picture.Width(), picture.Height());
    }

    bool LinkCopyAvailable() const override { return true; }

    void CopyLink(const std::string& query) override { page::CopyLink(query.c_str()); }
    void CopyText(const std::string& text) override { page::CopyText(text.c_str()); }

    // The page asks and downloads by itself: nothing is known here of the
    // file.
    std::string SavePicture(TForm&, const Raster& picture, const std::string& svg,
                            const std::string& suggestedName) override {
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

    bool PrintPicture(TForm&, const std::string& svg, const std::string& caption) override {
        page::PrintPicture(svg.c_str(), caption.c_str());
        return true;
    }
};

} // namespace

std::unique_ptr<backend::WorksheetPeer> backend::MakeWorksheetPeer() {
    return std::make_unique<WebWorksheetPeer>();
}

} // namespace velmora
