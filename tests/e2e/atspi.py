#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of one process, over AT-SPI.

  atspi.py tree PID         one line per accessible: depth, role|name|text
  atspi.py press PID NAME   the default action of the push button NAME, sent
                            without waiting for its answer (a button that opens
                            a modal dialog answers only when the dialog closes)
  atspi.py act PID NAME ACTION   the action named ACTION ("Toggle") of the push
                            button NAME, sent the same way
  atspi.py active PID       the names of its windows that are active (have
                            the keyboard), one a line
"""
import subprocess
import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(accessible, depth=0):
    yield depth, accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    app = application(pid)
    if app is None:
        sys.exit("no accessible application with process id %d" % pid)
    if command == "tree":
        for depth, accessible in walk(app):
            print("%s%s|%s|%s" % ("  " * depth, accessible.getRoleName(), accessible.name, text_of(accessible)))
    elif command == "active":
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                print(window.name)
    elif command in ("press", "act"):
        name = sys.argv[3]
        for _, accessible in walk(app):
            if accessible.getRoleName() == "push button" and accessible.name == name:
                index = 0
                if command == "act":
                    actions = accessible.queryAction()
                    names = [actions.getName(i) for i in range(actions.nActions)]
                    if sys.argv[4] not in names:
                        sys.exit("%s has no action %s, only %s" % (name, sys.argv[4], names))
                    index = names.index(sys.argv[4])
                address = subprocess.run(
                    ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                    check=True, capture_output=True, text=True).stdout.strip()
                # A call nobody waits for is dropped by the bus, so a dbus-send
                # of its own waits for the answer while we go on.
                subprocess.Popen(["dbus-send", "--print-reply", "--reply-timeout=60000",
                                  "--bus=" + address, "--dest=" + accessible.app.bus_name, accessible.path,
                                  "org.a11y.atspi.Action.DoAction", "int32:%d" % index],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return
        sys.exit("no push button named %s" % name)
    else:
        sys.exit(__doc__)


main()
