// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spoken time: the interval rule, the phrase and sound file, holding for a screen reader.
#include "voice/Announcement.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Resources.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "voice/Phrase.h"
#include "voice/VoiceState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What the player was asked, in order: clip resource names for images, and
// "file:" followed by the name for sounds asked for by name. Everything is one
// queued sequence.
std::vector<std::string> Heard(const testing_support::RecordingSoundPlayer& player)
{
    // No request at all leaves the count at 0 and one queued phrase makes it 1. A second sequence
    // would mean the parts of a phrase were not queued together. The check does not stop the
    // function, so the names are still gathered and show up in the caller's failure message.
    EXPECT_LE(player.sequences, 1);
    // The clips whose names do not follow from counting. The loop below adds WAVEFILE_1 to
    // WAVEFILE_20, which gives 25 names; a clip outside this list comes back as "unknown clip".
    std::vector<std::string> names {"WAVEFILE_0", "WAVEFILE_OCLOCK", "WAVEFILE_30", "WAVEFILE_40", "WAVEFILE_50"};
    for (int n = 1; n <= 20; ++n)
        names.push_back("WAVEFILE_" + std::to_string(n));
    std::vector<std::string> heard;
    for (const auto& request : player.requests) {
        EXPECT_EQ(request.sequence, 1);
        // A sound asked for by name has no image to compare, so it is listed under its name, and
        // SND_MEMORY must be missing from its flags.
        if (!request.memory) {
            EXPECT_EQ(request.flags, platform::SND_SYNC | platform::SND_VOICE) << request.name;
            heard.push_back("file:" + request.name);
            continue;
        }
        EXPECT_EQ(request.flags, platform::SND_MEMORY | platform::SND_SYNC | platform::SND_VOICE);
        std::string which = "unknown clip";
        // A memory request holds only bytes, so the clip's name is found by comparing those bytes
        // with each resource. The loop does not stop at a match: two clips with equal bytes would
        // both be listed under the later name.
        for (const auto& name : names) {
            const auto clip = platform::FindResource("WAVEFILE", name);
            if (clip && std::vector<std::uint8_t>(clip->begin(), clip->end()) == request.image)
                which = name;
        }
        heard.push_back(which);
    }
    return heard;
}

// Base of the fixtures here. A test changes the global Clock.Settings, runs a minute through
// tickAt and then looks at what the fakes recorded.
class Announcement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings and the voice state are global and outlive a test, so they are reset first;
        // done after the lines below, the reset could undo them.
        testing_support::ResetProcessState();
        Clock.Settings.PlayVoice = true;
        // With an interval of 1 each minute is due, so a test that is not about the interval can
        // pick whatever time it likes.
        Clock.Settings.HowOften = 1;
        Clock.Settings.WaveFile = "chimes.wav";
    }
    // Reads the fake clock at hour:minute as the tick does and runs the step.
    void tickAt(int hour, int minute)
    {
        // The order matters: the clock is set, CurrentTimeText takes the reading into Clock, and
        // the step gets its hour and minute from there. Without the middle call the step would run
        // with the previous reading.
        fakes.clock.set(1995, 11, 15, hour, minute, 0);
        CurrentTimeText();
        AnnouncementStep(Clock.ClockHour, Clock.ClockMinute);
    }

    // The test framework builds a new fixture for each test, so the recordings start out empty.
    // Inside one test they add up, which is why loops clear them between rounds.
    testing_support::FakeServices fakes;
};

struct Interval {
    int howOften;
    // The expected answer for a minute from 0 to 59. A plain function pointer is enough, since the
    // lambdas passed in capture nothing.
    bool (*speaks)(int minute);
};

// Both tests written for this class run once for each interval in the list below.
class IntervalRule : public Announcement, public ::testing::WithParamInterface<Interval> { };

TEST_P(IntervalRule, SpeaksExactlyAtTheMinutesOfTheInterval)
{
    const Interval& interval = GetParam();
    Clock.Settings.HowOften = static_cast<std::int16_t>(interval.howOften);
    for (int minute = 0; minute < 60; ++minute) {
        SCOPED_TRACE("minute " + std::to_string(minute));
        // Without this, a request from an earlier minute would make a silent minute look spoken.
        fakes.sound.requests.clear();
        tickAt(10, minute);
        EXPECT_EQ(!fakes.sound.requests.empty(), interval.speaks(minute));
        // The flag has to be down again after the step, in silent minutes too. AnnouncementDue
        // never lowers it, so a flag left at 1 would still stand at the next minute.
        EXPECT_EQ(Voice.SpeakNow, 0);
    }
}

