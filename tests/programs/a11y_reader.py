"""A screen reader's view of quadcalc, from outside, over AT-SPI2: run by xvfb_a11y.sh with the
system python (pyatspi), while the calculator runs in a real window on the same session bus.

It reads the tree, names and states; follows the focus on Tab; solves 1, -3, 2 through editable
text and the solve button's action and reads the roots back; answers the alert of an empty A
through its button; watches text-changed events while a person types; and asks for the tree while
a message box is open. Prints one line a check and exits 1 at the first that fails.

usage: a11y_reader.py PID        the checks on the calculator running as PID
       a11y_reader.py --absent PID  checks that PID, whose window is up, stays off the bus"""
import ctypes
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

signal.alarm(90)  # never hang the test run
events = []


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, test, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = test()
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


if sys.argv[1] == "--absent":
    pid = int(sys.argv[2])
    end = time.monotonic() + 1.5
    while time.monotonic() < end:
        if application() is not None:
            fail("process %d is on the accessibility bus" % pid)
        pump(0.1)
    print("ok: process %d stays off the bus" % pid)
    sys.exit(0)
pid = int(sys.argv[1])


def by_id(root):
    found = {}

    def walk(node):
        for child in node:
            if child is None:
                continue
            ident = child.accessibleId
            if ident:
                found[ident] = child
            walk(child)

    walk(root)
    return found


def text_of(node):
    t = node.queryText()
    return t.getText(0, -1)


def states_of(node):
    s = node.getState()
    return {pyatspi.stateToString(x) for x in s.getStates()}


app = wait_for("the calculator on the bus", application)
if app.getRoleName() != "application" or app.name != "quadcalc":
    fail("the root is %s %r" % (app.getRoleName(), app.name))
frame = wait_for("its frame", lambda: app.childCount > 0 and app[0])
if frame.getRoleName() != "frame" or frame.name != "ماشين حساب معادله درجه دوم":
    fail("the frame is %s %r" % (frame.getRoleName(), frame.name))
controls = by_id(frame)
print("ok: the tree holds %d controls" % len(controls))

# Role, name and the states that matter, as a reader hears them.
table = [
    ("Text2", "entry", "A", {"enabled", "editable", "focusable"}, set()),
    ("Text1", "entry", "B", {"enabled", "editable", "focused"}, set()),
    ("Text3", "entry", "C", {"enabled", "editable"}, {"focused"}),
    ("Text4", "entry", ": X1", set(), {"enabled", "editable"}),
    ("Text8", "entry", "دلتا", {"editable"}, set()),
    ("Label3", "label", "A", set(), set()),
    ("VemoXPButton1", "push button", "حل معادله", {"enabled", "focusable", "is default"}, set()),
    ("VemoXPButton2", "push button", "بستن", {"enabled"}, set()),
    ("VemoXPButton3", "push button", "کوچک کردن", {"enabled"}, set()),
    ("VemoXPButton4", "push button", "بزرگ کردن", set(), {"enabled", "sensitive"}),
]
for ident, role, name, having, lacking in table:
    node = controls.get(ident) or fail("no object " + ident)
    if node.getRoleName() != role or node.name != name:
        fail("%s is %s %r, not %s %r" % (ident, node.getRoleName(), node.name, role, name))
    states = states_of(node)
    if not having <= states or lacking & states:
        fail("%s has the states %s" % (ident, sorted(states)))
labelled = [r for r in controls["Text2"].getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
if not labelled or labelled[0].getTarget(0).accessibleId != "Label3":
    fail("A is not labelled by its label")
if controls["Text2"].description != "x2 ضريب":
    fail("A's description is %r" % controls["Text2"].description)
# Extents: the solve button at (32, 152) in the client, 97 x 25, on the screen where X has the
# window.
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                        capture_output=True, text=True).stdout.split()
if len(window) != 1:
    fail("the calculator shows %d windows" % len(window))
geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window[0]],
                          capture_output=True, text=True, check=True).stdout
