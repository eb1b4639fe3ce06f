// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of asking the clock: the phrase of each question, how it is spoken, the "Speak now" presses.
#include "core/Ask.h"
#include "alarms/AlarmState.h"
#include "alarms/NextOccurrence.h"
#include "clock/ClockState.h"
#include "platform/Resources.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "timers/TimerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::EncodeDate;
using platform::EncodeTime;

class Ask : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        fakes.clock.set(1995, 11, 15, 22, 5, 20);
    }
    // Writes the slot directly, NextAt included, so the search sees exactly the time a test gives
    // and no recompute is involved.
    void addAlarm(int slot, bool active, platform::TDateTime nextAt)
    {
        Alarms.AlarmTable[slot].Kind = KindOnce;
        Alarms.AlarmTable[slot].Active = active;
        Alarms.AlarmTable[slot].NextAt = nextAt;
    }

    testing_support::FakeServices fakes;
};

TEST_F(Ask, EachQuestionReadsTheClockAtTheMoment)
{
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Time)), "Ten oh five");
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Date)), "Wednesday, November fifteenth, nineteen ninety five");
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Next)), "No alarms");
    // One second past midnight: the date answer has to move to Thursday, and hour 0 is spoken as
    // twelve.
    fakes.clock.set(1995, 11, 16, 0, 0, 1);
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Time)), "Twelve o'clock");
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Date)), "Thursday, November sixteenth, nineteen ninety five");
}

TEST_F(Ask, TheNextAlarmIsTheEarliestActiveOneStillToCome)
{
    // A TDateTime counts whole days, with the time of day as the fraction, so today + 1 is the
    // same time tomorrow.
    const platform::TDateTime today = EncodeDate(1995, 11, 15);
    addAlarm(1, true, today + 1 + EncodeTime(7, 30, 0, 0));
    addAlarm(2, false, today + EncodeTime(23, 0, 0, 0)); // switched off
    addAlarm(3, true, today + EncodeTime(21, 0, 0, 0)); // a Once alarm that has passed
    // Active but without a computed time; it must not win the search for the earliest.
    addAlarm(4, true, NoNextAt);
    addAlarm(5, true, today + 2 + EncodeTime(6, 0, 0, 0));
    addAlarm(7, true, today + 1 + EncodeTime(7, 30, 0, 0)); // as early, a later slot
    // At 22:05:20 slot 2 is inactive, slot 3 is past and slot 4 has no time. Slots 1 and 7 tie at
    // Thursday 7:30, ahead of slot 5 on Friday, and the lower slot wins.
    EXPECT_EQ(NextAlarmSlot(platform::Now()), 1);
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Next)), "Next alarm at seven thirty AM, Thursday");
    // Due in this very minute still counts.
    addAlarm(6, true, today + EncodeTime(22, 5, 0, 0));
    // Slot 6 is due at 22:05:00, 20 seconds behind the clock, so the comparison has to go by the
    // minute and not by the exact moment.
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Next)), "Next alarm at ten oh five PM, today");
}

TEST_F(Ask, TheRunningTimersFollowTheAlarm)
{
    // 260 seconds are four minutes (240) and twenty seconds. The timers are spoken even when the
    // alarm part is "No alarms".
    Timers.RunningTimers = [] { return std::vector<RunningTimer> {{RunningTimer::Kind::CountDown, 260, {}}}; };
    EXPECT_EQ(PhraseText(AskedPhrase(SayWhat::Next)), "No alarms. Count down, four minutes twenty seconds left");
}

TEST_F(Ask, SpeaksTheClipsInOneSequenceEvenWithPlayVoiceOff)
{
    Clock.Settings.PlayVoice = false;
    // With PlayWave on, the list of exactly three clips below also shows that no further sound
    // joins the asked words.
    Clock.Settings.PlayWave = true;
    Clock.Settings.BeforeAfter = 1;
    SayNow(SayWhat::Time);
    EXPECT_EQ(fakes.sound.sequences, 1);
    EXPECT_EQ(fakes.sound.cutIns, 1);
    const std::vector<std::string> clips {"WAVEFILE_10", "WAVEFILE_0", "WAVEFILE_5"};
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(fakes.sound.requests.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto clip = platform::FindResource("WAVEFILE", clips[i]);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(fakes.sound.requests[i].memory);
        EXPECT_EQ(fakes.sound.requests[i].image, std::vector<std::uint8_t>(clip->begin(), clip->end())) << clips[i];
    }
}

