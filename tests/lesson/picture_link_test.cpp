// Links to a picture: what a link shows and which of its parts it ignores,
// and the query a shown picture is linked by.
#include "../shared/sum_kind_oracles.h"

#include <gtest/gtest.h>
#include <picture_link.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Parts = std::vector<std::string>;

// Checks, by tables of rows, the way between a picture's state and its text: from a link's query
// and hash to a state, from a state back to a query, and from command-line arguments to a state.
// Each row runs under its name as a trace, so a failure says which one broke. A link that holds a
// part it can't read keeps the starting value for it and lists the part, while a command line
// answers with an error instead. A loop over generated states joins the two directions by reading
// back what was written.
struct LinkCase {
    const char* name;
    const char* query;
    const char* fragment;
    PictureState state; // window, n, sum, formula, presentation, colors
    // True once a part that shapes the picture is accepted, even one that names the starting
    // value: formula=0 sets it. A lang, a task, a lock or a refused part leaves it false.
    bool given;
    // Refused parts after decoding, in the order they stand: n=%2B3 comes back as n=+3, and n=1+2
    // as "n=1 2". A part with a broken escape stays as it was typed, such as n=%4.
    Parts ignored;
};

// Fields left out of a row's state take their defaults, so {gkFromRest, 12} also asks for the
// right sum, formula and presentation off, and the default colours. A key counts at its first
// appearance even if that value is refused: in ?n=500&n=9 the 500 is over the limit of 200, the 9
// comes too late, and n stays 1.
const LinkCase kLinks[] = {
    {"bare address", "", "", {}, false, {}},
    {"only the marks", "?", "#", {}, false, {}},
    {"steps", "?n=12", "", {gkFromRest, 12}, true, {}},
    {"everything",
     "?n=12&sum=midpoint&formula=1&window=second&presentation=1&lang=en",
     "",
     {gkInitialVelocity, 12, skMidpoint, true, true},
     true,
     {}},
    {"after the hash", "", "#n=37&sum=left", {gkFromRest, 37, skLeft}, true, {}},
    {"after the hash with a question mark", "", "#?n=37", {gkFromRest, 37}, true, {}},
    {"query and hash together", "?n=5", "#sum=trapezoid", {gkFromRest, 5, skTrapezoid}, true, {}},
    {"the marks left off", "n=7", "formula=1", {gkFromRest, 7, skRight, true}, true, {}},
    {"each end of the steps", "?n=1&window=main", "#", {gkFromRest, 1}, true, {}},
    {"two hundred", "?n=200", "", {gkFromRest, 200}, true, {}},
    {"formula off", "?formula=0&presentation=0", "", {}, true, {}},
    {"lang alone", "?lang=de", "", {}, false, {}},
    {"empty parts", "?&&n=3&", "#&", {gkFromRest, 3}, true, {}},
    {"percent-encoded", "?n=%31%32&sum=mid%70oint", "", {gkFromRest, 12, skMidpoint}, true, {}},
    {"too many steps", "?n=500&sum=left", "", {gkFromRest, 1, skLeft}, true, {"n=500"}},
    {"no steps", "?n=0", "", {}, false, {"n=0"}},
    {"negative steps", "?n=-3", "", {}, false, {"n=-3"}},
    {"signed steps", "?n=%2B3", "", {}, false, {"n=+3"}},
    {"fractional steps", "?n=2.5", "", {}, false, {"n=2.5"}},
    {"huge number", "?n=99999999999999999999999", "", {}, false, {"n=99999999999999999999999"}},
    {"steps with a space", "?n=1+2", "", {}, false, {"n=1 2"}},
    {"empty value", "?n=&sum=", "", {}, false, {"n=", "sum="}},
    {"no value", "?formula", "", {}, false, {"formula"}},
    {"unknown kind", "?sum=upper", "", {}, false, {"sum=upper"}},
    {"names are exact", "?N=3&Sum=left&sum=Left", "", {}, false, {"N=3", "Sum=left", "sum=Left"}},
    {"unknown window", "?window=third", "", {}, false, {"window=third"}},
    {"formula neither on nor off", "?formula=yes", "", {}, false, {"formula=yes"}},
    {"unknown key", "?n=4&colour=red", "", {gkFromRest, 4}, true, {"colour=red"}},
    {"repeated key, the first counts", "?n=4&n=9", "", {gkFromRest, 4}, true, {"n=9"}},
    {"repeated after the hash", "?n=4", "#n=9", {gkFromRest, 4}, true, {"n=9"}},
    {"repeated after a bad one", "?n=500&n=9", "", {}, false, {"n=500", "n=9"}},
    {"repeated lang", "?lang=en&lang=de", "", {}, false, {"lang=de"}},
    {"broken escape", "?n=%4&sum=left", "", {gkFromRest, 1, skLeft}, true, {"n=%4"}},
    {"escape cut at the end", "?n=1%", "", {}, false, {"n=1%"}},
    {"escape in the name", "?%6E=6", "", {gkFromRest, 6}, true, {}},
    {"markup",
     "?n=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E",
     "",
     {},
     false,
     {"n=<img src=x onerror=alert(1)>"}},
    {"an equals sign in the value", "?sum=left=right", "", {}, false, {"sum=left=right"}},
    {"high contrast",
     "?colors=contrast",
     "",
     {gkFromRest, 1, skRight, false, false, cpContrast},
     true,
     {}},
    {"dark after the hash",
     "",
     "#n=3&colors=dark",
     {gkFromRest, 3, skRight, false, false, cpDark},
     true,
     {}},
    {"the designed colours", "?colors=default", "", {}, true, {}},
    {"unknown colours", "?colors=grey&n=2", "", {gkFromRest, 2}, true, {"colors=grey"}},
    {"colours are exact", "?colors=Dark", "", {}, false, {"colors=Dark"}},
};

