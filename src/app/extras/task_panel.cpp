/*
 * Runs a task from its first question to the results, with the form only forwarding clicks to
 * callbacks that the panel sets. Start fills the session and Pose shows a question; Answer passes
 * the typed text to the session and calls Reveal once the reply says so; Next poses the following
 * question or calls ShowResults. Hiding the form ends the task through Ended. The session decides
 * which step is allowed, and the withheld state is switched along with it at each stage.
 */
#include "task_panel.h"

#include "task_withheld.h"

#include <application.h>
#include <cstdlib>
#include <random>
#include <sound_output.h>
#include <translate.h>
#include <utility>
#include <worksheet.h>

extern const unsigned char velmora_form_TTASKFORM[];
extern const std::size_t velmora_form_TTASKFORM_size;

namespace velmora {

namespace {

// For these kinds SumWithheld holds back the choice of sum while the question is unanswered; for
// other kinds the choice stays open during the task.
bool FixesTheSum(TQuestionKind kind) {
    return kind == qkArea || kind == qkError || kind == qkSteps || kind == qkPredict;
}

// Question and answer texts may contain characters that are markup in SVG. Replacing these three
// is enough for text between tags, but a value placed inside a quoted attribute would need its
// quotes escaped too.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The results as a printed page: one text line under another.
std::string ResultsSvg(const std::string& text) {
    constexpr int kLine = 18;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= the loop also takes what follows the last newline, so empty text still gives one
    // empty line. For "a\nb" (size 3) it cuts "a" with end 1, then "b" with end 3, and start
    // becomes 4, which stops it.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // One line more than the text has leaves room below the last baseline: two lines give a height
    // of 54, with baselines at 18 and 36.
    const int height = kLine * (static_cast<int>(lines.size()) + 1);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 800 " + std::to_string(height) +
                      "\">\n";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The xml:space attribute keeps runs of spaces that SVG would otherwise collapse.
        svg += "<text x=\"8\" y=\"" + std::to_string(kLine * static_cast<int>(k + 1)) +
               "\" font-family=\"sans-serif\" font-size=\"13\" xml:space=\"preserve\">" +
               Escaped(lines[k]) + "</text>\n";
    }
    return svg + "</svg>\n";
}

} // namespace

std::uint32_t TaskSeed() {
    if (const char* held = std::getenv("VELMORA_TASK_SEED")) {
        char* end = nullptr;
        const unsigned long seed = std::strtoul(held, &end, 10);
        // The variable counts only if it is a decimal number to its very end: "42" is used, while
        // "42x" or an empty value falls through to the random device.
        if (end != held && *end == '\0') {
            return static_cast<std::uint32_t>(seed);
        }
    }
    return std::random_device{}();
}

TTaskForm::TTaskForm() {
    Field("ProgressLabel", ProgressLabel);
    Field("QuestionLabel", QuestionLabel);
    Field("AnswerLabel", AnswerLabel);
    Field("AnswerEdit", AnswerEdit);
    Field("AnswerButton", AnswerButton);
    Field("NextButton", NextButton);
    Field("VerdictLabel", VerdictLabel);
    Field("ExplanationLabel", ExplanationLabel);
    Field("ResultsLabel", ResultsLabel);
    Field("CopyButton", CopyButton);
    Field("PrintButton", PrintButton);
    Field("CloseButton", CloseButton);
    Method("AnswerClick", &TTaskForm::AnswerClick);
    Method("NextClick", &TTaskForm::NextClick);
    Method("CopyClick", &TTaskForm::CopyClick);
    Method("PrintClick", &TTaskForm::PrintClick);
    Method("CloseClick", &TTaskForm::CloseClick);
    // The names are registered before Load so that the form's data can be tied to these members
    // and handlers. AnswerEdit starts out null, so it is used only after this.
    Load("TTASKFORM",
         {reinterpret_cast<const char*>(velmora_form_TTASKFORM), velmora_form_TTASKFORM_size});
    AnswerEdit->SetAccessibleName(Translate("TTaskForm", "Odpověď"));
}

// The handlers test their callback first because calling an empty std::function throws, and the
// callbacks are empty before the panel sets them and after it is destroyed.
void TTaskForm::AnswerClick(TObject*) {
    if (OnAnswer) {
        OnAnswer();
    }
}

