/*
 * Converts the values of a form definition to C++ types and applies the font properties. Each
 * As... function checks the kind of value first and throws PropertyValueError when it does not
 * fit; AsBool and AsColor go through AsIdentifier for names. SetProperty answers false for a name
 * it does not know, which is different from a throw: there the name was known but its value was
 * wrong.
 */
#include "component.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

constexpr std::array<std::pair<std::string_view, TColor>, 8> kColorNames{{
    {"clBlack", clBlack},
    {"clNavy", clNavy},
    {"clBlue", clBlue},
    {"clRed", clRed},
    {"clWhite", clWhite},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clWindowText", clWindowText},
}};

} // namespace

// The base class knows no properties or events, so it declines every name.
bool TComponent::SetProperty(std::string_view, const DefinitionValue&) {
    return false;
}
bool TComponent::SetEvent(std::string_view, TNotifyEvent) {
    return false;
}

int AsInt(const DefinitionValue& value) {
    // The range is checked before the cast, which would otherwise change a number that does not
    // fit an int.
    if (value.kind != DefinitionValue::Kind::Number ||
        value.number < std::numeric_limits<int>::min() ||
        value.number > std::numeric_limits<int>::max()) {
        throw PropertyValueError("a whole number was expected");
    }
    return static_cast<int>(value.number);
}

std::string AsText(const DefinitionValue& value) {
    if (value.kind != DefinitionValue::Kind::Text) {
        throw PropertyValueError("a quoted text was expected");
    }
    return value.text;
}

std::string AsIdentifier(const DefinitionValue& value) {
    if (value.kind != DefinitionValue::Kind::Identifier) {
        throw PropertyValueError("a name was expected");
    }
    return value.text;
}

bool AsBool(const DefinitionValue& value) {
    const std::string name = AsIdentifier(value);
    if (name == "True") {
        return true;
    }
    if (name == "False") {
        return false;
    }
    throw PropertyValueError("True or False was expected, not " + name);
}

TColor AsColor(const DefinitionValue& value) {
    // A colour is either a number of at most 32 bits or one of the names in kColorNames, matched
    // exactly, case included.
    if (value.kind == DefinitionValue::Kind::Number) {
        if (value.number < 0 || value.number > 0xFFFFFFFFLL) {
            throw PropertyValueError("colour number out of range");
        }
        return static_cast<TColor>(value.number);
    }
    const std::string name = AsIdentifier(value);
    for (const auto& [known, color] : kColorNames) {
        if (known == name) {
            return color;
        }
    }
    throw PropertyValueError("unknown colour " + name);
}

bool FontSpec::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Font.Name") {
        Name = AsText(value);
    } else if (name == "Font.Height") {
        Height = AsInt(value);
    } else if (name == "Font.Color") {
        Color = AsColor(value);
    } else if (name == "Font.Charset") {
        // Called for its check alone: a value that is not a name still throws, and the name itself
        // is dropped.
        AsIdentifier(value); // one character set: text is UTF-8 throughout
    } else if (name == "Font.Style") {
        if (value.kind != DefinitionValue::Kind::Set) {
            throw PropertyValueError("a set of styles was expected");
        }
        // The set replaces the earlier style: an empty one turns bold off, and one holding fsBold
        // turns it on.
        Bold = false;
        for (const std::string& style : value.items) {
            if (style != "fsBold") {
                throw PropertyValueError("unsupported font style " + style);
            }
            Bold = true;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace velmora