TEST(PictureLinkTest, ReadsLinks) {
    for (const LinkCase& c : kLinks) {
        SCOPED_TRACE(c.name);
        const PictureLink link = ReadPictureLink(c.query, c.fragment);
        // Comparing field by field makes a failure name the setting that went wrong.
        EXPECT_EQ(link.state.window, c.state.window);
        EXPECT_EQ(link.state.n, c.state.n);
        EXPECT_EQ(link.state.sum, c.state.sum);
        EXPECT_EQ(link.state.formula, c.state.formula);
        EXPECT_EQ(link.state.presentation, c.state.presentation);
        EXPECT_EQ(link.state.colors, c.state.colors);
        EXPECT_EQ(link.given, c.given);
        // Vectors compare element by element, so the order of the refused parts counts as well as
        // their text.
        EXPECT_EQ(link.ignored, c.ignored);
    }
}

// A teacher's task in a link: its questions in order, written back as a
// teacher writes them, the lock, and the parts left out.
struct TaskLinkCase {
    const char* name;
    const char* query;
    const char* task; // WrittenTask of what was read
    // Stays false without the part, with lock=0 and with a refused value such as yes.
    bool lock;
    // A task doesn't count as a picture: only the row that also carries n=5 expects true, although
    // its task is unreadable.
    bool given;
    Parts ignored;
};

// An unreadable question is listed bare, without task= in front, and its neighbours still stand:
// sum:12,area:0:right,sum:3 keeps two questions and lists one. An empty task is listed as the
// whole part, task=. Splitting works on the decoded text, so sum%3A4%2Csum%3A5 gives two
// questions.
const TaskLinkCase kTaskLinks[] = {
    {"three questions in order",
     "?task=area:6:right,exercise:5:2:8,predict:20:midpoint",
     "area:6:right,exercise:5:2:8,predict:20:midpoint",
     false,
     false,
     {}},
    {"locked", "?task=sum:12&lock=1", "sum:12", true, false, {}},
    {"lock off", "?lock=0&task=sum:12", "sum:12", false, false, {}},
    {"one part unreadable",
     "?task=sum:12,area:0:right,sum:3",
     "sum:12,sum:3",
     false,
     false,
     {"area:0:right"}},
    {"no readable question", "?task=bogus&n=5", "", false, true, {"bogus"}},
    {"empty task", "?task=", "", false, false, {"task="}},
    {"a bad lock", "?task=sum:2&lock=yes", "sum:2", false, false, {"lock=yes"}},
    {"escaped commas and colons", "?task=sum%3A4%2Csum%3A5", "sum:4,sum:5", false, false, {}},
};