// The intervals 7 and 0 are expected to stay silent in all 60 minutes, even at minute 0: an
// interval outside the supported ones means no speech, not the nearest match. The last argument
// makes test names such as Every15, which must differ from each other.
INSTANTIATE_TEST_SUITE_P(HowOften, IntervalRule,
    ::testing::Values(Interval {1, [](int) { return true; }}, Interval {5, [](int m) { return m % 5 == 0; }},
        Interval {10, [](int m) { return m % 10 == 0; }},
        Interval {15, [](int m) { return m == 0 || m == 15 || m == 30 || m == 45; }},
        Interval {30, [](int m) { return m == 0 || m == 30; }}, Interval {60, [](int m) { return m == 0; }},
        Interval {7, [](int) { return false; }}, Interval {0, [](int) { return false; }}),
    [](const auto& info) { return "Every" + std::to_string(info.param.howOften); });

// From the tick's reading at 20.25 s into each minute.
TEST_P(IntervalRule, TellsThePlayerWhenTheNextSpokenMinuteComes)
{
    const Interval& interval = GetParam();
    Clock.Settings.HowOften = static_cast<std::int16_t>(interval.howOften);
    for (int minute = 0; minute < 60; ++minute) {
        SCOPED_TRACE("minute " + std::to_string(minute));
        fakes.sound.expected.clear();
        fakes.clock.set(1995, 11, 15, 10, minute, 20, 250);
        CurrentTimeText();
        ExpectNextAnnouncement(Clock.ClockMinute);
        // Looks for the next due minute by trying 1 to 60 minutes ahead, wrapping past the hour.
        // The current minute itself is reached only at 60, as for the hourly interval at minute 0.
        // A result of 61 means that no minute is ever due.
        int ahead = 1;
        while (ahead <= 60 && !interval.speaks((minute + ahead) % 60))
            ++ahead;
        // At 20.25 s the next minute is 60000 - 20250 = 39750 ms away, and each further minute
        // adds 60000. With interval 5 at minute 12, ahead is 3 and the player is told 39750 +
        // 120000 = 159750 ms. With no due minute it must be told nothing.
        if (ahead > 60)
            EXPECT_TRUE(fakes.sound.expected.empty());
        else
            EXPECT_EQ(fakes.sound.expected, std::vector {std::chrono::milliseconds(39750 + (ahead - 1) * 60000)});
    }
}

TEST_F(Announcement, OnlyASpokenTimeOrSoundFileIsExpected)
{
    // Either output alone is reason enough to tell the player; only with both off is there nothing
    // to prepare for. The interval of 1 from SetUp makes the next minute due in all three cases.
    const struct {
        bool voice, wave, expected;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        Clock.Settings.PlayVoice = c.voice;
        Clock.Settings.PlayWave = c.wave;
        fakes.sound.expected.clear();
        fakes.clock.set(1995, 11, 15, 10, 30, 0);
        CurrentTimeText();
        ExpectNextAnnouncement(Clock.ClockMinute);
        EXPECT_EQ(fakes.sound.expected.size(), c.expected ? 1u : 0u) << c.voice << c.wave;
    }
}

TEST_F(Announcement, RuleOnlyEverSetsTheFlag)
{
    // At minute 7 the hourly rule does not apply, yet a flag that is already up stays up. Lowering
    // it is left to AnnouncementStep, so a caller can rely on AnnouncementDue not to cancel a
    // pending announcement.
    Voice.SpeakNow = 1;
    AnnouncementDue(60, 7, SplitMinute(7).units);
    EXPECT_EQ(Voice.SpeakNow, 1);
    Voice.SpeakNow = 0;
    AnnouncementDue(60, 0, SplitMinute(0).units);
    EXPECT_EQ(Voice.SpeakNow, 1);
}

