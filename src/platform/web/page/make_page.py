#!/usr/bin/env python3
"""Makes velmora.html: the hand-written shell with the page's script, the
program's script, its WebAssembly (compiled from the page's own text and
handed over by Module.instantiateWasm, so that nothing is fetched, not even
a data: address) and the two font faces inlined, so that the one file runs
offline.

The page's script is its modules bundled into one script whose entry, the
bridge module, is window.VelmoraPage (make_script.py, which checks that its
functions are those that bridge.h's table calls); the page reaches the
program only through the entry points of the table's other list."""

import argparse
import base64
import os
import re
import sys
import tempfile

import bridge_table


def read_text(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def read_base64(path):
    with open(path, "rb") as handle:
        return base64.b64encode(handle.read()).decode("ascii")


# The program's entry points as its script exports them.
PROGRAM_EXPORT = re.compile(r'Module\["_(velmora_\w+)"\]')


def check_entries(bridge, program):
    """The program's script exports exactly the entry points of the bridge's
    table, for which the page's script has its functions (make_script.py)."""
    names = {entry.name for entry in bridge_table.program_entries(bridge)}
    entries = set(PROGRAM_EXPORT.findall(program))
    if names - entries:
        sys.exit("make_page: the program's script does not export "
                 f"{', '.join(sorted(names - entries))}, which {bridge} names")
    if entries - names:
        sys.exit(f"make_page: the program exports {', '.join(sorted(entries - names))}, "
                 f"which no row of {bridge} names")


SCRIPT = re.compile(r"(<script\b[^>]*>)(.*?)(</script>)", re.DOTALL)
STYLE = re.compile(r"<style\b[^>]*>(.*?)</style>", re.DOTALL)
NOT_ASCII = re.compile(r"[^\x00-\x7f]")


def js_escape(match):
    """A character as JavaScript escapes it, in UTF-16 units."""
    units = match.group(0).encode("utf-16-be")
    return "".join(f"\\u{units[k] << 8 | units[k + 1]:04x}" for k in range(0, len(units), 2))


def html_escape(match):
    """A character as a character reference."""
    return f"&#x{ord(match.group(0)):x};"


def ascii_page(page):
    """The page with every character outside ASCII escaped, in scripts as
    JavaScript escapes and elsewhere as character references: Chromium
    decodes a document that holds a character beyond Latin-1 into 16-bit
    text, the large base64 of the module too, which takes it several times
    as long to decode and to parse."""
    for style in STYLE.findall(page):
        if NOT_ASCII.search(style):
            sys.exit("make_page: write characters outside ASCII in the page's style as CSS escapes")
    parts = []
    last = 0
    for script in SCRIPT.finditer(page):
        parts.append(NOT_ASCII.sub(html_escape, page[last:script.start()]))
        parts.append(script.group(1) + NOT_ASCII.sub(js_escape, script.group(2)) + script.group(3))
        last = script.end()
    parts.append(NOT_ASCII.sub(html_escape, page[last:]))
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--bridge", required=True, help="the bridge's tables, bridge.h")
    parser.add_argument("--script", required=True, help="the page's script (make_script.py)")
    parser.add_argument("--program", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    program = read_text(options.program)
    # A script element ends at the first "</script"; no script may hold one.
    check_entries(options.bridge, program)
    script = read_text(options.script)
    for name, text in (("page script", script), ("program", program)):
        if "</script" in text.lower():
            sys.exit(f"make_page: the {name} contains </script")
    parts = {
        "@FONT_REGULAR@": read_base64(options.regular),
        "@FONT_BOLD@": read_base64(options.bold),
        "@WASM@": read_base64(options.wasm),
        "@PAGE_JS@": script,
        "@PROGRAM_JS@": program,
    }
    page = read_text(options.shell)
    for marker, text in parts.items():
        if page.count(marker) != 1:
            sys.exit(f"make_page: the shell must hold {marker} once")
        page = page.replace(marker, text)
    page = ascii_page(page)

    folder = os.path.dirname(os.path.abspath(options.output))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".velmora.html.")
    try:
        with os.fdopen(handle, "w", encoding="ascii") as out:
            out.write(page)
        os.chmod(temporary, 0o644)
        os.replace(temporary, options.output)
    except BaseException:
        os.unlink(temporary)
        raise


if __name__ == "__main__":
    main()