TEST_F(Ask, TheSystemVoiceSaysTheTextWhenChosenAndTheClipsStandIn)
{
    Clock.Settings.SystemVoice = true;
    SayNow(SayWhat::Date);
    ASSERT_EQ(fakes.screenReader.said.size(), 1u);
    EXPECT_EQ(fakes.screenReader.said[0].text, "Wednesday, November fifteenth, nineteen ninety five");
    EXPECT_EQ(fakes.sound.cutIns, 1) << "the recorded speech under way stops";
    EXPECT_TRUE(fakes.sound.requests.empty());
    // Reports that the voice has spoken; the clips must not follow as well.
    fakes.screenReader.said[0].done(true);
    EXPECT_TRUE(fakes.sound.requests.empty());
    // Where the system voice cannot speak, the recorded words do.
    fakes.screenReader.hasVoice = false;
    SayNow(SayWhat::Time);
    EXPECT_EQ(fakes.screenReader.said.size(), 1u);
    // One question adds two cut-ins here, from 1 to 3, when the voice fails and the clips take
    // over.
    EXPECT_EQ(fakes.sound.cutIns, 3);
    EXPECT_EQ(fakes.sound.requests.size(), 3u); // ten oh five
}

TEST(SpeakPresses, CountPressesWithin600Ms)
{
    using W = SayWhat;
    // The gap is measured from the press before: 2050 is 1050 ms after the first press but 550
    // after the second, so it is the third press. A fourth press begins again at the time. Across
    // the 32-bit wrap, 4294967000 to 200 is 296 + 200 = 496 ms, still within 600.
    const struct {
        const char* label;
        std::vector<std::uint32_t> presses;
        std::vector<W> asked;
    } cases[] = {{"once", {1000}, {W::Time}}, {"twice", {1000, 1400}, {W::Time, W::Date}},
        {"three times", {1000, 1400, 1900}, {W::Time, W::Date, W::Next}},
        {"four times", {1000, 1400, 1900, 2100}, {W::Time, W::Date, W::Next, W::Time}},
        {"at 600 ms still counts", {1000, 1600, 2200}, {W::Time, W::Date, W::Next}},
        {"at 601 ms starts again", {1000, 1601, 2000}, {W::Time, W::Time, W::Date}},
        {"the window is from the press before", {1000, 1500, 2050, 5000}, {W::Time, W::Date, W::Next, W::Time}},
        {"across the wrap of the server clock", {4294967000u, 200}, {W::Time, W::Date}}};
    for (const auto& c : cases) {
        // The count of presses lives in the object, so each case starts with a new one.
        SpeakPresses presses;
        std::vector<W> asked;
        for (const std::uint32_t ms : c.presses)
            asked.push_back(presses.press(ms));
        EXPECT_EQ(asked, c.asked) << c.label;
    }
}

// Asked for beside a screen reader, the words wait for their turn in its
// speech; one whose turn is late still plays, cutting in.
TEST_F(Ask, AskedWordsTakeTheirTurnWithAScreenReaderAndAreNeverDropped)
{
    fakes.screenReader.on = true;
    fakes.screenReader.hasTurns = true;
    SayNow(SayWhat::Time);
    ASSERT_EQ(fakes.screenReader.holds.size(), 1u);
    // Until the screen reader reports the turn, nothing goes to the player.
    EXPECT_TRUE(fakes.sound.requests.empty());
    fakes.screenReader.holds[0].came(platform::Turn::Begun);
    EXPECT_EQ(fakes.sound.cutIns, 1);
    EXPECT_EQ(fakes.sound.requests.size(), 4u); // ten oh five, and the turn given back
    EXPECT_EQ(fakes.screenReader.released.back(), fakes.screenReader.holds[0].turn);

    // Clears the requests alone; cutIns and holds keep counting, hence 2 cut-ins and holds[1]
    // below.
    fakes.sound.requests.clear();
    SayNow(SayWhat::Time);
    ASSERT_EQ(fakes.screenReader.holds.size(), 2u);
    fakes.screenReader.holds[1].came(platform::Turn::Late);
    EXPECT_EQ(fakes.sound.cutIns, 2);
    // Three clips and no fourth part: a late turn is not given back through the sequence.
    EXPECT_EQ(fakes.sound.requests.size(), 3u);
}

} // namespace
