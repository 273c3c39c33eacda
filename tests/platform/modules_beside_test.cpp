// The backend's modules as the program finds them: from its own folder
// alone, told nothing. This test program is made in velmora's folder, so it
// looks where velmora looks, in this tree as in the installed one.
#include "modules.h"
#include "print_module.h"
#include "sound_module.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace velmora {
namespace {

class ModulesBeside : public testing::Test {
protected:
    int argc_ = 1;
    char name_[24] = "modules_beside_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
};

TEST_F(ModulesBeside, TheSoundModuleIsFoundAndGivesItsTable) {
    auto entry = reinterpret_cast<sound_module::TEntry>(
        modules::Entry(sound_module::kFile, sound_module::kEntry));
    ASSERT_NE(entry, nullptr);
    const sound_module::TFunctions* table = entry();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->hasOutput, nullptr);
    EXPECT_NE(table->play, nullptr);
    EXPECT_NE(table->stop, nullptr);
}

TEST_F(ModulesBeside, ThePrintModuleIsFoundAndGivesItsTable) {
    auto entry = reinterpret_cast<print_module::TEntry>(
        modules::Entry(print_module::kFile, print_module::kEntry));
    ASSERT_NE(entry, nullptr);
    const print_module::TFunctions* table = entry();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->print, nullptr);
}

TEST_F(ModulesBeside, AModuleThatIsNotThereOrAnEntryItLacksIsNone) {
    EXPECT_EQ(modules::Entry("velmora-none.so", sound_module::kEntry), nullptr);
    EXPECT_EQ(modules::Entry(sound_module::kFile, print_module::kEntry), nullptr);
}

} // namespace
} // namespace velmora
