/*
 * Takes a student through a fixed list of questions, one result per question in the order given.
 * Answer judges the text and records each counted try in the current result, and it sets revealed_
 * once the question is over. Next then clears that flag and advances index_, so each question must
 * be revealed before the next one. The score is counted from the same results.
 */
#include "task_session.h"

#include "lesson_translate.h"

#include <cassert>

namespace velmora {

TTaskSession::TTaskSession(std::vector<TQuestion> questions) {
    assert(!questions.empty());
    for (const TQuestion& question : questions) {
        results_.push_back({question, {}, false});
    }
}

const TQuestion& TTaskSession::Current() const {
    assert(!Finished());
    return results_[index_].question;
}

std::string TTaskSession::ProgressText() const {
    return lesson::Filled(lesson::Translate("TaskSession", "Otázka %1 z %2"),
                          {std::to_string(index_ + 1), std::to_string(results_.size())});
}

bool TTaskSession::Revealed() const {
    return revealed_;
}

int TTaskSession::TriesLeft() const {
    assert(!Finished());
    // Derived from the stored answers, with no counter to keep in step: after two, 3 − 2 = 1.
    return kTries - static_cast<int>(results_[index_].answers.size());
}

TAnswerReply TTaskSession::Answer(std::string_view text) {
    assert(!Finished() && !revealed_);
    TQuestionResult& result = results_[index_];
    const TExactAnswer answer = QuestionAnswer(result.question);
    TAnswerReply reply;
    reply.check = CheckAnswer(text, answer);
    reply.line = VerdictLine(reply.check, answer.unit);
    // Returns before the result or revealed_ is touched, so the student may answer again at no
    // cost.
    if (!CostsATry(reply.check.verdict)) {
        return reply;
    }
    result.answers.emplace_back(text);
    result.right = reply.check.verdict == avRight;
    // TriesLeft already counts the answer stored above, so the third wrong one gives 3 − 3 = 0 and
    // reveals the question.
    revealed_ = result.right || TriesLeft() == 0;
    if (!revealed_) {
        reply.line += " " + lesson::Translate("TaskSession", "Zkus to znovu.");
    }
    reply.revealed = revealed_;
    return reply;
}

std::string TTaskSession::RevealText() const {
    return lesson::Filled(lesson::Translate("TaskSession", "Správná odpověď: %1"),
                          {AnswerText(Current())});
}

void TTaskSession::Next() {
    assert(revealed_);
    revealed_ = false;
    ++index_;
}

std::size_t TTaskSession::RightCount() const {
    std::size_t right = 0;
    // Questions not reached yet count as not right.
    for (const TQuestionResult& result : results_) {
        right += result.right ? 1 : 0;
    }
    return right;
}

std::string TTaskSession::ScoreText() const {
    return lesson::Filled(lesson::Translate("TaskSession", "Správně %1 z %2"),
                          {std::to_string(RightCount()), std::to_string(results_.size())});
}

} // namespace velmora
