// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Settings.h"

#include "clock/ClockState.h"
#include "clock/QuietHours.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Profile.h"
#include "platform/Services.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t ReadBuffer = 255;

class Reader {
public:
    explicit Reader(const platform::PrivateProfile& ini)
        : ini_(ini)
    {
    }

    std::string text(const char* section, const char* key, const char* defaultValue) const
    {
        return ini_.GetPrivateProfileString(section, key, defaultValue, ReadBuffer);
    }
    // Only ever sets the field, as the record starts all false.
    void flag(bool& field, const char* section, const char* key, const char* defaultValue) const
    {
        if (text(section, key, defaultValue) == "True")
            field = true;
    }
    std::int16_t integer(const char* section, const char* key, int defaultValue) const
    {
        return static_cast<std::int16_t>(ini_.GetPrivateProfileInt(section, key, defaultValue));
    }
    // A number of a later addition: one that is not a whole number keeps its
    // default, one outside low..high becomes the nearer limit.
    std::int16_t bounded(const char* section, const char* key, int defaultValue, int low, int high) const
    {
        int value = defaultValue;
        try {
            value = platform::StrToInt(text(section, key, platform::IntToStr(defaultValue).c_str()));
        } catch (const platform::EConvertError&) {
        }
        return static_cast<std::int16_t>(std::clamp(value, low, high));
    }
    // A time of day as minutes; one that is no time keeps its default.
    std::int16_t time(const char* section, const char* key, int defaultValue) const
    {
        // Absent is the usual case, and throwing at every start touches the
        // unwind tables of every library.
        const std::string value = text(section, key, "");
        if (value.empty())
            return static_cast<std::int16_t>(defaultValue);
        try {
            return static_cast<std::int16_t>(QuietTimeFromText(value));
        } catch (const platform::EConvertError&) {
            return static_cast<std::int16_t>(defaultValue);
        }
    }
    // A colour that is not a whole number keeps its default; the first such
    // failure is kept to be shown once.
    std::int32_t colour(const char* section, const char* key, const char* defaultValue)
    {
        try {
            return platform::StrToInt(text(section, key, defaultValue));
        } catch (const platform::EConvertError& e) {
            if (firstError_.empty())
                firstError_ = e.what();
            return platform::StrToInt(defaultValue);
        }
    }
    const std::string& firstError() const { return firstError_; }

private:
    const platform::PrivateProfile& ini_;
    std::string firstError_;
};

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void LoadSettings(SettingsWindow& window)
{
    const platform::PrivateProfile ini(SettingsFileName);
    // Said now, not only when the close finds it cannot write the file back.
    if (!ini.readError().empty())
        platform::ReportError("Settings not loaded, the defaults are used: " + ini.readError());
    Reader read(ini);
    TClockSettings& s = Clock.Settings;

    read.flag(s.PlayVoice, "Voice", "Play Voice", "True");
    s.HowOften = read.integer("Voice", "HowOften", 1);
    read.flag(s.PlayWave, "Voice", "Play Wave", "False");
    s.BeforeAfter = read.integer("Voice", "BeforeAfter", 1);
    s.WaveFile = read.text("Voice", "WaveFile", "");
    s.SystemVoice = read.text("Voice", "Voice", "Recorded") == "System";
    read.flag(s.QuietHours, "Voice", "Quiet Hours", "False");
    s.QuietFrom = read.time("Voice", "Quiet From", 22 * 60);
    s.QuietTo = read.time("Voice", "Quiet To", 7 * 60);
    s.QuietDays = read.bounded("Voice", "Quiet Days", QuietEveryDay, QuietEveryDay, QuietWeekends);
    s.VoiceVolume = read.bounded("Voice", "Voice Volume", MaxVolume, 0, MaxVolume);

    window.SetTop(read.integer("Position", "Top", 130));
    window.SetLeft(read.integer("Position", "Left", 130));
    window.SetWidth(read.integer("Position", "Width", 180));
    window.SetHeight(read.integer("Position", "Height", 100));

    read.flag(s.TitleBarClock, "Options", "Title Bar Clock", "True");
    read.flag(s.TitleBarRes, "Options", "Title Bar Res", "True");
    s.AllWindows = read.text("Options", "All Windows", "True") == "True" ? 1 : 2;
    read.flag(s.AutoStart, "Options", "Auto Start", "False");
    read.flag(s.ShowSec, "Options", "Show Sec", "False");
    read.flag(s.StayOnTop, "Options", "Stay On Top", "False");
    read.flag(s.ShowHints, "Options", "Show Hints", "True");
    s.AlarmVolume = read.bounded("Options", "Alarm Volume", MaxVolume, 0, MaxVolume);
    s.AlarmFade = read.bounded("Options", "Alarm Fade", 0, 0, MaxAlarmFade);
    s.SnoozeMinutes = read.bounded("Options", "Snooze Minutes", 10, MinSnoozeMinutes, MaxSnoozeMinutes);
    s.LateLimit = std::max<std::int16_t>(0, read.integer("Options", "Late Limit", 720));
    s.SpeakKey = read.text("Options", "Speak Key", "");

    s.FontColor = read.colour("Font", "Color", "0");
    s.FontName = read.text("Font", "Font Name", "Times New Roman");
    s.FontStyle = read.text("Font", "Style", "Regular");

    s.DisplayColor = read.colour("Display", "Color", "12632256");
    s.BevelOuter = read.integer("Display", "BevelOuter", 2);
    s.BevelInner = read.integer("Display", "BevelInner", 0);
    s.BevelWidth = read.integer("Display", "BevelWidth", 2);
    s.BorderWidth = read.integer("Display", "BorderWidth", 0);
    s.SpeedBar = read.text("Display", "SpeedBar", "True") != "False";

    // A step not offered, an unknown mode or a negative minimum bills as
    // counted rather than guess.
    const std::int16_t step = read.integer("Billing", "Round Minutes", 0);
    s.Billing.RoundMinutes = IsRoundStep(step) ? step : 0;
    s.Billing.Mode = RoundModeFromName(read.text("Billing", "Round Mode", "Up")).value_or(RoundMode::Up);
    s.Billing.MinimumMinutes = std::max<std::int16_t>(read.integer("Billing", "Minimum Minutes", 0), 0);

    ApplySoundVolumes();
    if (!s.SpeedBar)
        window.HideSpeedBar();
    if (!read.firstError().empty())
        platform::ShowError(read.firstError());
}

