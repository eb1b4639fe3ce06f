// SPDX-License-Identifier: GPL-3.0-or-later
// The platform services (clock, sound, screen reader, desktop, launcher, help, error box) and their defaults.
#include "platform/Services.h"
#include "platform/Errors.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Stands in until a real player is installed. Every request is refused or dropped, and busy()
// stays false, so the watchBusy callback has no change to report and is not kept.
class SilentSoundPlayer : public SoundPlayer {
public:
    bool playName(std::string_view, unsigned) override { return false; }
    bool playImage(std::span<const std::uint8_t>, unsigned) override { return false; }
    void messageBeep() override { }
    void playSequence(std::vector<SoundPart>) override { }
    void setVolumes(const SoundVolumes&) override { }
    void cutInSequence(std::vector<SoundPart>) override { }
    bool busy() override { return false; }
    void watchBusy(std::function<void(bool)>) override { }
};

// Callers that wait for an outcome still get one: say and holdTurn run their callbacks at once,
// before returning. Those callbacks must not be empty, as they are called untested.
class NoScreenReader : public ScreenReader {
public:
    bool running() override { return false; }
    void watchSpeech(std::function<void()>) override { }
    void stopWatching() override { }
    std::optional<std::chrono::milliseconds> speechSilentFor() override { return std::nullopt; }
    void say(const std::string&, const std::string&, std::function<void(bool)> done) override { done(false); }
    std::uint64_t holdTurn(
        std::chrono::milliseconds, std::chrono::milliseconds, std::function<void(Turn)> came) override
    {
        // Runs before the turn's number is returned, so the callback cannot count on the caller
        // having stored it.
        came(Turn::Unavailable);
        return 0;
    }
    void releaseTurn(std::uint64_t) override { }
};

class NoHelp : public HelpService {
public:
    void showIndex() override { }
    void showContext(int) override { }
};

// Answers as if no window existed: ids are 0, lists and captions are empty, and requests do
// nothing.
class NoDesktop : public Desktop {
public:
    bool available() const override { return false; }
    WindowId activeWindow() override { return 0; }
    WindowId ownerOf(WindowId) override { return 0; }
    WindowId focusWindow() override { return 0; }
    std::string caption(WindowId) override { return {}; }
    void setCaption(WindowId, std::string_view) override { }
    // The one real figure here, since reading memory needs no display.
    unsigned freeResourcesPercent() override { return FreeMemoryPercent(); }
    WindowId findTopLevel(std::string_view) override { return 0; }
    bool isMinimised(WindowId) override { return false; }
    void restore(WindowId) override { }
    void raise(WindowId) override { }
    std::uint32_t processOf(WindowId) override { return 0; }
    void closeWindowsOf(std::uint32_t) override { }
    std::vector<WindowId> windowsOf(std::uint32_t) override { return {}; }
    void minimise(WindowId) override { }
    bool processRuns(std::uint32_t, const std::string&) override { return false; }
    std::optional<TDateTime> processStartTime(std::uint32_t) override { return std::nullopt; }
};

class NoLauncher : public Launcher {
public:
    // 2 is the "file not found" code; being below 32 it reads as a failure, not as a process id.
    std::uint32_t winExec(std::string_view, int) override { return 2; }
};

class StderrErrorBox : public ErrorBox {
public:
    void show(const std::string& message) override { Warn(message); }
};

// The statics are built on the first call and shared by later ones, so the pointers stay good
// while the program runs. Their order must follow the fields of Services.
Services Defaults()
{
    static SystemClock clock;
    static SilentSoundPlayer sound;
    static NoDesktop desktop;
    static NoLauncher launcher;
    static NoHelp help;
    static NoScreenReader screenReader;
    return {&clock, &sound, &desktop, &launcher, &help, &StandardErrorBox(), &screenReader};
}

} // namespace

ErrorBox& StandardErrorBox()
{
    static StderrErrorBox errors;
    return errors;
}

// The single set that all callers share. It is returned by reference so that a backend is
// installed by assigning to a field.
Services& services()
{
    static Services current = Defaults();
    return current;
}

// Replaces all the pointers at once. Services does not own what they point to, so installed
// backends are not deleted here.
void ResetServices()
{
    services() = Defaults();
}

// The player is looked up on each call, so a newly installed one serves the next sound.
bool sndPlaySound(std::string_view name, unsigned flags)
{
    return services().sound->playName(name, flags);
}

bool sndPlaySound(std::span<const std::uint8_t> image, unsigned flags)
{
    return services().sound->playImage(image, flags);
}

// The type is ignored: every beep is the player's default sound.
void MessageBeep(unsigned)
{
    services().sound->messageBeep();
}

TDateTime SystemClock::now() const
{
    using namespace std::chrono;
    // Seconds since 1970 as a double, so fractions of a second are passed on.
    return LocalMoment(duration<double>(system_clock::now().time_since_epoch()).count());
}

unsigned FreeMemoryPercent()
{
    // Read once a second: the file stays open and each read from its start
    // gives the figures anew, one pread() and two searches, no streams.
    static const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    // fd is static, so a failed open is not tried again: every later call returns 0 too.
    if (fd < 0)
        return 0;
    // One byte is held back for the closing zero that strstr needs.
    char text[4096];
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    // strtoull skips the blanks after the name and stops at the unit: "MemTotal:   16000 kB" gives
    // 16000. A missing field gives 0.
    const auto field = [&text](const char* name) {
        const char* at = std::strstr(text, name);
        return at ? std::strtoull(at + std::strlen(name), nullptr, 10) : 0ULL;
    };
    const unsigned long long total = field("MemTotal:");
    const unsigned long long available = field("MemAvailable:");
    if (total == 0)
        return 0;
    // Multiplying first keeps the integer division from giving 0: 4000 of 16000 is 400000 / 16000
    // = 25. min holds the result to 100.
    return static_cast<unsigned>(std::min(available, total) * 100 / total);
}

} // namespace platform
