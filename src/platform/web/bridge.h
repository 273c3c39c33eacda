// The calls between the program and the page, in two tables.
//
// Every call from C++ into the page, in one table. Each row is written once:
// the C++ name (page::Name), the page's function (VelmoraPage.name), the C++
// parameters and the JavaScript arguments the page's function takes, which
// read strings and arrays out of the program's memory here, on the C++
// side. bridge.cpp defines the calls from the table and make_script.py
// checks that the page's bridge module exports its functions and no others,
// so a row missing on either side fails the build.
//
//   CALL(Name, name, parameters, arguments)        the page does something
//   QUERY(Name, name, parameters, arguments, out)  the page's answer, an
//                                                  array of numbers, is
//                                                  written to int* out
//   TEXT(Name, name, parameters, arguments)        the page's answer, a text
//                                                  or null, is returned in
//                                                  memory the caller frees
#pragma once

#include <cstdint>
#include <emscripten/em_macros.h>

// clang-format off
#define VELMORA_PAGE_CALLS(CALL, QUERY, TEXT)                                                      \
    CALL(SetTitle, title, (const char* title), (UTF8ToString(title)))                              \
    /* The pictures' colour profile, which the page's own controls follow. */                      \
    CALL(ChromeColors, chromeColors, (const char* profile), (UTF8ToString(profile)))               \
    CALL(ShowError, error, (const char* title, const char* message),                               \
         (UTF8ToString(title), UTF8ToString(message)))                                             \
    /* Ends the program's windows, once the current event is done. */                             \
    CALL(End, end, (), ())                                                                         \
    /* The page calls velmora_started once the main window's first picture is on the screen, */   \
    /* or sooner if it has anything else to ask of the program. */                                \
    CALL(AfterFirstPaint, afterFirstPaint, (), ())                                                 \
                                                                                                   \
    CALL(CreateForm, createForm, (int form), (form))                                               \
    CALL(FormName, formName, (int form, const char* name), (form, UTF8ToString(name)))             \
    CALL(FormCaption, formCaption, (int form, const char* caption),                                \
         (form, UTF8ToString(caption)))                                                            \
    CALL(FormColor, formColor, (int form, std::uint32_t rgb), (form, rgb))                         \
    CALL(FormFont, formFont, (int form, double pixels, int bold, std::uint32_t rgb),               \
         (form, pixels, bold, rgb))                                                                \
    CALL(FormPlacement, formPlacement, (int form, int left, int top, int width, int height),       \
         (form, left, top, width, height))                                                         \
    /* A shown window's outer frame, and the page's room for windows: left, top, width, height. */ \
    QUERY(FormFrame, formFrame, (int form, int* rect), (form), rect)                               \
    QUERY(WorkArea, workArea, (int* rect), (), rect)                                               \
    CALL(MoveForm, moveForm, (int form, int left, int top), (form, left, top))                     \
    CALL(KeepAbove, keepAbove, (int form, int owner), (form, owner))                               \
    CALL(TabOrder, tabOrder, (int form, const int* controls, int count),                           \
         (form, Array.from(HEAP32.subarray(controls >> 2, (controls >> 2) + count))))              \
    CALL(ShowForm, showForm, (int form), (form))                                                   \
    CALL(HideForm, hideForm, (int form), (form))                                                   \
    CALL(BringToFront, bringToFront, (int form), (form))                                           \
    CALL(Modality, modality, (int form, int modal), (form, modal))                                 \
                                                                                                   \
    /* kind: "label", "button", "scrollbar", "image" or "edit". */                                \
    CALL(CreateControl, createControl, (int form, int control, const char* kind),                  \
         (form, control, UTF8ToString(kind)))                                                      \
    CALL(ControlName, controlName, (int control, const char* name),                                \
         (control, UTF8ToString(name)))                                                            \
    CALL(Geometry, geometry, (int control, int left, int top, int width, int height),              \
         (control, left, top, width, height))                                                      \
    CALL(Font, font, (int control, double pixels, int bold, std::uint32_t rgb),                    \
         (control, pixels, bold, rgb))                                                             \
    CALL(Text, text, (int control, const char* text), (control, UTF8ToString(text)))               \
    /* A label's formula: runs apart by U+001E, each its kind ("n", "s" or "f") and its texts */   \
    /* apart by U+001F; and the words a screen reader says for it. */                             \
    CALL(FormattedText, formattedText, (int control, const char* runs, const char* spoken),        \
         (control, UTF8ToString(runs), UTF8ToString(spoken)))                                      \
    CALL(Visible, visible, (int control, int visible), (control, visible))                         \
    /* Whether a label's caption breaks at spaces to its width. */                                 \
    CALL(LabelWrap, labelWrap, (int control, int wrap), (control, wrap))                           \
    CALL(Enabled, enabled, (int control, int enabled), (control, enabled))                         \
    CALL(Focusable, focusable, (int control, int focusable), (control, focusable))                 \
    CALL(Focus, focus, (int control), (control))                                                   \
    /* An ARIA attribute of the control; the page gives the picture and the scroll bar roles. */  \
    CALL(Aria, aria, (int control, const char* attribute, const char* text),                       \
         (control, UTF8ToString(attribute), UTF8ToString(text)))                                   \
    /* Glyphs as 0xAARRGGBB pixels, normal and disabled; null for none. */                        \
    CALL(Glyph, glyph,                                                                             \
         (int control, const std::uint32_t* normal, const std::uint32_t* disabled, int width,      \
          int height),                                                                             \
         (control, normal ? HEAPU32.slice(normal >> 2, (normal >> 2) + width * height) : null,     \
          disabled ? HEAPU32.slice(disabled >> 2, (disabled >> 2) + width * height) : null,        \
          width, height))                                                                          \
    CALL(Range, range,                                                                             \
         (int control, int min, int max, int position, int smallChange, int largeChange),          \
         (control, min, max, position, smallChange, largeChange))                                  \
    CALL(Picture, picture, (int control, int width, int height), (control, width, height))         \
    /* Asks for the picture anew once the current event is done (velmora_paint). */                \
    CALL(PictureChanged, pictureChanged, (int control), (control))                                 \
    /* Rows [top, top + rows) of a picture `height` rows high, as RGBA bytes seen where they lie  \
       in the program's memory. */                                                                 \
    CALL(Paint, paint,                                                                             \
         (int control, const std::uint8_t* rgba, int width, int rows, int top, int height),        \
         (control, new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4),     \
                                 width), top, height))                                             \
    /* A text field's text, and whether it is marked as unusable. */                               \
    CALL(EditText, editText, (int control, const char* text), (control, UTF8ToString(text)))       \
    CALL(EditInvalid, editInvalid, (int control, int invalid), (control, invalid))                 \
    /* The keyboard a touch screen offers for the field: [1] all its keys, [0] a number's. */      \
    CALL(EditKeypad, editKeypad, (int control, int text), (control, text))                         \
                                                                                                   \
    /* A context menu of a control; items are added in order. Opening it asks the program first   \
       (velmora_menu_open), which then shows it. */                                                \
    CALL(CreateMenu, createMenu, (int menu, int control), (menu, control))                         \
    CALL(MenuItem, menuItem,                                                                       \
         (int menu, const char* caption, const char* shortCut, int radioGroup, int checkable,      \
          int checked, int separator, int enabled, const char* description),                       \
         (menu, UTF8ToString(caption), UTF8ToString(shortCut), radioGroup, checkable, checked,     \
          separator, enabled, UTF8ToString(description)))                                          \
    CALL(MenuChecked, menuChecked, (int menu, int index, int checked), (menu, index, checked))     \
    /* An item's caption anew: the language it is shown in changed. */                            \
    CALL(MenuCaption, menuCaption, (int menu, int index, const char* caption),                     \
         (menu, index, UTF8ToString(caption)))                                                     \
    CALL(MenuEnabled, menuEnabled, (int menu, int index, int enabled, const char* description),    \
         (menu, index, enabled, UTF8ToString(description)))                                        \
    CALL(ShowMenu, showMenu, (int menu), (menu))                                                   \
    CALL(DeleteMenu, deleteMenu, (int menu), (menu))                                               \
                                                                                                   \
    /* Worksheet actions: whether the browser lets the page copy images ([1] or [0]); copying a   \
       picture, given as RGBA bytes; asking PNG or SVG and downloading it; printing the SVG. */   \
    QUERY(ClipboardImages, clipboardImages, (int* can), (), can)                                   \
    CALL(CopyPicture, copyPicture, (const std::uint8_t* rgba, int width, int height),              \
         (new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)),      \
                        width)))                                                                   \
    CALL(OfferSave, offerSave,                                                                     \
         (const std::uint8_t* rgba, int width, int height, const char* svg, const char* name,      \
          const char* title, const char* png, const char* svgType, const char* cancel),            \
         (new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)),      \
                        width),                                                                    \
          UTF8ToString(svg), UTF8ToString(name), UTF8ToString(title), UTF8ToString(png),           \
          UTF8ToString(svgType), UTF8ToString(cancel)))                                            \
    CALL(PrintPicture, printPicture, (const char* svg, const char* caption),                       \
         (UTF8ToString(svg), UTF8ToString(caption)))                                               \
    /* The page's own address with the query after it, copied as text. */                         \
    CALL(CopyLink, copyLink, (const char* query), (UTF8ToString(query)))                           \
    /* A text copied as it is. */                                                                  \
    CALL(CopyText, copyText, (const char* text), (UTF8ToString(text)))                             \
    /* One line about the page's link (what of it was ignored), seen until dismissed and said. */ \
    CALL(LinkNotice, linkNotice, (const char* text), (UTF8ToString(text)))                         \
                                                                                                   \
    /* The presentation view: shown with its caption, then laid out and painted when the page   \
       asks (velmora_presentation_paint); a new caption also asks for the picture anew. The      \
       layout: the picture's top left corner in device pixels; the caption's band's top and      \
       height and its text's height, the leave button's left, top and size and the play button's \
       left and top, in CSS pixels. */                                                             \
    CALL(ShowPresentation, showPresentation, (const char* caption), (UTF8ToString(caption)))       \
    CALL(PresentationCaption, presentationCaption, (const char* caption),                          \
         (UTF8ToString(caption)))                                                                  \
    CALL(PresentationLayout, presentationLayout,                                                   \
         (int left, int top, int captionTop, int captionHeight, int captionFont, int leaveLeft,    \
          int leaveTop, int leaveSize, int playLeft, int playTop),                                 \
         (left, top, captionTop, captionHeight, captionFont, leaveLeft, leaveTop, leaveSize,       \
          playLeft, playTop))                                                                      \
    /* The play button's sign and its name (the button is the leave button's size). */          \
    CALL(PresentationPlaying, presentationPlaying, (const char* sign, const char* name),           \
         (UTF8ToString(sign), UTF8ToString(name)))                                                 \
    CALL(PresentationPicture, presentationPicture, (const std::uint8_t* rgba, int width, int height),\
         (new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width)))   \
    CALL(ClosePresentation, closePresentation, (), ())                                             \
                                                                                                   \
    /* A timer: velmora_timer(timer) every `interval` milliseconds from now until stopped or       \
       started anew. Whether the user asks for reduced motion ([1] or [0]). */                    \
    CALL(StartTimer, startTimer, (int timer, int interval), (timer, interval))                     \
    CALL(StopTimer, stopTimer, (int timer), (timer))                                               \
    QUERY(ReducedMotion, reducedMotion, (int* reduced), (), reduced)                           \
                                                                                                   \
    /* The picture's sound: mono samples at `rate` per second, played through Web Audio from     \
       their start, ending the one before; whether the browser has Web Audio ([1] or [0]); and a  \
       line for a screen reader's live region. */                                                 \
    CALL(PlaySound, playSound, (const float* samples, int count, int rate),                        \
         (HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate))                              \
    CALL(StopSound, stopSound, (), ())                                                             \
    QUERY(SoundOutput, soundOutput, (int* available), (), available)                               \
    CALL(Announce, announce, (const char* text), (UTF8ToString(text)))                             \
                                                                                                   \
    /* A text of the program in the language the page speaks, a count's form chosen; null where */\
    /* the text stays as it is. */                                                                 \
    TEXT(Translation, translation, (const char* context, const char* source, int n),               \
         (UTF8ToString(context), UTF8ToString(source), n))                                         \
    /* The languages the page has translations for, each followed by a space. */                   \
    TEXT(TranslatedLanguages, translatedLanguages, (), ())                                         \
    /* The page speaks `language` from now on, one it has; the language it speaks now; a text */  \
    /* in `language`, null where the text stays as it is. */                                      \
    CALL(UseLanguage, useLanguage, (const char* language), (UTF8ToString(language)))               \
    TEXT(ShownLanguage, shownLanguage, (), ())                                                     \
    TEXT(TranslationIn, translationIn, (const char* language, const char* context,                 \
                                        const char* source),                                       \
         (UTF8ToString(language), UTF8ToString(context), UTF8ToString(source)))
