// The page side of the browser backend: every call from C++ into the page,
// in one place. The page's own half is page/page.js (window.VelmoraPage).
#pragma once

#include <cstdint>

namespace velmora::page {

void SetTitle(const char* title);
void ShowError(const char* title, const char* message);
void End();

void CreateForm(int form);
void FormName(int form, const char* name);
void FormCaption(int form, const char* caption);
void FormColor(int form, std::uint32_t rgb);
void FormFont(int form, double pixels, bool bold, std::uint32_t rgb);
void FormPlacement(int form, int left, int top, int clientWidth, int clientHeight);
// A shown window's outer frame and the page's room for windows, as left,
// top, width and height; and a move of the frame's top-left corner.
void FormFrame(int form, int (&rect)[4]);
void WorkArea(int (&rect)[4]);
void MoveForm(int form, int left, int top);
void TabOrder(int form, const int* controls, int count);
void ShowForm(int form);
void HideForm(int form);
void BringToFront(int form);
void Modality(int form, bool modal);
// Resolves when EndModal(form) is called; the program's stack waits meanwhile.
void WaitModal(int form);
void EndModal(int form);

void CreateControl(int form, int control, int kind);
void ControlName(int control, const char* name);
void Geometry(int control, int left, int top, int width, int height);
void Font(int control, double pixels, bool bold, std::uint32_t rgb);
void Text(int control, const char* utf8);
// Width and height of the control's text, as a label shows it.
void TextExtent(int control, int* width, int* height);
void Visible(int control, bool visible);
void Enabled(int control, bool enabled);
void Focusable(int control, bool focusable);
void Focus(int control);
// An ARIA attribute of the control, for screen readers; the page also gives
// the picture and the scroll bar their roles.
void Aria(int control, const char* attribute, const char* utf8);
void Glyph(int control, const std::uint32_t* normal, const std::uint32_t* disabled, int width,
           int height);
void Range(int control, int min, int max, int position, int smallChange, int largeChange);
void Picture(int control, int width, int height);
void PictureChanged(int control);
// A text field's text and whether it is marked as unusable.
void EditText(int control, const char* utf8);
void EditInvalid(int control, bool invalid);

// A context menu of `control`; items are added in order. Opening it asks the
// program first (velmora_menu_open), which then shows it.
void CreateMenu(int menu, int control);
void MenuItem(int menu, const char* caption, int radioGroup, bool checkable, bool checked,
              bool separator);
void MenuChecked(int menu, int index, bool checked);
void ShowMenu(int menu);
void DeleteMenu(int menu);

} // namespace velmora::page
