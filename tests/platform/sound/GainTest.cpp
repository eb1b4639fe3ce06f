// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the volume of each kind of sound and of the alarm's fade-in on the samples.
#include "platform/sound/Gain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using platform::SND_ALARM;
using platform::SND_ASYNC;
using platform::SND_FADEIN;
using platform::SND_NOSTOP;
using platform::SND_VOICE;
using platform::sound::GainStage;
using platform::sound::LevelOf;
using platform::sound::SoundLevel;
using Samples = std::vector<std::int16_t>;

TEST(SoundLevel, IsTheVolumeOfTheKindAndTheFadeOnlyWhenAskedFor)
{
    // Voice at 40 percent, alarm at 70 percent and a fade of 12 seconds; each differs, so a mix-up
    // shows.
    const platform::SoundVolumes volumes {40, 70, 12};
    // The last case shows that the fade depends only on its flag: a sound of no kind keeps gain 1
    // and still fades.
    const struct {
        unsigned flags;
        double gain;
        int fade;
    } cases[] = {{SND_ASYNC, 1, 0}, {SND_VOICE, 0.4, 0}, {SND_ALARM | SND_NOSTOP, 0.7, 0},
        {SND_ALARM | SND_FADEIN | SND_ASYNC, 0.7, 12}, {SND_FADEIN, 1, 12}};
    for (const auto& c : cases) {
        const SoundLevel level = LevelOf(c.flags, volumes);
        EXPECT_DOUBLE_EQ(level.gain, c.gain) << c.flags;
        EXPECT_EQ(level.fadeSeconds, c.fade) << c.flags;
    }
    // Volumes outside 0 to 100 are clamped: 150 gives a gain of 1, and -3 gives 0, not a negative
    // gain that would invert the sound.
    EXPECT_DOUBLE_EQ(LevelOf(SND_VOICE, {150, 100, 0}).gain, 1);
    EXPECT_DOUBLE_EQ(LevelOf(SND_ALARM, {100, -3, 0}).gain, 0);
}

TEST(GainStage, ScalesEverySampleAndNeverLeavesTheRange)
{
    const std::int16_t low = std::numeric_limits<std::int16_t>::min();
    const std::int16_t high = std::numeric_limits<std::int16_t>::max();
    // Halves round away from zero: at 0.5, 999 gives 499.5 and so 500, and -1 gives -1. At 0.25,
    // -1 gives 0.
    const struct {
        double gain;
        Samples expected;
    } cases[] = {{1, {low, -1000, -1, 0, 1, 999, high}}, {0.5, {-16384, -500, -1, 0, 1, 500, 16384}},
        {0.25, {-8192, -250, 0, 0, 0, 250, 8192}}, {0, {0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        Samples samples {low, -1000, -1, 0, 1, 999, high};
        GainStage stage({c.gain, 0}, 8000, 1);
        // Unity means that apply would change nothing, so it needs a gain of 1 and no fade; the
        // next test expects false while fading.
        EXPECT_EQ(stage.unity(), c.gain == 1);
        stage.apply(samples);
        EXPECT_EQ(samples, c.expected) << c.gain;
    }
}

// The rise runs over frames, not samples, and goes on across buffers: a
// sound decoded in pieces rises as one decoded whole.
TEST(GainStage, FadesInFromSilenceOverTheFramesOfTheFadeAcrossBuffers)
{
    // At 10 frames a second the fade of 2 seconds lasts 20 frames, few enough to check each one.
    constexpr int Rate = 10;
    const auto run = [](std::size_t piece) {
        GainStage stage({0.5, 2}, Rate, 2);
        EXPECT_FALSE(stage.unity());
        Samples all(2 * 30, 10000);
        // A piece has to hold whole stereo frames, so its size must be even. The last one may be
        // shorter: with pieces of 14, it has 4 of the 60 samples.
        for (std::size_t at = 0; at < all.size(); at += piece)
            stage.apply(std::span(all).subspan(at, std::min(piece, all.size() - at)));
        return all;
    };
    const Samples whole = run(60);
    for (std::size_t frame = 0; frame < 30; ++frame) {
        // 10000 at a gain of 0.5 is 5000, reached in 20 steps of 250: frame 19 is at 4750 and
        // frame 20 at 5000.
        const int expected = frame < 20 ? static_cast<int>(frame) * 250 : 5000;
        EXPECT_EQ(whole[2 * frame], expected) << frame;
        EXPECT_EQ(whole[2 * frame + 1], expected) << frame;
    }
    EXPECT_EQ(run(6), whole);
    // Seven frames a piece put the end of the fade, frame 20, inside the third piece, so one call
    // has to handle both the rise and the steady level.
    EXPECT_EQ(run(14), whole);
}

} // namespace
