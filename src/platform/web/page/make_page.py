#!/usr/bin/env python3
"""Makes velmora.html: the hand-written shell with the page's script, the
program's script, its WebAssembly (compiled from the page's own text and
handed over by Module.instantiateWasm, so that nothing is fetched, not even
a data: address) and the two font faces inlined, so that the one file runs
offline.

The page's script is its modules bundled by esbuild into one script whose
entry, the bridge module, is window.VelmoraPage: its functions are those the
bridge's table (bridge.h) names, and the page reaches the program only
through the program module's functions."""

import argparse
import base64
import os
import re
import sys
import tempfile

# A row of the bridge's table: CALL(Name, name, ...) or QUERY(...).
BRIDGE_ROW = re.compile(r"^\s*(?:CALL|QUERY)\(\w+,\s*(\w+),", re.MULTILINE)


def read_text(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def read_base64(path):
    with open(path, "rb") as handle:
        return base64.b64encode(handle.read()).decode("ascii")


# The bundle's entry's exports, as esbuild 0.17 writes them in an iife.
BUNDLE_RESULT = re.compile(r"^  return __toCommonJS\((\w+)\);\n\}\)\(\);\n\Z", re.MULTILINE)
BUNDLE_EXPORT = re.compile(r"^    (\w+): \(\) => \w+,?$", re.MULTILINE)
# The program's entry points as the page calls them, and as its script
# exports them.
PROGRAM_MODULE = "program.js"
PROGRAM_CALL = re.compile(r"\bModule\._(velmora_\w+)\(")
PROGRAM_NAME = re.compile(r"\bvelmora_\w+")
PROGRAM_EXPORT = re.compile(r'Module\["_(velmora_\w+)"\]')


def bundle_exports(bundle):
    """The names the bundle's entry exports."""
    result = BUNDLE_RESULT.search(bundle)
    if not result:
        sys.exit("make_page: the page's bundle does not end as esbuild's iife does")
    start = bundle.find(f"  __export({result.group(1)}, {{\n")
    end = bundle.find("\n  });\n", start)
    if start < 0 or end < 0:
        sys.exit(f"make_page: the page's bundle does not list the exports of {result.group(1)}")
    return BUNDLE_EXPORT.findall(bundle[start:end])


def program_calls(modules):
    """The program's entry points the page calls: only the program module
    names them, each as Module._velmora_name(...)."""
    calls = set()
    for module in modules:
        text = read_text(module)
        file = os.path.basename(module)
        if file != PROGRAM_MODULE:
            reach = re.search(r"\bModule\b|\bvelmora_\w+", text)
            if reach:
                sys.exit(f"make_page: {file} names {reach.group(0)}; "
                         f"only {PROGRAM_MODULE} calls the program")
            continue
        called = PROGRAM_CALL.findall(text)
        for name in PROGRAM_NAME.findall(text):
            if name not in called:
                sys.exit(f"make_page: {file} names {name} other than as Module._{name}(...)")
        if re.search(r"\bModule\s*\[", text):
            sys.exit(f"make_page: {file} reaches the program by a computed name")
        calls.update(called)
    return calls


def page_script(bundle_path, modules, bridge, program):
    """The page's bundle, checked both ways: VelmoraPage exports exactly the
    functions the table names, and the page calls exactly the entry points
    the program's script exports."""
    names = BRIDGE_ROW.findall(read_text(bridge))
    if not names:
        sys.exit(f"make_page: no calls in {bridge}")
    bundle = read_text(bundle_path)
    exports = bundle_exports(bundle)
    unexported = [name for name in names if name not in exports]
    if unexported:
        sys.exit(f"make_page: the page's bridge module does not export {', '.join(unexported)}, "
                 f"which {bridge} calls")
    unnamed = [name for name in exports if name not in names]
    if unnamed:
        sys.exit(f"make_page: the page's bridge module exports {', '.join(unnamed)}, "
                 f"which no row of {bridge} calls")
    calls = program_calls(modules)
    entries = set(PROGRAM_EXPORT.findall(program))
    if calls - entries:
        sys.exit(f"make_page: {PROGRAM_MODULE} calls {', '.join(sorted(calls - entries))}, "
                 "which the program's script does not export")
    if entries - calls:
        sys.exit(f"make_page: the program exports {', '.join(sorted(entries - calls))}, "
                 f"which {PROGRAM_MODULE} has no function for")
    return bundle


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
    parser.add_argument("--bridge", required=True, help="the bridge's table, bridge.h")
    parser.add_argument("--script", required=True, help="the page's script, bundled by esbuild")
    parser.add_argument("--module", action="append", required=True,
                        help="a module of the page's script, its calls into the program checked")
    parser.add_argument("--language-script", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("--languages", required=True,
                        help="the languages the page speaks, a JSON list (make_language.py)")
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    program = read_text(options.program)
    # A script element ends at the first "</script"; no script may hold one.
    script = page_script(options.script, options.module, options.bridge, program)
    language = read_text(options.language_script)
    for name, text in (("page script", script), ("language script", language), ("program", program)):
        if "</script" in text.lower():
            sys.exit(f"make_page: the {name} contains </script")
    parts = {
        "@LANGUAGES@": read_text(options.languages).strip(),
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
