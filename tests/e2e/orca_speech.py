#!/usr/bin/python3
"""What a blind pupil hears: the real window read by the Orca screen reader.

Runs inside its own X display and D-Bus session (the ctest case starts
them with xvfb-run and dbus-run-session, since only one Orca runs on a
session bus): starts speech-dispatcher with its sound sent to libao's null
sink (without a sound device Orca would wait for it for ever), Orca with a
settings folder of its own whose orca-customizations.py logs at INFO level,
line by line, and the program; then presses keys as a person would (about
80 ms between events, or Orca's own key grabs drop them) and checks what
Orca says, from the "SPEECH OUTPUT:" lines of its debug log.

    orca_speech.py PROGRAM LANGUAGE     (LANGUAGE da or en)
"""
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM, LANGUAGE = sys.argv[1], sys.argv[2]
DANISH = LANGUAGE == "da"

# What the window says, in the program's language. Danish numbers take a
# decimal comma.
T = {
    "play": ("LYD", "PLAY"),
    "length panel": ("Tid (msek): 2500", "Time (ms): 2500"),
    "length prompt": ("Angiv antal msek tonen skal vare.", "Type how many ms the tone is to last."),
    "close": ("LUK", "OK"),
    "tone count": ("Antal toner", "Number of tones"),
    "tone slider": ("Tone 1, frekvens", "Tone 1, frequency"),
    "440.1": ("440,1 Hz", "440.1 Hz"),
    "450.1": ("450,1 Hz", "450.1 Hz"),
    "0.0": ("0,0 Hz", "0.0 Hz"),
    "tone help": ("FREKVENS - ANTAL TONER", "FREQUENCY - NUMBER OF TONES"),
    "tone panel": ("Tone 1, frekvens: 450,1 Hz", "Tone 1, frequency: 450.1 Hz"),
    "tone prompt": ("Angiv en ny frekvens for tone", "Type a new frequency for tone"),
    "refused": ("Ulovligt valg", "That is not a number"),
    "sample rate button": ("Skift", "Change"),
    "sample rate": ("Samplerate 44100", "Sample rate 44100"),
    "envelope button": ("Skift Vol.-forløb", "Next envelope"),
    "envelope 2": ("Volumenkurve nr 2: trapez", "Envelope curve no. 2: trapezoid"),
    "to extended": ("SKIFT TIL UDVIDET MODEL", "SWITCH TO EXTENDED MODEL"),
    "extended": ("Udvidet model", "Extended model"),
    "simple": ("Simpel model", "Simple model"),
    "piano": ("Klaver", "Piano"),
    "piano levels": ("Klaver: partialtoner 1; 0,45; 0,28", "Piano: partials 1; 0.45; 0.28"),
    "first entry": ("Åbn lektion…", "Open lesson…"),
    "keys entry": ("Tastatur", "Keyboard"),
    "alert": ("advarsel", "alert"),
    "formulas button": ("Vis formler (g(x)=)", "Show formulas (g(x)=)"),
    "first group": ("Sinustone eller sammensat tone", "Sine tone or composite tone"),
    "first group cut": ("Sinustone eller panel", "Sine tone or panel"),
    "formula": ("g af x er lig summen fra i lig 1 til uendelig af",
                "g of x equals the sum from i equals 1 to infinity of"),
    "back": ("Tilbage", "Back"),
    "help": ("Hjælp: ", "Help: "),
}


def t(key):
    return T[key][0 if DANISH else 1]


failures = []
processes = []
STARTED = time.monotonic()


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


def locale_named(wanted):
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    for name in names:
        if name.lower().replace("-", "") == wanted:
            return name
    return None


home = tempfile.mkdtemp(prefix="klangvirke-orca-")
prefs = os.path.join(home, "orca")
log_path = os.path.join(home, "orca.log")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


write(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"),
      'AudioOutputMethod "libao"\nDefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\n'
      'Timeout 0\n')
