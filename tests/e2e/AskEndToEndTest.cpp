// SPDX-License-Identifier: GPL-3.0-or-later
// The running clock asked to speak from outside: the command line, the
// session bus and the "Speak now" key, heard through a PulseAudio null sink.
#include "AlsaTestDevices.h"
#include "E2eSupport.h"
#include "clock/ClockReading.h"
#include "platform/Resources.h"
#include "support/TestEnvironment.h"
#include "voice/Phrase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr int Rate = sound_test::PulseServer::RecordRate;
constexpr auto Soon = 300ms;

// The clips of a phrase one after another, at the recording's rate.
std::vector<double> Heard(const Phrase& phrase)
{
    std::vector<std::uint8_t> samples;
    for (const PhraseWord& word : phrase) {
        const auto clip = platform::FindResource("WAVEFILE", word.clip);
        samples.insert(samples.end(), clip->begin() + 44, clip->end());
    }
    return sound_test::AtRecordRate(samples);
}

// The phrase of the time now; not within two seconds of a new minute, so it
// is still the time when the clock speaks it.
Phrase TimeNow()
{
    for (;;) {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        if (local.tm_sec < 58)
            return TimePhrase(DialHour(local.tm_hour), local.tm_min);
        std::this_thread::sleep_for(1s);
    }
}

class Asking : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
        ASSERT_TRUE(pulse.running()) << platform_log();
        const fs::path ini = fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
        fs::create_directories(ini.parent_path());
        // Nothing spoken at the interval; the key chosen.
        std::ofstream(ini) << "[Voice]\nPlay Voice=False\n[Options]\nSpeak Key=Ctrl+Alt+T\n";
        std::ofstream(clock.folder() / "asound.conf")
            << "pcm.!default { type pulse server \"unix:" << (pulseFolder / "native").string() << "\" }\n";
    }
    std::string platform_log() const { return pulse.log(); }

    void startClock()
    {
        clock.start();
        ASSERT_FALSE(clock.window().empty());
        ASSERT_TRUE(WaitFor([] { return Shell(Introspect + " >/dev/null 2>&1; echo $?") == "0"; }));
    }
    // Runs this copy of the program with options, to its end: its exit status.
    int ask(const std::vector<std::string>& options, const std::vector<std::string>& environment = {})
    {
        pid_t pid = clock.start(environment, options);
        return e2e::WaitExit(pid);
    }
    // Where the phrase starts in what the sink played after from, searched
    // for a second; the moment it was played is checked against from.
    void expectHeard(const Phrase& phrase, SteadyClock::time_point from, const std::string& what)
    {
        const std::vector<double> wanted = Heard(phrase);
        ASSERT_TRUE(WaitFor(
            [&] { return pulse.recording().samples.size() > pulse.recording().sampleAt(from) + 2 * Rate; }, 5s));
        const auto recording = pulse.recording();
        // Matched over as much as it is checked: the hour's word may come
        // again at the end ("five fifty five").
        const std::size_t length = std::min<std::size_t>(wanted.size(), Rate / 2);
        const std::size_t at = sound_test::Find(recording.samples, recording.sampleAt(from), Rate, wanted, length);
        EXPECT_GE(sound_test::Correlation(recording.samples, at, wanted, length), 0.9)
            << what << ": \"" << PhraseText(phrase) << "\" not heard";
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(recording.playedAt(at) - from);
        EXPECT_LT(after, Soon) << what;
        std::cout << what << ": first sample after " << after.count() << " ms\n";
    }

    static inline const std::string Introspect
        = "gdbus introspect --session -d org.horavox.Horavox -o /org/horavox/Horavox";

    fs::path pulseFolder = testing_support::NewFolder("pulse");
    sound_test::PulseServer pulse {pulseFolder.string()};
    e2e::Program clock {"asking"};
};

TEST_F(Asking, TheCommandLineTheBusAndTheKeyGetTheTimeSpokenAtOnce)
{
    startClock();
    Phrase phrase = TimeNow();
    auto from = SteadyClock::now();
    EXPECT_EQ(ask({"--say=time"}), 0);
    expectHeard(phrase, from, "--say=time");

    phrase = TimeNow();
    from = SteadyClock::now();
    EXPECT_EQ(Shell("gdbus call --session -d org.horavox.Horavox -o /org/horavox/Horavox -m "
                    "org.horavox.Horavox1.Say time"),
        "()");
    expectHeard(phrase, from, "gdbus call Say time");

    phrase = TimeNow();
    from = SteadyClock::now();
    Shell("xdotool key ctrl+alt+t");
    expectHeard(phrase, from, "the key once");
}

