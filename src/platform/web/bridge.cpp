#include "bridge.h"

#include <emscripten/emscripten.h>

// Each function hands its arguments to window.VelmoraPage; strings are read
// from the program's memory there. The bodies are JavaScript, which
// clang-format would break, and the preprocessor spaces apart "=>".
// clang-format off

EM_JS(void, velmora_page_title, (const char* title), { VelmoraPage.title(UTF8ToString(title)); });
EM_JS(void, velmora_page_error, (const char* title, const char* message),
      { VelmoraPage.error(UTF8ToString(title), UTF8ToString(message)); });
EM_JS(void, velmora_page_end, (), { VelmoraPage.end(); });

EM_JS(void, velmora_page_create_form, (int form), { VelmoraPage.createForm(form); });
EM_JS(void, velmora_page_form_name, (int form, const char* name),
      { VelmoraPage.formName(form, UTF8ToString(name)); });
EM_JS(void, velmora_page_form_caption, (int form, const char* caption),
      { VelmoraPage.formCaption(form, UTF8ToString(caption)); });
EM_JS(void, velmora_page_form_color, (int form, unsigned rgb),
      { VelmoraPage.formColor(form, rgb); });
EM_JS(void, velmora_page_form_font, (int form, double pixels, int bold, unsigned rgb),
      { VelmoraPage.formFont(form, pixels, bold, rgb); });
EM_JS(void, velmora_page_form_placement,
      (int form, int left, int top, int clientWidth, int clientHeight),
      { VelmoraPage.formPlacement(form, left, top, clientWidth, clientHeight); });
EM_JS(void, velmora_page_form_frame, (int form, int* rect), {
    HEAP32.set(VelmoraPage.formFrame(form), rect >> 2);
});
EM_JS(void, velmora_page_work_area, (int* rect), { HEAP32.set(VelmoraPage.workArea(), rect >> 2); });
EM_JS(void, velmora_page_move_form, (int form, int left, int top),
      { VelmoraPage.moveForm(form, left, top); });
EM_JS(void, velmora_page_tab_order, (int form, const int* controls, int count), {
    VelmoraPage.tabOrder(form, Array.from(HEAP32.subarray(controls >> 2, (controls >> 2) + count)));
});
EM_JS(void, velmora_page_show_form, (int form), { VelmoraPage.showForm(form); });
EM_JS(void, velmora_page_hide_form, (int form), { VelmoraPage.hideForm(form); });
EM_JS(void, velmora_page_bring_to_front, (int form), { VelmoraPage.bringToFront(form); });
EM_JS(void, velmora_page_modality, (int form, int modal), { VelmoraPage.modality(form, modal); });
EM_ASYNC_JS(void, velmora_page_wait_modal, (int form), { await VelmoraPage.waitModal(form); });
EM_JS(void, velmora_page_end_modal, (int form), { VelmoraPage.endModal(form); });

EM_JS(void, velmora_page_create_control, (int form, int control, int kind),
      { VelmoraPage.createControl(form, control, kind); });
EM_JS(void, velmora_page_control_name, (int control, const char* name),
      { VelmoraPage.controlName(control, UTF8ToString(name)); });
EM_JS(void, velmora_page_geometry, (int control, int left, int top, int width, int height),
      { VelmoraPage.geometry(control, left, top, width, height); });
EM_JS(void, velmora_page_font, (int control, double pixels, int bold, unsigned rgb),
      { VelmoraPage.font(control, pixels, bold, rgb); });
EM_JS(void, velmora_page_text, (int control, const char* text),
      { VelmoraPage.text(control, UTF8ToString(text)); });
EM_JS(void, velmora_page_text_extent, (int control, int* width, int* height), {
    const extent = VelmoraPage.textExtent(control);
    HEAP32[width >> 2] = extent[0];
    HEAP32[height >> 2] = extent[1];
});
EM_JS(void, velmora_page_visible, (int control, int visible),
      { VelmoraPage.visible(control, visible); });
EM_JS(void, velmora_page_enabled, (int control, int enabled),
      { VelmoraPage.enabled(control, enabled); });
EM_JS(void, velmora_page_focusable, (int control, int focusable),
      { VelmoraPage.focusable(control, focusable); });
EM_JS(void, velmora_page_focus, (int control), { VelmoraPage.focus(control); });
EM_JS(void, velmora_page_aria, (int control, const char* attribute, const char* text),
      { VelmoraPage.aria(control, UTF8ToString(attribute), UTF8ToString(text)); });
EM_JS(void, velmora_page_glyph,
      (int control, const unsigned* normal, const unsigned* disabled, int width, int height), {
          function pixels(address) {
        return address ? HEAPU32.slice(address >> 2, (address >> 2) + width * height) : null;
    }
          VelmoraPage.glyph(control, pixels(normal), pixels(disabled), width, height);
      });
EM_JS(void, velmora_page_range,
      (int control, int min, int max, int position, int smallChange, int largeChange),
      { VelmoraPage.range(control, min, max, position, smallChange, largeChange); });
EM_JS(void, velmora_page_picture, (int control, int width, int height),
      { VelmoraPage.picture(control, width, height); });
