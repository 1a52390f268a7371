#!/usr/bin/env python3
"""Checks that the libraries link one way only, as the includes do: a
library of a folder links only libraries of that folder and of the folders
include_layers.sh lists for it.

    link_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

top = pathlib.Path(sys.argv[1])

# The folders' order, read from the include check so that both hold one table.
table = (top / "tests/layout/include_layers.sh").read_text()
block = re.search(r"declare -A allowed=\((.*?)\n\)", table, re.S).group(1)
allowed = {m.group(1): set(m.group(2).split())
           for m in re.finditer(r"\[([\w/]+)\]=\"([^\"]*)\"", block)}

BACK_ENDS = ("qt", "headless", "sdl", "web")


def folder_of(path):
    """The folder a path inside the tree belongs to: a back end's, else its top."""
    parts = path.parts
    if parts[0] == "platform" and len(parts) > 1 and parts[1] in BACK_ENDS:
        return "platform/" + parts[1]
    return parts[0]


def calls(text, command):
    """The words of every call of command in a CMake file, comments left out."""
    text = re.sub(r"#[^\n]*", "", text)
    for m in re.finditer(command + r"\s*\(([^)]*)\)", text):
        yield m.group(1).split()


lists = [p for p in top.rglob("CMakeLists.txt")
         if folder_of(p.relative_to(top)) in allowed]

# Each library's folder: where its first source lies (platform/CMakeLists.txt
# makes the back ends' libraries too).
owner = {}
for cmake in lists:
    here = cmake.parent.relative_to(top)
    for words in calls(cmake.read_text(), "add_library"):
        sources = [w for w in words[1:] if w.endswith((".cpp", ".qrc"))]
        place = here / sources[0] if sources else here / "x"
        owner[words[0]] = folder_of(place)

faults = 0
for cmake in lists:
    for words in calls(cmake.read_text(), "target_link_libraries"):
        target, linked = words[0], words[1:]
        if target not in owner:
            continue  # a program or test; they may link anything
        folder = owner[target]
        for library in linked:
            other = owner.get(library)
            if other is None or other == folder or other in allowed[folder]:
                continue
            print(f"{cmake.relative_to(top)}: {target} ({folder}/) links {library} ({other}/)")
            faults += 1

if faults:
    print(f"{faults} links run against the folders' order")
    sys.exit(1)
print(f"every library of {len(owner)} links downward")
