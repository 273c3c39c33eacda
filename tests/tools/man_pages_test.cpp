// The manual pages, written by hand, against the option tables that the
// programs parse: each page gives every option and alias its parser takes a
// tagged paragraph of its own, and --sum's paragraph names every kind of sum.
#include <fstream>
#include <gtest/gtest.h>
#include <picture_state.h>
#include <regex>
#include <render_options.h>
#include <sstream>
#include <sum_kinds.h>

namespace velmora {
namespace {

// The page's lines with roff's escapes for the minus and for fonts taken
// out, so that "\-\-sum" reads "--sum".
std::vector<std::string> PageLines(const std::string& page) {
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/data/" + page);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
        lines.push_back(line);
    }
    return lines;
}

bool NamesWord(const std::string& text, const std::string& word) {
    const std::regex named("(^|[^-A-Za-z0-9])" +
                           std::regex_replace(word, std::regex(R"([|.])"), R"(\$&)") +
                           "($|[^-A-Za-z0-9])");
    return std::regex_search(text, named);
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
