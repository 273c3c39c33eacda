// The calls into the page, defined from the table in bridge.h: each hands its
// arguments to the page's function of the same row. And the page's calls into
// the program, held here so that a row without its definition fails the
// link.
#include "bridge.h"

#include <emscripten/emscripten.h>

#define VELMORA_DEFINE_PAGE_CALL(Name, name, parameters, arguments)                                \
    EM_JS(void, velmora_page_##name, parameters, { VelmoraPage.name arguments; })
#define VELMORA_DEFINE_PAGE_QUERY(Name, name, parameters, arguments, out)                          \
    EM_JS(void, velmora_page_##name, parameters,                                                   \
          { HEAP32.set(VelmoraPage.name arguments, out >> 2); })

#define VELMORA_DEFINE_PAGE_TEXT(Name, name, parameters, arguments)                                \
    EM_JS(char*, velmora_page_##name, parameters, {                                                \
        const text = VelmoraPage.name arguments;                                                   \
        if (text == null)                                                                          \
            return 0;                                                                              \
        const size = lengthBytesUTF8(text) + 1;                                                    \
        const address = _malloc(size);                                                             \
        stringToUTF8(text, address, size);                                                         \
        return address;                                                                            \
    })

VELMORA_PAGE_CALLS(VELMORA_DEFINE_PAGE_CALL, VELMORA_DEFINE_PAGE_QUERY, VELMORA_DEFINE_PAGE_TEXT)

#define VELMORA_ENTRY_ADDRESS(result, name, parameters) reinterpret_cast<void (*)()>(&name),
[[maybe_unused]] __attribute__((used)) static void (*const kProgramEntries[])() = {
    VELMORA_PROGRAM_ENTRIES(VELMORA_ENTRY_ADDRESS, VELMORA_ENTRY_ADDRESS)};
