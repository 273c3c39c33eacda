#!/usr/bin/env python3
"""Makes velmora.html: the hand-written shell with the page's script, the
program's script, its WebAssembly (handed over as Module.wasmBinary, so that
nothing is fetched, not even a data: address) and the two font faces
inlined, so that the one file runs offline."""

import argparse
import base64
import os
import sys
import tempfile


def read_text(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def read_base64(path):
    with open(path, "rb") as handle:
        return base64.b64encode(handle.read()).decode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--page-script", required=True)
    parser.add_argument("--language-script", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    program = read_text(options.program)
    # A script element ends at the first "</script"; no script may hold one.
    for name, text in (("page script", read_text(options.page_script)),
                       ("language script", read_text(options.language_script)),
                       ("program", program)):
        if "</script" in text.lower():
            sys.exit(f"make_page: the {name} contains </script")
    parts = {
        "@FONT_REGULAR@": read_base64(options.regular),
        "@FONT_BOLD@": read_base64(options.bold),
        "@WASM@": read_base64(options.wasm),
        "@LANGUAGE_JS@": read_text(options.language_script),
        "@PAGE_JS@": read_text(options.page_script),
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
