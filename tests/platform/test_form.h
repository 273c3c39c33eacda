// A small form, defined by a definition like the program's, that exercises
// every part of the framework.
#pragma once

#include <controls.h>
#include <form.h>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Gives the tests a complete form: its definition as text, a way to vary that text, and the class
// that is loaded from it. A test may pass the text as it stands, or a copy changed by Edited, to
// the constructor of TTestForm, which first ties the names in the text to members and hands the
// text to Load last. From then on the handlers leave their traces in public counters, and Button2
// runs whatever the test has put into button2Action.
inline constexpr std::string_view kTestFormDefinition = R"(object TestForm: TTestForm
  Left = 40
  Top = 60
  BorderStyle = bsSingle
  Caption = 'Zkouška'
  ClientHeight = 240
  ClientWidth = 400
  Color = clCream
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poDesigned
  OnActivate = FormActivate
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 0
    Top = 24
    Width = 200
    Height = 100
  end
  object Label1: TLabel
    Left = 300
    Top = 200
    Width = 48
    Height = 16
    Caption = 'Label1'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 200
    Width = 75
    Height = 25
    Caption = 'Konec'
    TabOrder = 0
    OnClick = BitBtn1Click
    Kind = bkAbort
  end
  object Button1: TButton
    Left = 90
    Top = 200
    Width = 75
    Height = 25
    Caption = 'Hotovo'
    ModalResult = 1
    TabOrder = 1
    OnClick = Button1Click
  end
  object ScrollBar1: TScrollBar
    Left = 8
    Top = 140
    Width = 300
    Height = 17
    Max = 200
    Min = 1
    PageSize = 0
    Position = 1
    TabOrder = 2
    OnChange = ScrollBar1Change
  end
  object Button2: TButton
    Left = 180
    Top = 200
    Width = 75
    Height = 25
    Caption = 'Chyba'
    TabOrder = 3
    OnClick = Button2Click
  end
end
)";

// The test form's definition with `from` replaced by `to` once; empty when
// it holds no `from`.
inline std::string Edited(std::string_view from, std::string_view to) {
    std::string text(kTestFormDefinition);
    const auto at = text.find(from);
    if (at == std::string::npos) {
        return {};
    }
    // The first match alone is replaced, so `from` must hold enough to pick its place: "Width =
    // 75" is found in BitBtn1, although both buttons after it have the same line. An empty `from`
    // matches at 0 and puts `to` in front of the text.
    return text.replace(at, from.size(), to);
}

class TTestForm : public TForm {
public:
    explicit TTestForm(std::string_view definition = kTestFormDefinition) {
        Field("Image1", Image1);
        Field("Label1", Label1);
        Field("BitBtn1", BitBtn1);
        Field("Button1", Button1);
        Field("ScrollBar1", ScrollBar1);
        Field("Button2", Button2);
        Method("FormActivate", &TTestForm::FormActivate);
        Method("BitBtn1Click", &TTestForm::BitBtn1Click);
        Method("Button1Click", &TTestForm::Button1Click);
        Method("Button2Click", &TTestForm::Button2Click);
        Method("ScrollBar1Change", &TTestForm::ScrollBar1Change);
        // Load comes after the names, since the definition refers to these six objects and five
        // handlers by name.
        Load("TESTFORM", definition);
    }
    const char* ClassName() const override { return "TTestForm"; }

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TButton* Button1 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TButton* Button2 = nullptr;

    int activations = 0;
    int changes = 0;
    int bitBtnClicks = 0;
    int button1Clicks = 0;
    // Holds -1 until the first click, which differs from the 1 that the definition gives Button1
    // as its ModalResult.
    int modalResultSeenByClick = -1;
    std::function<void()> button2Action;

    void FormActivate(TObject*) { ++activations; }
    void BitBtn1Click(TObject*) { ++bitBtnClicks; }
    void Button1Click(TObject*) {
        ++button1Clicks;
        modalResultSeenByClick = ModalResult();
    }
    void Button2Click(TObject*) {
        // Without this test a click before a test has set the action would throw
        // std::bad_function_call.
        if (button2Action) {
            button2Action();
        }
    }
    void ScrollBar1Change(TObject*) { ++changes; }
};

} // namespace velmora