origin = dict(line.split("=") for line in geometry.split() if "=" in line)
want = (int(origin["X"]) + 32, int(origin["Y"]) + 152, 97, 25)
ext = controls["VemoXPButton1"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if (ext.x, ext.y, ext.width, ext.height) != want:
    fail("the solve button is at %s on the screen, not %s" % ((ext.x, ext.y, ext.width, ext.height), want))
ext = controls["VemoXPButton1"].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
if (ext.x, ext.y) != (32, 152):
    fail("the solve button is at %d, %d in its window" % (ext.x, ext.y))
print("ok: roles, names, states, labels and extents")

# The focus follows Tab (a key of the person's): B, then C.
pyatspi.Registry.registerEventListener(lambda e: events.append(e), "object:state-changed:focused",
                                       "object:text-changed")
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for("the focus on C", lambda: "focused" in states_of(controls["Text3"]))
if "focused" in states_of(controls["Text1"]):
    fail("B keeps the focus after Tab")
wait_for("a focus event", lambda: any(e.type.startswith("object:state-changed:focused")
                                      and e.detail1 == 1 and e.source.accessibleId == "Text3"
                                      for e in events))
print("ok: the focus moves on Tab")

# Typing: text-changed events with what was typed.
events.clear()
subprocess.run(["xdotool", "type", "--delay", "30", "۷8"], check=True)
wait_for("the typed text", lambda: text_of(controls["Text3"]) == "۷8")
inserted = wait_for("text-changed events", lambda: [
    e.any_data for e in events if e.type.startswith("object:text-changed:insert")
    and e.source.accessibleId == "Text3"] or None)
if "".join(inserted) != "۷8":
    fail("the insert events carried %r" % inserted)
print("ok: typing tells text-changed:insert %r" % inserted)

# A key as a reader hears it: BackSpace by its X keysym, the text-remove event after it.
keys = []
xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
backspace = xlib.XKeysymToKeycode(xlib.XOpenDisplay(None), 0xFF08)
pyatspi.Registry.registerKeystrokeListener(
    lambda e: keys.append((e.id, e.hw_code, e.event_string)) and False,
                                           kind=(pyatspi.KEY_PRESSED_EVENT,), synchronous=False)
events.clear()
subprocess.run(["xdotool", "key", "BackSpace"], check=True)
wait_for("BackSpace at the key listener", lambda: (0xFF08, backspace, "BackSpace") in keys)
wait_for("the text-remove event", lambda: any(
    e.type.startswith("object:text-changed:delete") and e.any_data == "8" for e in events))
print("ok: BackSpace reaches the key listener as keysym 0xff08 and keycode %d, and deletes with "
      "an event" % backspace)

# Solving without one input event: edits and the button's action alone.
controls["Text2"].queryEditableText().setTextContents("1")
controls["Text1"].queryEditableText().setTextContents("-3")
controls["Text3"].queryEditableText().setTextContents("")
controls["Text3"].queryEditableText().insertText(0, "2", len("2".encode()))
solve = controls["VemoXPButton1"].queryAction()
if solve.getName(0) != "click":
    fail("the solve button's action is " + solve.getName(0))
solve.doAction(0)
wait_for("the roots", lambda: text_of(controls["Text4"]) == "1" and text_of(controls["Text5"]) == "2")
print("ok: solved 1, -3, 2 by actions: X1 = %s, X2 = %s" % (text_of(controls["Text4"]),
                                                          text_of(controls["Text5"])))

# An empty A: the alert, read while it is open, then answered through its button.
controls["Text2"].queryEditableText().deleteText(0, -1)
started = time.monotonic()
solve.doAction(0)
if time.monotonic() - started > 2:
    fail("the action waited for the modal box")
alert = wait_for("the alert", lambda: next((c for c in app if c and c.getRoleName() == "alert"), None))
message = alert.name
if message != "please Enter A number":
    fail("the alert says %r" % message)
started = time.monotonic()
if len(by_id(frame)) != len(controls):
    fail("the tree read while the box is open differs")
if time.monotonic() - started > 5:
    fail("reading the tree with the box open took %.1f s" % (time.monotonic() - started))
ok = alert[0]
if ok.getRoleName() != "push button" or ok.name != "OK":
    fail("the alert's button is %s %r" % (ok.getRoleName(), ok.name))
ok.queryAction().doAction(0)
wait_for("the alert to close", lambda: all(c is None or c.getRoleName() != "alert" for c in app))
print("ok: the alert %r is read with the box open, and answered through its button" % message)

# The close button ends the program.
controls["VemoXPButton2"].queryAction().doAction(0)
print("ok: closed through the close button's action")
