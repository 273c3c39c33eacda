// The form-definition reader: the input as a definition's text.
#include "fuzz_fields.h"

#include <form_definition.h>

namespace {

// Every object read has a name and a class, and so has each child.
void Walk(const velmora::ObjectDefinition& object) {
    velmora::fuzz::Require(!object.name.empty() && !object.className.empty());
    for (const velmora::PropertyDefinition& property : object.properties) {
        velmora::fuzz::Require(!property.name.empty());
    }
    for (const velmora::ObjectDefinition& child : object.children) {
        Walk(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Walk(velmora::ParseFormDefinition("FUZZ", text));
    } catch (const velmora::FormDefinitionError& error) {
        velmora::fuzz::Require(
            std::string_view(error.what()).starts_with("form definition FUZZ, line "));
    }
    return 0;
}
