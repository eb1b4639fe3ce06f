// SPDX-License-Identifier: GPL-3.0-or-later
// The speech watch against a real-time PulseAudio null sink, with paplay
// standing in for speech-dispatcher: a stream that stays open through pauses.
#include "SoundTestSupport.h"

#include "platform/Files.h"
#include "platform/speech/SpeechStreamWatch.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::WaitFor;

constexpr int Rate = 22050;

// Sound and silence in turn, of these lengths, sound first.
std::string WriteSpeech(std::initializer_list<std::chrono::milliseconds> turns)
{
    // Lengths become sample counts at Rate: 700, 1200 and 1500 ms give 15435, 26460 and 33075
    // samples. The turn changes even after a length of 0 ms, which is how a file can begin with
    // silence.
    std::vector<std::int16_t> samples;
    bool loud = true;
    for (const auto length : turns) {
        const auto count = static_cast<std::size_t>(Rate * length.count() / 1000);
        const auto part = loud ? sound_test::Pattern(count, 3) : std::vector<std::int16_t>(count, 0);
        samples.insert(samples.end(), part.begin(), part.end());
        loud = !loud;
    }
    const std::string path = sound_test::NewTestPath("speech") + ".wav";
    sound_test::WriteBytes(path, sound_test::WaveImage(Rate, 1, samples));
    return path;
}

class SpeechWatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pulse.running()) << platform::ReadWholeFile(pulse.log());
        // libpulse looks for its server in PULSE_SERVER, so this must be set before the watch or a
        // player connects.
        setenv("PULSE_SERVER", pulse.address().c_str(), 1);
    }
    void TearDown() override
    {
        watch.stop();
        for (pid_t& player : players) {
            // kill with 0 or a negative number signals a whole group of processes, so only a real
            // process id may reach it.
            if (player > 0) {
                kill(player, SIGTERM);
                testing_support::WaitExit(player);
            }
        }
        unsetenv("PULSE_SERVER");
    }
    void play(const std::string& file, const std::string& application)
    {
        playerLog = sound_test::NewTestPath("paplay") + ".log";
        // The application name is what tells speech from other programs here. The short latency
        // keeps the pauses in the file close to the pauses the watch meets.
        players.push_back(testing_support::Spawn({"/usr/bin/paplay", "--latency-msec=20", "-d", "nullsink",
                                                     "--property=application.name=" + application, file},
            playerLog));
    }
    // The watch's answer every 10 ms until its silence has passed least, at most limit.
    std::chrono::milliseconds silenceReaching(std::chrono::milliseconds least, std::chrono::milliseconds limit)
    {
        // -1 stands for a watch that cannot tell, so no answer never passes for a silence long
        // enough. The last value is returned even when the limit runs out.
        std::chrono::milliseconds silent {-1};
        WaitFor(
            [&] {
                silent = watch.silentFor().value_or(-1ms);
                return silent >= least;
            },
            limit);
        return silent;
    }

    sound_test::TestPulseServer pulse;
    platform::speech::SpeechStreamWatch watch;
    std::vector<pid_t> players;
    std::string playerLog;
};

TEST_F(SpeechWatch, SilenceGrowsInAPauseAndEndsWhenTheVoiceComesBack)
{
    play(WriteSpeech({700ms, 1200ms, 1500ms}), "speech-dispatcher-espeak-ng");
    ASSERT_TRUE(WaitFor([&] { return watch.start(); }, 3s)) << platform::ReadWholeFile(playerLog);
    // No answer counts as an hour of silence, so it fails the check instead of passing as speech.
    EXPECT_LT(watch.silentFor().value_or(1h), 100ms) << "it speaks as the watch starts";
    // The pause: silent for longer and longer while the stream stays open.
    EXPECT_GE(silenceReaching(600ms, 2s), 600ms);
    // The voice again.
    std::chrono::milliseconds silent {0};
    EXPECT_TRUE(WaitFor(
        [&] {
            silent = watch.silentFor().value_or(1h);
            return silent < 60ms;
        },
        2s))
        << silent.count();
}

TEST_F(SpeechWatch, OtherProgramsAreNotListenedTo)
{
    // This stream is loud for all of its 3 s, so silence can reach 400 ms only if the watch leaves
    // it out.
    play(WriteSpeech({3000ms}), "some-player");
    ASSERT_TRUE(watch.start());
    EXPECT_GE(silenceReaching(400ms, 2s), 400ms);
}

TEST_F(SpeechWatch, AVoiceThatStartsWhileWatchingIsHeard)
{
    // With a first turn of 0 ms the file is 4 s of pure silence: a voice stream that is open but
    // says nothing.
    play(WriteSpeech({0ms, 4000ms}), "speech-dispatcher-dummy");
    ASSERT_TRUE(WaitFor([&] { return watch.start(); }, 3s));
    EXPECT_GE(silenceReaching(300ms, 2s), 300ms);
    play(WriteSpeech({2000ms}), "speech-dispatcher-espeak-ng");
    EXPECT_TRUE(WaitFor([&] { return watch.silentFor().value_or(1h) < 60ms; }, 2s));
}

TEST_F(SpeechWatch, AVoiceStreamThatAppearsCountsAsSpeakingBeforeItIsHeard)
{
    ASSERT_TRUE(watch.start());
    EXPECT_GE(silenceReaching(400ms, 2s), 400ms);
    // Silent for its first two seconds: only its appearing tells.
    play(WriteSpeech({0ms, 2000ms}), "speech-dispatcher-espeak-ng");
    // The silence had already passed 400 ms and the new stream is silent too, so a value under 200
    // ms means the count began again when the stream appeared.
    EXPECT_TRUE(WaitFor([&] { return watch.silentFor().value_or(1h) < 200ms; }, 2s));
}

// A quiet voice (a low volume, a soft synthesiser) is still speech: a tone
// whose peaks stay at -42 dBFS keeps the silence from growing.
TEST_F(SpeechWatch, AVoiceAtMinus42DecibelsCountsAsSpeaking)
{
    const double peak = 32767 * std::pow(10.0, -42.0 / 20);
    std::vector<std::int16_t> samples(Rate * 3);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(peak * std::sin(2 * M_PI * 440 * i / Rate)));
    const std::string path = sound_test::NewTestPath("quiet") + ".wav";
    sound_test::WriteBytes(path, sound_test::WaveImage(Rate, 1, samples));
    play(path, "speech-dispatcher-espeak-ng");
    ASSERT_TRUE(WaitFor([&] { return watch.start(); }, 3s)) << platform::ReadWholeFile(playerLog);
    // Well past the first peaks, which count as speech whatever their level.
    std::this_thread::sleep_for(800ms);
    EXPECT_LT(silenceReaching(300ms, 1s), 300ms);
}

TEST_F(SpeechWatch, WithoutASoundServerItCannotTell)
{
    ASSERT_TRUE(watch.start());
    pulse.stop();
    EXPECT_TRUE(WaitFor([&] { return !watch.silentFor(); }, 2s)) << "the server went away while watching";
    // Losing the server leaves no old answer behind: a new start fails and there is still no
    // silence to report.
    EXPECT_FALSE(watch.start());
    EXPECT_FALSE(watch.silentFor());
}

} // namespace
