# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader for end-to-end tests: Orca speaking through
speech-dispatcher and espeak-ng into a PulseAudio null sink, what it says
read from its debug log's "SPEECH OUTPUT" lines.

Run inside a D-Bus session of the test's own (scripts/with-x11 gives one) and
an X display; Orca refuses to run twice on a machine, so tests that use it
take the ctest RESOURCE_LOCK "orca".

    env = orca.private_environment(folder)
    with orca.ScreenReader(folder, env) as reader:
        reader.start()                      # once the program's window shows
        orca.keys("Tab")
        reader.wait_said("Alarms push button")
"""
import fcntl
import json
import os
import re
import signal
import socket
import subprocess
import tempfile
import threading
import time
import tty

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


def private_environment(folder):
    """This process's environment with a home, runtime folder and settings
    of the test's own, so nobody's own settings are read or written."""
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "run")
    os.makedirs(home, exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "TZ": "UTC",
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })
    return env


def keys(*names):
    """Sends keys to the focused window as a user types them."""
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def wait_until(condition, limit, what):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def focused_name(pid):
    """The name of the focused accessible of process pid, as AT-SPI has it
    (Orca leaves some focus changes unsaid when a box's selection is
    reported before its focus)."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        found = pyatspi.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
        if found is not None:
            return found.name
    return None


def wait_focus(pid, name, limit=10):
    wait_until(lambda: focused_name(pid) == name, limit, "the focus on %r" % name)


def hold_orca_turn():
    """Orca runs once per machine: a suite run beside this one (another build,
    another worktree) waits for its turn rather than failing. Returns the lock,
    held until it is closed or the process ends."""
    lock = open(os.path.join(tempfile.gettempdir(), "horavox-orca.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    # The Orca of the run before may still be on its way out, and Orca will
    # not start beside another of the same user's (it asks pgrep, as here).
    end = time.monotonic() + 30
    while time.monotonic() < end and subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                                    stdout=subprocess.DEVNULL).returncode == 0:
        time.sleep(0.2)
    return lock


class ScreenReader:
    """The accessibility bus, a PulseAudio null sink and Orca in folder;
    env (from private_environment) is also what the program under test must
    run with, so it joins the same bus."""

    def __init__(self, folder, env):
        self.folder = folder
        self.env = env
        self.log = os.path.join(folder, "orca.log")
        self.prefs = os.path.join(folder, "orca-prefs")
        self.pulse_socket = os.path.join(env["XDG_RUNTIME_DIR"], "pulse-native")
        env["PULSE_SERVER"] = "unix:" + self.pulse_socket
        self._processes = []
        self._mark = 0
        self._pty = None
        self._copier = None
        self._machine_lock = None

    def __enter__(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        self._spawn(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--disable-shm=yes", "--load=module-null-sink sink_name=nullsink",
                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + self.pulse_socket],
                    "pulseaudio.log")
        wait_until(lambda: self._listens(self.pulse_socket), 10, "pulseaudio")
        # In the foreground, so it ends with the test; Orca's client finds it
        # at its usual socket in the runtime folder.
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0"], "speech-dispatcher.log")
        speechd = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until(lambda: self._listens(speechd), 10, "speech-dispatcher")
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        """Starts Orca (speech on, through speech-dispatcher) and waits until
        it speaks."""
        self._machine_lock = hold_orca_turn()
        os.makedirs(self.prefs, exist_ok=True)
        general = {"enableSpeech": True, "speechServerFactory": "speechdispatcherfactory",
                   "enableTutorialMessages": False, "activeProfile": ["Default", "default"],
                   "startingProfile": ["Default", "default"]}
        settings = {"general": general, "pronunciations": {}, "keybindings": {},
                    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                             "keybindings": {}}}}
        with open(os.path.join(self.prefs, "user-settings.conf"), "w") as out:
            json.dump(settings, out)
        # Orca writes its log a line at a time only to a terminal: it gets
        # one, which a thread copies into the log file.
        master, slave = os.openpty()
        tty.setraw(slave)
        self._pty = (master, slave)
        self._copier = threading.Thread(target=self._copy_log, args=(master,), daemon=True)
        self._copier.start()
        self._spawn(["orca", "-u", self.prefs, "--debug-file", os.ttyname(slave)], "orca.out")
        self.wait_said("Screen reader on", limit=30)

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        for process in reversed(self._processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._processes = []
        if self._pty:
            for fd in self._pty:
                os.close(fd)
            self._copier.join(5)
            self._pty = None
        if self._machine_lock:
            self._machine_lock.close()
            self._machine_lock = None

    def said(self):
        """Everything Orca said since the last mark()."""
        return self._all()[self._mark:]

    def said_in_all(self):
        return self._all()

    def mark(self):
        self._mark = len(self._all())

    def wait_said(self, text, limit=10):
        """Waits until Orca says something containing text after the last
        mark; moves the mark past it and returns what was said up to it."""
        found = []

        def heard():
            lines = self._all()
            for i in range(self._mark, len(lines)):
                if text in lines[i]:
                    found.append(lines[self._mark:i + 1])
                    self._mark = i + 1
                    return True
            return False
        try:
            wait_until(heard, limit, "Orca to say %r" % text)
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said %r" % (text, self.said())) from None
        return found[0]

    def sink_has_speech(self):
        """True when speech-dispatcher has a stream open on the null sink."""
        listed = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=self.env,
                                capture_output=True, text=True, check=False).stdout
        return listed.strip() != ""

    def _all(self):
        try:
            with open(self.log, errors="replace") as log:
                return [m.group(1) for m in map(SPEECH.search, log) if m]
        except FileNotFoundError:
            return []

    def _copy_log(self, master):
        with open(self.log, "ab", buffering=0) as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)

    @staticmethod
    def _listens(path):
        with socket.socket(socket.AF_UNIX) as s:
            try:
                s.connect(path)
                return True
            except OSError:
                return False

    def _spawn(self, argv, log, env=None):
        with open(os.path.join(self.folder, log), "w") as out:
            self._processes.append(subprocess.Popen(argv, env=env or self.env, stdout=out,
                                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL))