void TTaskForm::NextClick(TObject*) {
    if (OnNext) {
        OnNext();
    }
}

void TTaskForm::CopyClick(TObject*) {
    if (OnCopy) {
        OnCopy();
    }
}

void TTaskForm::PrintClick(TObject*) {
    if (OnPrint) {
        OnPrint();
    }
}

void TTaskForm::CloseClick(TObject*) {
    Close();
}

TaskPanel::TaskPanel(PictureWindow& main, PictureWindow& second,
                     std::function<void(const PictureState&)> show)
    : main_(main), second_(second), show_(std::move(show)) {}

TaskPanel::~TaskPanel() {
    // The callbacks capture this panel, so they are cleared in case the form outlives it.
    // Releasing the withheld answer then lets the subscribers show their numbers again.
    if (form_ != nullptr) {
        form_->OnAnswer = form_->OnNext = form_->OnCopy = form_->OnPrint = nullptr;
    }
    WithholdAnswer(false);
}

bool TaskPanel::Running() const {
    return session_ && !session_->Finished();
}

// True from Pose until the verdict reveals the answer, and only for the kinds in FixesTheSum.
bool TaskPanel::SumWithheld() const {
    return Running() && !session_->Revealed() && FixesTheSum(session_->Current().kind);
}

void TaskPanel::StartDrawn() {
    std::mt19937 generator(TaskSeed());
    Start(DrawQuestions(generator), false);
}

void TaskPanel::Raise() {
    if (form_ != nullptr && form_->Visible()) {
        form_->BringToFront();
    }
}

void TaskPanel::Start(std::vector<TQuestion> questions, bool lock) {
    // The form is created and wired once, then reused by later tasks; only the session and the
    // lock are replaced. It is shown before Pose, which sets the focus to the answer field.
    if (form_ == nullptr) {
        Application->CreateForm(form_);
        form_->OnAnswer = [this] { Answer(); };
        form_->OnNext = [this] { Next(); };
        form_->OnCopy = [this] { CopyText(ResultsText()); };
        form_->OnPrint = [this] {
            PrintPicture(*form_, ResultsSvg(ResultsText()), session_->ScoreText());
        };
        hidden_ = form_->Hidden.Subscribe([this](TForm&) { Ended(); });
    }
    session_.emplace(std::move(questions));
    lock_ = lock;
    form_->ShowAndActivate();
    Pose();
}

// The panel is set before the picture is shown: showing the second window
// waits in its modal showing on the desktop.
void TaskPanel::Pose() {
    // Every control's visibility is set here, whatever came before, because Pose may follow a
    // revealed question, a results page or a task broken off by a new Start.
    const TQuestion& question = session_->Current();
    const std::string text = QuestionText(question);
    for (TControl* control : std::initializer_list<TControl*>{
             form_->QuestionLabel, form_->AnswerLabel, form_->AnswerEdit, form_->VerdictLabel,
             form_->ExplanationLabel, form_->AnswerButton}) {
        control->SetVisible(true);
    }
    for (TControl* control : std::initializer_list<TControl*>{
             form_->NextButton, form_->ResultsLabel, form_->CopyButton, form_->PrintButton}) {
        control->SetVisible(false);
    }
    form_->ProgressLabel->SetCaption(session_->ProgressText());
    form_->QuestionLabel->SetCaption(text);
    form_->AnswerEdit->SetEnabled(true);
    form_->AnswerEdit->SetText("");
    // The question becomes the field's description, so a screen reader can give it again whenever
    // the focus returns there.
    form_->AnswerEdit->SetAccessibleDescription(text);
    form_->VerdictLabel->SetCaption("");
    form_->ExplanationLabel->SetCaption("");
    form_->AnswerEdit->SetFocus();
    AnnounceStatus(session_->ProgressText() + ": " + text);
    WithholdAnswer(true);
    WithholdFormula(true);
    show_(QuestionPicture(question));
}

void TaskPanel::Answer() {
    // A click that comes when no question is open is ignored. Running also guarantees that
    // session_ holds a value for the lines below.
    if (!Running() || session_->Revealed()) {
        return;
    }
    const TAnswerReply reply = session_->Answer(form_->AnswerEdit->Text());
    form_->VerdictLabel->SetCaption(reply.line);
    form_->VerdictLabel->SetAccessibleName(reply.line);
    if (reply.revealed) {
        Reveal();
        AnnounceStatus(reply.line + " " + session_->RevealText() + " " +
                       ExplanationText(session_->Current()));
        return;
    }
    // The question stays open after this reply, so the focus goes back to the field for another
    // try.
    AnnounceStatus(reply.line);
    form_->AnswerEdit->SetFocus();
}

