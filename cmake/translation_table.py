#!/usr/bin/env python3
"""Writes the translations of translations/klangvirke_<language>.ts as a C++
table, for the web edition, which has no Qt to read them:

    translation_table.py OUT.inc FILE.ts...

Each finished message becomes {language, context, source, translation}."""
import sys
import xml.etree.ElementTree as ElementTree


def cpp_string(text):
    escaped = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C) or byte < 0x20 or byte >= 0x7F:
            escaped.append("\\%03o" % byte)
        else:
            escaped.append(chr(byte))
    return '"' + "".join(escaped) + '"'


def messages(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            yield language, name, message.findtext("source", ""), translation.text or ""


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    lines = ["// Made by cmake/translation_table.py from the translation sources."]
    for path in sources:
        for fields in messages(path):
            lines.append("{" + ", ".join(cpp_string(field) for field in fields) + "},")
    with open(out, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
