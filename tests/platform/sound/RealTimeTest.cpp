// SPDX-License-Identifier: GPL-3.0-or-later
// The real player through a PulseAudio null sink, which plays in real time.
#include "SoundTestSupport.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/sound/SoundPlayer.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "voice/Announcement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

// The clock tells the desktop when it speaks from this, not by looking.
TEST_F(RealTime, BusyIsToldAsTheFirstSoundStartsAndTheLastEnds)
{
    std::mutex mutex;
    std::vector<std::pair<bool, SteadyClock::time_point>> told;
    player->watchBusy([&](bool busy) {
        const std::lock_guard lock(mutex);
        told.emplace_back(busy, SteadyClock::now());
    });
    const auto start = SteadyClock::now();
    EXPECT_TRUE(player->playImage(Tone(400ms, 1), SND_MEMORY | SND_ASYNC));
    std::this_thread::sleep_for(100ms);
    // Replaced while it plays: still busy, nothing to tell.
    EXPECT_TRUE(player->playImage(Tone(400ms, 2), SND_MEMORY | SND_ASYNC));
    EXPECT_TRUE(player->playImage(Tone(100ms, 3), SND_MEMORY | SND_SYNC));
    {
        const std::lock_guard lock(mutex);
        ASSERT_EQ(told.size(), 2u);
        EXPECT_TRUE(told[0].first);
        EXPECT_LT(told[0].second - start, 50ms);
        EXPECT_FALSE(told[1].first);
        EXPECT_GE(told[1].second - start, 150ms) << "told over before the last sound was heard";
    }
    player->watchBusy(nullptr);
    EXPECT_TRUE(player->playImage(Tone(50ms, 4), SND_MEMORY | SND_SYNC));
    const std::lock_guard lock(mutex);
    EXPECT_EQ(told.size(), 2u) << "told after the watch ended";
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

bool WaitFor(const std::function<bool()>& done, SteadyClock::duration limit)
{
    const auto until = SteadyClock::now() + limit;
    while (!done()) {
        if (SteadyClock::now() > until)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// An open device keeps the sound server's client busy: it is closed once
// idle, and opened again ahead of a sound that is expected.
TEST_F(RealTime, TheDeviceIsClosedWhenIdleAndOpenedAheadOfAnExpectedSound)
{
    EXPECT_EQ(pulse.streams(), 1) << "closed as soon as the sound was played";
    // Closed for good: stopping the device after half a second of quiet makes
    // the sound server's stream go and come back once.
    const auto closed = [&] {
        if (pulse.streams() != 0)
            return false;
        std::this_thread::sleep_for(200ms);
        return pulse.streams() == 0;
    };
    EXPECT_TRUE(WaitFor(closed, 3s)) << "left open";
    const auto told = SteadyClock::now();
    player->expectSound(2500ms);
    ASSERT_TRUE(WaitFor([&] { return pulse.streams() == 1; }, 3s)) << "not opened for the sound";
    const auto opened = SteadyClock::now() - told;
    EXPECT_GE(opened, 1000ms) << "opened long before the sound";
    EXPECT_LT(opened, 2500ms) << "not opened ahead of the sound";
    // Open for the sound, then closed when none came.
    EXPECT_TRUE(WaitFor([&] { return pulse.streams() == 0; }, 4s)) << "left open";
    EXPECT_GE(SteadyClock::now() - told, 3000ms) << "closed before the sound was due";
}

std::vector<std::uint8_t> ClipSamples(const char* name)
{
    const auto clip = platform::FindResource("WAVEFILE", name);
    return {clip->begin() + 44, clip->end()};
}

std::vector<double> AsDoubles(const std::vector<std::int16_t>& samples)
{
    return {samples.begin(), samples.end()};
}

constexpr int Rate = sound_test::PulseServer::RecordRate;
// Long enough for the player to stop the device, so the next sound starts it.
constexpr auto Idle = 800ms;

// The phrase plays from a device at rest: the tick goes on at once, and what
// is heard is the phrase as one sound played inside a running stream, from its
// first sample, with nothing between the words.
TEST_F(RealTime, AnAnnouncementReturnsAtOnceAndIsHeardWholeFromItsFirstSample)
{
    testing_support::ResetProcessState();
    testing_support::FakeServices fakes;
    Clock.Settings.PlayVoice = true;
    Clock.Settings.HowOften = 1;
    std::vector<std::uint8_t> phrase;
    for (const char* name : {"WAVEFILE_3", "WAVEFILE_40", "WAVEFILE_5"}) {
        const auto clip = ClipSamples(name);
        phrase.insert(phrase.end(), clip.begin(), clip.end());
    }
    std::vector<std::uint8_t> inside(2205 + phrase.size(), 128); // 200 ms of silence first
    std::copy(phrase.begin(), phrase.end(), inside.begin() + 2205);
    const auto asOne = SteadyClock::now();
    ASSERT_TRUE(player->playImage(sound_test::Wave8(inside), SND_MEMORY | SND_SYNC));
    std::this_thread::sleep_for(Idle);

    platform::services().sound = player.get();
    const auto spoken = SteadyClock::now();
    AnnouncementStep(3, 45);
    const auto returned = SteadyClock::now() - spoken;
    // An empty synchronous play waits behind the sequence.
    player->playImage({}, SND_MEMORY | SND_SYNC);
    platform::services().sound = &fakes.sound;
    std::this_thread::sleep_for(300ms);
    const auto recording = pulse.recording();

    EXPECT_LT(returned, 20ms);
    const auto& recorded = recording.samples;
    const std::size_t reference
        = sound_test::Find(recorded, recording.sampleAt(asOne - 50ms), Rate, sound_test::AtRecordRate(phrase));
    const std::vector<double> heardAsOne(recorded.begin() + static_cast<std::ptrdiff_t>(reference),
        recorded.begin() + static_cast<std::ptrdiff_t>(reference + phrase.size() * 4));
    const std::size_t at = sound_test::Find(recorded, recording.sampleAt(spoken - 50ms), Rate / 2, heardAsOne);
    EXPECT_LT(recording.playedAt(at) - spoken, 40ms) << "the first word comes late";
    EXPECT_GE(sound_test::Correlation(recorded, at, heardAsOne, Rate / 50), 0.99) << "the first 20 ms are cut";
    EXPECT_GE(sound_test::Correlation(recorded, at, heardAsOne, heardAsOne.size()), 0.99)
        << "the words are not as one sound";
}

struct Behind {
    const char* label;
    bool waiting; // an asynchronous sound is asked for first
    unsigned flags; // of the sound asked for then
    bool taken;
};

class BehindASequence : public RealTime, public ::testing::WithParamInterface<Behind> { };

// As behind the synchronous plays the sequence stands for: a sound asked for
// while it plays neither stops it nor is refused for it, and follows it
// without a gap; one that may not stop another is refused only for a sound
// already waiting there.
TEST_P(BehindASequence, ALaterSoundWaitsForIt)
{
    const Behind& behind = GetParam();
    const auto first = sound_test::Pattern(13230, 1);
    const auto second = sound_test::Pattern(8820, 2);
    const auto waiting = sound_test::Pattern(4410, 3);
    const auto later = sound_test::Pattern(8820, 4);
    std::vector<platform::SoundPart> parts(2);
    parts[0].memory = parts[1].memory = true;
    parts[0].image = sound_test::WaveImage(Rate, 1, first);
    parts[1].image = sound_test::WaveImage(Rate, 1, second);
    std::this_thread::sleep_for(Idle);

    const auto start = SteadyClock::now();
    player->playSequence(std::move(parts));
    if (behind.waiting) {
        EXPECT_TRUE(player->playImage(sound_test::WaveImage(Rate, 1, waiting), SND_MEMORY | SND_ASYNC));
    }
    EXPECT_EQ(player->playImage(sound_test::WaveImage(Rate, 1, later), SND_MEMORY | behind.flags), behind.taken);
    EXPECT_LT(SteadyClock::now() - start, 100ms);
    std::this_thread::sleep_for(1500ms);
    const auto recording = pulse.recording();

    // Each sound starts as the one before it ends. How closely the words of
    // a phrase join is the benchmark's to measure: here the sink sometimes
    // moves a start by some milliseconds.
    const auto& after = behind.taken ? later : waiting;
    const std::size_t slack = Rate / 20;
    std::size_t expectedAt
        = sound_test::Find(recording.samples, recording.sampleAt(start - 50ms), Rate / 2, AsDoubles(first));
    for (const auto* sound : {&first, &second, &after}) {
        const std::vector<double> wanted = AsDoubles(*sound);
        const std::size_t at = sound_test::Find(recording.samples, expectedAt - slack, 2 * slack, wanted);
        EXPECT_LE(std::max(at, expectedAt) - std::min(at, expectedAt), slack);
        EXPECT_GE(sound_test::Correlation(recording.samples, at, wanted, Rate / 10), 0.8);
        expectedAt = at + sound->size();
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, BehindASequence,
    ::testing::Values(Behind {"Async", false, SND_ASYNC, true}, Behind {"NoStop", false, SND_ASYNC | SND_NOSTOP, true},
        Behind {"AsyncReplacesAWaitingSound", true, SND_ASYNC, true},
        Behind {"NoStopRefusedForAWaitingSound", true, SND_ASYNC | SND_NOSTOP, false}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

// A tone of its own pitch; patterns of other seeds are shifted copies of
// each other.
std::vector<std::int16_t> Sine(double hertz, std::size_t samples)
{
    std::vector<std::int16_t> out(samples);
    for (std::size_t i = 0; i < samples; ++i)
        out[i]
            = static_cast<std::int16_t>(9000 * std::sin(2 * 3.14159265358979 * hertz * static_cast<double>(i) / Rate));
    return out;
}

// Speech asked for now stops the sequence under way at once, the rest of it
// too, and is heard from its start; busy says when all is over.
TEST_F(RealTime, ACutInSequenceStopsTheOneUnderWay)
{
    const auto first = Sine(300, Rate); // 1 s each
    const auto second = Sine(1100, Rate);
    const auto cutIn = sound_test::Pattern(Rate / 4, 7);
    std::vector<platform::SoundPart> parts(2);
    parts[0].memory = parts[1].memory = true;
    parts[0].image = sound_test::WaveImage(Rate, 1, first);
    parts[1].image = sound_test::WaveImage(Rate, 1, second);
    std::this_thread::sleep_for(Idle);
    EXPECT_FALSE(player->busy());

    player->playSequence(std::move(parts));
    EXPECT_TRUE(player->busy());
    std::this_thread::sleep_for(300ms);
    std::vector<platform::SoundPart> now(1);
    now[0].memory = true;
    now[0].image = sound_test::WaveImage(Rate, 1, cutIn);
    const auto cutAt = SteadyClock::now();
    player->cutInSequence(std::move(now));
    EXPECT_LT(SteadyClock::now() - cutAt, 50ms);
    const auto start = SteadyClock::now();
    while (player->busy() && SteadyClock::now() - start < 2s)
        std::this_thread::sleep_for(10ms);
    EXPECT_LT(SteadyClock::now() - start, 600ms) << "the rest of the sequence was played";
    std::this_thread::sleep_for(300ms);
    const auto recording = pulse.recording();

    const std::vector<double> wanted = AsDoubles(cutIn);
    const std::size_t at = sound_test::Find(recording.samples, recording.sampleAt(cutAt), Rate / 5, wanted);
    EXPECT_GE(sound_test::Correlation(recording.samples, at, wanted, wanted.size()), 0.8);
    const std::vector<double> rest = AsDoubles(second);
    const std::size_t restAt = sound_test::Find(recording.samples, recording.sampleAt(cutAt), Rate * 2, rest);
    EXPECT_LT(sound_test::Correlation(recording.samples, restAt, rest, Rate / 10), 0.5);
}

namespace {

// The amplitude of a tone of this pitch in the recording, whatever its phase.
double ToneAmplitude(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t length, double hertz)
{
    double sine = 0, cosine = 0;
    for (std::size_t i = from; i < from + length && i < samples.size(); ++i) {
        const double phase = 2 * 3.14159265358979 * hertz * static_cast<double>(i) / Rate;
        sine += samples[i] * std::sin(phase);
        cosine += samples[i] * std::cos(phase);
    }
    return 2 * std::hypot(sine, cosine) / static_cast<double>(length);
}

enum class AtTheMoment { Asked, Withdrawn, OtherAsked };

struct PrimedCase {
    const char* label;
    AtTheMoment then;
};

class PrimedSequence : public RealTime, public ::testing::WithParamInterface<PrimedCase> { };

// A sequence primed ahead is heard from its moment, not from when it is asked
// for just after; asked for then it is the one under way, heard once. Withdrawn,
// or with another request instead, it stops at once.
TEST_P(PrimedSequence, IsHeardFromItsMomentOnlyWhenAskedFor)
{
    const PrimedCase& c = GetParam();
    const auto tone = Sine(300, Rate / 2);
    const auto other = sound_test::Pattern(Rate / 4, 5);
    const auto parts = [](const std::vector<std::int16_t>& samples) {
        std::vector<platform::SoundPart> sequence(1);
        sequence[0].memory = true;
        sequence[0].image = sound_test::WaveImage(Rate, 1, samples);
        return sequence;
    };
    std::this_thread::sleep_for(Idle);
    const auto due = SteadyClock::now() + 1000ms;
    player->primeSequence(parts(tone), 1000ms);
    // As the tick asks at the minute, some milliseconds after it.
    std::this_thread::sleep_until(due + 5ms);
    switch (c.then) {
    case AtTheMoment::Asked: player->playSequence(parts(tone)); break;
    case AtTheMoment::Withdrawn: player->primeSequence({}, {}); break;
    case AtTheMoment::OtherAsked: player->playSequence(parts(other)); break;
    }
    EXPECT_EQ(player->busy(), c.then != AtTheMoment::Withdrawn);
    std::this_thread::sleep_for(1200ms);
    EXPECT_FALSE(player->busy());
    const auto recording = pulse.recording();

    const std::vector<double> wanted = AsDoubles(tone);
    const std::size_t from = recording.sampleAt(due - 100ms);
    // How much of the tone is heard from a moment on, for 200 ms.
    const auto toneAfter = [&](std::size_t sample) { return ToneAmplitude(recording.samples, sample, Rate / 5, 300); };
    if (c.then == AtTheMoment::Asked) {
        const std::size_t at = sound_test::Find(recording.samples, from, Rate / 4, wanted);
        EXPECT_GE(sound_test::Correlation(recording.samples, at, wanted, wanted.size()), 0.9);
        const auto onset = recording.playedAt(at) - due;
        EXPECT_GT(onset, -20ms) << "heard early";
        EXPECT_LT(onset, 10ms) << "heard late: played when asked for, not at its moment";
        EXPECT_GT(toneAfter(at + Rate / 10), 6000);
        EXPECT_LT(toneAfter(at + tone.size() + Rate / 20), 1000) << "heard twice";
    } else {
        if (c.then == AtTheMoment::OtherAsked) {
            const std::vector<double> instead = AsDoubles(other);
            const std::size_t otherAt = sound_test::Find(recording.samples, from, Rate / 2, instead);
            EXPECT_GE(sound_test::Correlation(recording.samples, otherAt, instead, instead.size()), 0.8);
        }
        EXPECT_LT(toneAfter(recording.sampleAt(due + 100ms)), 1000) << "the primed sequence went on";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, PrimedSequence,
    ::testing::Values(PrimedCase {"Asked", AtTheMoment::Asked}, PrimedCase {"Withdrawn", AtTheMoment::Withdrawn},
        PrimedCase {"OtherAsked", AtTheMoment::OtherAsked}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