// Up to 19 the whole minute is in units and tens is 0; from 20 on, tens holds the full 20, 30, 40
// or 50. The two parts add up to the minute: 45 gives 40 and 5, 19 gives 0 and 19. This matches
// the clips, which have one word for each number up to 20.
TEST(SplitMinute, KeepsTenToTwentyAsSingleWords)
{
    const struct {
        int minute, tens, units;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {9, 0, 9}, {10, 0, 10}, {19, 0, 19}, {20, 0, 20}, {21, 20, 1}, {29, 20, 9},
        {30, 30, 0}, {39, 30, 9}, {45, 40, 5}, {50, 50, 0}, {59, 50, 9}};
    for (const auto& c : cases) {
        const MinuteSplit split = SplitMinute(c.minute);
        EXPECT_EQ(split.tens, c.tens) << c.minute;
        EXPECT_EQ(split.units, c.units) << c.minute;
    }
}

// One row of the phrase table. Inside this namespace the name hides the Phrase of voice/Phrase.h;
// PhraseText and TimePhrase go on using that one.
struct Phrase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* label;
    int hour, minute; // on the 24-hour clock
    bool voice, wave;
    // Where the sound file goes: 1 puts it before the words, 2 after them, and with 3 it is left
    // out even if wave is on.
    int beforeAfter;
    std::vector<std::string> heard;
};

class Phrases : public Announcement, public ::testing::WithParamInterface<Phrase> { };

TEST_P(Phrases, AreSpokenWordAfterWord)
{
    const Phrase& phrase = GetParam();
    Clock.Settings.PlayVoice = phrase.voice;
    Clock.Settings.PlayWave = phrase.wave;
    Clock.Settings.BeforeAfter = static_cast<std::int16_t>(phrase.beforeAfter);
    tickAt(phrase.hour, phrase.minute);
    EXPECT_EQ(Heard(fakes.sound), phrase.heard);
}

// How Heard lists the sound file. It has to agree with the WaveFile chosen in SetUp.
const std::string File = "file:chimes.wav";

