// SPDX-License-Identifier: GPL-3.0-or-later
// The platform services (clock, sound, screen reader, desktop, launcher, help, error box) and their defaults.
#pragma once

#include "platform/DateTime.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time of day.
    virtual TDateTime now() const = 0;
};

// Flags of sndPlaySound.
constexpr unsigned SND_SYNC = 0;
constexpr unsigned SND_ASYNC = 1;
constexpr unsigned SND_MEMORY = 4;
constexpr unsigned SND_NOSTOP = 16;
// The kind of a sound, beside those flags: each kind plays at its own volume.
constexpr unsigned SND_VOICE = 0x10000; // the spoken time and the interval sound
constexpr unsigned SND_ALARM = 0x20000; // alarm and timer sounds
// With SND_ALARM: rises from silence over the alarm fade.
constexpr unsigned SND_FADEIN = 0x40000;

// Volumes of the kinds in percent of full level (any other sound plays as
// decoded), and the alarm fade in seconds.
struct SoundVolumes {
    int voice = 100;
    int alarm = 100;
    int fadeSeconds = 0;
};

// One sound of a queued sequence: a RIFF wave image, copied, or else a name as
// playName takes it.
struct SoundPart {
    bool memory = false;
    std::vector<std::uint8_t> image; // empty: plays nothing
    std::string name;
    // Runs on the player's thread when the sequence reaches this part.
    std::function<void()> reached;
    unsigned kind = 0; // SND_VOICE or SND_ALARM, with SND_FADEIN
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A sound-theme event name, else a file name as written. A name that matches
    // neither plays the default sound. False when the request was refused.
    virtual bool playName(std::string_view name, unsigned flags) = 0;
    // A RIFF wave image in memory (SND_MEMORY is implied). An empty image plays
    // nothing and only stops what is playing.
    virtual bool playImage(std::span<const std::uint8_t> image, unsigned flags) = 0;
    // The default sound, asynchronously.
    virtual void messageBeep() = 0;
    // Plays the parts one after another without a gap, as synchronous plays
    // of each in turn would, but returns at once. Until the sequence has been
    // played every later request waits behind it, as it would have waited for
    // those synchronous plays to return: it neither stops the sequence nor is
    // refused for it.
    virtual void playSequence(std::vector<SoundPart> parts) = 0;
    // Each sound asked for from now on plays at these volumes; one already
    // asked for keeps its level.
    virtual void setVolumes(const SoundVolumes& volumes) = 0;
    // As playSequence, but first stops whatever plays or waits, a sequence
    // too: speech asked for now does not wait behind speech under way.
    virtual void cutInSequence(std::vector<SoundPart> parts) = 0;
    // True while a sound plays or waits to be played.
    virtual bool busy() = 0;
    // Told busy()'s new value each time it changes, on whichever thread
    // changed it and with the player's lock held: it must only pass the news
    // on, never call the player. Null stops the telling.
    virtual void watchBusy(std::function<void(bool busy)> changed) = 0;
    // A sound is likely to be asked for in this long (the next spoken
    // minute): a player may get its device ready by then. Only a hint.
    virtual void expectSound(std::chrono::milliseconds in) { (void)in; }
    // The sequence a playSequence is likely to ask for in this long (the next
    // spoken minute, parts with nothing to run when reached): a player may
    // write it ahead so that it is heard from that very moment, and takes a
    // playSequence of the same parts about then for the one under way. Any
    // other request, or empty parts, withdraw it; what was heard of it stops.
    virtual void primeSequence(std::vector<SoundPart> parts, std::chrono::milliseconds in)
    {
        (void)parts;
        (void)in;
    }
};

// How a turn in the screen reader's speech came out.
enum class Turn {
    Begun, // the screen reader has fallen silent and waits
    Late, // not begun in the time given; given back
    Unavailable, // the speech server cannot be reached
};