EM_JS(void, velmora_page_picture_changed, (int control), { VelmoraPage.pictureChanged(control); });
EM_JS(void, velmora_page_edit_text, (int control, const char* text),
      { VelmoraPage.editText(control, UTF8ToString(text)); });
EM_JS(void, velmora_page_edit_invalid, (int control, int invalid),
      { VelmoraPage.editInvalid(control, invalid); });
EM_JS(void, velmora_page_create_menu, (int menu, int control),
      { VelmoraPage.createMenu(menu, control); });
EM_JS(void, velmora_page_menu_item,
      (int menu, const char* caption, int radioGroup, int checkable, int checked, int separator),
      { VelmoraPage.menuItem(menu, UTF8ToString(caption), radioGroup, checkable, checked, separator); });
EM_JS(void, velmora_page_menu_checked, (int menu, int index, int checked),
      { VelmoraPage.menuChecked(menu, index, checked); });
EM_JS(void, velmora_page_show_menu, (int menu), { VelmoraPage.showMenu(menu); });
EM_JS(void, velmora_page_delete_menu, (int menu), { VelmoraPage.deleteMenu(menu); });
// clang-format on

namespace velmora::page {

void SetTitle(const char* title) {
    velmora_page_title(title);
}
void ShowError(const char* title, const char* message) {
    velmora_page_error(title, message);
}
void End() {
    velmora_page_end();
}

void CreateForm(int form) {
    velmora_page_create_form(form);
}
void FormName(int form, const char* name) {
    velmora_page_form_name(form, name);
}
void FormCaption(int form, const char* caption) {
    velmora_page_form_caption(form, caption);
}
void FormColor(int form, std::uint32_t rgb) {
    velmora_page_form_color(form, rgb);
}
void FormFont(int form, double pixels, bool bold, std::uint32_t rgb) {
    velmora_page_form_font(form, pixels, bold, rgb);
}
void FormPlacement(int form, int left, int top, int clientWidth, int clientHeight) {
    velmora_page_form_placement(form, left, top, clientWidth, clientHeight);
}
void FormFrame(int form, int (&rect)[4]) {
    velmora_page_form_frame(form, rect);
}
void WorkArea(int (&rect)[4]) {
    velmora_page_work_area(rect);
}
void MoveForm(int form, int left, int top) {
    velmora_page_move_form(form, left, top);
}
void TabOrder(int form, const int* controls, int count) {
    velmora_page_tab_order(form, controls, count);
}
void ShowForm(int form) {
    velmora_page_show_form(form);
}
void HideForm(int form) {
    velmora_page_hide_form(form);
}
void BringToFront(int form) {
    velmora_page_bring_to_front(form);
}
void Modality(int form, bool modal) {
    velmora_page_modality(form, modal);
}
void WaitModal(int form) {
    velmora_page_wait_modal(form);
}
void EndModal(int form) {
    velmora_page_end_modal(form);
}

void CreateControl(int form, int control, int kind) {
    velmora_page_create_control(form, control, kind);
}
void ControlName(int control, const char* name) {
    velmora_page_control_name(control, name);
}
void Geometry(int control, int left, int top, int width, int height) {
    velmora_page_geometry(control, left, top, width, height);
}
void Font(int control, double pixels, bool bold, std::uint32_t rgb) {
    velmora_page_font(control, pixels, bold, rgb);
}
void Text(int control, const char* utf8) {
    velmora_page_text(control, utf8);
}
void TextExtent(int control, int* width, int* height) {
    velmora_page_text_extent(control, width, height);
}
void Visible(int control, bool visible) {
    velmora_page_visible(control, visible);
}
void Enabled(int control, bool enabled) {
    velmora_page_enabled(control, enabled);
}
void Focusable(int control, bool focusable) {
    velmora_page_focusable(control, focusable);
}
void Focus(int control) {
    velmora_page_focus(control);
}
void Aria(int control, const char* attribute, const char* utf8) {
    velmora_page_aria(control, attribute, utf8);
}
void Glyph(int control, const std::uint32_t* normal, const std::uint32_t* disabled, int width,
           int height) {
    velmora_page_glyph(control, normal, disabled, width, height);
}
void Range(int control, int min, int max, int position, int smallChange, int largeChange) {
    velmora_page_range(control, min, max, position, smallChange, largeChange);
}
void Picture(int control, int width, int height) {
    velmora_page_picture(control, width, height);
}
void PictureChanged(int control) {
    velmora_page_picture_changed(control);
}
void EditText(int control, const char* utf8) {
    velmora_page_edit_text(control, utf8);
}
void EditInvalid(int control, bool invalid) {
    velmora_page_edit_invalid(control, invalid);
}

void CreateMenu(int menu, int control) {
    velmora_page_create_menu(menu, control);
}
void MenuItem(int menu, const char* caption, int radioGroup, bool checkable, bool checked,
              bool separator) {
    velmora_page_menu_item(menu, caption, radioGroup, checkable, checked, separator);
}
void MenuChecked(int menu, int index, bool checked) {
    velmora_page_menu_checked(menu, index, checked);
}
void ShowMenu(int menu) {
    velmora_page_show_menu(menu);
}
void DeleteMenu(int menu) {
    velmora_page_delete_menu(menu);
}

} // namespace velmora::page
