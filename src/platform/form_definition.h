// Form definitions: the declarative text, stored with the program, that
// describes a form's controls, their properties and their event bindings.
//
//   object Form2: TForm2          an object: its name and class
//     Caption = 'Velmora'         a property: number, 'text', identifier,
//     Font.Style = [fsBold]       or a set of identifiers
//     OnActivate = FormActivate   an event, bound to a method by name
//     object Label1: TLabel       child objects, in creation order
//     end
//   end
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A definition that cannot be read or applied; the message names the
// definition, the line and the offending name.
class FormDefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DefinitionValue {
    enum class Kind { Number, Text, Identifier, Set };
    Kind kind = Kind::Number;
    long long number = 0;
    std::string text;               // Text and Identifier
    std::vector<std::string> items; // Set
};

struct PropertyDefinition {
    std::string name;
    DefinitionValue value;
    int line = 0;
};

struct ObjectDefinition {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<PropertyDefinition> properties;
    std::vector<ObjectDefinition> children;
};

// Parses the definition `text` stored as `resource`. Throws
// FormDefinitionError on malformed text.
ObjectDefinition ParseFormDefinition(std::string_view resource, std::string_view text);

} // namespace velmora
