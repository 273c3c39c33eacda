// What the browser backend keeps behind forms, controls and menus: the number
// by which the page knows each. Private to the backend.
#pragma once

#include "backend.h"
#include "controls.h"
#include "form.h"
#include "menu.h"

#include <cstdint>
#include <map>
#include <vector>

namespace velmora::web {

// The page names forms, controls and menus by these numbers; 0 is none.
int NewId();

template <typename Object> std::map<int, Object*>& ById() {
    static std::map<int, Object*> objects;
    return objects;
}

template <typename Object> std::map<const Object*, int>& Ids() {
    static std::map<const Object*, int> ids;
    return ids;
}

// Makes `object` known by its number, and the number by the object, while
// the registration lives; a control is known both as a control and as its
// kind, where the page reports its input.
template <typename Object> class Registration {
public:
    Registration(int id, Object& object) : id_(id), object_(object) {
        ById<Object>()[id_] = &object_;
        Ids<Object>()[&object_] = id_;
    }
    ~Registration() {
        ById<Object>().erase(id_);
        Ids<Object>().erase(&object_);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    int id_;
    Object& object_;
};

// The object of a number the page gives, or null where there is none (a
// window closed meanwhile).
template <typename Object> Object* Find(int id) {
    const auto found = ById<Object>().find(id);
    return found == ById<Object>().end() ? nullptr : found->second;
}

inline int IdOf(const TForm& form) {
    return Ids<TForm>().at(&form);
}
inline int IdOf(const TControl& control) {
    return Ids<TControl>().at(&control);
}

// `picture` as the page's RGBA bytes, in `rgba`.
void ToRgba(const Raster& picture, std::vector<std::uint8_t>& rgba);
// Only the rows [top, top + rows).
void ToRgba(const Raster& picture, int top, int rows, std::vector<std::uint8_t>& rgba);

// The colour as the page takes it, 0xRRGGBB.
inline std::uint32_t ToRgb(Pixel pixel) {
    return pixel & 0xFFFFFFu;
}

} // namespace velmora::web
