// SPDX-License-Identifier: GPL-3.0-or-later
// The fake services of the tests: a settable clock, recording sound player, desktop and launcher.
#pragma once

#include "platform/Services.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class FakeClock : public platform::Clock {
public:
    platform::TDateTime now() const override { return moment; }
    void set(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0);
    void advanceSeconds(double seconds) { moment += seconds / 86400.0; }

    platform::TDateTime moment = 0;
};

// Records every request; the images are kept as bytes. Each part of a
// sequence is recorded as the synchronous play it stands for, and is reached
// at once.
class RecordingSoundPlayer : public platform::SoundPlayer {
public:
    struct Request {
        std::string name; // empty for an image
        std::vector<std::uint8_t> image; // empty for a name
        unsigned flags;
        bool memory;
        int sequence = 0; // the how-manyth sequence it is part of; 0 for none
    };
    bool playName(std::string_view name, unsigned flags) override;
    bool playImage(std::span<const std::uint8_t> image, unsigned flags) override;
    void messageBeep() override { ++beeps; }
    void playSequence(std::vector<platform::SoundPart> parts) override;
    void setVolumes(const platform::SoundVolumes& given) override { volumes = given; }
    // Recorded as a sequence, and counted.
    void cutInSequence(std::vector<platform::SoundPart> parts) override;
    bool busy() override { return busyAnswer; }
    void watchBusy(std::function<void(bool)> changed) override { busyWatch = std::move(changed); }
    // As the real player tells it.
    void setBusy(bool busy)
    {
        busyAnswer = busy;
        if (busyWatch)
            busyWatch(busy);
    }
    void expectSound(std::chrono::milliseconds in) override { expected.push_back(in); }
    void primeSequence(std::vector<platform::SoundPart> parts, std::chrono::milliseconds in) override
    {
        primed.push_back({std::move(parts), in});
    }

    std::vector<Request> requests;
    std::vector<std::chrono::milliseconds> expected;
    struct Primed {
        std::vector<platform::SoundPart> parts; // none: withdrawn
        std::chrono::milliseconds in;
    };
    std::vector<Primed> primed;
    int beeps = 0;
    int sequences = 0;
    platform::SoundVolumes volumes;
    int cutIns = 0;
    bool busyAnswer = false;
    std::function<void(bool)> busyWatch;
};

// A screen reader told what to answer; the speech watch's check is called by
// the test.
class FakeScreenReader : public platform::ScreenReader {
public:
    struct Utterance {
        std::string text;
        std::function<void(bool)> done;
        std::string language;
    };
    bool running() override { return on; }
    void watchSpeech(std::function<void()> check) override;
    void stopWatching() override { check = nullptr; }
    std::optional<std::chrono::milliseconds> speechSilentFor() override { return silentFor; }
    // Without a voice done(false) runs at once; else the test runs done.
    void say(const std::string& text, const std::string& language, std::function<void(bool)> done) override;
    // Without turns came(Unavailable) runs at once; else the test runs came.
    std::uint64_t holdTurn(std::chrono::milliseconds length, std::chrono::milliseconds wait,
        std::function<void(platform::Turn)> came) override;
    void releaseTurn(std::uint64_t turn) override { released.push_back(turn); }

    bool on = false;
    bool hasVoice = true;
    std::optional<std::chrono::milliseconds> silentFor = std::chrono::milliseconds(0);
    std::function<void()> check; // set while watching
    int watches = 0;
    std::vector<Utterance> said;
    struct Hold {
        std::uint64_t turn;
        std::chrono::milliseconds length;
        std::chrono::milliseconds wait;
        std::function<void(platform::Turn)> came;
    };
    bool hasTurns = false;
    std::vector<Hold> holds;
    std::vector<std::uint64_t> released;
};

class RecordingHelp : public platform::HelpService {
public:
    void showIndex() override { requests.push_back(-1); }
    void showContext(int context) override { requests.push_back(context); }

    std::vector<int> requests; // -1 for the index
};

// Windows held in memory.
class FakeDesktop : public platform::Desktop {
public:
    struct Window {
        std::string caption;
        platform::WindowId owner = 0;
        bool minimised = false;
        bool topLevel = true;
        std::uint32_t process = 0;
        int captionWrites = 0;
    };

    bool available() const override { return true; }
    platform::WindowId activeWindow() override { return active; }
    platform::WindowId ownerOf(platform::WindowId window) override;
    platform::WindowId focusWindow() override { return focus ? focus : active; }
    std::string caption(platform::WindowId window) override;
    void setCaption(platform::WindowId window, std::string_view caption) override;
    unsigned freeResourcesPercent() override
    {
        ++resourceReads;
        return freePercent;
    }
    platform::WindowId findTopLevel(std::string_view title) override;
    bool isMinimised(platform::WindowId window) override;
    void restore(platform::WindowId window) override;
    void raise(platform::WindowId window) override { raised.push_back(window); }
    std::uint32_t processOf(platform::WindowId window) override;
    void closeWindowsOf(std::uint32_t process) override { closedProcesses.push_back(process); }
    std::vector<platform::WindowId> windowsOf(std::uint32_t process) override;
    void minimise(platform::WindowId window) override;
    bool processRuns(std::uint32_t process, const std::string& file) override;
    std::optional<platform::TDateTime> processStartTime(std::uint32_t process) override;

    platform::WindowId add(const std::string& caption, platform::WindowId owner = 0);

    std::map<platform::WindowId, Window> windows;
    platform::WindowId active = 0;
    platform::WindowId focus = 0;
    unsigned freePercent = 62;
    int resourceReads = 0;
    std::vector<platform::WindowId> raised;
    std::vector<platform::WindowId> restored;
    std::vector<std::uint32_t> closedProcesses;
    // The program file each running process runs, and when it started.
    std::map<std::uint32_t, std::string> programs;
    std::map<std::uint32_t, platform::TDateTime> started;
};

class RecordingLauncher : public platform::Launcher {
public:
    std::uint32_t winExec(std::string_view commandLine, int showCommand) override;

    struct Start {
        std::string commandLine;
        int showCommand;
    };
    std::vector<Start> starts;
    std::uint32_t result = 4242;
};

class RecordingErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& message) override { messages.push_back(message); }

    std::vector<std::string> messages;
};

// Installs one of each fake for the lifetime of the object.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeClock clock;
    RecordingSoundPlayer sound;
    FakeDesktop desktop;
    RecordingLauncher launcher;
    RecordingHelp help;
    RecordingErrorBox errors;
    FakeScreenReader screenReader;
};

} // namespace testing_support
