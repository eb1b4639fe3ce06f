#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The clock with a real screen reader, from the keyboard alone: reach the
"Speak now" key box, open the alarm editor, save a message alarm and find
it read in the list, start, pause and finish a count-up, run a count-down
of 3 s to its end. Each step checks what Orca said.

  ScreenReaderTest.py HORAVOX_BINARY
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca  # noqa: E402
from orca import keys, type_text  # noqa: E402


def start_clock(folder, env):
    """A copy of the program in a folder of its own, its own sound into
    nothing, once its window is the active one."""
    program = os.path.join(folder, "program")
    os.makedirs(program)
    binary = os.path.join(program, "horavox")
    shutil.copy(sys.argv[1], binary)
    with open(os.path.join(program, "asound.conf"), "w") as out:
        out.write('pcm.null { type null }\npcm.!default { type file slave.pcm "null" file "/dev/null" format raw }\n')
    env = dict(env, ALSA_CONFIG_PATH=os.path.join(program, "asound.conf"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(os.path.join(folder, "horavox.log"), "w") as log:
        clock = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(clock.pid), "--name",
                             "^Horavox"], check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
    # Orca reads the focus it finds as it starts; on a busy machine the
    # window manager may give it to the clock late, so it is asked to.
    def active():
        if subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip() == window:
            return True
        subprocess.run(["xdotool", "windowactivate", window], capture_output=True, timeout=10)
        return False
    orca.wait_until(active, 30, "the clock to be active")
    return clock


def speak_key_box(reader):
    """The Speak now key box on the Control page reads as an edit box
    holding the key, by its desktop name."""
    keys("Return")
    reader.wait_said("Program Options")
    # The Control page, then its key box by the label's letter.
    keys("ctrl+Tab", "ctrl+Tab")
    reader.wait_said("Control page tab")
    keys("alt+k")
    reader.wait_said("Speak now: text")
    reader.wait_said("Super+Alt+T")
    # Out of the box first: in it, Escape is a key to choose.
    keys("Tab", "Escape")
    reader.wait_said("Horavox frame")
    reader.wait_said("Preferences push button")


def alarm_editor(reader, clock):
    keys("Tab")
    reader.wait_said("Alarms push button")
    keys("Return")
    reader.wait_said("Alarm Setup dialog")
    reader.wait_said("File Name / Message / Program Command text")
    type_text("Call Anna")
    keys("Tab")
    # The hour box, by its label, with its whole value.
    said = reader.wait_said("Start text")
    assert "12" in said and "1 selected." not in said, said
    type_text("9")
    keys("alt+s")
    # Back on the text, and the stored line read out.
    said = reader.wait_said("File Name / Message / Program Command text")
    said += reader.wait_said("Call Anna")
    said += reader.wait_said("09:00")
    assert "Call Ann." not in said, said
    # Back through the window to the list of that one alarm: Orca reads the
    # alarm, not only the list.
    for _ in range(30):
        keys("shift+Tab")
        time.sleep(0.3)
        name = orca.focused_name(clock.pid) or ""
        if name == "Alarms" or "Call Anna" in name:
            break
    else:
        raise AssertionError("Shift+Tab never reached the list of alarms")
    reader.wait_said("Call Anna")
    keys("Return")
    reader.wait_said("Horavox frame")
    reader.wait_said("Alarms push button")


def count_up(reader, clock):
    keys("shift+F10")
    reader.wait_said("Preferences")
    keys("u")
    reader.wait_said("Up frame")
    reader.wait_said("00.00")
    keys("Tab")
    orca.wait_focus(clock.pid, "Description")
    keys("Tab")
    reader.wait_said("Use dollar amount push button")
    keys("Tab")
    reader.wait_said("Start timer push button")
    keys("space")
    said = reader.wait_said("Pause Timer")
    assert any("Timer started" in line for line in said), said
    keys("space")
    said = reader.wait_said("Start Timer")
    assert any("Timer paused at 00:00:0" in line for line in said), said
    # Finished: heard from the clock's window as the count-up goes.
    keys("Tab", "space")
    reader.wait_said("Timer finished: under a second, nothing logged")
    reader.wait_said("Horavox frame")


def count_down(reader, clock):
    keys("shift+F10")
    reader.wait_said("Preferences")
    keys("d")
    reader.wait_said("Down frame")
    said = reader.wait_said("Set hours text")
    said += reader.wait_said("00")
    assert "0 selected." not in said, said
    # Hours, minutes, seconds: 00:00:03, then the description.
    keys("Tab")
    orca.wait_focus(clock.pid, "Set minutes")
    keys("Tab")
    orca.wait_focus(clock.pid, "Set seconds")
    type_text("03")
    keys("Tab")
    orca.wait_focus(clock.pid, "Description")
    keys("Tab")
    reader.wait_said("Start timer push button")
    keys("space")
    reader.wait_said("Pause timer")
    # It runs out: the display, which takes the focus, says it is over, and
    # the window says so, in either order.
    said = reader.wait_said("Count-down finished", limit=8)
    if not any("00:00:00 label" in line for line in said):
        reader.wait_said("00:00:00 label", limit=8)


def main():
    folder = tempfile.mkdtemp(prefix="screen-reader-")
    env = orca.private_environment(folder)
    clock = None
    passed = False
    try:
        with orca.ScreenReader(folder, env) as reader:
            clock = start_clock(folder, env)
            reader.start()
            reader.wait_said("Horavox frame")
            # The face has the focus first: the time as it shows it.
            orca.wait_until(lambda: any(re.search(r"\b\d{1,2}:\d{2}\b", line) for line in reader.said()), 10,
                            "Orca to say the time; it said %r" % reader.said())
            keys("Tab")
            reader.wait_said("Speed bar tool bar")
            reader.wait_said("Preferences push button")
            assert reader.sink_has_speech(), "nothing speaks into the null sink"
            speak_key_box(reader)
            alarm_editor(reader, clock)
            count_up(reader, clock)
            count_down(reader, clock)
            passed = True
    finally:
        if clock is not None:
            clock.kill()
            clock.wait()
        print("Orca said, all in all:\n" + "\n".join(orca.ScreenReader(folder, env).said_in_all()),
              file=sys.stdout if passed else sys.stderr)
    shutil.rmtree(folder, ignore_errors=True)


main()
