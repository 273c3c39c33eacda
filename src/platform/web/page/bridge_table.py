"""The rows of bridge.h's two tables, as the page's build reads them: the
page's functions that the program calls (VELMORA_PAGE_CALLS) and the
program's entry points that the page calls (VELMORA_PROGRAM_ENTRIES)."""

import re
import sys

# A row of the calls into the page: CALL(Name, name, ...) or QUERY(...) or
# TEXT(...).
PAGE_ROW = re.compile(r"^\s*(?:CALL|QUERY|TEXT)\(\w+,\s*(\w+),", re.MULTILINE)
# A row of the entry points: ENTRY(result, name, (parameters)) or EARLY(...).
ENTRY_ROW = re.compile(r"\b(ENTRY|EARLY)\((\w+),\s*(velmora_\w+),\s*\(([^()]*)\)\)")
PARAMETER = re.compile(r"^(const char\*|int|double)\s+(\w+)$")
COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)


def read(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def table(text, name):
    """The text of the table macro `name`, its lines joined, comments left
    out."""
    start = text.find(f"#define {name}(")
    if start < 0:
        sys.exit(f"bridge: no {name} in bridge.h")
    lines = []
    for line in text[start:].splitlines():
        lines.append(line.rstrip("\\"))
        if not line.endswith("\\"):
            break
    return COMMENT.sub("", " ".join(lines))


def page_calls(path):
    """The names of the page's functions the program calls."""
    names = PAGE_ROW.findall(read(path).replace("\\\n", "\n"))
    if not names:
        sys.exit(f"bridge: no calls into the page in {path}")
    return names


class Entry:
    """An entry point: its C name, its result, its parameters as (C type,
    name) pairs, and whether it finishes the program's start first."""

    def __init__(self, kind, result, name, parameters):
        self.name = name
        self.result = result
        self.gated = kind == "ENTRY"
        self.parameters = []
        for parameter in filter(None, (p.strip() for p in parameters.split(","))):
            typed = PARAMETER.match(" ".join(parameter.split()))
            if not typed:
                sys.exit(f"bridge: {name} takes {parameter!r}: the page hands over "
                         "a const char*, an int or a double")
            self.parameters.append((typed.group(1), typed.group(2)))

    @property
    def page_name(self):
        """velmora_scroll_key is the page's velmoraScrollKey."""
        head, *rest = self.name.split("_")
        return head + "".join(word.capitalize() for word in rest)


def program_entries(path):
    """The program's entry points, in the table's order."""
    rows = ENTRY_ROW.findall(table(read(path), "VELMORA_PROGRAM_ENTRIES"))
    if not rows:
        sys.exit(f"bridge: no entry points in {path}")
    return [Entry(*row) for row in rows]
