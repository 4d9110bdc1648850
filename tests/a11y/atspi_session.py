#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""atspi_session.py: a real AT-SPI client against the running game.

Run inside a session bus of its own (dbus-run-session) on an X display. It
starts the game with Qt's accessibility bridge on, finds it on the
accessibility bus, walks to the board and its six circles, checks their
names, presses one through the Action interface and waits for the name
change to be announced. Exit 0 on success, 1 on a failed check, 77 when no
accessibility bus can be had.
"""
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"no AT-SPI client library: {error}")
    sys.exit(77)

LIMIT = 30.0


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    fail(f"{what} never appeared")


def find_app(name):
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the bus is not there at all
        print(f"no accessibility bus: {error}")
        sys.exit(77)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def find_named(root, name):
    if root.name == name:
        return root
    for child in root:
        if child is not None:
            found = find_named(child, name)
            if found is not None:
                return found
    return None


def main(binary):
    game = subprocess.Popen([binary], env=dict(__import__("os").environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        app = wait_for("the game on the accessibility bus", lambda: find_app("hexlace"))
        board = wait_for("the board", lambda: find_named(app, "Board"))
        expected = [f"Circle {i}: empty" for i in range(1, 7)]
        wait_for("the six empty circles", lambda: True if [c.name for c in board] == expected else None)
        print("circles:", [c.name for c in board])

        announced = []
        pyatspi.Registry.registerEventListener(
            lambda event: announced.append(event.source.name), "object:property-change:accessible-name")
        circle = board[2]
        action = circle.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names and "press" not in names:
            fail(f"circle 3 offers no press action, only {names}")
        action.doAction(names.index("Press") if "Press" in names else names.index("press"))
        wait_for("the announced selection of circle 3",
                 lambda: True if "Circle 3: empty, selected" in announced else None)
        if circle.name != "Circle 3: empty, selected":
            fail(f"circle 3 is named {circle.name!r} after the press")
        print("after the press:", circle.name)
        print("ok")
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    main(sys.argv[1])