// clang-format on

// Every call from the page into the program, in one table: the result, the
// exported name and the C++ parameters. The definitions are the backend's
// (events_web.cpp, application_web.cpp), declared and exported here;
// make_script.py writes the page's function for each row (velmora_scroll_key
// is velmoraScrollKey in program_entries.js), which hands a text parameter
// (const char*) over in memory it allocates for the call. A row without its
// definition fails the link (bridge.cpp), an exported definition without its
// row fails to compile (events_web.cpp), and a page's call of no row fails
// its bundling.
//
//   ENTRY(result, name, parameters)  finishes the program's start first
//                                    (program.js), so that whatever the page
//                                    asks, the program has started
//   EARLY(result, name, parameters)  does not: the start itself and a
//                                    picture's paint
// clang-format off
#define VELMORA_PROGRAM_ENTRIES(ENTRY, EARLY)                                                      \
    /* The rest of the program's start, once the main window's first picture is on the screen. */ \
    EARLY(void, velmora_started, ())                                                               \
    /* Paints an image's picture, after a change, at `scale` device pixels per picture pixel on */\
    /* a screen of `ratio` device pixels per CSS pixel. */                                        \
    EARLY(void, velmora_paint, (int control, double scale, double ratio))                          \
    ENTRY(void, velmora_click, (int control))                                                      \
    ENTRY(void, velmora_scroll, (int control, int position))                                       \
    /* A key pressed on a scroll bar, by its DOM name; whether the bar took it. */                \
    ENTRY(int, velmora_scroll_key, (int control, const char* key))                                 \
    /* The wheel over a scroll bar: a WheelEvent's delta, the larger of its two, and deltaMode. */\
    ENTRY(void, velmora_scroll_wheel, (int control, double delta, int mode))                       \
    /* The text the user made in a field. */                                                      \
    ENTRY(void, velmora_edit, (int control, const char* text))                                     \
    ENTRY(void, velmora_close, (int form))                                                         \
    /* The presentation view on a screen `width` x `height` CSS pixels of `ratio` device pixels */\
    /* each: laid out and painted. A key in it by its DOM name; a pointer's `what`: 0 down, */    \
    /* 1 moved, 2 up, 3 cancelled, in a view `width` wide; a WheelEvent's deltaY and deltaMode. */\
    ENTRY(void, velmora_presentation_paint, (int width, int height, double ratio))                 \
    ENTRY(void, velmora_presentation_key, (const char* key))                                       \
    ENTRY(void, velmora_presentation_pointer, (int what, int pointer, double x, double y,          \
                                               int width))                                         \
    ENTRY(void, velmora_presentation_wheel, (double delta, int mode))                              \
    ENTRY(void, velmora_presentation_closed, ())                                                   \
    /* The page's address: its query and fragment, each with its "?" or "#". */                   \
    ENTRY(void, velmora_link, (const char* query, const char* fragment))                           \
    ENTRY(void, velmora_timer, (int timer))                                                        \
    ENTRY(void, velmora_menu_open, (int menu))                                                     \
    ENTRY(void, velmora_menu_choose, (int menu, int index))                                        \
    /* A key pressed in a window, by its DOM name, with the modifiers held and whether a text */  \
    /* field has the focus; whether it clicked a dialog button, opened a menu or was a shortcut. */\
    ENTRY(int, velmora_menu_key, (int form, const char* key, int ctrl, int shift, int alt,         \
                                  int meta, int inTextField))
