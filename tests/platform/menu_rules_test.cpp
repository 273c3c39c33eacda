// The keys of a control's menu, which both backends follow: the desktop hands
// the shortcuts to Qt, the page has each key matched here, as Qt matches
// them. And the presentation view's play button, whose sign both show.
#include <gtest/gtest.h>
#include <menu.h>
#include <ostream>
#include <presentation.h>

namespace velmora {
namespace {

// A key press as the tables write it. The fields' order is what the rows rely on: {"C", true} is C
// with Ctrl, and {"F4", false, false, true} is F4 with Alt.
struct Press {
    const char* key;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
    // Fills TKeyPress by position, so a change in the order of its fields must be followed here;
    // four of the five are bools, and the compiler would not notice a swap.
    TKeyPress Key() const { return {key, ctrl, shift, alt, meta}; }
};

// One shortcut against one press. The name becomes part of the gtest name, so it must be unique in
// its table and hold letters and digits.
struct ShortcutCase {
    const char* name;
    const char* shortCut;
    Press press;
    bool matches;
};

// As QKeySequence takes a shortcut of one key: its modifiers exactly, in any
// order, and every name without regard to case.
// clang-format off
const ShortcutCase kShortcuts[] = {
    {"CtrlC",                      "Ctrl+C",       {"C", true},                      true},
    {"KeyInTheBrowsersLowerCase",  "Ctrl+C",       {"c", true},                      true},
    {"CWithoutCtrl",               "Ctrl+C",       {"C"},                            false},
    {"ShiftMakesAnotherKey",       "Ctrl+C",       {"C", true, true},                false},
    {"MetaIsNotCtrl",              "Ctrl+C",       {"C", false, false, false, true}, false},
    {"CtrlShiftS",                 "Ctrl+Shift+S", {"S", true, true},                true},
    {"CtrlShiftSWithoutShift",     "Ctrl+Shift+S", {"S", true},                      false},
    {"ModifiersInAnyOrder",        "Shift+Ctrl+S", {"S", true, true},                true},
    {"NamesInAnyCase",             "ctrl+shift+s", {"S", true, true},                true},
    {"AltF4",                      "Alt+F4",       {"F4", false, false, true},       true},
    {"AltF4WithoutAlt",            "Alt+F4",       {"F4"},                           false},
    {"MetaM",                      "Meta+M",       {"m", false, false, false, true}, true},
    {"F11",                        "F11",          {"F11"},                          true},
    {"F11IsNotF1",                 "F11",          {"F1"},                           false},
    {"F11WithCtrlIsAnotherKey",    "F11",          {"F11", true},                    false},
    {"ThePlusKey",                 "Ctrl++",       {"+", true},                      true},
    {"PlusAlone",                  "+",            {"+"},                            true},
    {"NoModifierOfThatName",       "Hyper+C",      {"C"},                            false},
    {"NoShortcut",                 "",             {""},                             false},
};
// clang-format on

class ShortcutTest : public testing::TestWithParam<ShortcutCase> {};

// Compares for equality with the row's verdict, so rows that must not match are checked as
// strictly as those that must: Ctrl+C with the press {"C", true, true} has Shift too many and
// expects false.
TEST_P(ShortcutTest, MatchesAsQtDoes) {
    const ShortcutCase& c = GetParam();
    EXPECT_EQ(IsShortcut(c.shortCut, c.press.Key()), c.matches);
}

// The lambda names each test by its row rather than by its index, so a failure shows which rule
// broke, and adding a row in the middle renames no other test.
INSTANTIATE_TEST_SUITE_P(Rows, ShortcutTest, testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

// One press and the two independent answers expected for it. Both may be false, as for Ctrl+S,
// which neither opens the menu nor stays in a text field.
struct KeyCase {
    const char* name;
    Press press;
    bool opensMenu;
    bool fieldTakes; // a text field keeps it for its editing
};

// clang-format off
const KeyCase kKeys[] = {
    {"MenuKey",             {"Menu"},                 true,  false},
    {"ShiftF10",            {"F10", false, true},     true,  false},
    {"F10Alone",            {"F10"},                  false, false},
    {"CtrlShiftF10",        {"F10", true, true},      false, false},
    {"ShiftMenu",           {"Menu", false, true},    false, false},
    {"CtrlCCopies",         {"c", true},              false, true},
    {"CtrlInsCopies",       {"Ins", true},            false, true},
    {"ShiftInsPastes",      {"Ins", false, true},     false, true},
    {"ShiftDelCuts",        {"Del", false, true},     false, true},
    {"CtrlShiftZRedoes",    {"z", true, true},        false, true},
    {"CtrlASelectsAll",     {"a", true},              false, true},
    {"CtrlSIsTheWindows",   {"s", true},              false, false},
    {"CtrlPIsTheWindows",   {"p", true},              false, false},
    {"F11IsTheWindows",     {"F11"},                  false, false},
};
// clang-format on

class MenuKeyTest : public testing::TestWithParam<KeyCase> {};

// Asks both questions of the same press, with EXPECT rather than ASSERT, so a wrong first answer
// does not hide the second. Shift+F10 must open the menu, while F10 alone and Ctrl+Shift+F10 must
// not: the modifiers count exactly here too.
TEST_P(MenuKeyTest, OpensTheMenuOrStaysInTheField) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(OpensMenu(c.press.Key()), c.opensMenu);
    EXPECT_EQ(TextFieldTakes(c.press.Key()), c.fieldTakes);
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuKeyTest, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The sign and the name tell what a press will do, not the present state: while playing, two heavy
// bars and the Czech for pause; while paused, a triangle and the Czech for play.
TEST(PlayButtonTest, PauseSignWhilePlaying) {
    const TPlayButton playing = PlayButtonFor(true);
    EXPECT_EQ(playing.sign, "\u275A\u275A");
    EXPECT_EQ(playing.name, "Pozastavit");
    const TPlayButton paused = PlayButtonFor(false);
    EXPECT_EQ(paused.sign, "\u25B6");
    EXPECT_EQ(paused.name, "Přehrát");
}

} // namespace
} // namespace velmora
