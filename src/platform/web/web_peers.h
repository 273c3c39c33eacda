// What the browser backend keeps behind forms and controls: the number by
// which the page knows each window and control. Private to the backend.
#pragma once

#include "backend.h"
#include "controls.h"
#include "form.h"
#include "menu.h"

#include <cstdint>
#include <vector>

namespace velmora::web {

class WebFormPeerBase : public backend::FormPeer {
public:
    int id = 0;
};

class WebControlPeerBase : public backend::ControlPeer {
public:
    int id = 0;
    std::vector<std::uint8_t> rgba; // images only: the picture as the page takes it
};

inline int IdOf(const TForm& form) {
    return static_cast<const WebFormPeerBase&>(backend::PeerOf(form)).id;
}
inline WebControlPeerBase& WebPeerOf(const TControl& control) {
    return static_cast<WebControlPeerBase&>(backend::PeerOf(control));
}

// The page names forms and controls by these numbers; 0 is none.
int NewId();
void Register(int id, TForm* form);
void Register(int id, TControl* control);
void Register(int id, TPopupMenu* menu);
void Unregister(int id);
TForm* FindForm(int id);
TControl* FindControl(int id);
TPopupMenu* FindMenu(int id);

// `picture` as the page's RGBA bytes, in `rgba`.
void ToRgba(const Raster& picture, std::vector<std::uint8_t>& rgba);
// Only the rows [top, top + rows).
void ToRgba(const Raster& picture, int top, int rows, std::vector<std::uint8_t>& rgba);

// The colour as the page takes it, 0xRRGGBB.
inline std::uint32_t ToRgb(Pixel pixel) {
    return pixel & 0xFFFFFFu;
}

} // namespace velmora::web
