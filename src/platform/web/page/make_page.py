#!/usr/bin/env python3
"""Makes velmora.html: the hand-written shell with the page's script, the
program's script, its WebAssembly (handed over as Module.wasmBinary, so that
nothing is fetched, not even a data: address) and the two font faces
inlined, so that the one file runs offline.

The page's script is its modules joined in one closure, window.VelmoraPage,
whose functions are those the bridge's table (bridge.h) names."""

import argparse
import base64
import os
import re
import sys
import tempfile

# A row of the bridge's table: CALL(Name, name, ...), WAIT(...) or QUERY(...).
BRIDGE_ROW = re.compile(r"^\s*(?:CALL|WAIT|QUERY)\(\w+,\s*(\w+),", re.MULTILINE)


def read_text(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def read_base64(path):
    with open(path, "rb") as handle:
        return base64.b64encode(handle.read()).decode("ascii")


def page_script(modules, bridge):
    """The modules in one closure that hands the page's functions to the
    program; a function the table names that no module defines stops the
    build."""
    names = BRIDGE_ROW.findall(read_text(bridge))
    if not names:
        sys.exit(f"make_page: no calls in {bridge}")
    texts = [read_text(module) for module in modules]
    joined = "\n".join(texts)
    for name in names:
        if not re.search(rf"^(?:function {name}\(|const {name} = )", joined, re.MULTILINE):
            sys.exit(f"make_page: no page module defines {name}, which {bridge} calls")
    body = "\n".join(f"// --- {os.path.basename(module)} ---\n{text}"
                     for module, text in zip(modules, texts))
    return ("const VelmoraPage = (() => {\n\"use strict\";\n\n" + body +
            "\nreturn { " + ", ".join(names) + " };\n})();\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--bridge", required=True, help="the bridge's table, bridge.h")
    parser.add_argument("--module", action="append", required=True,
                        help="a module of the page's script, in order")
    parser.add_argument("--language-script", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    program = read_text(options.program)
    # A script element ends at the first "</script"; no script may hold one.
    script = page_script(options.module, options.bridge)
    language = read_text(options.language_script)
    for name, text in (("page script", script), ("language script", language), ("program", program)):
        if "</script" in text.lower():
            sys.exit(f"make_page: the {name} contains </script")
    parts = {
        "@FONT_REGULAR@": read_base64(options.regular),
        "@FONT_BOLD@": read_base64(options.bold),
        "@WASM@": read_base64(options.wasm),
        "@LANGUAGE_JS@": language,
        "@PAGE_JS@": script,
        "@PROGRAM_JS@": program,
    }
    page = read_text(options.shell)
    for marker, text in parts.items():
        if page.count(marker) != 1:
            sys.exit(f"make_page: the shell must hold {marker} once")
        page = page.replace(marker, text)

    folder = os.path.dirname(os.path.abspath(options.output))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".velmora.html.")
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as out:
            out.write(page)
        os.chmod(temporary, 0o644)
        os.replace(temporary, options.output)
    except BaseException:
        os.unlink(temporary)
        raise


if __name__ == "__main__":
    main()