TEST(PictureLinkTest, ReadsTasks) {
    for (const TaskLinkCase& c : kTaskLinks) {
        SCOPED_TRACE(c.name);
        const PictureLink link = ReadPictureLink(c.query, "");
        // In written form both the order and the content of the questions are compared at once.
        EXPECT_EQ(WrittenTask(link.task), c.task);
        EXPECT_EQ(link.lock, c.lock);
        EXPECT_EQ(link.given, c.given);
        EXPECT_EQ(link.ignored, c.ignored);
    }
}

struct QueryCase {
    const char* name;
    PictureState state;
    const char* query;
};

// Only what differs from the starting state is written, in the order n, sum, formula, window, with
// presentation or colors last. The starting state itself gives an empty string, without even the
// question mark.
const QueryCase kQueries[] = {
    {"as the program starts", {}, ""},
    {"steps", {gkFromRest, 12}, "?n=12"},
    {"kind and formula", {gkFromRest, 1, skTrapezoid, true}, "?sum=trapezoid&formula=1"},
    {"second window", {gkInitialVelocity, 37, skLeft}, "?n=37&sum=left&window=second"},
    {"everything",
     {gkInitialVelocity, 200, skMidpoint, true, true},
     "?n=200&sum=midpoint&formula=1&window=second&presentation=1"},
    {"dark", {gkFromRest, 1, skRight, false, false, cpDark}, "?colors=dark"},
    {"second window in high contrast",
     {gkInitialVelocity, 5, skRight, true, false, cpContrast},
     "?n=5&formula=1&window=second&colors=contrast"},
};

TEST(PictureLinkTest, WritesQueries) {
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureLinkQuery(c.state), c.query);
    }
}

// Every state a query can be written for reads back as itself.
TEST(PictureLinkTest, QueriesReadBack) {
    for (const TGraphKind window : {gkFromRest, gkInitialVelocity}) {
        for (const TSumKindRow& sum : kSumKinds) {
            for (const std::int32_t n : {1, 2, 99, 200}) {
                for (const bool formula : {false, true}) {
                    // Presentation and colours hang on formula, which saves two more loops:
                    // formula on goes with presentation off and dark, formula off with
                    // presentation on and high contrast. Two of the three thus differ from the
                    // start each time, so no query here is empty.
                    const PictureState state{window,  n,        sum.kind,
                                             formula, !formula, formula ? cpDark : cpContrast};
                    const PictureLink link = ReadPictureLink(PictureLinkQuery(state), "");
                    EXPECT_EQ(link.state, state) << PictureLinkQuery(state);
                    // A written part that the reader refuses could leave the state equal, and only
                    // this check would then notice it.
                    EXPECT_TRUE(link.ignored.empty());
                }
            }
        }
    }
}

struct IgnoredCase {
    const char* name;
    Parts ignored;
    const char* line;
};

// Each control character becomes one question mark, and parts are joined by a comma and a space. A
// long text keeps at most forty bytes before the ellipsis and is cut only between whole UTF-8
// characters: after 39 x's the first č takes bytes 40 and 41, so it is dropped and 39 bytes
// remain.
const IgnoredCase kIgnored[] = {
    {"one", {"n=500"}, "n=500"},
    {"several", {"n=500", "colour=red"}, "n=500, colour=red"},
    {"control characters", {"n=a\nb\tc"}, "n=a?b?c"},
    {"long, cut", {std::string(50, 'x')}, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"},
    // Forty bytes would end inside the last "č": it is cut before it.
    {"cut between characters",
     {std::string(39, 'x') + "čč"},
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"},
};

TEST(PictureLinkTest, IgnoredPartsMakeOneLine) {
    for (const IgnoredCase& c : kIgnored) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IgnoredParts(c.ignored), c.line);
    }
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    // Compared only when reading gives no error, as are given and rest, so their values in an
    // error row have no effect.
    PictureState state;
    bool given;
    // Arguments not recognised here, in their original order: -platform offscreen passes through
    // even with --steps 3 behind it.
    std::vector<std::string> rest;
    std::string error;
};

