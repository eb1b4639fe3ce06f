#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The clock and a real screen reader take turns. Orca and speech-dispatcher
(espeak-ng) play into one PulseAudio null sink, the clock into another, both
recorded as they play. Usage: ScreenReaderTurnsTest.py HORAVOX LIBFAKETIME,
under scripts/with-x11, which gives it a display and a session bus.

Orca reads once a long title (one utterance), once a long page aloud
(say-all, sentence after sentence) with the minute passing inside; the
"Speak now" key is pressed in the clock's window.

Not on orca.py: that gives one sink, and Orca at its default rate pauses
about 370 ms inside a long title, longer than the pause the clock waits for;
here Orca speaks a little faster, as one steady utterance."""

import array
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from orca import hold_orca_turn

BINARY, FAKETIME = sys.argv[1], sys.argv[2]
VOICE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "voice")
RATE = 16000
WINDOW = RATE // 100  # 10 ms
LOUD = 600  # the peak of a 10 ms window that counts as sound, about -35 dBFS
LONG_TEXT = ("The screen reader reads out a long title that takes a few seconds to say, "
             "so that it is still speaking when the minute comes")

work = tempfile.mkdtemp(prefix="horavox-turns-")
children = []
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def spawn(args, env=None, log=None, stdout=None):
    out = stdout or (open(os.path.join(work, log), "wb") if log else subprocess.DEVNULL)
    child = subprocess.Popen(args, env={**os.environ, **(env or {})}, stdout=out, stderr=subprocess.STDOUT)
    children.append(child)
    return child


def stop(child):
    if child.poll() is None:
        child.terminate()
        try:
            child.wait(5)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()


def over(heard, after=0.5):
    """Whether there was sound and it ended that many seconds ago."""
    return bool(heard) and time.monotonic() - heard[-1][1] > after


def wait_for(done, limit):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if done():
            return True
        time.sleep(0.05)
    return done()


class Recorder:
    """What a sink plays, each piece with the time it came in: a sample was
    played at the latest when a piece holding it arrived."""

    def __init__(self, sink):
        self.samples = array.array("h")
        self.arrivals = []  # (monotonic time, samples in all)
        self.lock = threading.Lock()
        self.process = spawn(["parec", "--latency-msec=10", "-d", sink + ".monitor", "--raw", "--format=s16le",
                              "--channels=1", "--rate=%d" % RATE], stdout=subprocess.PIPE)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while piece := self.process.stdout.read1(4096):
            now = time.monotonic()
            with self.lock:
                self.samples.frombytes(piece[: len(piece) // 2 * 2])
                self.arrivals.append((now, len(self.samples)))

    def sounds(self, since, join=0.25):
        """Stretches of sound played after a monotonic moment, (start, end),
        with pauses shorter than join inside a stretch."""
        with self.lock:
            samples, arrivals = self.samples[:], self.arrivals[:]
        stretches = []
        first = 0
        for at in range(0, len(samples) - WINDOW, WINDOW):
            if max(map(abs, samples[at:at + WINDOW])) < LOUD:
                continue
            while arrivals[first][1] < at:
                first += 1
            start = min(t - (n - at) / RATE for t, n in arrivals[first:first + 20])
            if start < since:
                continue
            if stretches and start - stretches[-1][1] < join:
                stretches[-1][1] = start + WINDOW / RATE
            else:
                stretches.append([start, start + WINDOW / RATE])
        return stretches


def overlap(a, b):
    return any(x[0] < y[1] and y[0] < x[1] for x in a for y in b)


def overlap_seconds(a, b):
    return sum(max(0.0, min(x[1], y[1]) - max(x[0], y[0])) for x in a for y in b)


def clip_seconds(*names):
    """How long the voice clips last, as the program has them."""
    import wave
    total = 0.0
    for name in names:
        with wave.open(os.path.join(VOICE, "WAVEFILE_%s.wav" % name)) as clip:
            total += clip.getnframes() / clip.getframerate()
    return total


def start_clock(name, voice, minute_in):
    """The clock with its minute minute_in seconds from now, always 10:30 AM:
    the phrase starts as loud as "ten" does, not as quietly as "six"; that
    moment."""
    folder = os.path.join(work, name)
    os.makedirs(os.path.join(folder, "config"))
    with open(os.path.join(folder, "config", "Horavox.ini"), "w") as ini:
        ini.write("[Voice]\nPlay Voice=True\nHowOften=1\nVoice=%s\n" % voice)
    shutil.copy(BINARY, folder)
    target = int(time.time()) + minute_in
    fixed = target - target % 86400 + (10 * 60 + 30) * 60  # the test runs in UTC
    clock = spawn([os.path.join(folder, os.path.basename(BINARY))], log=name + ".log", env={
        "XDG_CONFIG_HOME": os.path.join(folder, "config"), "PULSE_SINK": "clock", "ALSA_CONFIG_PATH": alsa_conf,
        "LD_PRELOAD": FAKETIME, "FAKETIME": "%+d" % (fixed - target), "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
    return clock, time.monotonic() + (target - time.time())


def say_long_text_at(moment):
    """A window whose title Orca reads as it becomes active, shown at moment.
    Started at once: Python and GTK can take over a second to load on a busy
    machine, and the window must be up before the minute."""
    return spawn(["/usr/bin/python3", "-c", "import time, gi; gi.require_version('Gtk', '3.0')\n"
                  "from gi.repository import Gtk\n"
                  "time.sleep(max(0.0, %r - time.monotonic()))\n"
                  "w = Gtk.Window(title=%r); w.show_all(); w.present(); Gtk.main()" % (moment, LONG_TEXT)])


# A text Orca reads aloud sentence after sentence for over half a minute.
SENTENCES = ["Sentence %d of the page is read aloud by the screen reader, one after another, "
             "with a short pause after each one." % n for n in range(1, 9)]


def read_text_window():
    """A window with the long text in a text view, the caret at its start,
    shown once a line comes on its input: loading Python and GTK can take
    many seconds on a busy machine."""
    page = subprocess.Popen(["/usr/bin/python3", "-c", "import sys, gi; gi.require_version('Gtk', '3.0')\n"
                             "from gi.repository import GLib, Gtk\n"
                             "w = Gtk.Window(title='Page'); v = Gtk.TextView(); v.get_buffer().set_text(%r)\n"
                             "v.set_wrap_mode(Gtk.WrapMode.WORD); w.add(v); w.set_default_size(600, 400)\n"
                             "def show(*_):\n"
                             "    sys.stdin.readline(); w.show_all(); w.present(); v.grab_focus()\n"
                             "    v.get_buffer().place_cursor(v.get_buffer().get_start_iter())\n"
                             "    return False\n"
                             # The loop runs meanwhile: the screen reader's questions are answered.
                             "GLib.io_add_watch(sys.stdin, GLib.IO_IN, show)\n"
                             "print('ready', flush=True); Gtk.main()"
                             % " ".join(SENTENCES)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    children.append(page)
    return page


def window_shown(clock):
    """The clock's main window is mapped (the splash is not it)."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(clock.pid), "--name",
                           "^Horavox( - |$)"], capture_output=True).returncode == 0