write(os.path.join(home, ".libao"), "default_driver=null\n")
write(os.path.join(prefs, "orca-customizations.py"),
      "import orca.debug\n"
      "import orca.settings\n"
      "orca.settings.enableBraille = False\n"
      "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
      "if orca.debug.debugFile:\n"
      "    orca.debug.debugFile.flush()\n"
      "    orca.debug.debugFile = open(orca.debug.debugFile.name, 'a', buffering=1)\n")

locale = locale_named("da_dk.utf8" if DANISH else "en_us.utf8")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
           XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=home,
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
env.pop("SPEECHD_ADDRESS", None)
env.pop("LANGUAGE", None)
if locale:
    env.update(LANG=locale, LC_ALL=locale)


def start(command):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.STDOUT)
    processes.append(process)
    return process


def log_text():
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'")
KEY_SEEN = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: ")


def spoken():
    return SPOKEN.findall(log_text())


def keys_seen():
    return len(KEY_SEEN.findall(log_text()))


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def press(name):
    """One key as a person presses it; again if Orca never saw it (its own
    key grabs drop a key now and then), at most three times."""
    for _ in range(3):
        seen = keys_seen()
        subprocess.run(["xdotool", "key", "--delay", "80", name], env=env, check=True)
        if wait_until(lambda: keys_seen() > seen, 2.0):
            time.sleep(0.08)
            return
    check(False, "Orca never saw the key %s" % name)


def said_after(keys, expected, seconds=8.0):
    """Presses keys, then waits until Orca has said a line holding expected
    and has been quiet a moment; returns everything said since."""
    print("%.1f s: %s" % (time.monotonic() - STARTED, " ".join(keys)), flush=True)
    before = len(spoken())
    for name in keys:
        press(name)
    found = wait_until(lambda: any(expected in line for line in spoken()[before:]), seconds)
    settle(before)
    said = spoken()[before:]
    check(found, "after %s Orca did not say %r; it said %r" % (" ".join(keys), expected, said))
    return said


def settle(before, quiet=0.5, longest=5.0):
    last = len(spoken())
    quiet_since = time.monotonic()
    end = time.monotonic() + longest
    while time.monotonic() < end and time.monotonic() - quiet_since < quiet:
        time.sleep(0.05)
        now = len(spoken())
        if now != last:
            last, quiet_since = now, time.monotonic()


def tab_to(expected, back=False, limit=60):
    """Tab (or Shift+Tab) until Orca names the control holding expected;
    returns everything said on the way."""
    print("%.1f s: Tab to %s" % (time.monotonic() - STARTED, expected), flush=True)
    before = len(spoken())
    for _ in range(limit):
        step = len(spoken())
        press("shift+Tab" if back else "Tab")
        # Orca echoes the key, then reads the control.
        wait_until(lambda: len(spoken()) >= step + 2, 4.0)
        settle(step, quiet=0.3)
        if any(expected in line for line in spoken()[step:]):
            return spoken()[before:]
    check(False, "Tab never reached %r; Orca said %r" % (expected, spoken()[before:][-20:]))
    return spoken()[before:]


def count(lines, text):
    return sum(line.count(text) for line in lines)


def hold_the_screen_reader(seconds):
    """Orca runs once per user: tests of other builds on this machine take
    turns through a lock held for the whole test."""
    lock = open(os.path.join(tempfile.gettempdir(), "klangvirke-orca-%d.lock" % os.getuid()), "a")
    deadline = time.monotonic() + seconds
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return lock
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise SystemExit("FAIL: another test held the screen reader too long")
            time.sleep(0.5)


