"""What the accessibility tests share: failing with the test's name, reading names and roles
without tripping over objects that went away, walking a tree, letting the bus's events in
while waiting, typing keys, finding the program under test on the bus, and following the
sentences in Orca's debug log."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TESTNAME = "zugang"


def fehler(text):
    print(f"{TESTNAME}: FAIL: {text}", file=sys.stderr)
    sys.exit(1)


def pruefe(bedingung, text):
    if not bedingung:
        fehler(text)


def name(a):
    try:
        return a.name or ""
    except Exception:
        return ""


def rolle(a):
    try:
        return a.getRole()
    except Exception:
        return None


def hat(a, zustand):
    try:
        return a.getState().contains(zustand)
    except Exception:
        return False


def alle(wurzel):
    """Every object below the root, the root first, in the order of the tree."""
    stapel = [wurzel]
    while stapel:
        a = stapel.pop()
        if a is None:
            continue
        yield a
        try:
            n = a.childCount
        except Exception:
            continue
        stapel.extend(a.getChildAtIndex(i) for i in range(n - 1, -1, -1))


def warte(bedingung, sekunden=60.0, schritt=0.02):
    """Lets the accessibility events in until the condition holds; gives up after a minute,
    which only ends a run that would hang: on a busy machine an answer may take many seconds."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + sekunden
    while True:
        while kontext.pending():
            kontext.iteration(False)
        if bedingung():
            return True
        if time.monotonic() > ende:
            return False
        time.sleep(schritt)


def tasten(*namen, abstand_ms=60):
    subprocess.run(["xdotool", "key", "--delay", str(abstand_ms), *namen], check=True)


def programm_finden(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(200):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    fehler(f"no application with process id {pid} on the accessibility bus")


def text_von(a):
    """The whole text of an object with a text interface."""
    t = a.queryText()
    return t.getText(0, t.characterCount)


def dialog_warten(app, titel):
    """The program's dialog (alert or dialog) with this title, once it is in the tree."""
    gefunden = []

    def da():
        for i in range(app.childCount):
            a = app.getChildAtIndex(i)
            if rolle(a) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and name(a) == titel:
                gefunden[:] = [a]
                return True
        return False

    pruefe(warte(da), f"no dialog {titel!r} in the tree")
    return gefunden[0]


def dialog_pruefen(app, titel, text):
    """Waits for the program's dialog with this title, and checks that one of its labels reads
    `text` and that the dialog is active."""
    dialog = dialog_warten(app, titel)
    texte = [name(a) for a in alle(dialog) if rolle(a) == pyatspi.ROLE_LABEL]
    pruefe(text in texte, f"the dialog {titel!r} reads {texte}, not {text!r}")
    pruefe(warte(lambda: hat(dialog, pyatspi.STATE_ACTIVE)), "the dialog is not active")


# "12:00:00.000000 - SPEECH OUTPUT: 'Kasse.'{'established': False}": the sentence, the voice.
# The echo of a key ("'Enter ' {…}", a space before the voice) is no sentence.
ZEILE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(\{.*\})?$")


class Mitschrift:
    """The sentences of Orca's debug log, read as they come; `stelle` is the
    first one not yet matched."""

    def __init__(self, datei):
        self.datei = open(datei, encoding="utf-8", errors="replace")
        self.rest = ""
        self.saetze = []
        self.stelle = 0

    def lesen(self):
        self.rest += self.datei.read()
        *zeilen, self.rest = self.rest.split("\n")
        for z in zeilen:
            treffer = ZEILE.search(z)
            if treffer:
                self.saetze.append(treffer.group(1))

    def warte(self, muster, was, sekunden=60.0):
        """The next sentence after the last match that matches the pattern."""
        ende = time.monotonic() + sekunden
        while True:
            self.lesen()
            for i in range(self.stelle, len(self.saetze)):
                treffer = re.fullmatch(muster, self.saetze[i])
                if treffer:
                    self.stelle = i + 1
                    return treffer
            if time.monotonic() > ende:
                fehler(f"Orca did not say {was}; after the last match it said "
                       f"{self.saetze[self.stelle:]}")
            time.sleep(0.05)