// The desktop's screen reader: whether one runs, whether its speech is sounding,
// and the system voice it speaks with.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    // As the accessibility bus last said; never asks the bus on the call.
    virtual bool running() = 0;
    // Starts listening to the screen reader's speech on the sound server and
    // calls check on this thread every few tens of milliseconds until
    // stopWatching. A second call replaces the check.
    virtual void watchSpeech(std::function<void()> check) = 0;
    virtual void stopWatching() = 0;
    // While watching: how long its speech has been silent, counted from the
    // start of the watch at most; none when the sound server cannot tell.
    virtual std::optional<std::chrono::milliseconds> speechSilentFor() = 0;
    // Says text through the system voice in language ("de", as the text is
    // written; empty: the screen reader's) with the screen reader's rate, and
    // its voice where that speaks the language, queued behind what it is
    // saying, and returns at once; done runs on this thread with true once it
    // has been said, with false when it cannot be (maybe before say returns).
    // May be called from any thread.
    virtual void say(const std::string& text, const std::string& language, std::function<void(bool said)> done) = 0;
    // Takes a turn in the screen reader's speech for at most length: silence
    // queued in the speech server as the screen reader's own speech is, so it
    // waits for the utterance being spoken and holds back the next one.
    // came runs once on this thread, maybe before holdTurn returns. One turn
    // at a time: a new one gives back the one before, whose came never runs.
    // The turn's number, for releaseTurn.
    virtual std::uint64_t holdTurn(
        std::chrono::milliseconds length, std::chrono::milliseconds wait, std::function<void(Turn)> came)
        = 0;
    // Gives that turn back, begun or still waiting, unless a later one has
    // replaced it; its came never runs. Any thread.
    virtual void releaseTurn(std::uint64_t turn) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showIndex() = 0;
    virtual void showContext(int context) = 0;
};

// 0 means no window.
using WindowId = std::uint32_t;

// Other programs' windows on the desktop. Every call on a window that has gone
// is harmless: it reads as empty and writing does nothing.
class Desktop {
public:
    virtual ~Desktop() = default;
    // False when there is no desktop to talk to (no X11 display).
    virtual bool available() const = 0;
    virtual WindowId activeWindow() = 0;
    // The window that owns a dialog, or 0.
    virtual WindowId ownerOf(WindowId window) = 0;
    virtual WindowId focusWindow() = 0;
    // UTF-8, whole.
    virtual std::string caption(WindowId window) = 0;
    virtual void setCaption(WindowId window, std::string_view caption) = 0;
    // The share of free system resources in percent, 0..100.
    virtual unsigned freeResourcesPercent() = 0;
    // A top-level window whose title is exactly title, or 0.
    virtual WindowId findTopLevel(std::string_view title) = 0;
    virtual bool isMinimised(WindowId window) = 0;
    virtual void restore(WindowId window) = 0;
    virtual void raise(WindowId window) = 0;
    // 0 when unknown.
    virtual std::uint32_t processOf(WindowId window) = 0;
    // Asks every window of the process to close.
    virtual void closeWindowsOf(std::uint32_t process) = 0;
    // The top-level windows of the process, as the window manager lists them.
    virtual std::vector<WindowId> windowsOf(std::uint32_t process) = 0;
    // Asks the window manager to minimise the window.
    virtual void minimise(WindowId window) = 0;
    // True when the process runs the program file: its executable is the file,
    // or its interpreter runs the file as a script. A process id that has been
    // reused by another program answers false.
    virtual bool processRuns(std::uint32_t process, const std::string& file) = 0;
    // When the process started, as a local moment; none when it is not there.
    virtual std::optional<TDateTime> processStartTime(std::uint32_t process) = 0;
    // The startup id of a user's action elsewhere that asked something of us
    // (a launcher's click): later requests to the window manager carry its
    // time. Nothing where the desktop has no use for it.
    virtual void noteStartupId(std::string_view id) { (void)id; }
};

// Show modes of winExec.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINNOACTIVE = 7;

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program detached: its process id, or an error code below 32
    // (2 file not found, 5 access denied, 8 out of memory, 11 not a program).
    // With SW_SHOWMINNOACTIVE its windows are minimised as they appear and the
    // active window stays active.
    virtual std::uint32_t winExec(std::string_view commandLine, int showCommand) = 0;
};

// The application's error box.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void show(const std::string& message) = 0;
};

// The platform services the program uses; the program installs the real
// backends at start-up, tests install fakes. Never null: until something else
// is installed the clock is the system clock, the error box writes to standard
// error and the rest do nothing.
struct Services {
    Clock* clock;
    SoundPlayer* sound;
    Desktop* desktop;
    Launcher* launcher;
    HelpService* help;
    ErrorBox* errors;
    ScreenReader* screenReader;
};

Services& services();
// Puts back the defaults described above.
void ResetServices();
// The default error box, which writes to standard error.
ErrorBox& StandardErrorBox();

// The wave player and the beep through the installed sound service.
bool sndPlaySound(std::string_view name, unsigned flags);
bool sndPlaySound(std::span<const std::uint8_t> image, unsigned flags);
void MessageBeep(unsigned type);

class SystemClock : public Clock {
public:
    TDateTime now() const override;
};

// Available memory as a share of all memory, from /proc/meminfo; 0 when unknown.
unsigned FreeMemoryPercent();

} // namespace platform
