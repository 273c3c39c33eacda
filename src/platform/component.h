// The base of every object a form definition creates: a name, a class name,
// and properties and events set by name.
#pragma once

#include "form_definition.h"

#include <colors.h>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A property value of the wrong kind; the loader adds where it stands.
class PropertyValueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class TComponent : public TObject {
public:
    std::string Name;

    virtual const char* ClassName() const = 0;

    // Applies one property of a definition; false when this class has no
    // property of that name. Throws PropertyValueError for a bad value.
    virtual bool SetProperty(std::string_view name, const DefinitionValue& value);
    // Binds one event; false when this class has no event of that name.
    virtual bool SetEvent(std::string_view name, TNotifyEvent handler);
};

int AsInt(const DefinitionValue& value);
std::string AsText(const DefinitionValue& value);
std::string AsIdentifier(const DefinitionValue& value);
bool AsBool(const DefinitionValue& value);
// A colour given by name (clCream, clWindowText, ...) or as a number.
TColor AsColor(const DefinitionValue& value);

// A font as forms and controls describe it.
struct FontSpec {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height without internal leading
    TColor Color = clWindowText;
    bool Bold = false;

    // Applies a property named Font.<x>; false when `name` is not one.
    bool SetProperty(std::string_view name, const DefinitionValue& value);
};

} // namespace velmora
