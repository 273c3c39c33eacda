// The manual pages, written by hand, against the option tables that the
// programs parse: each page gives every option and alias its parser takes a
// tagged paragraph of its own, and --sum's paragraph names every kind of sum.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <picture_state.h>
#include <render_options.h>
#include <sstream>
#include <sum_kinds.h>

namespace velmora {
namespace {

// `line` without every `escape` in it.
std::string Without(std::string line, const std::string& escape) {
    for (std::size_t at; (at = line.find(escape)) != std::string::npos;) {
        line.erase(at, escape.size());
    }
    return line;
}

// The page's lines with roff's escapes for the minus and for fonts taken
// out, so that "\-\-sum" reads "--sum".
std::vector<std::string> PageLines(const std::string& page) {
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/data/" + page);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        for (const char* font : {"\\fB", "\\fI", "\\fR", "\\fP"}) {
            line = Without(line, font);
        }
        for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) {
            line.erase(at, 1);
        }
        lines.push_back(line);
    }
    return lines;
}

// Whether `c` may stand inside an option or a kind's word.
bool InWord(char c) {
    return c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool NamesWord(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !InWord(text[at - 1])) && (end == text.size() || !InWord(text[end]))) {
            return true;
        }
    }
    return false;
}

// The tagged paragraphs (.TP): each tag line with the lines up to the next
// paragraph or section.
struct Paragraph {
    std::string tag;
    std::string text;
};

std::vector<Paragraph> Paragraphs(const std::vector<std::string>& lines) {
    std::vector<Paragraph> paragraphs;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        if (lines[k] != ".TP") {
            continue;
        }
        Paragraph paragraph{lines[k + 1], lines[k + 1]};
        for (std::size_t m = k + 2;
             m < lines.size() && lines[m] != ".TP" && !lines[m].starts_with(".SH"); ++m) {
            paragraph.text += "\n" + lines[m];
        }
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

struct PageCase {
    const char* page;
    const std::vector<TOption>& (*options)();
};

void PrintTo(const PageCase& row, std::ostream* os) {
    *os << row.page;
}

class ManPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ManPageTest, TagsEveryOptionItsParserTakes) {
    const std::vector<Paragraph> paragraphs = Paragraphs(PageLines(GetParam().page));
    ASSERT_FALSE(paragraphs.empty()) << GetParam().page;
    for (const TOption& option : GetParam().options()) {
        for (const std::string& name : {option.name, option.alias}) {
            if (name.empty()) {
                continue;
            }
            const bool tagged =
                std::any_of(paragraphs.begin(), paragraphs.end(), [&](const Paragraph& paragraph) {
                    return NamesWord(paragraph.tag, name);
                });
            EXPECT_TRUE(tagged) << GetParam().page << " has no paragraph for " << name;
        }
    }
}

TEST_P(ManPageTest, NamesEveryKindOfSumUnderSum) {
    const std::vector<Paragraph> paragraphs = Paragraphs(PageLines(GetParam().page));
    const auto sum =
        std::find_if(paragraphs.begin(), paragraphs.end(),
                     [](const Paragraph& paragraph) { return NamesWord(paragraph.tag, "--sum"); });
    ASSERT_NE(sum, paragraphs.end()) << GetParam().page;
    for (const TSumKindRow& row : kSumKinds) {
        EXPECT_TRUE(NamesWord(sum->text, row.word)) << GetParam().page << ": " << row.word;
    }
}

INSTANTIATE_TEST_SUITE_P(, ManPageTest,
                         ::testing::Values(PageCase{"velmora.1", StartOptionTable},
                                           PageCase{"velmora-render.1", RenderOptionTable}),
                         [](const auto& info) {
                             return std::string(info.param.page[8] == 'r' ? "velmora_render"
                                                                          : "velmora");
                         });

// The check itself: a word is named only whole.
TEST(ManPageWords, AreNamedWhole) {
    EXPECT_TRUE(NamesWord(".BI --steps \" N\"", "--steps"));
    EXPECT_TRUE(NamesWord("as in --steps=12.", "--steps"));
    EXPECT_FALSE(NamesWord(".B --stepsize", "--steps"));
    EXPECT_FALSE(NamesWord(".B --output", "-o"));
    EXPECT_FALSE(NamesWord("the midpoints", "midpoint"));
    EXPECT_TRUE(NamesWord(".BR midpoint ,", "midpoint"));
}

} // namespace
} // namespace velmora