// clang-format on

#define VELMORA_DECLARE_PROGRAM_ENTRY(result, name, parameters)                                    \
    extern "C" EMSCRIPTEN_KEEPALIVE result name parameters;
VELMORA_PROGRAM_ENTRIES(VELMORA_DECLARE_PROGRAM_ENTRY, VELMORA_DECLARE_PROGRAM_ENTRY)
#undef VELMORA_DECLARE_PROGRAM_ENTRY

// The declarations name the page's functions as the definitions do.
#define VELMORA_DECLARE_PAGE_FUNCTION(result, Name, name, parameters)                              \
    extern "C" result velmora_page_##name parameters EM_IMPORT(velmora_page_##name);               \
    namespace velmora::page {                                                                      \
    inline constexpr auto& Name = ::velmora_page_##name;                                           \
    }
#define VELMORA_DECLARE_PAGE_CALL(Name, name, parameters, arguments)                               \
    VELMORA_DECLARE_PAGE_FUNCTION(void, Name, name, parameters)
#define VELMORA_DECLARE_PAGE_QUERY(Name, name, parameters, arguments, out)                         \
    VELMORA_DECLARE_PAGE_FUNCTION(void, Name, name, parameters)
#define VELMORA_DECLARE_PAGE_TEXT(Name, name, parameters, arguments)                               \
    VELMORA_DECLARE_PAGE_FUNCTION(char*, Name, name, parameters)
VELMORA_PAGE_CALLS(VELMORA_DECLARE_PAGE_CALL, VELMORA_DECLARE_PAGE_QUERY, VELMORA_DECLARE_PAGE_TEXT)
#undef VELMORA_DECLARE_PAGE_FUNCTION
#undef VELMORA_DECLARE_PAGE_CALL
#undef VELMORA_DECLARE_PAGE_QUERY
#undef VELMORA_DECLARE_PAGE_TEXT
