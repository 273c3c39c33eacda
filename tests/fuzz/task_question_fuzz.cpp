// A teacher's task and a student's answers: the first part of the input is
// read as a task, each further part as an answer to each of its questions,
// and then the task is gone through with those answers.
#include "fuzz_fields.h"

#include <answer_reader.h>
#include <decimal_number.h>
#include <string>
#include <task_question.h>
#include <task_session.h>

namespace {

using velmora::fuzz::Require;

void CheckQuestion(const velmora::TQuestion& question) {
    velmora::TQuestion again;
    Require(velmora::ReadQuestion(velmora::WrittenQuestion(question), again));
    Require(again == question);
    const velmora::PictureState picture = velmora::QuestionPicture(question);
    Require(picture.n >= 1 && picture.n <= 200 && !picture.formula && !picture.presentation);
    Require(!velmora::QuestionText(question).empty());
    Require(!velmora::AnswerText(question).empty());
    Require(!velmora::ExplanationText(question).empty());
    const velmora::TExactAnswer answer = velmora::QuestionAnswer(question);
    if (answer.unit == velmora::auChoice) {
        Require(velmora::CheckAnswer(velmora::ChoiceWord(answer.choice), answer).verdict ==
                velmora::avRight);
        return;
    }
    // The exact value, written as a student would, is right.
    const velmora::TFraction value = answer.value;
    if (value.Num > -1000000000 && value.Num < 1000000000 && value.Den < 1000000000) {
        const std::string fraction = std::to_string(value.Num) + "/" + std::to_string(value.Den);
        Require(velmora::CheckAnswer(fraction, answer).verdict == velmora::avRight);
    }
    const velmora::TDecimalText decimal = velmora::FormatDecimal(value, 7, ",");
    if (decimal.Exact && decimal.Text.size() <= 15) {
        Require(velmora::CheckAnswer(decimal.Text, answer).verdict == velmora::avRight);
    }
}

void CheckAnswerText(const std::string& text, const velmora::TQuestion& question) {
    const velmora::TExactAnswer answer = velmora::QuestionAnswer(question);
    const velmora::TAnswerCheck check = velmora::CheckAnswer(text, answer);
    Require(check.verdict >= velmora::avRight && check.verdict <= velmora::avUnitNotTaken);
    Require(check.side == velmora::cmEqual ||
            (check.verdict == velmora::avWrong && answer.unit != velmora::auChoice));
    Require(!velmora::VerdictLine(check, answer.unit).empty());
    // Spaces around an answer change nothing.
    const velmora::TAnswerCheck spaced = velmora::CheckAnswer(" " + text + "\u00A0", answer);
    Require(spaced.verdict == check.verdict && spaced.side == check.side);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = velmora::fuzz::SplitOnNul(data, size);
    const velmora::TTask task = velmora::ReadTask(parts[0]);
    for (const velmora::TQuestion& question : task.questions) {
        CheckQuestion(question);
        for (std::size_t k = 1; k < parts.size(); ++k) {
            CheckAnswerText(parts[k], question);
        }
    }
    const velmora::TTask again = velmora::ReadTask(velmora::WrittenTask(task.questions));
    Require(again.ignored.empty() && again.questions == task.questions);
    Require(velmora::TaskOptionError(task).empty() ==
            (task.ignored.empty() && !task.questions.empty()));
    if (task.questions.empty()) {
        return 0;
    }
    // Each answer in turn; a question is left once it is revealed.
    velmora::TTaskSession session(task.questions);
    for (std::size_t k = 1; k < parts.size() && !session.Finished(); ++k) {
        session.Answer(parts[k]);
        Require(session.TriesLeft() >= 0);
        if (session.Revealed()) {
            session.Next();
        }
    }
    Require(session.RightCount() <= session.Count());
    return 0;
}