// A value may be the next argument or follow an equals sign. Nothing is clamped: --steps 201 is an
// error that quotes the value, and a flag such as --formula refuses a value altogether.
const std::vector<OptionCase> kOptions = {
    {"none", {}, {}, false, {}, ""},
    {"the toolkit's alone", {"-platform", "offscreen"}, {}, false, {"-platform", "offscreen"}, ""},
    {"all",
     {"--steps", "12", "--sum", "midpoint", "--formula", "--window", "second", "--presentation"},
     {gkInitialVelocity, 12, skMidpoint, true, true},
     true,
     {},
     ""},
    {"joined values",
     {"--steps=7", "--sum=left", "--window=main"},
     {gkFromRest, 7, skLeft},
     true,
     {},
     ""},
    {"between the toolkit's",
     {"-platform", "offscreen", "--steps", "3", "-style", "fusion"},
     {gkFromRest, 3},
     true,
     {"-platform", "offscreen", "-style", "fusion"},
     ""},
    {"too many steps",
     {"--steps", "201"},
     {},
     true,
     {},
     "--steps takes a whole number from 1 to 200, not '201'"},
    {"steps as a word",
     {"--steps=many"},
     {},
     true,
     {},
     "--steps takes a whole number from 1 to 200, not 'many'"},
    {"unknown kind",
     {"--sum", "upper"},
     {},
     true,
     {},
     "--sum takes " + testing::SumWordsListed() + ", not 'upper'"},
    {"unknown window",
     {"--window", "third"},
     {},
     true,
     {},
     "--window takes main or second, not 'third'"},
    {"value missing", {"--steps"}, {}, true, {}, "--steps needs a value"},
    {"flag with a value", {"--formula=1"}, {}, true, {}, "--formula takes no value"},
    {"unknown left for the toolkit", {"--bogus"}, {}, false, {"--bogus"}, ""},
    {"colours",
     {"--colors", "contrast", "--steps=4"},
     {gkFromRest, 4, skRight, false, false, cpContrast},
     true,
     {},
     ""},
    {"dark joined",
     {"--colors=dark"},
     {gkFromRest, 1, skRight, false, false, cpDark},
     true,
     {},
     ""},
    {"unknown colours",
     {"--colors", "grey"},
     {},
     true,
     {},
     "--colors takes default, contrast or dark, not 'grey'"},
};

// --task keeps its list as written once every question in it reads.
TEST(PictureLinkTest, ReadsTaskOptions) {
    const StartOptions read = ReadStartOptions({"--task", "area:6:right,sum:4", "--lock"});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.task, "area:6:right,sum:4");
    EXPECT_TRUE(read.lock);
    // A task on its own leaves the picture ungiven, just as in a link.
    EXPECT_FALSE(read.given);
    const StartOptions joined = ReadStartOptions({"--task=sum:4"});
    EXPECT_EQ(joined.task, "sum:4");
    EXPECT_FALSE(joined.lock);
    // One unreadable question, here sum:0, refuses the whole list, where a link would keep sum:4.
    // The sixteen characters reach into the word area, enough to tell this message from the one
    // for a missing value.
    EXPECT_EQ(ReadStartOptions({"--task", "sum:4,sum:0"}).error.substr(0, 16), "--task takes are");
    EXPECT_EQ(ReadStartOptions({"--task"}).error, "--task needs a value");
}

TEST(PictureLinkTest, ReadsStartOptions) {
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.name);
        const StartOptions read = ReadStartOptions(c.args);
        EXPECT_EQ(read.error, c.error);
        // After an error the state isn't meant to be used, so only the message above is held to
        // the row.
        if (read.error.empty()) {
            EXPECT_EQ(read.state, c.state);
            EXPECT_EQ(read.given, c.given);
            EXPECT_EQ(read.rest, c.rest);
        }
    }
}

} // namespace
} // namespace velmora