// After the verdict everything shows: the right answer and why, the formula
// and the companion's numbers.
void TaskPanel::Reveal() {
    const TQuestion& question = session_->Current();
    const std::string explanation = session_->RevealText() + " " + ExplanationText(question);
    form_->ExplanationLabel->SetCaption(explanation);
    form_->ExplanationLabel->SetAccessibleName(explanation);
    form_->AnswerEdit->SetEnabled(false);
    form_->AnswerButton->SetVisible(false);
    // The button has to be visible before it takes the focus, which the disabled answer field can
    // no longer hold.
    form_->NextButton->SetVisible(true);
    form_->NextButton->SetFocus();
    WithholdAnswer(false);
    // The formula button is enabled first, since SetFormula(true) writes the formula by clicking
    // it. The question's own window gets the formula; the other window only gets its button back.
    WithholdFormula(false);
    (question.window == gkFromRest ? main_ : second_).SetFormula(true);
}

void TaskPanel::Next() {
    // The session moves on only from a revealed question, so none can be skipped unanswered.
    if (!Running() || !session_->Revealed()) {
        return;
    }
    session_->Next();
    if (session_->Finished()) {
        ShowResults();
    } else {
        Pose();
    }
}

// Each question gives its numbered text, a line with the answers and their count, and a line with
// the verdict and right answer; the score ends the text without a newline. Answers "3" and "4" are
// joined as "3; 4" with a count of 2.
std::string TaskPanel::ResultsText() const {
    if (!session_) {
        return {};
    }
    std::string text;
    const std::vector<TQuestionResult>& results = session_->Results();
    for (std::size_t k = 0; k < results.size(); ++k) {
        const TQuestionResult& result = results[k];
        std::string answers;
        for (const std::string& answer : result.answers) {
            answers += (answers.empty() ? "" : "; ") + answer;
        }
        const std::string verdict =
            result.right ? Translate("TaskPanel", "Správně") : Translate("TaskPanel", "Špatně");
        text += std::to_string(k + 1) + ". " + QuestionText(result.question) + "\n" +
                Translate("TaskPanel", "Odpovědi:") + " " + answers + " (" +
                Translate("TaskPanel", "pokusů:") + " " + std::to_string(result.answers.size()) +
                ")\n" + verdict + ". " + Translate("TaskPanel", "Správná odpověď:") + " " +
                AnswerText(result.question) + "\n";
    }
    return text + session_->ScoreText();
}

// The session is finished but kept, so Running is already false while ResultsText can still be
// copied or printed. The formula buttons need no change, as Reveal has enabled them.
void TaskPanel::ShowResults() {
    for (TControl* control : std::initializer_list<TControl*>{
             form_->QuestionLabel, form_->AnswerLabel, form_->AnswerEdit, form_->VerdictLabel,
             form_->ExplanationLabel, form_->AnswerButton, form_->NextButton}) {
        control->SetVisible(false);
    }
    const std::string score = session_->ScoreText();
    form_->ProgressLabel->SetCaption(score);
    form_->ResultsLabel->SetCaption(ResultsText());
    form_->ResultsLabel->SetAccessibleName(ResultsText());
    form_->ResultsLabel->SetVisible(true);
    form_->CopyButton->SetVisible(PictureActionsAvailable());
    form_->PrintButton->SetVisible(PictureActionsAvailable());
    form_->CloseButton->SetFocus();
    AnnounceStatus(score);
    WithholdAnswer(false); // the task is over: the menus are free
}

// Closed, the task ends: nothing waits any more.
void TaskPanel::Ended() {
    // The session goes first, so that subscribers told by WithholdAnswer already find Running and
    // Locked false.
    session_.reset();
    lock_ = false;
    WithholdAnswer(false);
    WithholdFormula(false);
}

void TaskPanel::WithholdFormula(bool withheld) {
    main_.FormulaButton().SetEnabled(!withheld);
    second_.FormulaButton().SetEnabled(!withheld);
}

} // namespace velmora