// The rows cover each shape of a time. Hours 3 and 15 both give WAVEFILE_3, and hours 0 and 12
// both give WAVEFILE_12. A full hour ends in WAVEFILE_OCLOCK, minutes 1 to 9 get WAVEFILE_0 in
// front, 20 is one clip, and 45 is WAVEFILE_40 with WAVEFILE_5. With the voice off, the place of
// the file still decides whether it plays.
INSTANTIATE_TEST_SUITE_P(Examples, Phrases,
    ::testing::Values(Phrase {"At3_00", 15, 0, true, false, 1, {"WAVEFILE_3", "WAVEFILE_OCLOCK"}},
        Phrase {"At3_07", 3, 7, true, false, 1, {"WAVEFILE_3", "WAVEFILE_0", "WAVEFILE_7"}},
        Phrase {"At3_10", 3, 10, true, false, 1, {"WAVEFILE_3", "WAVEFILE_10"}},
        Phrase {"At3_15", 3, 15, true, false, 1, {"WAVEFILE_3", "WAVEFILE_15"}},
        Phrase {"At3_20", 3, 20, true, false, 1, {"WAVEFILE_3", "WAVEFILE_20"}},
        Phrase {"At3_21", 3, 21, true, false, 1, {"WAVEFILE_3", "WAVEFILE_20", "WAVEFILE_1"}},
        Phrase {"At3_30", 3, 30, true, false, 1, {"WAVEFILE_3", "WAVEFILE_30"}},
        Phrase {"At3_45", 15, 45, true, false, 1, {"WAVEFILE_3", "WAVEFILE_40", "WAVEFILE_5"}},
        Phrase {"At0_30", 0, 30, true, false, 1, {"WAVEFILE_12", "WAVEFILE_30"}},
        Phrase {"At12_30", 12, 30, true, false, 1, {"WAVEFILE_12", "WAVEFILE_30"}},
        Phrase {"At12_05AM", 0, 5, true, false, 1, {"WAVEFILE_12", "WAVEFILE_0", "WAVEFILE_5"}},
        Phrase {"At11_59PM", 23, 59, true, false, 1, {"WAVEFILE_11", "WAVEFILE_50", "WAVEFILE_9"}},
        Phrase {"FileBefore", 3, 7, true, true, 1, {File, "WAVEFILE_3", "WAVEFILE_0", "WAVEFILE_7"}},
        Phrase {"FileAfterAt3_40", 3, 40, true, true, 2, {"WAVEFILE_3", "WAVEFILE_40", File}},
        Phrase {"FileAfterOclock", 3, 0, true, true, 2, {"WAVEFILE_3", "WAVEFILE_OCLOCK", File}},
        Phrase {"FileNeitherBeforeNorAfter", 3, 40, true, true, 3, {"WAVEFILE_3", "WAVEFILE_40"}},
        Phrase {"FileNotChosen", 3, 40, true, false, 2, {"WAVEFILE_3", "WAVEFILE_40"}},
        Phrase {"VoiceOffFileBefore", 3, 7, false, true, 1, {File}},
        Phrase {"VoiceOffFileAfter", 3, 0, false, true, 2, {File}},
        Phrase {"VoiceOffFileBeforeAfter3", 3, 45, false, true, 3, {}},
        Phrase {"VoiceOffNoFile", 3, 45, false, false, 1, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The last tick before a spoken minute hands the player that minute's phrase
// as it will then be asked for, so it can be heard from the minute's start;
// the minute's step withdraws whatever it did not ask for.
TEST_P(Phrases, AreHandedToThePlayerAtTheLastTickBeforeTheirMinute)
{
    const Phrase& phrase = GetParam();
    Clock.Settings.PlayVoice = phrase.voice;
    Clock.Settings.PlayWave = phrase.wave;
    Clock.Settings.BeforeAfter = static_cast<std::int16_t>(phrase.beforeAfter);
    fakes.clock.set(1995, 11, 15, phrase.hour, phrase.minute, 0);
    // Stepping back from the phrase's own minute lands at 59.004 s of the minute before, across
    // the hour where needed: 15:00 becomes 14:59:59.004. ClockMinute is then the earlier minute,
    // as at a real last tick.
    fakes.clock.advanceSeconds(-0.996);
    CurrentTimeText();
    ExpectNextAnnouncement(Clock.ClockMinute);
    auto primed = std::move(fakes.sound.primed);
    // A moved-from vector has no guaranteed content, so it is cleared before the tick below
    // records into it again.
    fakes.sound.primed.clear();
    tickAt(phrase.hour, phrase.minute);

    // Rows without words or file must hand over nothing, not an empty phrase.
    if (phrase.heard.empty()) {
        EXPECT_TRUE(primed.empty());
    } else {
        ASSERT_EQ(primed.size(), 1u);
        EXPECT_EQ(primed[0].in, std::chrono::milliseconds(996));
        const auto& asked = fakes.sound.requests;
        // The parts are compared by index below, so a differing count has to end the test here.
        ASSERT_EQ(primed[0].parts.size(), asked.size());
        for (std::size_t i = 0; i < asked.size(); ++i) {
            EXPECT_EQ(primed[0].parts[i].memory, asked[i].memory) << i;
            EXPECT_EQ(primed[0].parts[i].image, asked[i].image) << i;
            EXPECT_EQ(primed[0].parts[i].name, asked[i].name) << i;
            // A handed part carries only its kind, while the later request also has SND_SYNC and,
            // for a clip, SND_MEMORY. Those are added before comparing; a file asked for by name
            // gets SND_SYNC alone.
            EXPECT_EQ(primed[0].parts[i].kind | platform::SND_SYNC | (asked[i].memory ? platform::SND_MEMORY : 0),
                asked[i].flags)
                << i;
        }
    }
    // The step hands over an empty phrase as its withdrawal, and does so even where nothing had
    // been handed over before.
    ASSERT_EQ(fakes.sound.primed.size(), 1u);
    EXPECT_TRUE(fakes.sound.primed[0].parts.empty()) << "the minute's step withdraws what it did not ask for";
}

// Only a phrase that goes to the player at once and alone is handed over
// ahead, and only at the last tick before its minute.
TEST_F(Announcement, OnlyAPhraseThePlayerPlaysAtOnceIsHandedOverAhead)
{
    // A running screen reader may delay the phrase and the system voice does not speak through the
    // player, so neither can be prepared ahead. With the voice off, the system voice setting no
    // longer matters: only the sound file is left, and the player plays that alone.
    const struct {
        const char* label;
        bool reader, systemVoice, voice;
        double secondsBefore;
        bool primed;
    } cases[] = {
        {"recorded voice", false, false, true, 0.996, true},
        {"a screen reader runs", true, false, true, 0.996, false},
        {"the system voice speaks", false, true, true, 0.996, false},
        {"the system voice with only the sound file", false, true, false, 0.996, true},
        {"two ticks before", false, false, true, 1.996, false},
    };
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 2;
    for (const auto& c : cases) {
        fakes.screenReader.on = c.reader;
        Clock.Settings.SystemVoice = c.systemVoice;
        Clock.Settings.PlayVoice = c.voice;
        fakes.sound.primed.clear();
        fakes.clock.set(1995, 11, 15, 10, 31, 0);
        // 0.996 s before 10:31 is 10:30:59.004, the last tick of the minute. 1.996 s before is
        // 10:30:58.004, with one more tick still to come.
        fakes.clock.advanceSeconds(-c.secondsBefore);
        CurrentTimeText();
        ExpectNextAnnouncement(Clock.ClockMinute);
        EXPECT_EQ(fakes.sound.primed.size(), c.primed ? 1u : 0u) << c.label;
    }
}

TEST_F(Announcement, AnEmptySoundFileNameIsStillAskedForSoTheDefaultSoundPlays)
{
    Clock.Settings.PlayVoice = false;
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 1;
    Clock.Settings.WaveFile = "";
    tickAt(3, 0);
    EXPECT_EQ(Heard(fakes.sound), std::vector<std::string> {"file:"});
}

// What was heard, in order, from the player (as Heard names it; the point
// where the system voice takes over from the player is "gate") and from the
// system voice ("say:" and its text).
class ScreenReaderTurns : public Announcement {
protected:
    void SetUp() override
    {
        // Only the most derived SetUp is called by the framework. The base has to run first,
        // because it resets the global state the tests build on.
        Announcement::SetUp();
        fakes.screenReader.on = true;
    }
    // Lists the player's requests first and the system voice's texts after them, whatever the real
    // order between the two was. A sound file played after the spoken words therefore still stands
    // in front of "say:".
    std::vector<std::string> heard()
    {
        std::vector<std::string> names;
        for (const auto& request : fakes.sound.requests) {
            // A memory request with an empty image is no clip but a mark in the queue. It is taken
            // out here because Heard would call it an unknown clip.
            if (request.memory && request.image.empty()) {
                names.push_back("gate");
                continue;
            }
            // Heard accepts a single sequence only, while a held announcement may ask in several.
            // Each request is therefore given a player of its own and renumbered to 1, so these
            // tests do not check how requests are grouped.
            testing_support::RecordingSoundPlayer one;
            one.requests = {request};
            one.requests.back().sequence = 1;
            one.sequences = 1;
            names.push_back(Heard(one).front());
        }
        for (const auto& utterance : fakes.screenReader.said)
            names.push_back("say:" + utterance.text);
        return names;
    }
    // The watch's check a tenth of a second later, with the screen reader
    // silent for silentMs by then.
    void checkAfter(int silentMs)
    {
        // On failure this leaves only the helper, not the test, so the test's later checks still
        // run and may fail as well.
        ASSERT_TRUE(fakes.screenReader.check);
        // Time has to move before the check runs, since the limits on waiting are measured against
        // this clock.
        fakes.clock.advanceSeconds(0.1);
        fakes.screenReader.silentFor = std::chrono::milliseconds(silentMs);
        fakes.screenReader.check();
    }
    const std::vector<std::string> threeForty {"WAVEFILE_3", "WAVEFILE_40"};
};

TEST_F(ScreenReaderTurns, WithoutAScreenReaderTheMinuteIsSpokenAtOnceAndNothingIsWatched)
{
    fakes.screenReader.on = false;
    tickAt(3, 40);
    EXPECT_EQ(heard(), threeForty);
    EXPECT_EQ(fakes.screenReader.watches, 0);
}

TEST_F(ScreenReaderTurns, RecordedWordsWaitUntilTheScreenReaderHasBeenSilentLongEnough)
{
    tickAt(3, 40);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(fakes.screenReader.watches, 1);
    // 299 ms is still too short, and a new sound starts the count again: the 250 after the second
    // 0 is not added to the earlier 299.
    for (const int silent : {0, 120, 299, 0, 250}) {
        checkAfter(silent);
        EXPECT_TRUE(heard().empty()) << silent;
    }
    // Exactly 300 ms is enough, so the limit belongs to the silence that lets the words start.
    checkAfter(300);
    EXPECT_EQ(heard(), threeForty);
    EXPECT_FALSE(fakes.screenReader.check) << "the watch goes on";
}

TEST_F(ScreenReaderTurns, ThePhraseWaitsAtMostTenSeconds)
{
    tickAt(3, 40);
    // These 99 checks bring the wait to 9.9 s. The one after the loop makes it 10 s, and the words
    // then play although the screen reader has not been silent at all.
    for (int step = 1; step < 100; ++step)
        checkAfter(0);
    EXPECT_TRUE(heard().empty());
    checkAfter(0);
    EXPECT_EQ(heard(), threeForty);
}

TEST_F(ScreenReaderTurns, APhraseThatCannotStartWithinItsMinuteIsDropped)
{
    // A minute asked for late, five seconds before its end.
    fakes.clock.set(1995, 11, 15, 3, 40, 55);
    CurrentTimeText();
    AnnouncementStep(Clock.ClockHour, Clock.ClockMinute);
    // 49 checks reach 3:40:59.9 and the phrase is still held. The fiftieth reaches 3:41:00, where
    // the time would be wrong, so it is dropped. The ten-second limit would have ended only at
    // 3:41:05; the earlier of the two counts.
    for (int step = 0; step < 49; ++step)
        checkAfter(0);
    EXPECT_TRUE(fakes.screenReader.check);
    checkAfter(0);
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(fakes.screenReader.check);
    // Both the watch and the held phrase must be gone, so that nothing old is left to start later.
    EXPECT_FALSE(Voice.HeldAnnouncement);
}

TEST_F(ScreenReaderTurns, ANewMinuteReplacesTheOneStillWaiting)
{
    tickAt(3, 40);
    // The second tick comes while 3:40 is still held. If both were kept, the list below would
    // start with the two clips of 3:40.
    tickAt(3, 41);
    checkAfter(400);
    EXPECT_EQ(heard(), (std::vector<std::string> {"WAVEFILE_3", "WAVEFILE_40", "WAVEFILE_1"}));
}

TEST_F(ScreenReaderTurns, WhereTheSoundServerCannotTellTheSystemVoiceSpeaks)
{
    tickAt(3, 40);
    // An absent value means the silence cannot be measured, which is not the same as 0 ms. The
    // check is called directly, because checkAfter would put a number in again.
    fakes.screenReader.silentFor.reset();
    fakes.screenReader.check();
    EXPECT_EQ(heard(), (std::vector<std::string> {"say:Three forty"}));
}

TEST_F(ScreenReaderTurns, WithoutASystemVoiceEitherTheRecordedWordsPlay)
{
    // The last resort: with no silence to measure and no voice to queue, playing the recorded
    // words at once is preferred to losing the minute.
    fakes.screenReader.hasVoice = false;
    tickAt(3, 40);
    fakes.screenReader.silentFor.reset();
    fakes.screenReader.check();
    EXPECT_EQ(heard(), threeForty);
}

// With a speech server to take turns in, the words wait for their turn in
// the screen reader's speech, play inside it and give it back as they end.
class SpeechServerTurns : public ScreenReaderTurns {
protected:
    void SetUp() override
    {
        ScreenReaderTurns::SetUp();
        // With turns on offer, AnnouncementStep asks for a hold and does not start watching for
        // silence.
        fakes.screenReader.hasTurns = true;
    }
    void turnComes(platform::Turn turn)
    {
        ASSERT_FALSE(fakes.screenReader.holds.empty());
        // Plays the speech server's part by answering the newest hold. After a second tick that is
        // the later minute's, not the first one's.
        fakes.screenReader.holds.back().came(turn);
    }
};

TEST_F(SpeechServerTurns, RecordedWordsPlayInsideTheirTurnAndGiveItBackAsTheyEnd)
{
    fakes.clock.set(1995, 11, 15, 3, 40, 0, 200);
    CurrentTimeText();
    AnnouncementStep(Clock.ClockHour, Clock.ClockMinute);
    ASSERT_EQ(fakes.screenReader.holds.size(), 1u);
    const auto& hold = fakes.screenReader.holds[0];
    // The minute is 200 ms old, so 60000 - 200 = 59800 ms remain in which the time is still right.
    EXPECT_EQ(hold.wait, std::chrono::milliseconds(59800)) << "no later than the minute";
    EXPECT_GE(hold.length, std::chrono::milliseconds(2000)) << "long enough for two clips";
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(fakes.screenReader.watches, 0);
    turnComes(platform::Turn::Begun);
    // The gate comes last here: it marks the end of the two clips, the point at which the turn is
    // given back.
    EXPECT_EQ(heard(), (std::vector<std::string> {"WAVEFILE_3", "WAVEFILE_40", "gate"}));
    EXPECT_EQ(fakes.screenReader.released, std::vector<std::uint64_t> {hold.turn});
}

TEST_F(SpeechServerTurns, AMinuteWhoseTurnComesTooLateIsDroppedWhereNoServerItWaitsForSilence)
{
    tickAt(3, 40);
    turnComes(platform::Turn::Late);
    EXPECT_TRUE(heard().empty());
    // A late turn drops the phrase for good and starts no watch, which the count of one watch
    // further down relies on.
    EXPECT_FALSE(Voice.HeldAnnouncement);
    tickAt(3, 41);
    // Without a server the same phrase stays held and moves over to the silence watch, with its
    // usual limit of 300 ms.
    turnComes(platform::Turn::Unavailable);
    EXPECT_EQ(fakes.screenReader.watches, 1);
    checkAfter(300);
    EXPECT_EQ(heard(), (std::vector<std::string> {"WAVEFILE_3", "WAVEFILE_40", "WAVEFILE_1"}));
}

TEST_F(Announcement, TheSystemVoiceSaysTheWordsOfTheClipsAndThePlayerNothing)
{
    Clock.Settings.SystemVoice = true;
    tickAt(15, 7);
    EXPECT_TRUE(fakes.sound.requests.empty());
    ASSERT_EQ(fakes.screenReader.said.size(), 1u);
    // The expected text is built from the same phrase that supplies the clips, so the two voices
    // cannot come to say different words unnoticed.
    EXPECT_EQ(fakes.screenReader.said[0].text, PhraseText(TimePhrase(3, 7)));
}

TEST_F(Announcement, TheSystemVoiceSpeaksInThePhrasesLanguage)
{
    Clock.Settings.SystemVoice = true;
    // A setting with a region, such as fr_FR, reaches the system voice as the bare language code
    // fr.
    const std::pair<const char*, const char*> cases[] = {{"de", "de"}, {"fr_FR", "fr"}, {"es", "es"}, {"", "en"}};
    for (const auto& [setting, code] : cases) {
        Clock.Settings.VoiceLanguage = setting;
        fakes.screenReader.said.clear();
        tickAt(15, 7);
        ASSERT_EQ(fakes.screenReader.said.size(), 1u) << setting;
        EXPECT_EQ(fakes.screenReader.said[0].language, code) << setting;
        // SpokenLanguage is called inside the loop, after the setting has changed, so the expected
        // words follow each row.
        EXPECT_EQ(fakes.screenReader.said[0].text, PhraseText(TimePhrase(15, 7, SpokenLanguage()))) << setting;
    }
}

TEST_F(ScreenReaderTurns, TheSystemVoiceQueuesBehindTheScreenReaderByItself)
{
    Clock.Settings.SystemVoice = true;
    tickAt(3, 40);
    // The screen reader is on, yet nothing is watched or held: the words go to the system voice at
    // once.
    EXPECT_EQ(fakes.screenReader.watches, 0);
    EXPECT_EQ(heard(), (std::vector<std::string> {"say:Three forty"}));
}

TEST_F(ScreenReaderTurns, TheSoundFileKeepsItsPlaceAroundTheSystemVoice)
{
    Clock.Settings.SystemVoice = true;
    Clock.Settings.PlayWave = true;
    // Keeps the wait for silence out of this test, so that only the order of file and words is
    // left to see.
    fakes.screenReader.on = false;

    Clock.Settings.BeforeAfter = 2;
    tickAt(3, 40);
    EXPECT_EQ(heard(), (std::vector<std::string> {"say:Three forty"}));
    // The file after the words is not asked for until the system voice reports its end; requested
    // earlier, it would sound over the speech. In the list below it comes first only because heard
    // puts the player's entries in front.
    fakes.screenReader.said.back().done(true);
    EXPECT_EQ(heard(), (std::vector<std::string> {File, "say:Three forty"}));

    fakes.sound.requests.clear();
    fakes.screenReader.said.clear();
    Clock.Settings.BeforeAfter = 1;
    tickAt(3, 41);
    // With the file in front, the gate behind it marks where the player is done and the system
    // voice may start.
    EXPECT_EQ(heard(), (std::vector<std::string> {File, "gate", "say:Three forty one"}));
    fakes.screenReader.said.back().done(true);
    // Still just the file and the gate. The end of the words must not bring the file a second
    // time.
    EXPECT_EQ(fakes.sound.requests.size(), 2u);
}

TEST_F(ScreenReaderTurns, WordsTheSystemVoiceCouldNotSayPlayRecordedWithTheSoundAfterThem)
{
    Clock.Settings.SystemVoice = true;
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 2;
    tickAt(3, 40);
    EXPECT_TRUE(fakes.sound.requests.empty());
    // Reporting false means the words were not said, so the clips take their place and the file
    // keeps its place after them. The "say:" entry stays in the list as the record of the attempt.
    fakes.screenReader.said.back().done(false);
    EXPECT_EQ(heard(), (std::vector<std::string> {"WAVEFILE_3", "WAVEFILE_40", File, "say:Three forty"}));
}

TEST_F(ScreenReaderTurns, ASoundFileBeforeTheSystemVoiceWaitsForTheScreenReader)
{
    Clock.Settings.SystemVoice = true;
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 1;
    tickAt(3, 40);
    // The player does not queue behind the screen reader the way the system voice does, so a file
    // in front makes the whole announcement wait for silence.
    EXPECT_TRUE(heard().empty());
    checkAfter(300);
    EXPECT_EQ(heard(), (std::vector<std::string> {File, "gate", "say:Three forty"}));
}

TEST_F(ScreenReaderTurns, TheSoundFileAloneWaitsToo)
{
    Clock.Settings.PlayVoice = false;
    Clock.Settings.PlayWave = true;
    // The file is set to follow words that are switched off. It still plays, and still waits for
    // the screen reader.
    Clock.Settings.BeforeAfter = 2;
    tickAt(3, 40);
    EXPECT_TRUE(heard().empty());
    checkAfter(300);
    EXPECT_EQ(heard(), (std::vector<std::string> {File}));
}

TEST_F(ScreenReaderTurns, WithTheSystemVoiceGoneTheSoundFileAndRecordedWordsStillPlayInOrder)
{
    Clock.Settings.SystemVoice = true;
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 1;
    fakes.screenReader.on = false;
    fakes.screenReader.hasVoice = false;
    tickAt(3, 40);
    // The gate still stands between the file and the words, since the words are settled only
    // there. With no system voice to take over, the recorded clips follow it.
    EXPECT_EQ(heard(), (std::vector<std::string> {File, "gate", "WAVEFILE_3", "WAVEFILE_40"}));
}
// Quiet hours (22:00 to 07:00 here) silence the words and the sound file of
// the interval alike, and only inside the range.
TEST_F(Announcement, QuietHoursSilenceTheIntervalSpeechAndSound)
{
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 1;
    Clock.Settings.QuietHours = true;
    // Both ends are minutes since midnight, 1320 and 420. A start later than the end means that
    // the range runs over midnight.
    Clock.Settings.QuietFrom = 22 * 60;
    Clock.Settings.QuietTo = 7 * 60;
    // The start belongs to the range and the end does not: 22:00 is silent, while 7:00 is heard
    // again. 21:59 and 6:59 are the minutes just before each edge.
    for (const auto& [hour, minute, heard] :
        {std::tuple {21, 59, true}, {22, 0, false}, {3, 30, false}, {6, 59, false}, {7, 0, true}}) {
        SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
        fakes.sound.requests.clear();
        tickAt(hour, minute);
        EXPECT_EQ(!fakes.sound.requests.empty(), heard);
        // The flag is lowered in quiet minutes as well, so a silenced minute is not made up for
        // later.
        EXPECT_EQ(Voice.SpeakNow, 0);
    }
    // The range itself stays set, which shows that the switch alone decides: 3:30 was silent above
    // and is heard now.
    Clock.Settings.QuietHours = false;
    fakes.sound.requests.clear();
    tickAt(3, 30);
    EXPECT_FALSE(fakes.sound.requests.empty());
}

} // namespace
