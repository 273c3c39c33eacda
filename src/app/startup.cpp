/*
 * Creates the main form first and leaves the second, with the extras, to CreateTheRest; until then
 * a link gets an empty string. The destructor clears OnLink, whose handler captures this object.
 */
#include "startup.h"

#include <application.h>

namespace velmora {

Startup::Startup() {
    Application->Initialize();
    Application->SetTitle("Velmora");
    Application->CreateForm(Unit2::Form2);
    Application->OnLink = [this](const std::string& query, const std::string& fragment) {
        return extras_ ? extras_->OpenLink(query, fragment) : std::string();
    };
}

Startup::~Startup() {
    Application->OnLink = nullptr;
}

LessonExtras& Startup::CreateTheRest() {
    Application->CreateForm(Unit3::Form3);
    return extras_.emplace(*Unit2::Form2, *Unit3::Form3);
}

} // namespace velmora
