// The pictures in words, as a screen reader reads them.
#include <graph.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// One picture and the full sentence expected for it. The name becomes part of the test's name, so
// it must be unique and hold only letters, digits and underscores.
struct DescriptionCase {
    const char* name;
    TGraphKind graph;
    std::int32_t n;
    TSumKind sum;
    TShownFormula formula;
    const char* expected;
};

// The counts walk through the Czech plurals: 1 schod, 2 to 4 schody, 5 and more schodů. 22 is
// there because it takes schodů although it ends in 2. The default kind of sum adds no words, the
// others follow a comma, and a formula follows a semicolon. The one-step formula reads the same
// for both graphs, while the area formula differs.
const DescriptionCase kCases[] = {
    {"OneStep", gkFromRest, 1, skRight, sfNone, "Graf rychlosti: 1 schod"},
    {"TwoSteps", gkFromRest, 2, skRight, sfNone, "Graf rychlosti: 2 schody"},
    {"FourSteps", gkFromRest, 4, skRight, sfNone, "Graf rychlosti: 4 schody"},
    {"FiveSteps", gkFromRest, 5, skRight, sfNone, "Graf rychlosti: 5 schodů"},
    {"TwelveSteps", gkFromRest, 12, skRight, sfNone, "Graf rychlosti: 12 schodů"},
    {"TwentyTwoSteps", gkFromRest, 22, skRight, sfNone, "Graf rychlosti: 22 schodů"},
    {"MostSteps", gkFromRest, 200, skRight, sfNone, "Graf rychlosti: 200 schodů"},
    {"LeftEnds", gkFromRest, 3, skLeft, sfNone, "Graf rychlosti: 3 schody, dolní součet"},
    {"Midpoints", gkFromRest, 7, skMidpoint, sfNone, "Graf rychlosti: 7 schodů, středy"},
    {"Trapezoids", gkFromRest, 1, skTrapezoid, sfNone, "Graf rychlosti: 1 schod, lichoběžníky"},
    {"OneStepFormula", gkFromRest, 1, skRight, sfOneStep,
     "Graf rychlosti: 1 schod; vzorec s = v t"},
    {"AreaFormula", gkFromRest, 12, skRight, sfArea,
     "Graf rychlosti: 12 schodů; vzorec s = ½ v_max t"},
    {"SecondOneStep", gkInitialVelocity, 1, skRight, sfNone,
     "Graf rychlosti s nenulovou počáteční rychlostí: 1 schod"},
    {"SecondOneStepFormula", gkInitialVelocity, 1, skRight, sfOneStep,
     "Graf rychlosti s nenulovou počáteční rychlostí: 1 schod; vzorec s = v t"},
    {"SecondAreaFormula", gkInitialVelocity, 8, skRight, sfArea,
     "Graf rychlosti s nenulovou počáteční rychlostí: 8 schodů; vzorec s = ½ (v₂ − v₁) t + v₁ t"},
    {"SecondTrapezoidsFormula", gkInitialVelocity, 3, skTrapezoid, sfArea,
     "Graf rychlosti s nenulovou počáteční rychlostí: 3 schody, lichoběžníky; "
     "vzorec s = ½ (v₂ − v₁) t + v₁ t"},
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

// Empty because the cases need no set-up; it only ties the test to its parameter type.
class DescribePictureTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribePictureTest, SaysWhatThePictureShows) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(DescribePicture(c.graph, c.n, c.sum, c.formula), c.expected);
}

// The last argument names each run after its case, as in
// Pictures/DescribePictureTest.SaysWhatThePictureShows/OneStep; without it the runs would be
// numbered.
INSTANTIATE_TEST_SUITE_P(Pictures, DescribePictureTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DescriptionCase>& info) {
                             return std::string(info.param.name);
                         });

// These names are also how the expected descriptions above begin, before the colon, so a change of
// wording here touches those rows too.
TEST(PictureNameTest, NamesEachGraph) {
    EXPECT_EQ(PictureName(gkFromRest), "Graf rychlosti");
    EXPECT_EQ(PictureName(gkInitialVelocity), "Graf rychlosti s nenulovou počáteční rychlostí");
}

} // namespace
} // namespace velmora
