// The form framework's contract, as every backend keeps it: named cases on
// the test form through the platform's API alone, one table that three
// runners share: platform_test (Qt, offscreen), contract_null_test (the
// backend without windows) and the page contract.test.mjs opens (a browser).
// A case that cannot apply to a backend says why in its row.
//
// Checks never throw and cases catch nothing themselves: in the browser
// build only the framework's guard may catch, so an exception a case expects
// is seen as the guard shows it (Application->OnException).
#pragma once

#include "test_form.h"

#include <application.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmora::contract {

// Each value is a bit of its own, so a row can join backends with |: kQt | kNull is 5, and kEvery
// is 7. A new backend needs the next free bit and a place in kEvery.
enum Backend : unsigned { kQt = 1, kWeb = 2, kNull = 4 };
inline constexpr unsigned kEvery = kQt | kWeb | kNull;

// What a case found wrong; none when it held.
class Findings {
public:
    // Notes a difference and lets the case go on, so one run can report several. The two types may
    // differ, but they have to compare with == and print with <<. A left of 90 where 300 was
    // expected reads "left: 90, not 300".
    template <typename Actual, typename Expected>
    void Equal(const Actual& actual, const Expected& expected, const char* what) {
        if (!(actual == expected)) {
            std::ostringstream text;
            text << what << ": " << actual << ", not " << expected;
            list_.push_back(text.str());
        }
    }
    // The text is copied into the list, so a caller may pass the c_str() of a local string, as
    // Refused does to show the message it got.
    void True(bool holds, const char* what) {
        if (!holds) {
            list_.push_back(what);
        }
    }
    bool Held() const { return list_.empty(); }
    // Joins the findings with "; ", with nothing before the first, and gives an empty text when
    // the case held.
    std::string Text() const {
        std::string text;
        for (const std::string& finding : list_) {
            text += (text.empty() ? "" : "; ") + finding;
        }
        return text;
    }

private:
    std::vector<std::string> list_;
};

// One row of the table. The run member is a plain function pointer, so the lambdas in the rows
// cannot capture anything, and a case has to make its own form and state.
struct Case {
    const char* name;
    // A mask of Backend bits that tells which backends the case applies to.
    unsigned backends;
    // Null in the rows marked kEvery; the other rows give their reason here.
    const char* elsewhere; // why the other backends are left out, if any are
    void (*run)(Findings&);
};

// The message the framework's guard shows for what `action` throws, if it
// throws.
template <typename Action> std::optional<std::string> Shown(Action&& action) {
    std::optional<std::string> shown;
    // The handler in place is put aside and given back below, so a case leaves the application as
    // it found it.
    auto before = std::move(Application->OnException);
    // The handler writes into a local variable by reference, so it must be replaced before this
    // function returns. The restoring line depends on Guard coming back normally after the action
    // has thrown.
    Application->OnException = [&shown](const std::string& message) { shown = message; };
    Application->Guard(std::forward<Action>(action));
    Application->OnException = std::move(before);
    // Empty when the guard reported nothing, which tells an action that went through from one that
    // threw.
    return shown;
}

// Whether a refusal names the resource and the line. A property's value
// that cannot be taken is named by what was wrong alone in a browser, whose
// reader may not catch to add its place (WebExceptions.cmake).
enum class Place { Named, Unnamed };

// The test form's definition with `from` made `to` is refused, naming
// `message` and, where `place` asks, the resource and a line.
inline void Refused(Findings& f, std::string_view from, std::string_view to,
                    std::string_view message, Place place = Place::Named) {
    // Changes one place of a working definition, so that a refusal can be put down to that change.
    const std::string text = Edited(from, to);
    // An empty text means that `from` was not found. Without this check, a row that no longer
    // matches the test form's definition could pass or fail for a reason that has nothing to do
    // with it.
    f.True(!text.empty(), "the row's text is in the test form's definition");
    // The form is built inside the guarded action because its constructor loads the definition,
    // and that is where the refusal is thrown.
    const std::optional<std::string> shown = Shown([&] { TTestForm form(text); });
    f.True(shown.has_value(), "the definition was accepted");
    if (shown) {
        // Compares two truths, so it checks both ways: with Place::Named the message has to start
        // with the resource and line, with Place::Unnamed it must not. On failure the finding is
        // the message itself.
        f.True(shown->starts_with("form definition TESTFORM, line ") == (place == Place::Named),
               shown->c_str());
        // Looks for a part of the message, so a row need not know the line number or the words
        // around it.
        f.True(shown->find(message) != std::string::npos, shown->c_str());
    }
}

