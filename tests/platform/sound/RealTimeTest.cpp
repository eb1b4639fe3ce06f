// The real player through a PulseAudio null sink, which plays in real time.
#include "SoundTestSupport.h"

#include "platform/Files.h"
#include "platform/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::SND_ASYNC;
using platform::SND_MEMORY;
using platform::SND_NOSTOP;
using platform::SND_SYNC;
using SteadyClock = std::chrono::steady_clock;

std::vector<std::uint8_t> Tone(std::chrono::milliseconds length, int seed)
{
    const auto frames = static_cast<std::size_t>(44100 * length.count() / 1000);
    return sound_test::WaveImage(44100, 1, sound_test::Pattern(frames, seed));
}

class RealTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pulse.running()) << "pulseaudio did not start; see " << pulse.log() << ":\n"
                                     << platform::ReadWholeFile(pulse.log());
        player = platform::CreateSoundPlayer();
        // The first sound opens the device.
        ASSERT_TRUE(player->playImage(Tone(20ms, 9), SND_MEMORY | SND_SYNC));
    }
    void TearDown() override { player.reset(); }

    // Asks for a short sound that may not stop another; true when it was taken.
    bool probe() { return player->playImage(probeTone, SND_MEMORY | SND_ASYNC | SND_NOSTOP); }
    // How long until a probe is taken, polled every 10 ms for at most limit.
    SteadyClock::duration untilIdle(SteadyClock::duration limit)
    {
        const auto start = SteadyClock::now();
        while (!probe() && SteadyClock::now() - start < limit)
            std::this_thread::sleep_for(10ms);
        return SteadyClock::now() - start;
    }

    sound_test::TestPulseServer pulse;
    std::unique_ptr<platform::SoundPlayer> player;
    const std::vector<std::uint8_t> probeTone = Tone(10ms, 8);
};

TEST_F(RealTime, SyncReturnsOnceTheSoundHasBeenPlayed)
{
    const auto start = SteadyClock::now();
    EXPECT_TRUE(player->playImage(Tone(600ms, 1), SND_MEMORY | SND_SYNC));
    const auto elapsed = SteadyClock::now() - start;
    EXPECT_GE(elapsed, 560ms);
    EXPECT_LT(elapsed, 1500ms);
    EXPECT_TRUE(probe()) << "nothing plays any more";
}

TEST_F(RealTime, AsyncReturnsAtOnceAndNoStopIsRefusedWhileItPlays)
{
    const auto start = SteadyClock::now();
    EXPECT_TRUE(player->playImage(Tone(1500ms, 1), SND_MEMORY | SND_ASYNC));
    EXPECT_LT(SteadyClock::now() - start, 200ms);

    EXPECT_FALSE(probe());
    std::this_thread::sleep_for(400ms);
    EXPECT_FALSE(probe()) << "the first sound still plays";
    untilIdle(3s);
    const auto playedFor = SteadyClock::now() - start;
    EXPECT_GE(playedFor, 1400ms);
    EXPECT_LT(playedFor, 2500ms);
}

TEST_F(RealTime, ANewSoundReplacesOneStillPlaying)
{
    EXPECT_TRUE(player->playImage(Tone(3000ms, 1), SND_MEMORY | SND_ASYNC));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(player->playImage(Tone(200ms, 2), SND_MEMORY | SND_ASYNC));
    const auto wait = untilIdle(4s);
    EXPECT_GE(wait, 150ms);
    EXPECT_LT(wait, 1000ms) << "the first sound went on";
}

TEST_F(RealTime, AnAbsentImageOnlyStopsWhatPlays)
{
    EXPECT_TRUE(player->playImage(Tone(3000ms, 1), SND_MEMORY | SND_ASYNC));
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(player->playImage({}, SND_MEMORY | SND_ASYNC));
    EXPECT_LT(untilIdle(4s), 500ms);
}

TEST_F(RealTime, ADeviceThatGoesAwayMakesSoundsSilentWithOneWarning)
{
    EXPECT_TRUE(player->playImage(Tone(3000ms, 1), SND_MEMORY | SND_ASYNC));
    std::this_thread::sleep_for(200ms);
    ::testing::internal::CaptureStderr();
    pulse.stop();
    const auto start = SteadyClock::now();
    player->playImage(Tone(500ms, 2), SND_MEMORY | SND_SYNC);
    player->playImage(Tone(500ms, 3), SND_MEMORY | SND_SYNC);
    player.reset();
    const auto elapsed = SteadyClock::now() - start;
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(elapsed, 5s);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("sound device"), std::string::npos) << errors;
}

} // namespace
