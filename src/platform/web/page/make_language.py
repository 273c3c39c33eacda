#!/usr/bin/env python3
"""Makes the page's language module: language.js with the finished
translations of the Qt Linguist sources (translations/velmora_<language>.ts,
the desktop's own) in place of its @TRANSLATIONS@, as a table
{language: JSON text of {context: {source: translation}}}, and the languages the page
speaks, the source language first, in place of its @LANGUAGES@. A count's
translation is the list of the language's plural forms, in the order Qt
gives them; the module chooses one by the browser's plural rule for the
language. Unfinished translations are left out, as lrelease -nounfinished
does, so their texts stay Czech."""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ElementTree

SOURCE_LANGUAGE = "cs"  # the program's own texts


def messages(path):
    """The finished translations of one .ts file, by context and source."""
    root = ElementTree.parse(path).getroot()
    table = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or translation.get("type"):
                continue  # unfinished, vanished or obsolete
            count = message.get("numerus") == "yes"
            if count:
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if not forms or not all(forms):
                continue  # an empty translation is none
            table.setdefault(name, {})[source] = forms if count else forms[0]
    return root.get("language"), table


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--script", required=True, help="language.js")
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("translations", nargs="+", help="velmora_<language>.ts")
    options = parser.parse_args()

    table = {}
    for path in sorted(options.translations):
        language, texts = messages(path)
        if not language:
            sys.exit(f"make_language: {path} names no language")
        table[language] = texts
    # Each language's table as JSON text, which the page parses for the
    # language it speaks alone: the script engine only scans a string for
    # the others. Compact, and "<" escaped so that no text can end the
    # page's script element.
    compact = {"ensure_ascii": False, "separators": (",", ":"), "sort_keys": True}
    data = json.dumps({language: json.dumps(texts, **compact) for language, texts in table.items()},
                      **compact)
    data = data.replace("<", "\\u003c")

    with open(options.script, encoding="utf-8") as handle:
        script = handle.read()
    for marker in ("@TRANSLATIONS@", "@LANGUAGES@"):
        if script.count(marker) != 1:
            sys.exit(f"make_language: the script must hold {marker} once")
    languages = json.dumps([SOURCE_LANGUAGE, *sorted(table)])
    write(options.output, script.replace("@TRANSLATIONS@", data).replace("@LANGUAGES@", languages))


def write(path, text):
    with open(path + ".tmp", "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
