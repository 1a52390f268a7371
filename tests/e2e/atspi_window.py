#!/usr/bin/python3
"""The real window as a screen reader meets it, over AT-SPI, and walked by
keyboard alone.

Runs inside its own X display and D-Bus session (atspi_window.sh starts
them): starts the program with Qt's accessibility switched on, reads the
accessibility tree and checks every operable control's role, name, value and
actions; sets and steps values over AT-SPI; hears the help panel's
announcement; and presses keys with xdotool to check where the focus goes
after LYD's sound, an accepted or abandoned value, the model switch and the
tutorial, and that Tab reaches every function.

    atspi_window.py PROGRAM FORM1_HEADER
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM, FORM1_HEADER = sys.argv[1], sys.argv[2]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


def fatal(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def control_names():
    """Every control's internal name, as the window's class declares it: its
    own controls by their names, a panel's by the references that keep
    them under their names."""
    with open(FORM1_HEADER, encoding="utf-8") as header:
        text = header.read()
    own = re.findall(r'platform::\w+ \w+\{"(\w+)"', text)
    kept = re.findall(r'platform::\w+& (\w+) = \w+\.', text)
    return set(own) | set(kept)


INTERNAL_NAMES = control_names()
if len(INTERNAL_NAMES) < 200:
    fatal("found only %d control names in %s" % (len(INTERNAL_NAMES), FORM1_HEADER))


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def wait_for(condition, seconds=3.0, poll=0.02):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        pump(poll)
    return condition()


# --- Starting the program ------------------------------------------------

def danish_locale():
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    for name in names:
        if name.lower().replace("-", "") in ("da_dk.utf8",):
            return name
    return None


locale = danish_locale()
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
if locale:
    env.update(LANG=locale, LC_ALL=locale)
separator = "," if locale else "."
program_errors = tempfile.TemporaryFile()
program = subprocess.Popen([PROGRAM], env=env, stderr=program_errors)

try:
    window_id = subprocess.run(
        ["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Klangvirke"],
        capture_output=True, text=True).stdout.split()
    if not window_id:
        fatal("no window")
    window_id = window_id[0]

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Klangvirke":
                return app
        return None

    if not wait_for(lambda: application() is not None, 10):
        fatal("the program is not on the AT-SPI bus")
    app = application()

    # --- The tree ----------------------------------------------------------

    def states(obj):
        return set(obj.getState().getStates())

    def showing(obj):
        return pyatspi.STATE_SHOWING in states(obj)

    def walk(obj):
        yield obj
        for child in obj:
            if child is not None:
                yield from walk(child)

    def actions(obj):
        try:
            action = obj.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def value(obj):
        try:
            return obj.queryValue()
        except NotImplementedError:
            return None

    def find(role, name, tree=None):
        for obj in walk(tree or app):
            if obj.getRole() == role and obj.name == name and showing(obj):
                return obj
        return None

    def find_prefix(role, prefix):
        for obj in walk(app):
            if obj.getRole() == role and obj.name.startswith(prefix) and showing(obj):
                return obj
        return None

    frames = [child for child in app if child is not None]
    check(len(frames) == 1 and frames[0].getRole() == pyatspi.ROLE_FRAME,
          "the window is a frame: %s" % [f.getRoleName() for f in frames])

    OPERABLE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_RADIO_BUTTON,
                pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_SCROLL_BAR}

    def check_tree(screen):
        """No internal name anywhere; every shown operable control named and
        operable as its role says; nothing unshown offered for focus."""
        for obj in walk(app):
            role = obj.getRole()
            for text in (obj.name, obj.description):
                check(text not in INTERNAL_NAMES,
                      "%s: %s %r carries an internal name" % (screen, obj.getRoleName(), text))
            if role not in OPERABLE:
                continue
            if not showing(obj):
                check(pyatspi.STATE_FOCUSABLE not in states(obj),
                      "%s: an unshown %s is focusable" % (screen, obj.getRoleName()))
                continue
            if role == pyatspi.ROLE_TEXT:
                continue
            check(role != pyatspi.ROLE_SCROLL_BAR, "%s: %r is a scroll bar" % (screen, obj.name))
            check(obj.name != "", "%s: a shown %s has no name" % (screen, obj.getRoleName()))
            names = actions(obj)
            if role == pyatspi.ROLE_SLIDER:
                check(value(obj) is not None, "%s: slider %r has no value" % (screen, obj.name))
                check({"Increase", "Decrease"} <= set(names),
                      "%s: slider %r actions %s" % (screen, obj.name, names))
            elif role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON):
                check(value(obj) is None, "%s: button %r has a value" % (screen, obj.name))
                check("Press" in names and "Increase" not in names,
                      "%s: button %r actions %s" % (screen, obj.name, names))

    check_tree("start")

    n = lambda text: text.replace(".", separator)  # a shown number
    sliders = [
        ("Volumen", 100, 1, 100, 1),
        ("Tid (msek)", 2500, 100, 5000, 1),
        ("Tone 1, frekvens", 440, 0, 1760, 0.1),
        ("Partialtone 2", 0.5, 0, 1, 0.01),
        ("Vibratodybde", 0, 0, 200, 0.1),
        ("Vibratofrekvens", 0, 0, 440, 1),
    ]
    for name, current, low, high, step in sliders:
        slider = find(pyatspi.ROLE_SLIDER, name)
        if not check(slider is not None, "no slider %r" % name):
            continue
        v = slider.queryValue()
        check(abs(v.currentValue - current) < 1e-9, "%s reads %s, not %s" % (name, v.currentValue, current))
        check((v.minimumValue, v.maximumValue) == (low, high),
              "%s ranges %s..%s" % (name, v.minimumValue, v.maximumValue))
        check(abs(v.minimumIncrement - step) < 1e-9, "%s steps %s" % (name, v.minimumIncrement))

    for name in ["LYD", "Tid (msek): 2500", n("Tone 1, frekvens: 440.0 Hz"),
                 n("Partialtone 2: 0.5"), "Vibratodybde: 0 Hz", "Hjælp: Lyd",
                 "Vis formler (g(x)=)", "Reset", "Skift Vol.-forløb", "Klaver"]:
        check(find(pyatspi.ROLE_PUSH_BUTTON, name) is not None, "no push button %r" % name)
    check(find(pyatspi.ROLE_RADIO_BUTTON, "En tone") is not None, "no radio button 'En tone'")
    envelope = find_prefix(pyatspi.ROLE_IMAGE, "Volumenkurve nr 1: ")
    check(envelope is not None and envelope.description != "", "no described envelope plot")
    check(find_prefix(pyatspi.ROLE_IMAGE, "Vibratodæmpning nr 0") is not None,
          "no described damping plot")

    # --- Values set and stepped over AT-SPI ----------------------------------

    changed = []

    def on_value(event):
        changed.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    tone = find(pyatspi.ROLE_SLIDER, "Tone 1, frekvens")
    tone.queryValue().currentValue = 220.5
    check(wait_for(lambda: find(pyatspi.ROLE_PUSH_BUTTON, n("Tone 1, frekvens: 220.5 Hz")) is not None),
          "setting 220.5 Hz over AT-SPI")
    action = tone.queryAction()
    action.doAction(actions(tone).index("Increase"))
    check(wait_for(lambda: abs(tone.queryValue().currentValue - 220.6) < 1e-9),
          "Increase on the tone slider: %s" % tone.queryValue().currentValue)
    partial = find(pyatspi.ROLE_SLIDER, "Partialtone 3")
    partial.queryAction().doAction(actions(partial).index("Increase"))
    check(wait_for(lambda: abs(partial.queryValue().currentValue - 0.31) < 1e-9),
          "Increase on partial 3: %s" % partial.queryValue().currentValue)
    check(wait_for(lambda: "Partialtone 3" in changed and "Tone 1, frekvens" in changed),
          "value changes are told: %s" % changed)
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
    # A short tone, so that LYD's sequence is over quickly.
    find(pyatspi.ROLE_SLIDER, "Tid (msek)").queryValue().currentValue = 100

    # --- The help panel is announced -------------------------------------------

    heard = []

    def on_event(event):
        heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:property-change:accessible-name")
    help_button = find(pyatspi.ROLE_PUSH_BUTTON, "Hjælp: Lyd")
    help_button.queryAction().doAction(actions(help_button).index("Press"))
    announced = lambda: [h for h in heard if h[0].startswith("object:state-changed:showing")
                         and h[1] == pyatspi.ROLE_NOTIFICATION and h[3] == 1]
    check(wait_for(lambda: announced()), "the new help topic was not announced: %s" % heard)
    if announced():
        check(announced()[0][2].startswith("Hjælp: ") and announced()[0][2] != "Hjælp: KLANGVIRKE:",
              "the announcement names the topic: %r" % announced()[0][2])
        check(len(announced()) == 1, "one announcement per topic: %s" % announced())
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing",
                                             "object:property-change:accessible-name")

    # --- The keyboard alone ----------------------------------------------------

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def focus_now():
        """The focused control: the last one that said so, if it still has
        the focus, else the one the tree marks."""
        pump(0.02)
        if focused and pyatspi.STATE_FOCUSED in states(focused[-1]):
            return focused[-1]
        for obj in walk(app):
            if pyatspi.STATE_FOCUSED in states(obj):
                return obj
        return None

    def key(*keys):
        before = len(focused)
        subprocess.run(["xdotool", "key", "--window", window_id, "--delay", "0"] + list(keys),
                       check=True)
        return before

    def tab(back=False):
        """One Tab (or Shift+Tab); the control that gets the focus. Every Tab of
        the walk moves the focus, so the wait ends at once when all is well; its
        limit only has to outlast a slow machine."""
        before = key("shift+Tab" if back else "Tab")
        wait_for(lambda: len(focused) > before, 5.0, poll=0.003)
        return focused[-1] if len(focused) > before else None

    def label(obj):
        return None if obj is None else (obj.getRoleName(), obj.name)

    def tab_to(role, prefix, back=False, limit=90):
        for _ in range(limit):
            obj = tab(back)
            if obj is not None and obj.getRole() == role and obj.name.startswith(prefix):
                return obj
        fatal("Tab never reached %s %r" % (role, prefix))

    def expect_focus(role, prefix, what):
        ok = wait_for(lambda: (lambda f: f is not None and f.getRole() == role
                               and f.name.startswith(prefix) and showing(f))(focus_now()), 3.0)
        check(ok, "%s: the focus is on %s, not on %r" % (what, label(focus_now()), prefix))

    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "LYD", "at start")

    # LYD by keyboard; after the sound the focus is back on LYD.
    key("space")
    pump(1.5)
    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "LYD", "after LYD's sound")

    # The whole main screen by Tab, once round.
    def walk_round():
        seen = []
        start = focus_now()
        for _ in range(120):
            obj = tab()
            if obj is None:
                break
            seen.append(label(obj))
            if start is not None and obj.name == start.name and obj.getRole() == start.getRole():
                break
        return seen

    main_round = walk_round()
    expected_main = [("push button", "LYD"), ("slider", "Volumen"), ("slider", "Tid (msek)"),
                     ("push button", "Tid (msek): 100"), ("slider", "Tone 1, frekvens"),
                     ("radio button", "En tone"), ("push button", "Skift"),
                     ("push button", "SKIFT TIL UDVIDET MODEL - med grafen for svingning"),
                     ("push button", "Sinus-tone"), ("push button", "Trompet"),
                     ("push button", "Klarinet"), ("push button", "Fløjte"),
                     ("push button", "Klaver"), ("push button", "Violin"),
                     ("push button", "Skift Vol.-forløb"), ("push button", "Skift vibrato-forløb"),
                     ("push button", "Eksempel 1"), ("push button", "Eksempel 2"),
                     ("slider", "Vibratodybde"), ("push button", "Vibratodybde: 0 Hz"),
                     ("slider", "Vibratofrekvens"), ("push button", "Vibratofrekvens: 0 Hz"),
                     ("push button", "Vis formler (g(x)=)"), ("push button", "Reset")]
    expected_main += [("slider", "Partialtone %d" % i) for i in range(1, 13)]
    expected_main += [("push button", "Hjælp: " + g) for g in
                      ("Lyd", "Frekvens og antal toner", "SampleRate", "Indhyldning")]
    for item in expected_main:
        check(item in main_round, "Tab does not reach %s on the main screen" % (item,))
    check(all(name for _, name in main_round), "Tab reaches a nameless control: %s" % main_round)
    check(sum(1 for role, _ in main_round if role == "radio button") == 1,
          "the tone count is one Tab stop: %s" % [i for i in main_round if i[0] == "radio button"])

    # The tone-count radio buttons: the arrows move the choice.
    tab_to(pyatspi.ROLE_RADIO_BUTTON, "En tone")
    key("Down")
    expect_focus(pyatspi.ROLE_RADIO_BUTTON, "To toner", "Down on 'En tone'")
    two = find(pyatspi.ROLE_RADIO_BUTTON, "To toner")
    check(two is not None and pyatspi.STATE_CHECKED in states(two), "Down checks 'To toner'")
    key("Up")
    expect_focus(pyatspi.ROLE_RADIO_BUTTON, "En tone", "Up on 'To toner'")

    # The value entry: its text selected on opening, typing replaces it;
    # Enter stores and gives the focus back to the panel, Escape stores
    # nothing.
    tab_to(pyatspi.ROLE_PUSH_BUTTON, "Tid (msek): ", back=True)
    key("Return")
    expect_focus(pyatspi.ROLE_TEXT, "Angiv antal msek tonen skal vare.", "the opened entry")
    edit = focus_now()
    if edit is not None and edit.getRole() == pyatspi.ROLE_TEXT:
        text = edit.queryText()
        check(text.getNSelections() == 1 and text.getSelection(0) == (0, text.characterCount),
              "the entry's text is selected when it opens")
    lengths = find(pyatspi.ROLE_SLIDER, "Tid (msek)")
    # The entry's own LUK button is reached by Tab too.
    check(label(tab()) == ("push button", "LUK"), "Tab from the entry reaches LUK")
    key("shift+Tab")
    subprocess.run(["xdotool", "type", "--window", window_id, "--delay", "30", "300"], check=True)
    key("Return")
    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "Tid (msek): 300", "after an accepted value")
    check(wait_for(lambda: lengths.queryValue().currentValue == 300),
          "typing 300 over the selected text: %s" % lengths.queryValue().currentValue)
    key("Return")
    subprocess.run(["xdotool", "type", "--window", window_id, "--delay", "30", "999"], check=True)
    key("Escape")
    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "Tid (msek): 300", "after Escape")
    check(lengths.queryValue().currentValue == 300, "Escape stores nothing")

    # The model switch keeps the focus on its button; the extended model's
    # sliders are reached by Tab.
    tab_to(pyatspi.ROLE_PUSH_BUTTON, "SKIFT TIL UDVIDET")
    key("space")
    pump(0.5)
    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "SKIFT TIL SIMPEL", "after the model switch")
    check_tree("extended model")
    extended_round = walk_round()
    for item in [("slider", "Sinus-del, partialtone 1"), ("slider", "Cosinus-del, partialtone 12"),
                 ("push button", "Savtak-form"), ("push button", "Firkant-form")]:
        check(item in extended_round, "Tab does not reach %s in the extended model" % (item,))
    check(find_prefix(pyatspi.ROLE_IMAGE, "Svingningsgraf") is not None, "no waveform graph image")
    tab_to(pyatspi.ROLE_PUSH_BUTTON, "SKIFT TIL SIMPEL")
    key("space")
    pump(0.5)

    # The tutorial: the focus starts on its first choice and comes back to
    # the g(x)= button.
    tab_to(pyatspi.ROLE_PUSH_BUTTON, "Vis formler")
    key("space")
    pump(0.5)
    expect_focus(pyatspi.ROLE_RADIO_BUTTON, "Sinus-tone", "after opening the tutorial")
    check_tree("tutorial")
    key("space")
    tutorial_round = walk_round()
    for item in [("radio button", "Sinus-tone"), ("radio button", "UDEN indhyldning"),
                 ("check box", "Udelad lyden"), ("push button", "Tilbage")]:
        check(item in tutorial_round, "Tab does not reach %s in the tutorial" % (item,))
    check(find_prefix(pyatspi.ROLE_IMAGE, "Formelgraf nr 1: sinustone") is not None,
          "no tutorial graph image for the chosen sine tone")
    box = find(pyatspi.ROLE_CHECK_BOX, "Udelad lyden")
    if check(box is not None and "Toggle" in actions(box), "no check box 'Udelad lyden'"):
        box.queryAction().doAction(actions(box).index("Toggle"))
        check(wait_for(lambda: pyatspi.STATE_CHECKED in states(box)), "Toggle checks the box")
    tab_to(pyatspi.ROLE_PUSH_BUTTON, "Tilbage")
    key("space")
    pump(0.5)
    expect_focus(pyatspi.ROLE_PUSH_BUTTON, "Vis formler (g(x)=)", "after leaving the tutorial")
finally:
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        check(False, "the program did not end on SIGTERM")

# The program ends cleanly, and a sanitized build reports nothing.
program_errors.seek(0)
errors = program_errors.read().decode("utf-8", "replace")
check(program.returncode in (0, -15), "the program ended with %s" % program.returncode)
check("Sanitizer" not in errors and "runtime error" not in errors,
      "the program reported:\n" + errors[-3000:])

if failures:
    print("%d check(s) failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("all AT-SPI and keyboard checks passed (numbers shown with %r)" % separator)