void SaveSettings(const SettingsWindow& window)
{
    using platform::IntToStr;
    platform::PrivateProfile ini(SettingsFileName);
    const TClockSettings& s = Clock.Settings;
    const auto write = [&ini](const char* section, const char* key, const std::string& value) {
        ini.WritePrivateProfileString(section, key, value);
    };

    write("Voice", "Play Voice", BoolText(s.PlayVoice));
    write("Voice", "HowOften", IntToStr(s.HowOften));
    write("Voice", "Play Wave", BoolText(s.PlayWave));
    write("Voice", "BeforeAfter", IntToStr(s.BeforeAfter));
    write("Voice", "WaveFile", s.WaveFile);
    write("Voice", "Voice", s.SystemVoice ? "System" : "Recorded");
    write("Voice", "Quiet Hours", BoolText(s.QuietHours));
    write("Voice", "Quiet From", StoredQuietTime(s.QuietFrom));
    write("Voice", "Quiet To", StoredQuietTime(s.QuietTo));
    write("Voice", "Quiet Days", IntToStr(s.QuietDays));
    write("Voice", "Voice Volume", IntToStr(s.VoiceVolume));

    write("Position", "Top", IntToStr(window.Top()));
    write("Position", "Left", IntToStr(window.Left()));
    write("Position", "Width", IntToStr(window.Width()));
    write("Position", "Height", IntToStr(window.Height()));

    write("Options", "Auto Start", BoolText(s.AutoStart));
    write("Options", "Title Bar Clock", BoolText(s.TitleBarClock));
    write("Options", "Title Bar Res", BoolText(s.TitleBarRes));
    write("Options", "All Windows", BoolText(s.AllWindows == 1));
    write("Options", "Show Sec", BoolText(s.ShowSec));
    write("Options", "Stay On Top", BoolText(s.StayOnTop));
    write("Options", "Show Hints", BoolText(s.ShowHints));
    write("Options", "Alarm Volume", IntToStr(s.AlarmVolume));
    write("Options", "Alarm Fade", IntToStr(s.AlarmFade));
    write("Options", "Snooze Minutes", IntToStr(s.SnoozeMinutes));
    write("Options", "Late Limit", IntToStr(s.LateLimit));
    write("Options", "Speak Key", s.SpeakKey);

    write("Font", "Style", s.FontStyle);
    write("Font", "Color", IntToStr(s.FontColor));
    write("Font", "Font Name", s.FontName);

    write("Display", "Color", IntToStr(s.DisplayColor));
    write("Display", "BevelOuter", IntToStr(s.BevelOuter));
    write("Display", "BevelInner", IntToStr(s.BevelInner));
    write("Display", "BevelWidth", IntToStr(s.BevelWidth));
    write("Display", "BorderWidth", IntToStr(s.BorderWidth));
    write("Display", "SpeedBar", BoolText(s.SpeedBar));

    write("Billing", "Round Minutes", IntToStr(s.Billing.RoundMinutes));
    write("Billing", "Round Mode", RoundModeName(s.Billing.Mode));
    write("Billing", "Minimum Minutes", IntToStr(s.Billing.MinimumMinutes));

    try {
        ini.Save();
    } catch (const platform::EInOutError& e) {
        platform::ReportError(std::string("Settings not saved: ") + e.what());
    }
}

void ApplySoundVolumes()
{
    platform::services().sound->setVolumes(
        {Clock.Settings.VoiceVolume, Clock.Settings.AlarmVolume, Clock.Settings.AlarmFade});
}
