#include "companion.h"

#include "companion_form.h"
#include "distance_graph.h"
#include "formula.h"
#include "lesson_numbers.h"
#include "picture_menu.h"
#include "picture_shown.h"
#include "task_withheld.h"

#include <application.h>
#include <string>
#include <translate.h>
#include <utility>
#include <vector>

extern const unsigned char velmora_form_TCOMPANIONFORM[];
extern const std::size_t velmora_form_TCOMPANIONFORM_size;

namespace velmora {

namespace {

TCompanionForm* companion = nullptr;

// The distance graph in words, for a screen reader.
std::string DescribeDistanceGraph(std::int32_t n, TSumKind sum) {
    return Translate("TCompanionForm", "Graf dráhy: přesná dráha s a dráha pohybu po schodech") +
           ", n = " + std::to_string(n) + ", " + SumWords(sum);
}

// "v₁ [m/s]" as the lines set it.
void ShowVelocityLabel(TLabel& label, const std::string& subscript) {
    const TFormula caption = Subscripted("v", subscript) + Sign(" [m/s]", "[m/s]");
    label.SetFormattedCaption(caption.Shown, caption.Spoken);
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

TCompanionForm* CompanionWindow() {
    return companion;
}

TCompanionForm::TCompanionForm() {
    Field("DistanceGraph", DistanceGraph);
    Field("Line1", Line1);
    Field("Line2", Line2);
    Field("Line3", Line3);
    Field("Line4", Line4);
    Field("Line5", Line5);
    Field("Line6", Line6);
    Field("ValuesLabel", ValuesLabel);
    Field("TimeLabel", TimeLabel);
    Field("TimeEdit", TimeEdit);
    Field("InitialVelocityLabel", InitialVelocityLabel);
    Field("InitialVelocityEdit", InitialVelocityEdit);
    Field("FinalVelocityLabel", FinalVelocityLabel);
    Field("FinalVelocityEdit", FinalVelocityEdit);
    Field("ProblemLabel", ProblemLabel);
    Method("ValuesChange", &TCompanionForm::ValuesChange);
    Load("TCOMPANIONFORM", {reinterpret_cast<const char*>(velmora_form_TCOMPANIONFORM),
                            velmora_form_TCOMPANIONFORM_size});
    finalLabelLeft_ = FinalVelocityLabel->Left();
    finalEditLeft_ = FinalVelocityEdit->Left();
    ShowVelocityLabel(*InitialVelocityLabel, "1");
    NameFields();
    // A formula shown over the same picture changes nothing here.
    pictures_ = SubscribePictures([this](const TShownPicture& picture) {
        if (Visible() && !Follows(picture.graph, picture.n, picture.sum)) {
            Follow(picture.graph, picture.n, picture.sum);
        }
    });
    withheld_ = SubscribeWithheld([this](bool) {
        if (Visible()) {
            Follow(graph_, n_, sum_);
        }
    });
    // The numbers' lines and the fields' reasons are the lesson's texts.
    language_ = LanguageChanged().Subscribe([this] {
        NameFields();
        Follow(graph_, n_, sum_);
    });
}

void TCompanionForm::NameFields() {
    DistanceGraph->SetAccessibleName(Translate("TCompanionForm", "Graf dráhy"));
    TimeEdit->SetAccessibleName(Translate("TCompanionForm", "Doba pohybu t v sekundách"));
    InitialVelocityEdit->SetAccessibleName(
        Translate("TCompanionForm", "Počáteční rychlost v1 v metrech za sekundu"));
    FinalVelocityEdit->SetAccessibleName(
        Translate("TCompanionForm", "Konečná rychlost v2 v metrech za sekundu"));
}

void TCompanionForm::Follow(TGraphKind graph, std::int32_t n, TSumKind sum) {
    graph_ = graph;
    n_ = n;
    sum_ = sum;
    DistanceGraph->SetVisible(!AnswerWithheld());
    DrawDistanceGraph(*DistanceGraph->Canvas(), graph_, n_, sum_);
    DistanceGraph->SetAccessibleDescription(DescribeDistanceGraph(n_, sum_));

    // From rest there is one velocity, the final one.
    const bool fromRest = graph_ == gkFromRest;
    InitialVelocityLabel->SetVisible(!fromRest);
    InitialVelocityEdit->SetVisible(!fromRest);
    // The final velocity takes the initial one's place when that is hidden.
    FinalVelocityLabel->SetPlace(fromRest ? InitialVelocityLabel->Left() : finalLabelLeft_,
                                 FinalVelocityLabel->Top());
    ShowVelocityLabel(*FinalVelocityLabel, fromRest ? "max" : "2");
    FinalVelocityEdit->SetPlace(
        fromRest ? FinalVelocityLabel->Left() + FinalVelocityLabel->Width() + 8 : finalEditLeft_,
        FinalVelocityEdit->Top());
    FinalVelocityEdit->SetAccessibleName(
        fromRest ? Translate("TCompanionForm", "Největší rychlost vmax v metrech za sekundu")
                 : Translate("TCompanionForm", "Konečná rychlost v2 v metrech za sekundu"));
    ShowNumbers();
}

void TCompanionForm::ValuesChange(TObject* Sender) {
    typedIn_.insert(Sender);
    ShowNumbers();
}

// Only the numbers depend on the typed values; the picture and the fields'
// layout follow the window.
void TCompanionForm::ShowNumbers() {
    const bool fromRest = graph_ == gkFromRest;
    // Empty fields ask for no real values: the numbers stay in v·t. A bad
    // field darkens only the numbers that need it.
    const std::string t = TimeEdit->Text();
    const std::string v1 = fromRest ? std::string() : InitialVelocityEdit->Text();
    const std::string v2 = FinalVelocityEdit->Text();
    const bool asked = !Blank(t) || !Blank(v1) || !Blank(v2);
    if (!asked) {
        typedIn_.clear(); // emptied, the fields start afresh
    }
    TInputCheck check = asked ? CheckLessonInput(graph_, t, v1, v2) : TInputCheck{};
    // A field the user has not typed in yet is not wrong, only not filled.
    for (auto [edit, field] :
         {std::pair{TimeEdit, &check.t}, std::pair{InitialVelocityEdit, &check.v1},
          std::pair{FinalVelocityEdit, &check.v2}}) {
        if (!typedIn_.contains(edit) && *field == ipEmpty) {
            *field = ipNone;
        }
    }
    // Marked for the eye; a screen reader hears the reason with the field.
    for (const auto& [edit, field] :
         {std::pair{TimeEdit, check.t}, std::pair{InitialVelocityEdit, check.v1},
          std::pair{FinalVelocityEdit, check.v2}}) {
        edit->SetInvalid(field != ipNone);
        edit->SetAccessibleDescription(InputProblemText(field));
    }
    // The first field's reason, the field named as the numbers name it.
    TFormula problem;
    for (const auto& [field, name] :
         {std::pair{check.t, Plain("t")}, std::pair{check.v1, Subscripted("v", "1")},
          std::pair{check.v2, Subscripted("v", fromRest ? "max" : "2")}}) {
        if (field != ipNone && problem.Shown.empty()) {
            const std::string reason = InputProblemText(field);
            problem = name + Plain(": " + reason);
            problem.Spoken = name.Spoken + ": " + reason;
        }
    }
    if (problem.Shown.empty()) {
        ProblemLabel->SetCaption("");
    } else {
        ProblemLabel->SetFormattedCaption(problem.Shown, problem.Spoken);
    }

    TLabel* const lines[] = {Line1, Line2, Line3, Line4, Line5, Line6};
    if (AnswerWithheld()) {
        Line1->SetCaption(Translate("TCompanionForm", "Čísla se ukážou po odpovědi."));
        for (TLabel* line : {Line2, Line3, Line4, Line5, Line6}) {
            line->SetCaption("");
        }
        return;
    }
    std::vector<TFormula> shown;
    const TLessonFormulas lesson = LessonFormulas(graph_, n_, sum_, check);
    for (const TFormula* line : {&lesson.sliceWidth, &lesson.sum, &lesson.distance, &lesson.error,
                                 &lesson.identity, &lesson.note}) {
        if (!line->Shown.empty()) {
            shown.push_back(*line);
        }
    }
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        const TFormula line = k < shown.size() ? shown[k] : TFormula{};
        lines[k]->SetFormattedCaption(line.Shown, line.Spoken);
    }
}

bool CompanionShown() {
    return companion != nullptr && companion->Visible();
}

void ShowCompanion(bool show, TForm& from, TGraphKind graph, std::int32_t n, TSumKind sum) {
    if (!show) {
        if (companion != nullptr) {
            companion->Hide();
        }
        return;
    }
    if (companion == nullptr) {
        Application->CreateForm(companion);
    }
    companion->Follow(graph, n, sum);
    companion->ShowAndActivate();
    from.BringToFront();
}

} // namespace velmora
