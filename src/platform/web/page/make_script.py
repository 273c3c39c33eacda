#!/usr/bin/env python3
"""Makes the page's script: its modules, with their calls into the program
(program_entries.js) written from bridge.h's table of entry points, bundled
by esbuild into one script whose entry, the bridge module, is
window.VelmoraPage.

The bundle is checked from esbuild's metafile, its documented account of
what it bundled: the bridge module exports exactly the page's functions that
bridge.h's table calls, and no module's imports lead round to itself. Only
program.js and program_entries.js reach the program's Module."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys

import bridge_table

ENTRY_MODULE = "bridge.js"
ENTRIES_MODULE = "program_entries.js"
PROGRAM_MODULES = ("program.js", ENTRIES_MODULE)


def entry_function(entry):
    """The page's function of one entry point."""
    names = [name for _, name in entry.parameters]
    texts = [name for kind, name in entry.parameters if kind == "const char*"]
    arguments = [f"{name}Address" if kind == "const char*" else name
                 for kind, name in entry.parameters]
    call = f"Module._{entry.name}({', '.join(arguments)})"
    if texts:
        addresses = ", ".join(f"{name}Address" for name in texts)
        call = f"withTexts([{', '.join(texts)}], ([{addresses}]) => {call})"
    body = []
    if entry.gated:
        body.append("  finishStart();")
    body.append(f"  {'' if entry.result == 'void' else 'return '}{call};")
    return f"export function {entry.page_name}({', '.join(names)}) {{\n" + "\n".join(body) + "\n}\n"


def entries_module(entries):
    """program_entries.js: a function for each of the program's entry points."""
    helpers = sorted({"finishStart" for entry in entries if entry.gated}
                     | {"withTexts" for entry in entries
                        if any(kind == "const char*" for kind, _ in entry.parameters)})
    head = ("// The page's calls into the program, one for each row of bridge.h's\n"
            "// VELMORA_PROGRAM_ENTRIES, written by make_script.py.\n\n"
            f"import {{ {', '.join(helpers)} }} from \"./program.js\";\n")
    return head + "".join("\n" + entry_function(entry) for entry in entries)


def check_reach(folder):
    """Only the program's modules name its Module, and by no computed name."""
    for file in sorted(os.listdir(folder)):
        text = bridge_table.read(os.path.join(folder, file))
        if file not in PROGRAM_MODULES and re.search(r"\bModule\b", text):
            sys.exit(f"make_script: {file} names Module; only {' and '.join(PROGRAM_MODULES)} "
                     "call the program")
        if re.search(r"\bModule\s*\[", text):
            sys.exit(f"make_script: {file} reaches the program by a computed name")


def check_exports(meta, names):
    """The bridge module exports the table's names and nothing else."""
    exports = [output.get("exports", []) for output in meta["outputs"].values()
               if output.get("entryPoint") == ENTRY_MODULE]
    if len(exports) != 1:
        sys.exit(f"make_script: esbuild's metafile has no output for {ENTRY_MODULE}")
    unexported = [name for name in names if name not in exports[0]]
    if unexported:
        sys.exit(f"make_script: the page's bridge module does not export {', '.join(unexported)}, "
                 "which bridge.h calls")
    unnamed = [name for name in exports[0] if name not in names]
    if unnamed:
        sys.exit(f"make_script: the page's bridge module exports {', '.join(unnamed)}, "
                 "which no row of bridge.h calls")


def check_circles(meta):
    """No module's imports lead back to it."""
    imports = {path: [each["path"] for each in source.get("imports", [])
                      if each["path"] in meta["inputs"]]
               for path, source in meta["inputs"].items()}
    done = set()

    def visit(path, trail):
        if path in trail:
            circle = trail[trail.index(path):] + [path]
            sys.exit("make_script: the page's modules import round a circle: "
                     + " -> ".join(circle))
        if path in done:
            return
        for imported in imports[path]:
            visit(imported, trail + [path])
        done.add(path)

    for path in sorted(imports):
        visit(path, [])


def esbuild(command, folder, *options):
    result = subprocess.run([command, ENTRY_MODULE, "--bundle", "--log-level=warning", *options],
                            cwd=folder, check=False)
    if result.returncode != 0:
        sys.exit(f"make_script: esbuild failed bundling {folder}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--esbuild", required=True)
    parser.add_argument("--bridge", required=True, help="the bridge's tables, bridge.h")
    parser.add_argument("--module", action="append", required=True, help="a module of the page")
    parser.add_argument("--folder", required=True,
                        help="where the modules are gathered and bundled, emptied first")
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    folder = os.path.abspath(options.folder)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for module in options.module:
        if os.path.basename(module) == ENTRIES_MODULE:
            sys.exit(f"make_script: {ENTRIES_MODULE} is written from bridge.h, not kept")
        shutil.copyfile(module, os.path.join(folder, os.path.basename(module)))
    entries = bridge_table.program_entries(options.bridge)
    with open(os.path.join(folder, ENTRIES_MODULE), "w", encoding="utf-8") as out:
        out.write(entries_module(entries))
    check_reach(folder)

    # Bundled once as a module, for the metafile's list of the entry's
    # exports, which esbuild gives for that format alone.
    checked = folder + ".check"
    os.makedirs(checked, exist_ok=True)
    esbuild(options.esbuild, folder, "--format=esm", f"--outfile={checked}/page.mjs",
            f"--metafile={checked}/meta.json")
    with open(os.path.join(checked, "meta.json"), encoding="utf-8") as handle:
        meta = json.load(handle)
    check_exports(meta, bridge_table.page_calls(options.bridge))
    check_circles(meta)

    esbuild(options.esbuild, folder, "--format=iife", "--global-name=VelmoraPage",
            "--banner:js=\"use strict\";", f"--outfile={os.path.abspath(options.output)}")


if __name__ == "__main__":
    main()
