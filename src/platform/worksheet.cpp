/*
 * Hands each worksheet action on unchanged to a single backend peer, so that callers need only
 * worksheet.h and the platform's own code stays behind backend::WorksheetPeer.
 */
#include "worksheet.h"

#include "backend.h"

#include <memory>

namespace velmora {
namespace {

backend::WorksheetPeer& Peer() {
    // Made on the first call and kept until the program ends, so every action reaches the same
    // peer. The dereference below relies on MakeWorksheetPeer returning a peer, not null.
    static const std::unique_ptr<backend::WorksheetPeer> peer = backend::MakeWorksheetPeer();
    return *peer;
}

} // namespace

bool PictureActionsAvailable() {
    return Peer().PictureActionsAvailable();
}

std::string CopyPictureUnavailable() {
    return Peer().CopyPictureUnavailable();
}

void CopyPicture(const Raster& picture, const std::string& svg) {
    Peer().CopyPicture(picture, svg);
}

bool LinkCopyAvailable() {
    return Peer().LinkCopyAvailable();
}

void CopyLink(const std::string& query) {
    Peer().CopyLink(query);
}

void CopyText(const std::string& text) {
    Peer().CopyText(text);
}

std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                        const std::string& suggestedName) {
    return Peer().SavePicture(parent, picture, svg, suggestedName);
}

bool PrintPicture(TForm& parent, const std::string& svg, const std::string& caption) {
    return Peer().PrintPicture(parent, svg, caption);
}

} // namespace velmora
