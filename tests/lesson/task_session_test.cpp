// A task as a student goes through it: tries, what costs one, when the
// answer is shown, and the results.
#include <gtest/gtest.h>
#include <string>
#include <task_session.h>
#include <vector>

namespace velmora {
namespace {

// Reads the questions through ReadTask, so a test names them in the notation of a task and needs
// no hand-built TQuestion. A comma separates questions: "area:6:right,sum:12" gives two, "sum:12"
// one.
std::vector<TQuestion> Questions(const char* task) {
    return ReadTask(task).questions;
}

TEST(TaskSessionTest, ARightAnswerEndsTheQuestion) {
    TTaskSession session(Questions("area:6:right,sum:12"));
    EXPECT_EQ(session.Count(), 2u);
    EXPECT_EQ(session.ProgressText(), "Otázka 1 z 2");
    EXPECT_EQ(session.TriesLeft(), 3);
    // The decimal comma is taken, and so is a rounded value: 7/12 is 0,58333…, and three digits of
    // it count as right.
    const TAnswerReply reply = session.Answer("0,583");
    EXPECT_EQ(reply.check.verdict, avRight);
    EXPECT_EQ(reply.line, "Správně.");
    EXPECT_TRUE(reply.revealed);
    EXPECT_TRUE(session.Revealed());
    EXPECT_EQ(session.RevealText(), "Správná odpověď: 7/12 ≈ 0,5833");
    // Next leaves the revealed question and clears the revealed state, so the checks on the first
    // question have to come before it.
    session.Next();
    EXPECT_FALSE(session.Finished());
    EXPECT_FALSE(session.Revealed());
    EXPECT_EQ(session.Index(), 1u);
    EXPECT_EQ(session.ProgressText(), "Otázka 2 z 2");
    // Compares the whole question with one read from "sum:12" alone, so its place in the task must
    // not change what it asks.
    EXPECT_EQ(session.Current(), Questions("sum:12")[0]);
}

// The right answer is 78, so 77 draws the hint "menší" and both 80 and 79 draw "větší". The tries
// go from 3 to 2, 1 and 0.
TEST(TaskSessionTest, ThreeWrongTriesShowTheAnswer) {
    TTaskSession session(Questions("sum:12"));
    TAnswerReply reply = session.Answer("77");
    EXPECT_EQ(reply.line, "Špatně: tvoje odpověď je menší, než má být. Zkus to znovu.");
    EXPECT_FALSE(reply.revealed);
    EXPECT_EQ(session.TriesLeft(), 2);
    reply = session.Answer("80");
    EXPECT_EQ(reply.line, "Špatně: tvoje odpověď je větší, než má být. Zkus to znovu.");
    EXPECT_FALSE(reply.revealed);
    EXPECT_EQ(session.TriesLeft(), 1);
    reply = session.Answer("79");
    // The last try gets the hint without "Zkus to znovu.", as no try is left to invite to.
    EXPECT_EQ(reply.line, "Špatně: tvoje odpověď je větší, než má být.");
    EXPECT_TRUE(reply.revealed);
    EXPECT_EQ(session.TriesLeft(), 0);
    EXPECT_EQ(session.RevealText(), "Správná odpověď: 78");
    session.Next();
    EXPECT_TRUE(session.Finished());
    ASSERT_EQ(session.Results().size(), 1u);
    // The results keep the texts as they were typed, in order, the wrong ones included.
    EXPECT_EQ(session.Results()[0].answers, (std::vector<std::string>{"77", "80", "79"}));
    EXPECT_FALSE(session.Results()[0].right);
    EXPECT_EQ(session.ScoreText(), "Správně 0 z 1");
}

TEST(TaskSessionTest, WhatIsNoAnswerCostsNoTry) {
    TTaskSession session(Questions("area:6:right"));
    const struct {
        const char* text;
        const char* line;
    } kFree[] = {
        {"abc", "Napiš číslo, zlomek nebo procenta."},
        {"0,6", "Napiš více číslic."},
        {"0,583 m", "Napiš číslo bez jednotky, nebo v procentech."},
    };
    // "0,6" is 7/12 rounded too far, so it is sent back for more digits and not judged wrong.
    // "0,583 m" has an accepted number and is refused for its unit.
    for (const auto& c : kFree) {
        const TAnswerReply reply = session.Answer(c.text);
        EXPECT_EQ(reply.line, c.line) << c.text;
        EXPECT_FALSE(reply.revealed) << c.text;
        EXPECT_EQ(session.TriesLeft(), 3) << c.text;
    }
    // The entry of a question is there before its first counted try, and texts that cost no try
    // leave no trace in it.
    EXPECT_TRUE(session.Results()[0].answers.empty());
    EXPECT_FALSE(session.Answer("1/2").revealed);
    EXPECT_TRUE(session.Answer("7/12").revealed);
    EXPECT_EQ(session.Results()[0].answers, (std::vector<std::string>{"1/2", "7/12"}));
    EXPECT_TRUE(session.Results()[0].right);
}

// Five questions: right at once, right at the third try, wrong three times,
// right at the second, right at once.
TEST(TaskSessionTest, CountsTheQuestionsAnsweredRightWithinTheirTries) {
    TTaskSession session(
        Questions("area:6:right,exercise:5:2:8,predict:20:midpoint,error:10:left,steps:1:right"));
    // One inner list for each question, in the order of the task. The last text of a list has to
    // reveal its question: "0,025 km" is 25 m, between the misses 20 m and 30 m.
    const std::vector<std::vector<const char*>> answers = {
        {"7/12"}, {"20 m", "30 m", "0,025 km"}, {"Větší", "Menší", "V"}, {"1/10", "−10 %"}, {"101"},
    };
    for (const std::vector<const char*>& tries : answers) {
        ASSERT_FALSE(session.Finished());
        for (const char* text : tries) {
            // Fails when a question ends before its list does; the check after the loop fails when
            // the list ends first. Together they pin the exact number of tries.
            ASSERT_FALSE(session.Revealed()) << text;
            session.Answer(text);
        }
        ASSERT_TRUE(session.Revealed());
        session.Next();
    }
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.RightCount(), 4u);
    EXPECT_EQ(session.ScoreText(), "Správně 4 z 5");
    const std::vector<bool> right = {true, true, false, true, true};
    // The loop below indexes Results() by k, so a wrong size has to stop the test here.
    ASSERT_EQ(session.Results().size(), 5u);
    for (std::size_t k = 0; k < right.size(); ++k) {
        EXPECT_EQ(session.Results()[k].right, right[k]) << k;
        EXPECT_EQ(session.Results()[k].answers.size(), answers[k].size()) << k;
    }
}

} // namespace
} // namespace velmora
