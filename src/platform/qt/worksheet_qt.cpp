// Worksheet actions on Qt: the clipboard, QFileDialog, and printing through
// the print module (print_module.h), loaded the first time the user prints.
#include "backend.h"
#include "modules.h"
#include "print_module.h"
#include "qt_native.h"
#include "qt_support.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <image_file.h>
#include <memory>
#include <stdexcept>
#include <translate.h>
#include <vector>

namespace velmora {
namespace {

struct PictureType {
    std::string filter;
    const char* ending;
};

// PNG stands first because SavePicture falls back to index 0. The filters are translated anew on
// each call, so they follow the language shown.
std::vector<PictureType> Types() {
    return {{Translate("Worksheet", "Obrázek PNG (*.png)"), ".png"},
            {Translate("Worksheet", "Obrázek SVG (*.svg)"), ".svg"},
            {Translate("Worksheet", "Obrázek PPM (*.ppm)"), ".ppm"}};
}

class QtWorksheetPeer final : public backend::WorksheetPeer {
public:
    bool PictureActionsAvailable() const override { return true; }
    std::string CopyPictureUnavailable() const override { return {}; }
    void CopyPicture(const Raster& picture, const std::string& svg) override;
    // A desktop program has no address that would open it with a picture.
    bool LinkCopyAvailable() const override { return false; }
    void CopyLink(const std::string&) override {}
    void CopyText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                            const std::string& suggestedName) override;
    bool PrintPicture(TForm& parent, const std::string& svg, const std::string& caption) override;
};

} // namespace

void QtWorksheetPeer::CopyPicture(const Raster& picture, const std::string& svg) {
    auto* data = new QMimeData;
    // The view only borrows the raster's memory, while the clipboard may hold the image long after
    // the raster is gone or resized; hence the deep copy.
    data->setImageData(RasterView(picture).copy());
    data->setData("image/svg+xml", QByteArray::fromStdString(svg));
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// Returns the path written, with any ending added to it, or an empty string if the user cancels;
// throws std::runtime_error if the file cannot be written. PNG and PPM are encoded from `picture`,
// while SVG is written as given.
std::string QtWorksheetPeer::SavePicture(TForm& parent, const Raster& picture,
                                         const std::string& svg, const std::string& suggestedName) {
    QFileDialog dialog(QtWindow(parent),
                       QString::fromStdString(Translate("Worksheet", "Uložit obrázek")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // `type` below points into this vector, and `filters` has the same order, so it must stay
    // unchanged until the file is written.
    const std::vector<PictureType> types = Types();
    QStringList filters;
    for (const PictureType& type : types) {
        filters << QString::fromStdString(type.filter);
    }
    dialog.setNameFilters(filters);
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    std::string path = dialog.selectedFiles().first().toStdString();
    // The name's ending decides; a name without one takes the chosen type's.
    const PictureType* type = nullptr;
    for (const PictureType& candidate : types) {
        // "plan.SVG" is saved as SVG under that very name, whichever filter is chosen; "plan.jpg"
        // matches none and, with the PNG filter, becomes "plan.jpg.png".
        if (QString::fromStdString(path).endsWith(candidate.ending, Qt::CaseInsensitive)) {
            type = &candidate;
        }
    }
    if (type == nullptr) {
        // indexOf gives -1 for a filter that is not in the list; max turns that into 0, the PNG
        // entry, and keeps the index in range.
        type = &types[static_cast<std::size_t>(
            std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))];
        path += type->ending;
    }
    // A std::string, so that the comparisons below compare the text and not the addresses of
    // literals.
    const std::string ending = type->ending;
    const std::string bytes = ending == ".png"   ? EncodePng(picture)
                              : ending == ".ppm" ? EncodePpm(picture)
                                                 : svg;
    std::string error;
    if (!WriteOutputFile(path, bytes, error)) {
        throw std::runtime_error(Translate("Worksheet", "Obrázek nelze uložit") + ": " + path +
                                 ": " + error);
    }
    return path;
}

// True only if the picture was printed, false if the user cancelled. A failure throws instead, and
// that includes a print module that could not be loaded.
bool QtWorksheetPeer::PrintPicture(TForm& parent, const std::string& svg,
                                   const std::string& caption) {
    // Runs once and keeps its result even when it is null: after a failed load, later calls fail
    // without trying again.
    static const print_module::TFunctions* const module = [] {
        auto entry = reinterpret_cast<print_module::TEntry>(
            modules::Entry(print_module::kFile, print_module::kEntry));
        return entry != nullptr ? entry() : nullptr;
    }();
    const print_module::TPrinted printed =
        module == nullptr
            ? print_module::TPrinted::Failed
            : module->print(QtWindow(parent),
                            QString::fromStdString(Translate("Worksheet", "Tisk obrázku")),
                            QByteArray::fromStdString(svg), QString::fromStdString(caption));
    if (printed == print_module::TPrinted::Failed) {
        throw std::runtime_error(Translate("Worksheet", "Obrázek nelze vytisknout"));
    }
    return printed == print_module::TPrinted::Printed;
}

std::unique_ptr<backend::WorksheetPeer> backend::MakeWorksheetPeer() {
    return std::make_unique<QtWorksheetPeer>();
}

} // namespace velmora