def said_between(log, start, end):
    """What Orca's log has it say between two wall-clock moments; complete
    only once Orca has ended, as it writes its log in blocks."""
    said = []
    begin = time.localtime(start)
    begin = begin.tm_hour * 3600 + begin.tm_min * 60 + begin.tm_sec + start % 1
    for line in open(log, errors="replace"):
        found = re.match(r"(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'", line)
        if found:
            h, m, sec, text = found.groups()
            if (int(h) * 3600 + int(m) * 60 + float(sec) - begin) % 86400 <= end - start:
                said.append(text)
    return said


def time_read(text):
    """Orca has read a time of the clock's face, such as "10:29 AM"."""
    return re.search(r"SPEECH OUTPUT: '\d{1,2}:\d\d [AP]M'", text) is not None


def orca_quiet(speech, quiet=0.6):
    """Speech-dispatcher's sink has been silent for quiet seconds."""
    heard = speech.sounds(0)
    return not heard or time.monotonic() - heard[-1][1] > quiet


try:
    home = os.path.join(work, "home")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    os.environ.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "XDG_DATA_HOME": os.path.join(home, "data"),
                       "XDG_CONFIG_HOME": os.path.join(home, "config")})
    socket = os.path.join(work, "pulse")
    spawn(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
           "--load=module-null-sink sink_name=clock", "--load=module-null-sink sink_name=speech",
           "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket], log="pulseaudio.log")
    os.environ["PULSE_SERVER"] = "unix:" + socket
    check(wait_for(lambda: os.path.exists(socket), 10), "pulseaudio listens")
    alsa_conf = os.path.join(work, "alsa.conf")
    with open(alsa_conf, "w") as conf:
        conf.write("pcm.!default { type pulse }\nctl.!default { type pulse }\n")
    clock_sink, speech_sink = Recorder("clock"), Recorder("speech")

    spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], log="at-spi.log")
    orca_dir = os.path.join(os.environ["XDG_DATA_HOME"], "orca")
    os.makedirs(orca_dir)
    default = ["Default", "default"]
    with open(os.path.join(orca_dir, "user-settings.conf"), "w") as prefs:
        json.dump({"general": {"enableSpeech": True, "speechServerFactory": "orca.speechdispatcherfactory",
                               "speechServerInfo": ["Default Synthesizer", "default"], "profile": default,
                               "startingProfile": default, "activeProfile": default},
                   "profiles": {"default": {"profile": default, "voices": {"default": {"rate": 60}}}},
                   "pronunciations": {}, "keybindings": {}}, prefs)
    orca_log = os.path.join(work, "orca-debug.log")
    turn = hold_orca_turn()  # held until the test ends
    orca = spawn(["orca", "-u", orca_dir, "--debug-file", orca_log], log="orca.log",
                 env={"PULSE_SINK": "speech", "PYTHONUNBUFFERED": "1"})
    said = lambda text: os.path.exists(orca_log) and text in open(orca_log, errors="replace").read()
    check(wait_for(lambda: said("SPEECH OUTPUT: 'Screen reader on.'"), 30), "Orca speaks")
    check(wait_for(lambda: speech_sink.sounds(0) and orca_quiet(speech_sink), 15), "Orca's greeting heard and over")
    if failures:
        raise SystemExit("Orca did not start: nothing to take turns with")

    # Recorded words wait for the screen reader's long text, then follow it.
    # The case stands only when Orca is reading across the minute; on a busy
    # machine Orca can come to the title too late, and the case is run again.
    for attempt in range(1, 4):
        mark = len(open(orca_log, errors="replace").read())
        clock, minute = start_clock("recorded%d" % attempt, "Recorded", 8)
        window = say_long_text_at(minute - 1.0)
        # The clock's window takes the focus as it comes up, and Orca reads it:
        # on a busy machine that can come late enough to take it from the title.
        ready = wait_for(lambda: window_shown(clock) and orca_quiet(speech_sink), minute - 1.5 - time.monotonic())
        wait_for(lambda: over(clock_sink.sounds(minute - 0.5)), 15)
        orca_heard = speech_sink.sounds(minute - 1.0)
        clock_heard = clock_sink.sounds(minute - 0.5)
        print("Orca:", [(round(a - minute, 3), round(b - minute, 3)) for a, b in orca_heard])
        print("clock:", [(round(a - minute, 3), round(b - minute, 3)) for a, b in clock_heard])
        title_read = LONG_TEXT[:40] in open(orca_log, errors="replace").read()[mark:]
        across = bool(orca_heard) and orca_heard[0][0] < minute < orca_heard[0][1]
        if (ready and title_read and across) or attempt == 3:
            break
        print("Orca was not reading at the minute (attempt %d); again" % attempt, flush=True)
        stop(clock)
        stop(window)
        wait_for(lambda: orca_quiet(speech_sink), 10)
    check(ready, "the clock's window up and read before the long title")
    check(title_read, "Orca read the long title")
    check(across, "Orca speaks across the minute")
    check(bool(clock_heard), "the clock spoke")
    check(not overlap(orca_heard, clock_heard), "the two never sound at once")
    if orca_heard and clock_heard:
        before = [end for start, end in orca_heard if end <= clock_heard[0][0]]
        check(bool(before) and clock_heard[0][0] - before[-1] < 1.0, "the clock within a second of Orca's end")
    stop(clock)
    stop(window)
    wait_for(lambda: orca_quiet(speech_sink), 10)

    # Orca reads a long page aloud (say-all) with the minute passing inside:
    # the clock's words come in a pause Orca leaves for them, whole.
    page = read_text_window()
    check(page.stdout.readline().strip() == "ready", "the page is ready")
    log_from = lambda mark: open(orca_log, errors="replace").read()[mark:]
    mark = len(log_from(0))
    clock, minute = start_clock("sayall", "Recorded", 30)
    # The page comes after the clock's window has taken the focus and Orca
    # has read it.
    check(wait_for(lambda: time_read(log_from(mark)) and orca_quiet(speech_sink), 20),
          "the clock's window up")
    mark = len(log_from(0))
    page.stdin.write("show\n")
    page.stdin.flush()
    check(wait_for(lambda: "SPEECH OUTPUT: 'text.'" in log_from(mark) and orca_quiet(speech_sink), 20),
          "the page's text has the focus")
    time.sleep(max(0.0, minute - 8 - time.monotonic()))
    reading = time.monotonic()
    mark = len(log_from(0))
    subprocess.run(["xdotool", "key", "KP_Add"], check=True)
    wait_for(lambda: over(clock_sink.sounds(minute - 0.5)) and orca_quiet(speech_sink, 2.0), 90)
    orca_heard = speech_sink.sounds(reading, join=0.02)
    clock_heard = clock_sink.sounds(minute - 0.5, join=0.02)
    phrase = clock_sink.sounds(minute - 0.5)
    words = clip_seconds("10", "30")
    if orca_heard and phrase:
        before = max([b for a, b in orca_heard if b <= phrase[0][0]], default=phrase[0][0])
        after = min([a for a, b in orca_heard if a >= phrase[-1][1]], default=phrase[-1][1])
        print("say-all: Orca %.2f s to %.2f s; clock %.3f s to %.3f s, Orca silent %.3f s before, %.3f s after;"
              % (orca_heard[0][0] - minute, orca_heard[-1][1] - minute, phrase[0][0] - minute,
                 phrase[-1][1] - minute, phrase[0][0] - before, after - phrase[-1][1]),
              "overlap %.3f s; phrase %.3f s of clips %.3f s" % (overlap_seconds(orca_heard, clock_heard),
                                                              sum(b - a for a, b in phrase), words))
    check(SENTENCES[-1][:30] in log_from(mark), "Orca read the page to its end")
    check(bool(orca_heard) and orca_heard[0][0] < minute - 3 and orca_heard[-1][1] > minute + 15,
          "Orca reads across the minute")
    check(len(phrase) == 1 and minute <= phrase[0][0] < minute + 60, "the clock spoke once, within its minute")
    check(overlap_seconds(orca_heard, clock_heard) <= 0.05, "the clock and Orca overlap by 50 ms at most")
    check(len(phrase) == 1 and abs((phrase[0][1] - phrase[0][0]) - words) <= 0.1 * words, "the clock's words whole")
    stop(clock)
    stop(page)
    wait_for(lambda: orca_quiet(speech_sink), 10)

    # The "Speak now" key (its default) pressed in the clock's own window:
    # the window keeps the focus, so Orca does not read it anew, and the
    # words take their turn with what Orca says of the keys.
    mark = len(log_from(0))
    clock, minute = start_clock("speaknow", "Recorded", 45)
    check(wait_for(lambda: time_read(log_from(mark)) and orca_quiet(speech_sink), 20),
          "the clock's window up, its time read")
    pressed, pressed_at = time.monotonic(), time.time()
    subprocess.run(["xdotool", "key", "super+alt+t"], check=True)
    wait_for(lambda: over(clock_sink.sounds(pressed)) and orca_quiet(speech_sink, 1.0), 15)
    orca_heard = speech_sink.sounds(pressed, join=0.02)
    clock_heard = clock_sink.sounds(pressed, join=0.02)
    print("speak now: Orca", [(round(a - pressed, 3), round(b - pressed, 3)) for a, b in orca_heard],
          "clock", [(round(a - pressed, 3), round(b - pressed, 3)) for a, b in clock_heard])
    check(bool(clock_heard) and clock_heard[-1][1] < minute - 1, "the key spoke the time, before the minute")
    check(overlap_seconds(orca_heard, clock_heard) <= 0.05, "the key's words and Orca overlap by 50 ms at most")
    speak_now = (pressed_at, time.time())
    stop(clock)
    wait_for(lambda: orca_quiet(speech_sink), 10)

    # The system voice: the phrase on speech-dispatcher's sink instead.
    # Orca reads the new window's title first: the minute comes well after.
    clock, minute = start_clock("system", "System", 7)
    wait_for(lambda: speech_sink.sounds(minute) and orca_quiet(speech_sink), 12)
    heard = speech_sink.sounds(minute - 0.2)
    print("speech-dispatcher:", [(round(a - minute, 3), round(b - minute, 3)) for a, b in heard])
    check(not clock_sink.sounds(minute - 0.5), "nothing on the clock's sink")
    check(bool(heard) and 0 <= heard[0][0] - minute < 1.5, "the phrase on speech-dispatcher's sink")
    stop(clock)

    # Without a screen reader the minute is spoken at once, also where the
    # desktop keeps toolkit accessibility on.
    stop(orca)
    said = said_between(orca_log, *speak_now)
    print("Orca said at the Speak now key:", said)
    check(not any("Horavox" in text or "Speed bar" in text for text in said),
          "Orca did not read the clock's window again at the Speak now key")
    for name, enabled in (("toolkit", "true"), ("alone", "false")):
        subprocess.run(["dbus-send", "--session", "--type=method_call", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:" + enabled], check=True)
        # It also speaks its start-up minute: that is over well before the next.
        clock, minute = start_clock(name, "Recorded", 8)
        wait_for(lambda: over(clock_sink.sounds(minute - 0.5), 0.3), 10)
        clock_heard = clock_sink.sounds(minute - 0.5)
        print("clock", name + ":", [(round(a - minute, 3), round(b - minute, 3)) for a, b in clock_heard])
        # Within 10 ms as ever; the recording places a sound to within about 15 ms.
        check(bool(clock_heard) and abs(clock_heard[0][0] - minute) < 0.025, name + ": the minute spoken at once")
        stop(clock)
finally:
    for child in reversed(children):
        stop(child)
    # Speech-dispatcher was started by its first client, not by us.
    try:
        with open(os.path.join(work, "home", "runtime", "speech-dispatcher", "pid", "speech-dispatcher.pid")) as pid:
            os.kill(int(pid.read().split()[0]), 15)
    except (OSError, ValueError, IndexError):
        pass
    if failures and os.environ.get("KEEP_WORK"):
        print("kept", work)
    else:
        shutil.rmtree(work, ignore_errors=True)
sys.exit(1 if failures else 0)