try:
    turn = hold_the_screen_reader(100)
    # Another Orca of the user (not a test's) has to end first: it is not
    # ours to end.
    def other_orca():
        return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                              capture_output=True).returncode == 0
    if not wait_until(lambda: not other_orca(), 30):
        raise SystemExit("FAIL: another Orca of this user is still running")
    start(["speech-dispatcher", "--spawn", "-t", "0"])
    start(["orca", "-u", prefs, "--debug-file=" + log_path])
    if not wait_until(lambda: "SPEECH: Initialized" in log_text(), 30):
        raise SystemExit("FAIL: Orca did not start its speech")
    start([PROGRAM, "--language", LANGUAGE])
    if not wait_until(lambda: any(t("play") in line for line in spoken()), 30):
        raise SystemExit("FAIL: Orca never read the window: %r" % spoken())
    settle(0, quiet=1.0)
    check(any(line.startswith("Klangvirke") and "Orvedal" not in line for line in spoken()),
          "the window is read as Klangvirke: %r" % spoken())

    # The value entry: its prompt the first time, Tab stays inside it,
    # Escape works on LUK.
    tab_to(t("length panel"))
    said = said_after(["Return"], t("length prompt"))
    said = said_after(["Tab"], t("close"))
    said = said_after(["Tab"], t("length prompt"))
    said = said_after(["Tab"], t("close"))
    said = said_after(["Escape"], t("length panel"))

    # The tone count's group is named; the moved slider says its value as
    # shown, once, and its help topic is said once; F1 says it again.
    said = tab_to(t("tone slider"))
    check(count(said, t("tone count")) == 1, "the tone count's group named once: %r" % said)
    said = said_after(["Right"], t("440.1"))
    check(count(said, t("tone help")) == 1, "the help topic said once: %r" % said)
    check(not any(line.strip(". ") == "440.1" for line in said),
          "Orca's own bare number is said: %r" % said)
    check(count(said, t("440.1")) == 1, "the value said once: %r" % said)
    said_after(["Prior"], t("450.1"))
    said = said_after(["F1"], t("tone help"))

    # The entry takes back the number it filled in, in the user's notation.
    tab_to(t("tone panel"))
    said_after(["Return"], t("tone prompt"))
    said = said_after(["Return"], t("tone panel"))
    check(count(said, t("refused")) == 0, "the pre-filled number was refused: %r" % said)

    # Results that show only in captions and drawings are said.
    tab_to(t("sample rate button"))
    said_after(["space"], t("sample rate"))
    tab_to(t("to extended"))
    said_after(["space"], t("extended"))
    said_after(["space"], t("simple"))
    tab_to(t("piano"))
    said_after(["space"], t("piano levels"), seconds=12)
    tab_to(t("envelope button"))
    said_after(["space"], t("envelope 2"))

    # F10 then Right: the Help menu, with the focus in it; the keys box is
    # a dialog, not an alert.
    said_after(["F10"], t("first entry"))
    said_after(["Right"], t("keys entry"))
    said = said_after(["Return"], "OK")
    check(count(said, t("alert")) == 0, "the keys box reads as an alert: %r" % said)
    said_after(["Return"], "")
    settle(len(spoken()), quiet=1.0)
    # No window manager runs here to give the keyboard back to the window
    # once the box has gone.
    window_ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Klangvirke"],
                                env=env, capture_output=True, text=True).stdout.split()
    if check(window_ids, "the window is gone after the keys box"):
        subprocess.run(["xdotool", "windowfocus", "--sync", window_ids[0]], env=env)

    # The tutorial: its first group named whole, once; the formula read as
    # words; no topic again on the way back.
    tab_to(t("formulas button"))
    said = said_after(["space"], t("first group"))
    check(count(said, t("first group cut")) == 0, "the group's name is cut: %r" % said)
    check(count(said, t("first group")) == 1, "the group's name said once: %r" % said)
    said_after(["Down"], t("help"))
    said = tab_to(t("formula"))
    said = tab_to(t("back"))
    said = said_after(["space"], t("formulas button"))
    check(count(said, t("help")) == 0, "a help topic was said on the way back: %r" % said)
finally:
    for process in reversed(processes):
        process.terminate()
    for process in reversed(processes):
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
    if failures:
        print("---- what Orca said ----", file=sys.stderr)
        print("\n".join(spoken()[-80:]), file=sys.stderr)
        print("---- the end of Orca's log ----", file=sys.stderr)
        print(log_text()[-4000:], file=sys.stderr)
    if os.environ.get("KLANGVIRKE_ORCA_LOG"):
        shutil.copy(log_path, os.environ["KLANGVIRKE_ORCA_LOG"])
    shutil.rmtree(home, ignore_errors=True)

if failures:
    print("%d check(s) failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("Orca said what the window shows (%s)" % LANGUAGE)
