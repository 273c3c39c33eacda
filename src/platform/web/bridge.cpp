// The calls into the page, defined from the table in bridge.h: each hands its
// arguments to the page's function of the same row.
#include "bridge.h"

#include <emscripten/emscripten.h>

#define VELMORA_DEFINE_PAGE_CALL(Name, name, parameters, arguments)                                \
    EM_JS(void, velmora_page_##name, parameters, { VelmoraPage.name arguments; })
#define VELMORA_DEFINE_PAGE_QUERY(Name, name, parameters, arguments, out)                          \
    EM_JS(void, velmora_page_##name, parameters,                                                   \
          { HEAP32.set(VelmoraPage.name arguments, out >> 2); })

VELMORA_PAGE_CALLS(VELMORA_DEFINE_PAGE_CALL, VELMORA_DEFINE_PAGE_QUERY)
