// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what the options dialog's controls show for each setting, and the bevel names.
#include "options/DialogSettings.h"
#include "options/OptionsState.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

// Builds a settings record, passes it through OptionControlsOf and compares the returned control
// values, so no window is needed. A record is often reused inside a loop with one field changed,
// since each call works from the record as it then stands. Where no control matches a stored
// value, the result is mostly -1, unchecked buttons or nullopt rather than an error, while slider
// volumes are brought into range. The bevel names and the billing texts are checked by direct
// calls.
TEST(DialogSettings, BevelNamesAndValuesMatchExactly)
{
    EXPECT_STREQ(BevelName(0), "None");
    EXPECT_STREQ(BevelName(1), "Lowered");
    EXPECT_STREQ(BevelName(2), "Raised");
    EXPECT_EQ(BevelName(3), nullptr);
    EXPECT_EQ(BevelName(-1), nullptr);
    // A round trip: 1 gives "Lowered", which must give 1 again, so the two lookups have to agree
    // on the spelling.
    for (int value = 0; value <= 2; ++value)
        EXPECT_EQ(BevelFromName(BevelName(value)), value);
    // Case and blanks count: "raised" and "None " differ from known names by one character and are
    // still unknown.
    for (const char* other : {"Sunken", "raised", "None ", ""})
        EXPECT_EQ(BevelFromName(other), std::nullopt) << other;
}

TEST(DialogSettings, EachSettingBecomesWhatItsControlsShow)
{
    TClockSettings s;
    s.PlayVoice = true;
    s.PlayWave = true;
    s.WaveFile = "/sounds/gong.wav";
    s.BevelWidth = 4;
    // A negative width passes through as it is; this conversion does not clamp it.
    s.BorderWidth = -3;
    s.FontColor = 0x0000FF;
    // The literal is too large for a signed 32-bit value. The cast makes it negative, and it must
    // reach the control with its top bit kept.
    s.DisplayColor = static_cast<std::int32_t>(0x80000005);
    s.FontName = "Times New Roman";
    s.StayOnTop = true;
    s.ShowSec = true;
    s.TitleBarClock = true;
    const OptionControls c = OptionControlsOf(s);
    EXPECT_TRUE(c.PlayVoice);
    EXPECT_TRUE(c.PlayWave);
    EXPECT_EQ(c.WaveFileName, "/sounds/gong.wav");
    EXPECT_EQ(c.BevelWidth, 4);
    EXPECT_EQ(c.BorderWidth, -3);
    EXPECT_EQ(c.FontColor, 0x0000FF);
    EXPECT_EQ(c.DisplayColor, static_cast<std::int32_t>(0x80000005));
    EXPECT_EQ(c.FontName, "Times New Roman");
    EXPECT_EQ((std::vector<bool> {c.StayOnTop, c.AllShowHints, c.AutoStart, c.ShowSec, c.TitleRes, c.TitleClock}),
        (std::vector<bool> {true, false, false, true, false, true}));
    // Turns on the three boxes the first round left off, so each of the six is seen both checked
    // and unchecked.
    s = TClockSettings {};
    s.ShowHints = true;
    s.AutoStart = true;
    s.TitleBarRes = true;
    const OptionControls other = OptionControlsOf(s);
    EXPECT_FALSE(other.PlayVoice);
    EXPECT_EQ((std::vector<bool> {other.StayOnTop, other.AllShowHints, other.AutoStart, other.ShowSec, other.TitleRes,
                  other.TitleClock}),
        (std::vector<bool> {false, true, true, false, true, false}));
}

TEST(DialogSettings, AValueNoControlOffersChecksNoneOfItsButtons)
{
    TClockSettings s;
    // Minutes, then the button's index counted from 0. 7 lies between 5 and 10 and gives -1, not
    // the nearer button.
    const std::pair<int, int> intervals[]
        = {{1, 0}, {5, 1}, {10, 2}, {15, 3}, {30, 4}, {60, 5}, {7, -1}, {0, -1}, {-60, -1}};
    for (const auto& [minutes, button] : intervals) {
        s.HowOften = static_cast<std::int16_t>(minutes);
        EXPECT_EQ(OptionControlsOf(s).IntervalButton, button) << minutes;
    }
    // A stored value and the states of the two buttons it decides, shared by the BeforeAfter and
    // AllWindows loops, whose fallbacks differ.
    struct Pair {
        int value;
        bool first, second;
    };
    for (const Pair& p : {Pair {1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}}) {
        s.BeforeAfter = static_cast<std::int16_t>(p.value);
        const OptionControls c = OptionControlsOf(s);
        EXPECT_EQ(std::pair(c.BeforeBtn, c.AfterBtn), std::pair(p.first, p.second)) << "BeforeAfter " << p.value;
    }
    for (const bool system : {false, true}) {
        s.SystemVoice = system;
        const OptionControls c = OptionControlsOf(s);
        EXPECT_EQ(std::pair(c.RecordedVoice, c.SystemVoice), std::pair(!system, system));
    }
    // All windows for 1 only; any other value is the parent only.
    for (const Pair& p : {Pair {1, true, false}, {2, false, true}, {0, false, true}, {3, false, true}}) {
        s.AllWindows = static_cast<std::int16_t>(p.value);
        const OptionControls c = OptionControlsOf(s);
        EXPECT_EQ(std::pair(c.AllWin, c.ParentWin), std::pair(p.first, p.second)) << "AllWindows " << p.value;
    }
}

