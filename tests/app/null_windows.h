// The application, both windows and the lesson's extras on the null
// backend, once per test program: its tests share them as a user's session
// would.
#pragma once

#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <extras/lesson_extras.h>
#include <gtest/gtest.h>
#include <memory>

namespace velmora {

class NullWindows : public ::testing::Environment {
public:
    void SetUp() override {
        application_ = std::make_unique<TApplication>(argc_, argv_);
        Application->Initialize();
        Application->CreateForm(Unit2::Form2);
        Application->CreateForm(Unit3::Form3);
        extras_ = std::make_unique<LessonExtras>(*Unit2::Form2, *Unit3::Form3);
    }
    void TearDown() override {
        extras_.reset();
        application_.reset();
    }
    LessonExtras& Extras() { return *extras_; }

private:
    int argc_ = 1;
    char name_[12] = "null_window";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<LessonExtras> extras_;
};

inline NullWindows* const kNullWindows =
    static_cast<NullWindows*>(::testing::AddGlobalTestEnvironment(new NullWindows));

} // namespace velmora