// The desktop's volume control shows the speaking clock by its own name and
// icon, with a role, not as "ALSA plug-in [horavox]".
TEST_F(Asking, TheSoundServerListsTheSpeakingClockAsHoravox)
{
    startClock();
    EXPECT_EQ(Shell("gdbus call --session -d org.horavox.Horavox -o /org/horavox/Horavox -m "
                    "org.horavox.Horavox1.Say time"),
        "()");
    std::string streams;
    EXPECT_TRUE(WaitFor([&] {
        streams = Shell("pactl --server='" + pulse.address() + "' list sink-inputs");
        return streams.find("application.name") != std::string::npos;
    }));
    for (const char* property :
        {"application.name = \"Horavox\"", "application.icon_name = \"org.horavox.Horavox\"", "media.role = \"event\""})
        EXPECT_NE(streams.find(property), std::string::npos) << property << " not in\n" << streams;
}

TEST_F(Asking, TheKeyTwiceSaysTheDateAndThreeTimesTheNextAlarm)
{
    startClock();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // Any date but that of a midnight between now and the words.
    ASSERT_FALSE(local.tm_hour == 23 && local.tm_min == 59);
    const platform::TDateTime today = platform::EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    auto from = SteadyClock::now();
    Shell("xdotool key ctrl+alt+t ctrl+alt+t");
    expectHeard(DatePhrase(today), from, "the key twice");
    std::this_thread::sleep_for(1s); // past the 600 ms of the count
    from = SteadyClock::now();
    Shell("xdotool key ctrl+alt+t ctrl+alt+t ctrl+alt+t");
    expectHeard(NextPhrase(std::nullopt, today, {}), from, "the key three times");
}

TEST_F(Asking, ACountDownOpensStartedAndRunsOut)
{
    startClock();
    // Quiet to start with: nothing else makes a sound.
    std::this_thread::sleep_for(500ms);
    const auto from = SteadyClock::now();
    EXPECT_EQ(ask({"--count-down=3"}), 0);
    EXPECT_FALSE(e2e::WindowOf(clock.pid(), "Down", 5s).empty());
    ASSERT_TRUE(
        WaitFor([&] { return pulse.recording().samples.size() > pulse.recording().sampleAt(from) + 5 * Rate; }, 10s));
    const auto recording = pulse.recording();
    const std::size_t start = recording.sampleAt(from);
    const auto loud = std::find_if(recording.samples.begin() + static_cast<std::ptrdiff_t>(start),
        recording.samples.end(), [](std::int16_t s) { return std::abs(s) > 1000; });
    ASSERT_NE(loud, recording.samples.end()) << "the count-down never sounded";
    const auto after = recording.playedAt(static_cast<std::size_t>(loud - recording.samples.begin())) - from;
    EXPECT_GE(after, 2900ms);
    EXPECT_LT(after, 4000ms);
}

TEST_F(Asking, WithNoClockRunningSayTimeSpeaksAloneAndEnds)
{
    const Phrase phrase = TimeNow();
    const auto from = SteadyClock::now();
    EXPECT_EQ(ask({"--say=time"}), 0);
    EXPECT_LT(SteadyClock::now() - from, 5s);
    expectHeard(phrase, from, "--say=time with no clock");
    EXPECT_TRUE(Shell("xdotool search --name Horavox").empty()) << "a window opened";
}

TEST_F(Asking, WithoutASessionBusTheRequestsComeByTheChannel)
{
    const std::vector<std::string> noBus {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
    clock.start(noBus);
    ASSERT_FALSE(clock.window().empty());
    const fs::path channel = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "horavox.socket";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(channel); }));
    const Phrase phrase = TimeNow();
    const auto from = SteadyClock::now();
    EXPECT_EQ(ask({"--say=time"}, noBus), 0);
    expectHeard(phrase, from, "--say=time without a session bus");
    EXPECT_EQ(ask({"--count-down=5m"}, noBus), 0);
    EXPECT_FALSE(e2e::WindowOf(clock.pid(), "Down", 5s).empty());
    EXPECT_EQ(ask({"--quit"}, noBus), 0);
    EXPECT_EQ(clock.waitExit(), 0);
    EXPECT_FALSE(fs::exists(channel)) << "the channel outlived the clock";
}

TEST_F(Asking, QuitClosesTheClockTheNormalWay)
{
    startClock();
    EXPECT_EQ(ask({"--quit"}), 0);
    EXPECT_EQ(clock.waitExit(), 0);
    EXPECT_EQ(ask({"--quit"}), 0) << "nothing to close";
    EXPECT_EQ(ask({"--say=yesterday"}), 2);
}

} // namespace