// SetPosition(set) leaves the position at `position` after `changes` reports.
inline void Clamped(Findings& f, int set, int position, int changes) {
    // A new form starts at position 1 in the range 1 to 200. Set to 500 it stops at 200 and
    // reports once; set to -4 it stays at 1, and as nothing changed it reports nothing.
    TTestForm form;
    form.ScrollBar1->SetPosition(set);
    f.Equal(form.ScrollBar1->Position(), position, "position");
    f.Equal(form.changes, changes, "reported changes");
}

inline std::string Nested(int depth) {
    std::string text;
    // Writes opening lines without their ends. That is enough, because the nesting limit has to
    // refuse the text before the missing ends matter.
    for (int i = 0; i < depth; ++i) {
        text += "object Panel1: TPanel\n";
    }
    // Closes with the line that the row replaces, so the properties that follow it in the
    // definition still belong to a button.
    return text + "object Button2: TButton";
}

// The rows stand alone: each builds a new form, so their order carries no state. Where backends
// differ, neighbouring rows split the same situation between them, and their masks must not claim
// a backend for behaviour it does not have.
inline const Case kCases[] = {
    {"the definition builds the controls into their fields", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         // A missing control ends the case here. Reading through a null pointer below would bring
         // down the runner, where a finding lets it go on.
         if (!(form.Image1 && form.Label1 && form.BitBtn1 && form.Button1 && form.ScrollBar1 &&
               form.Button2)) {
             f.True(false, "a field has no control");
             return;
         }
         f.Equal(form.Caption(), std::string("Zkouška"), "caption");
         f.Equal(form.ClientWidth(), 400, "client width");
         f.Equal(form.ClientHeight(), 240, "client height");
         f.Equal(form.ScrollBar1->Min(), 1, "scroll bar's min");
         f.Equal(form.ScrollBar1->Max(), 200, "scroll bar's max");
         f.Equal(form.ScrollBar1->Position(), 1, "scroll bar's position");
         // The definition sets Position, and setting it during loading must not reach the change
         // handler.
         f.Equal(form.changes, 0, "changes reported while loading");
         f.Equal(form.Button1->Left(), 90, "Button1's left");
         f.Equal(form.Button1->Top(), 200, "Button1's top");
         f.Equal(form.Button1->Width(), 75, "Button1's width");
         f.Equal(form.Button1->Height(), 25, "Button1's height");
         f.Equal(form.Button1->Caption(), std::string("Hotovo"), "Button1's caption");
         f.True(form.Label1->Font().Bold, "Label1 is bold");
         f.Equal(form.Label1->Font().Color, clBlue, "Label1's colour");
         f.Equal(form.BitBtn1->ModalResult, 3, "an abort button's modal result");
         f.Equal(form.BitBtn1->Caption(), std::string("Konec"),
                 "an abort button keeps its caption");
         f.True(!form.Visible(), "a loaded form is hidden");
     }},
    {"refused: an unknown class", kEvery, nullptr,
     [](Findings& f) {
         Refused(f, "Label1: TLabel", "Label1: TMemo", "unknown class TMemo of Label1");
     }},
    {"refused: an unknown field", kEvery, nullptr,
     [](Findings& f) {
         Refused(f, "object Button2: TButton", "object Button9: TButton", "unknown field Button9");
     }},
    {"refused: a field of another class", kEvery, nullptr,
     [](Findings& f) {
         // TButton is a known class and Label1 a known field, so it is the pair of them that is
         // refused.
         Refused(f, "Label1: TLabel", "Label1: TButton", "field Label1 cannot hold a TButton");
     }},
    {"refused: an unknown property", kEvery, nullptr,
     [](Findings& f) {
         Refused(f, "ModalResult = 1", "ModalReslt = 1",
                 "unknown property ModalReslt of Button1 (TButton)");
     }},
    {"refused: an unknown method", kEvery, nullptr,
     [](Findings& f) {
         Refused(f, "OnClick = Button2Click", "OnClick = Button2Clik",
                 "unknown method Button2Clik for OnClick of Button2");
     }},
    {"refused: an unknown event", kEvery, nullptr,
     [](Findings& f) {
         // Keeps a method that the form does have, so the refusal concerns the event's name and
         // not the handler's.
         Refused(f, "OnClick = Button2Click", "OnDblClick = Button2Click",
                 "unknown event OnDblClick of Button2");
     }},
    {"refused: a bad value", kQt | kNull, "a browser names it without its place: the next row",
     [](Findings& f) {
         // The full message names the property, the object and its class after the place.
         Refused(f, "Position = 1", "Position = 'one'",
                 "property Position of ScrollBar1 (TScrollBar): a whole number");
     }},
    {"refused in a browser: a bad value, by what was wrong alone", kWeb,
     "the desktop's reader names the place too: the row before",
     [](Findings& f) {
         // Makes the same edit as the row before. Place::Unnamed also fails the case if the place
         // does turn up in the message.
         Refused(f, "Position = 1", "Position = 'one'", "a whole number was expected",
                 Place::Unnamed);
     }},
    {"refused: an unknown colour", kQt | kNull,
     "a browser names it without its place: the next row",
     [](Findings& f) { Refused(f, "clCream", "clCreme", "unknown colour clCreme"); }},
    {"refused in a browser: an unknown colour, by what was wrong alone", kWeb,
     "the desktop's reader names the place too: the row before",
     [](Findings& f) {
         Refused(f, "clCream", "clCreme", "unknown colour clCreme", Place::Unnamed);
     }},
    {"refused: the wrong form class", kEvery, nullptr,
     [](Findings& f) {
         Refused(f, "TestForm: TTestForm", "TestForm: TForm9",
                 "the form's class is TTestForm, not TForm9");
     }},
    {"refused: a missing end", kEvery, nullptr,
     [](Findings& f) { Refused(f, "  end\nend\n", "  end\n", "'end' of TestForm"); }},
    {"refused: an unterminated text", kEvery, nullptr,
     [](Findings& f) { Refused(f, "'Hotovo'", "'Hotovo", "unterminated text"); }},
    {"refused: objects nested too deep", kEvery, nullptr,
     [](Findings& f) {
         // Forty panels around the button go well past the limit of 32, so the exact border is not
         // tested here.
         Refused(f, "object Button2: TButton", Nested(40), "objects nested more than 32 deep");
     }},
    {"a scroll bar set to its position reports no change", kEvery, nullptr,
     [](Findings& f) { Clamped(f, 1, 1, 0); }},
    {"a scroll bar set inside its range reports one change", kEvery, nullptr,
     [](Findings& f) { Clamped(f, 37, 37, 1); }},
    {"a scroll bar set above its max stops at the max", kEvery, nullptr,
     [](Findings& f) { Clamped(f, 500, 200, 1); }},
    {"a scroll bar set below its min stays at the min, unchanged", kEvery, nullptr,
     [](Findings& f) { Clamped(f, -4, 1, 0); }},
    {"a label sizes itself to its caption, keeping its left and top", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         form.Label1->SetCaption("1");
         // Taken before the caption changes again. The widths are compared with each other and not
         // with a fixed number, as backends may measure text differently.
         const int narrow = form.Label1->Width();
         form.Label1->SetCaption("200");
         f.True(narrow > 0, "a caption of one digit has a width");
         f.True(form.Label1->Width() > narrow, "three digits are wider than one");
         f.Equal(form.Label1->Left(), 300, "left");
         f.Equal(form.Label1->Top(), 200, "top");
         f.Equal(form.Label1->Caption(), std::string("200"), "caption");
     }},
    {"an image's canvas is made white at the image's size on first use", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         // Has to come before the first call of Canvas, which is what makes the picture.
         f.True(form.Image1->Picture() == nullptr, "no picture before the canvas is asked for");
         TCanvas* canvas = form.Image1->Canvas();
         // Two calls must give the same canvas; a new one for each call could lose what was drawn
         // before.
         f.True(canvas != nullptr && form.Image1->Canvas() == canvas, "one canvas, kept");
         const Raster* picture = form.Image1->Picture();
         if (canvas == nullptr || picture == nullptr) {
             f.True(false, "no picture behind the canvas");
             return;
         }
         f.Equal(picture->Width(), 200, "picture's width");
         f.Equal(picture->Height(), 100, "picture's height");
         f.Equal(picture->At(0, 0), ToPixel(clWhite), "top left pixel");
         // Pixels count from 0, so (199, 99) is the last one of a 200 by 100 picture. With the
         // first corner it shows that the white reaches across the image.
         f.Equal(picture->At(199, 99), ToPixel(clWhite), "bottom right pixel");
         canvas->Brush.Color = clCream;
         canvas->FillRect({0, 0, 200, 100});
         // Reads through the pointer taken before the drawing, so the canvas has to paint into
         // that same picture and not into a copy shown later.
         f.Equal(picture->At(0, 0), ToPixel(clCream), "the canvas draws into the picture");
     }},
    {"a click copies the modal result before OnClick", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         form.Button1->Click();
         f.Equal(form.button1Clicks, 1, "clicks");
         // The form's handler noted the modal result while it ran. The check of the form's result
         // on the next line could not tell a copy made before OnClick from one made after it.
         f.Equal(form.modalResultSeenByClick, 1, "modal result seen by OnClick");
         f.Equal(form.ModalResult(), 1, "form's modal result");
     }},
    {"activation runs each time the form is shown", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         f.Equal(form.activations, 0, "activations before showing");
         form.ShowAndActivate();
         f.Equal(form.activations, 1, "activations once shown");
         f.True(form.Visible(), "shown");
         form.Hide();
         f.True(!form.Visible(), "hidden");
         form.ShowAndActivate();
         // The count goes 0, 1, 2: hiding adds nothing, and a repeated showing counts like the
         // first.
         f.Equal(form.activations, 2, "activations once shown again");
         form.Hide();
     }},
    {"a standard exception in a handler is shown with its text and the handlers go on", kEvery,
     nullptr,
     [](Findings& f) {
         TTestForm form;
         // The text has no full stop, and the guard adds one: "Division by zero" is shown as
         // "Division by zero."
         form.button2Action = [] { throw std::runtime_error("Division by zero"); };
         const std::optional<std::string> shown = Shown([&] { form.Button2->Click(); });
         f.Equal(shown.value_or("nothing"), std::string("Division by zero."), "shown");
         // Clicks the other button after the exception, to show that the form still runs its
         // handlers.
         form.Button1->Click();
         f.Equal(form.button1Clicks, 1, "clicks after the exception");
     }},
    {"any other exception in a handler is shown as an unknown error", kEvery, nullptr,
     [](Findings& f) {
         TTestForm form;
         // An int carries no text the way a std::exception does, so the guard has to show its own
         // general message.
         form.button2Action = [] { throw 42; };
         const std::optional<std::string> shown = Shown([&] { form.Button2->Click(); });
         f.Equal(shown.value_or("nothing"), std::string("Došlo k neznámé chybě."), "shown");
     }},
    {"a showing that cannot wait ends when a button sets its result", kWeb,
     "Qt's and the windowless backend's showings return only once ended (platform_test's "
     "modal cases, and the next row)",
     [](Findings& f) {
         TTestForm dialog;
         // The call returns mrNone while the dialog is still open, so here its value says nothing
         // about the user's answer. That has to be read from ModalResult() after the showing has
         // ended.
         f.Equal(dialog.ShowModal(), static_cast<int>(mrNone), "ShowModal's result at once");
         f.True(dialog.Visible() && dialog.Modal(), "shown, modal");
         f.Equal(dialog.activations, 1, "activations");
         // The button's modal result of 1 becomes the dialog's, and a result that is set ends the
         // showing.
         dialog.Button1->Click();
         f.Equal(dialog.ModalResult(), 1, "the button's modal result");
         f.True(!dialog.Visible() && !dialog.Modal(), "hidden, no longer modal");
     }},
    {"a showing that cannot wait is cancelled by Close", kWeb,
     "Qt's and the windowless backend's showings return only once ended",
     [](Findings& f) {
         TTestForm dialog;
         dialog.ShowModal();
         // Close gives a showing without an answer the result mrCancel, so a caller can tell it
         // from a button's result.
         dialog.Close();
         f.Equal(dialog.ModalResult(), static_cast<int>(mrCancel), "modal result");
         f.True(!dialog.Visible() && !dialog.Modal(), "hidden, no longer modal");
     }},
    {"with nobody to answer, a showing ends at once, cancelled", kNull,
     "Qt and a browser have a user to answer",
     [](Findings& f) {
         TTestForm dialog;
         // Nothing is clicked or closed here: ShowModal itself activates the form once, cancels
         // and hides it before returning. Code run on this backend therefore cannot hang in a
         // modal showing of this kind.
         f.Equal(dialog.ShowModal(), static_cast<int>(mrCancel), "ShowModal's result");
         f.Equal(dialog.activations, 1, "activations");
         f.True(!dialog.Visible() && !dialog.Modal(), "hidden, no longer modal");
     }},
};

} // namespace velmora::contract
