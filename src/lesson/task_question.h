// The questions of a task, as a teacher writes them in a link or after
// --task ("area:6:right", "exercise:5:2:8", "predict:20:midpoint:second"),
// each with the picture it is asked about, its exact answer and the texts
// that pose and explain it in the user's language.
#pragma once

#include "fraction.h"
#include "graph_kind.h"
#include "picture_state.h"

#include <cstdint>
#include <random>
#include <staircase.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum TQuestionKind {
    qkArea,     // area:N:SUM — S_n in multiples of v·t (v₂·t)
    qkError,    // error:N:SUM — (S_n − s)/s as a signed part of s
    qkSteps,    // steps:P:SUM — the least n whose error is below P per cent
    qkExercise, // exercise:T:V, exercise:T:V1:V2 — s in metres
    qkPredict,  // predict:N:SUM — S_n larger than s, smaller, or equal
    qkSum       // sum:N — 1 + 2 + … + N
};

// A prediction's choices.
enum TComparison { cmLarger, cmSmaller, cmEqual };

// How an answer is written: a bare number (a count), a part that may also be
// written in per cent (10 % is 1/10), a length in m, km or cm, or a choice.
enum TAnswerUnit { auNone, auPart, auMetres, auChoice };

struct TQuestion {
    TQuestionKind kind = qkArea;
    TGraphKind window = gkFromRest;
    std::int32_t n = 1; // area, error, predict, sum: 1 to 200
    TSumKind sum = skRight;
    TFraction percent{}; // steps: in (0, 100]
    TFraction t{};       // exercise, in seconds: positive
    TFraction v1{};      // exercise in the second window, in m/s: 0 <= v1 < v2
    TFraction v2{};      // exercise, in m/s: positive (the main window's v)

    bool operator==(const TQuestion&) const = default;
};

// One question from its written form; false, with `question` unchanged,
// where the text is not one. Counts are 1 to 200, in decimal digits; P, T
// and V are decimals with a point or a comma, as typed values are read
// (ParseQuantity, at most kLargestQuantity), with at most three decimals;
// steps takes only a P for which some n up to 200 is below it.
bool ReadQuestion(std::string_view text, TQuestion& question);
// The written form that reads back as `question`: decimals with a point, and
// ":second" at the end where the question is about the second window (but
// for exercise, whose values say the window).
std::string WrittenQuestion(const TQuestion& question);

// The questions of a task, read from their list apart by commas, in order;
// each part that is not a question is left out and listed as written. Empty
// parts are skipped.
struct TTask {
    std::vector<TQuestion> questions;
    std::vector<std::string> ignored;
};
TTask ReadTask(std::string_view text);
std::string WrittenTask(const std::vector<TQuestion>& questions);

// The one-line usage error of --task for `task`, empty where it has
// questions and nothing left out.
std::string TaskOptionError(const TTask& task);

// The picture shown while the question is asked: its window, n and sum,
// without the formula. An exercise shows its window's one midpoint step,
// whose area is the distance.
PictureState QuestionPicture(const TQuestion& question);

// The exact answer: a number (a multiple of v·t or v₂·t, a part of s, a
// count, metres), or for qkPredict the choice.
struct TExactAnswer {
    TAnswerUnit unit = auNone;
    TFraction value{};
    TComparison choice = cmEqual;
};
TExactAnswer QuestionAnswer(const TQuestion& question);

// The least n from 1 to 200 whose |S_n − s|/s is below `percent` per cent
// in `window` as drawn (v₁ = v₂/4); 0 where there is none.
std::int32_t LeastSteps(TGraphKind window, TSumKind sum, const TFraction& percent);

// A choice's word in the user's language: "Větší", "Menší", "Stejný".
std::string ChoiceWord(TComparison choice);

// The question in the user's language, one sentence.
std::string QuestionText(const TQuestion& question);
// The right answer as shown after the verdict: "7/12 ≈ 0,5833",
// "−1/10 = −10 %", "101", "25 m", "Větší".
std::string AnswerText(const TQuestion& question);
// One line that explains the answer from its numbers.
std::string ExplanationText(const TQuestion& question);

// Five questions of five different kinds, each about a picture of its own,
// the same for the same seed on every machine (the generator's numbers are
// reduced here, not by a library's distributions).
std::vector<TQuestion> DrawQuestions(std::mt19937& generator);

} // namespace velmora