TEST(DialogSettings, QuietHoursShowAsTheFaceShowsTimesAndDaysOutsideTheListPickNone)
{
    TClockSettings s;
    s.QuietHours = true;
    // Minutes after midnight: 21 * 60 + 45 = 1305 reads as 9:45 PM, and 0 is midnight.
    s.QuietFrom = 21 * 60 + 45;
    s.QuietTo = 0;
    const OptionControls c = OptionControlsOf(s);
    EXPECT_TRUE(c.QuietHours);
    EXPECT_EQ(c.QuietFrom, "9:45 PM");
    EXPECT_EQ(c.QuietTo, "12:00 AM");
    // Values 0 to 2 are list indexes as they stand; the others give -1, which selects nothing.
    for (const auto& [days, entry] : {std::pair {0, 0}, {1, 1}, {2, 2}, {3, -1}, {-1, -1}}) {
        s.QuietDays = static_cast<std::int16_t>(days);
        EXPECT_EQ(OptionControlsOf(s).QuietDays, entry) << days;
    }
}

TEST(DialogSettings, VolumesShowWithinTheSlidersAndTheFadeAsANumber)
{
    TClockSettings s;
    for (const auto& [stored, shown] : {std::pair {0, 0}, {45, 45}, {100, 100}, {130, 100}, {-4, 0}}) {
        s.VoiceVolume = static_cast<std::int16_t>(stored);
        // The alarm gets the mirrored value, so one round tests both ends: 130 for the voice makes
        // -30 here, shown as 100 and 0.
        s.AlarmVolume = static_cast<std::int16_t>(100 - stored);
        const OptionControls c = OptionControlsOf(s);
        EXPECT_EQ(c.VoiceVolume, shown) << stored;
        EXPECT_EQ(c.AlarmVolume, std::clamp(100 - stored, 0, 100)) << stored;
    }
    s.AlarmFade = 25;
    s.SnoozeMinutes = 9;
    EXPECT_EQ(OptionControlsOf(s).AlarmFade, "25");
    EXPECT_EQ(OptionControlsOf(s).SnoozeMinutes, "9");
}

TEST(DialogSettings, ABevelOrStyleNoControlOffersLeavesTheSampleAsItIs)
{
    TClockSettings s;
    for (const int bevel : {0, 1, 2, -1, 3, 5}) {
        s.BevelOuter = static_cast<std::int16_t>(bevel);
        // Runs against the outer bevel, so swapped fields would show: outer 0 comes with inner 2.
        s.BevelInner = static_cast<std::int16_t>(2 - bevel);
        const OptionControls c = OptionControlsOf(s);
        const auto named
            = [](int value) { return value >= 0 && value <= 2 ? std::optional<std::int16_t>(value) : std::nullopt; };
        EXPECT_EQ(c.BevelOuter, named(bevel)) << bevel;
        EXPECT_EQ(c.BevelInner, named(2 - bevel)) << bevel;
    }
    struct Style {
        const char* text;
        std::optional<std::pair<bool, bool>> shown;
    };
    for (const Style& style : {Style {"Regular", std::pair(false, false)}, {"Bold", std::pair(true, false)},
             {"Italic", std::pair(false, true)}, {"BoldItalic", std::pair(true, true)}, {"bold", std::nullopt},
             {"Heavy", std::nullopt}, {"", std::nullopt}}) {
        s.FontStyle = style.text;
        const std::optional<FaceFontStyle> c = OptionControlsOf(s).FontStyle;
        // Must stop here on a mismatch, because shown is dereferenced below and may be empty.
        ASSERT_EQ(c.has_value(), style.shown.has_value()) << style.text;
        if (c) {
            EXPECT_EQ(std::pair(c->bold, c->italic), *style.shown) << style.text;
        }
    }
}

TEST(DialogSettings, BillingRulesBecomeTheirListEntriesAndBox)
{
    TClockSettings s;
    s.Billing = {15, RoundMode::Down, 45};
    const OptionControls c = OptionControlsOf(s);
    // The control holds an index into RoundSteps, not the minutes.
    EXPECT_EQ(RoundSteps[c.RoundMinutes], 15);
    EXPECT_EQ(c.RoundMode, 2);
    EXPECT_EQ(c.MinimumMinutes, 45);
    // A step no entry offers picks none.
    s.Billing.RoundMinutes = 7;
    EXPECT_EQ(OptionControlsOf(s).RoundMinutes, -1);
}

TEST(DialogSettings, RoundStepsReadAsTheListShowsThem)
{
    std::vector<std::string> texts;
    for (const int minutes : RoundSteps)
        texts.push_back(RoundStepText(minutes));
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "None", "1 minute", "6 minutes", "10 minutes", "15 minutes", "30 minutes", "60 minutes"}));
}

TEST(DialogSettings, AMinimumIsAWholeNumberWithinTheSetting)
{
    const struct {
        const char* text;
        // Clamped at both ends. 99999 stops at 32767, the largest std::int16_t; cut to 16 bits it
        // would become -31073.
        std::int16_t minutes;
    } cases[] = {{"0", 0}, {"15", 15}, {"-5", 0}, {"99999", 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(MinimumMinutesFromText(c.text), c.minutes) << c.text;
    for (const char* bad : {"", "1.5", "-"})
        EXPECT_THROW(MinimumMinutesFromText(bad), platform::EConvertError) << bad;
}
