// A task as the student goes through it, with no window: the question
// asked, the answers given against it, three tries each, the right answer
// shown after a right one or the third wrong one, and the results at the
// end.
#pragma once

#include "answer_reader.h"
#include "task_question.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One question as it went.
struct TQuestionResult {
    TQuestion question;
    std::vector<std::string> answers; // each that used up a try, as typed
    bool right = false;               // within its tries
};

// What an answer brought.
struct TAnswerReply {
    TAnswerCheck check;
    // The verdict's line, and "Zkus to znovu." after a wrong one with tries
    // left.
    std::string line;
    // The question is over: the right answer and its explanation are shown.
    bool revealed = false;
};

class TTaskSession {
public:
    static constexpr int kTries = 3;

    // Precondition: `questions` is not empty.
    explicit TTaskSession(std::vector<TQuestion> questions);

    std::size_t Count() const { return results_.size(); }
    // From 0; Count() once the last question is left.
    std::size_t Index() const { return index_; }
    bool Finished() const { return index_ == results_.size(); }

    // Precondition for these: !Finished().
    const TQuestion& Current() const;
    // "Otázka 2 z 5".
    std::string ProgressText() const;
    bool Revealed() const;
    int TriesLeft() const;
    // Judges `text`; a verdict that costs no try leaves everything as it was.
    // Precondition: !Revealed().
    TAnswerReply Answer(std::string_view text);
    // "Správná odpověď: 7/12 ≈ 0,5833", for when Revealed().
    std::string RevealText() const;
    // Leaves the question once it is revealed; the last one leaves the task
    // finished. Precondition: Revealed().
    void Next();

    // Each question so far, the current one included.
    const std::vector<TQuestionResult>& Results() const { return results_; }
    std::size_t RightCount() const;
    // "Správně 4 z 5".
    std::string ScoreText() const;

private:
    std::vector<TQuestionResult> results_;
    std::size_t index_ = 0;
    bool revealed_ = false;
};

} // namespace velmora
