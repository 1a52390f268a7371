#!/usr/bin/env python3
"""The script tool built to WebAssembly and run under Node against the native
klangvirke-script: for every script, in Danish and in English, both must
print the same bytes on standard output and standard error, end with the
same exit status and leave the same files (the sounds of `dump sounds`, the
lessons of `save`) with the same bytes.

    script_agreement.py NATIVE WEB.js FORM1_H [--random N] [--seed S] SCRIPT...

The scripts are the files named, then N random ones made from the window's
control names (read from FORM1_H) and the tool's actions."""
import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys
import tempfile

LANGUAGES = {"da": "da_DK.UTF-8", "en": "en_US.UTF-8"}
KEYS = ["Enter", "Space", "Backspace", "Ctrl+A", "Left", "Right", "Up", "Down", "PageUp",
        "PageDown", "Home", "End", "Tab", "Shift+Tab", "Escape", "F5", "x"]
TYPED = ["440", "261.6", "0.5", "-0.3", "2000", "1e2", "abc", "", " 12 ", "1760", "0,5", "5000"]


def control_names(form1_header):
    """Every control's name in the order the window's class declares it: its
    own controls by their names, a panel's by the references that keep them
    under their names."""
    with open(form1_header, encoding="utf-8") as header:
        found = re.findall(r'platform::\w+ \w+\{"(\w+)"|platform::\w+& (\w+) = \w+\.',
                           header.read())
    return [own or kept for own, kept in found]


def random_script(rng, names):
    lines = []
    for _ in range(rng.randint(1, 40)):
        kind = rng.choice(["click"] * 6 + ["hover", "scroll", "scroll", "type", "type", "key",
                                           "key", "key", "wait", "wait", "dump", "dump",
                                           "settings", "messages", "focus", "sounds", "pixels",
                                           "save", "open", "bad"])
        name = rng.choice(names)
        if kind in ("click", "hover"):
            lines.append(f"{kind} {name}")
        elif kind == "scroll":
            lines.append(f"scroll {name} {rng.randint(-300, 3000)}")
        elif kind == "type":
            lines.append("type " + rng.choice(TYPED))
        elif kind == "key":
            lines.append("key " + rng.choice(KEYS))
        elif kind == "wait":
            lines.append(f"wait {rng.choice([0, 10, 30, 100, 400, 1000, 3000])}")
        elif kind == "dump":
            lines.append("dump " + " ".join(rng.sample(names, rng.randint(1, 3))))
        elif kind in ("settings", "messages", "focus"):
            lines.append("dump " + kind)
        elif kind == "sounds":
            lines.append("dump sounds out")
        elif kind == "pixels":
            lines.append(f"dump pixels {rng.randint(0, 600)} {rng.randint(0, 500)} 3 2")
        elif kind == "save":
            lines.append("save lesson.klangvirke")
        elif kind == "open":
            lines.append(rng.choice(["open lesson.klangvirke", "open missing.klangvirke"]))
        else:
            lines.append(rng.choice(["frobnicate", "click", "wait -1", "dump pixels 0 0 0 0"]))
    return "\n".join(lines) + "\n"


def files_under(folder):
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if name == "script.txt":
                continue
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = file.read()
    return found


def run(command, script, language):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "script.txt"), "wb") as file:
            file.write(script)
        environment = dict(os.environ, LC_ALL=LANGUAGES[language])
        environment.pop("LANGUAGE", None)
        done = subprocess.run(command + ["--language", language, "script.txt"], cwd=folder,
                              env=environment, capture_output=True, timeout=120)
        return done.returncode, done.stdout, done.stderr, files_under(folder)


def differences(native, web, label, script, language):
    names = ["exit status", "standard output", "standard error", "files"]
    problems = []
    for name, mine, theirs in zip(names, native, web):
        if mine != theirs:
            if name == "files":
                differing = sorted(set(mine) ^ set(theirs) |
                                   {k for k in set(mine) & set(theirs) if mine[k] != theirs[k]})
                detail = "differ in " + ", ".join(differing)
            elif name == "exit status":
                detail = f"{mine} natively, {theirs} in the web build"
            else:
                detail = f"{mine[:300]!r}\n  web: {theirs[:300]!r}"
            problems.append(f"{label} ({language}): {name}: {detail}")
    if problems:
        problems.append("the script:\n" + script.decode("utf-8", "replace"))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("form1_header")
    parser.add_argument("scripts", nargs="*")
    parser.add_argument("--random", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()

    scripts = []
    for path in options.scripts:
        with open(path, "rb") as file:
            scripts.append((os.path.basename(path), file.read()))
    rng = random.Random(options.seed)
    names = control_names(options.form1_header)
    if len(names) < 100:
        sys.exit(f"only {len(names)} control names found in {options.form1_header}")
    for number in range(options.random):
        scripts.append((f"random script {number + 1} (seed {options.seed})",
                        random_script(rng, names).encode("utf-8")))

    native = [os.path.abspath(options.native)]
    web = ["node", "--no-experimental-fetch", os.path.abspath(options.web)]

    def compare(job):
        (label, script), language = job
        return differences(run(native, script, language), run(web, script, language), label,
                           script, language)

    jobs = [(script, language) for script in scripts for language in LANGUAGES]
    problems = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for found in pool.map(compare, jobs):
            problems.extend(found)
    for problem in problems[:40]:
        print(problem)
    print(f"{len(jobs)} runs compared, {len(scripts)} scripts in {len(LANGUAGES)} languages; "
          f"{'they differ' if problems else 'all the same'}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
