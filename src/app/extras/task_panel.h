// The task panel: a window beside the picture's (a sheet on a phone) that
// poses a task's questions one at a time, each about the picture it shows
// for it, judges the answers, reveals what was withheld after each verdict,
// and shows the results at the end.
#pragma once

#include "picture_window.h"

#include <announcement.h>
#include <controls.h>
#include <form.h>
#include <functional>
#include <memory>
#include <optional>
#include <picture_state.h>
#include <string>
#include <task_question.h>
#include <task_session.h>
#include <vector>

namespace velmora {

class TTaskForm : public TForm {
public:
    TTaskForm();
    const char* ClassName() const override { return "TTaskForm"; }

    TLabel* ProgressLabel = nullptr;
    TLabel* QuestionLabel = nullptr;
    TLabel* AnswerLabel = nullptr;
    TEdit* AnswerEdit = nullptr;
    TButton* AnswerButton = nullptr;
    TButton* NextButton = nullptr;
    TLabel* VerdictLabel = nullptr;
    TLabel* ExplanationLabel = nullptr;
    TLabel* ResultsLabel = nullptr;
    TButton* CopyButton = nullptr;
    TButton* PrintButton = nullptr;
    TButton* CloseButton = nullptr;

    // What the panel's buttons do; the task panel sets them.
    std::function<void()> OnAnswer;
    std::function<void()> OnNext;
    std::function<void()> OnCopy;
    std::function<void()> OnPrint;

    void AnswerClick(TObject*);
    void NextClick(TObject*);
    void CopyClick(TObject*);
    void PrintClick(TObject*);
    void CloseClick(TObject*);
};

// The seed of the five questions the menu draws: VELMORA_TASK_SEED where it
// is set to a number (tests hold one), else one from std::random_device.
std::uint32_t TaskSeed();

class TaskPanel {
public:
    // `show` shows a question's picture as a link would.
    TaskPanel(PictureWindow& main, PictureWindow& second,
              std::function<void(const PictureState&)> show);
    ~TaskPanel();
    TaskPanel(const TaskPanel&) = delete;
    TaskPanel& operator=(const TaskPanel&) = delete;

    // Poses `questions` (not empty) in order, anew; `lock` keeps the
    // pictures' menus to the task alone while it runs.
    void Start(std::vector<TQuestion> questions, bool lock);
    // Five questions of mixed kinds, drawn at random (TaskSeed).
    void StartDrawn();
    // The panel while a task runs; shown again from the menu.
    void Raise();

    bool Running() const;
    bool Locked() const { return Running() && lock_; }
    // An open question fixes the kind of sum, so the menu's sums wait.
    bool SumWithheld() const;
    // The results' text, for copying and printing.
    std::string ResultsText() const;

    // The panel once a task has been started; null before.
    TTaskForm* Form() const { return form_; }

private:
    void Pose();
    void Answer();
    void Next();
    void ShowResults();
    void Reveal();
    void Ended();
    void WithholdFormula(bool withheld);

    PictureWindow& main_;
    PictureWindow& second_;
    std::function<void(const PictureState&)> show_;
    TTaskForm* form_ = nullptr;
    std::optional<TTaskSession> session_;
    bool lock_ = false;
    TSubscription hidden_;
};

} // namespace velmora
