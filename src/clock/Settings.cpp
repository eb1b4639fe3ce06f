// SPDX-License-Identifier: GPL-3.0-or-later
// Every user setting (TClockSettings) and the settings file Horavox.ini they are loaded from and saved to.
#include "clock/Settings.h"

#include "clock/ClockState.h"
#include "clock/QuietHours.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Profile.h"
#include "platform/Services.h"
#include "platform/Translate.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr std::size_t ReadBuffer = 255;
using S = TClockSettings;

// The file being read, what it fills, and the first colour that was not a
// whole number, to be shown once.
struct Loading {
    const platform::PrivateProfile& ini;
    S& settings;
    SettingsWindow& window;
    std::string firstError;

    std::string text(const char* section, const char* key, const std::string& byDefault) const
    {
        return ini.GetPrivateProfileString(section, key, byDefault, ReadBuffer);
    }
};

std::string Word(bool value)
{
    return value ? "True" : "False";
}

bool IsWholeNumber(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of a later addition: one outside low..high becomes the nearer limit,
// however many digits it has; one that is not a whole number keeps its default.
int ClampedNumber(const std::string& text, int byDefault, int low, int high)
{
    try {
        return std::clamp(platform::StrToInt(text), low, high);
    } catch (const platform::EConvertError&) {
        // Too long for StrToInt, still a number.
        if (IsWholeNumber(text))
            return text.front() == '-' ? low : high;
        return byDefault;
    }
}

// The kinds of value the file holds; each reads and writes its own.

// "True" or "False"; only "True" sets the field, which starts false.
struct Flag {
    bool S::*member;
    bool byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        if (in.text(section, key, Word(byDefault)) == "True")
            in.settings.*member = true;
    }
    std::string save(const S& s, const SettingsWindow&) const { return Word(s.*member); }
};

// A number of the first keys, read as the 16-bit reader reads it.
struct Whole {
    std::int16_t S::*member;
    int byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        in.settings.*member = static_cast<std::int16_t>(in.ini.GetPrivateProfileInt(section, key, byDefault));
    }
    std::string save(const S& s, const SettingsWindow&) const { return platform::IntToStr(s.*member); }
};

// A number of a later addition (see ClampedNumber).
struct Bounded {
    std::int16_t S::*member;
    int byDefault, low, high;
    void load(Loading& in, const char* section, const char* key) const
    {
        in.settings.*member = static_cast<std::int16_t>(
            ClampedNumber(in.text(section, key, platform::IntToStr(byDefault)), byDefault, low, high));
    }
    std::string save(const S& s, const SettingsWindow&) const { return platform::IntToStr(s.*member); }
};

// A time of day as minutes; one that is no time keeps its default.
struct Time {
    std::int16_t S::*member;
    int byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        // Absent is the usual case, and throwing at every start touches the
        // unwind tables of every library.
        const std::string value = in.text(section, key, "");
        in.settings.*member = static_cast<std::int16_t>(byDefault);
        if (value.empty())
            return;
        try {
            in.settings.*member = static_cast<std::int16_t>(QuietTimeFromText(value));
        } catch (const platform::EConvertError&) {
        }
    }
    std::string save(const S& s, const SettingsWindow&) const { return StoredQuietTime(s.*member); }
};

// A colour that is not a whole number keeps its default and is reported.
struct Colour {
    std::int32_t S::*member;
    std::int32_t byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        try {
            in.settings.*member = platform::StrToInt(in.text(section, key, platform::IntToStr(byDefault)));
        } catch (const platform::EConvertError& e) {
            if (in.firstError.empty())
                in.firstError = e.what();
            in.settings.*member = byDefault;
        }
    }
    std::string save(const S& s, const SettingsWindow&) const { return platform::IntToStr(s.*member); }
};

// A text as written, cut to the field's length.
template <class Field>
struct Text {
    Field S::*member;
    const char* byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        in.settings.*member = in.text(section, key, byDefault);
    }
    std::string save(const S& s, const SettingsWindow&) const { return s.*member; }
};

// One of the window's bounds.
struct Bound {
    int (SettingsWindow::*get)() const;
    void (SettingsWindow::*set)(int);
    int byDefault;
    void load(Loading& in, const char* section, const char* key) const
    {
        (in.window.*set)(static_cast<std::int16_t>(in.ini.GetPrivateProfileInt(section, key, byDefault)));
    }
    std::string save(const S&, const SettingsWindow& window) const { return platform::IntToStr((window.*get)()); }
};

// A value with words of its own.
struct Words {
    const char* byDefault;
    void (*read)(S&, const std::string&);
    std::string (*write)(const S&);
    void load(Loading& in, const char* section, const char* key) const
    {
        read(in.settings, in.text(section, key, byDefault));
    }
    std::string save(const S& s, const SettingsWindow&) const { return write(s); }
};

platform::TimeFormatChoice TimeFormatFromText(const std::string& text)
{
    if (text == "12")
        return platform::TimeFormatChoice::TwelveHour;
    if (text == "24")
        return platform::TimeFormatChoice::TwentyFourHour;
    return platform::TimeFormatChoice::System;
}

const char* TimeFormatText(platform::TimeFormatChoice choice)
{
    switch (choice) {
    case platform::TimeFormatChoice::TwelveHour: return "12";
    case platform::TimeFormatChoice::TwentyFourHour: return "24";
    default: return "System";
    }
}

struct Key {
    const char* section;
    const char* key;
    std::variant<Flag, Whole, Bounded, Time, Colour, Text<platform::ShortString<100>>, Text<platform::ShortString<40>>,
        Text<platform::ShortString<15>>, Text<std::string>, Bound, Words>
        value;
};

// Every key, in the order the file has them. Loading and saving both walk
// this table: a new key is one line here.
const Key Keys[] = {
    {"Voice", "Play Voice", Flag {&S::PlayVoice, true}},
    {"Voice", "HowOften", Whole {&S::HowOften, 1}},
    {"Voice", "Play Wave", Flag {&S::PlayWave, false}},
    {"Voice", "BeforeAfter", Whole {&S::BeforeAfter, 1}},
    {"Voice", "WaveFile", Text {&S::WaveFile, ""}},
    {"Voice", "Voice",
        Words {"Recorded", [](S& s, const std::string& text) { s.SystemVoice = text == "System"; },
            [](const S& s) -> std::string { return s.SystemVoice ? "System" : "Recorded"; }}},
    {"Voice", "Quiet Hours", Flag {&S::QuietHours, false}},
    {"Voice", "Quiet From", Time {&S::QuietFrom, 22 * 60}},
    {"Voice", "Quiet To", Time {&S::QuietTo, 7 * 60}},
    {"Voice", "Quiet Days", Bounded {&S::QuietDays, QuietEveryDay, QuietEveryDay, QuietWeekends}},
    {"Voice", "Voice Volume", Bounded {&S::VoiceVolume, MaxVolume, 0, MaxVolume}},
    {"Voice", "Language", Text {&S::VoiceLanguage, ""}},

    {"Position", "Top", Bound {&SettingsWindow::Top, &SettingsWindow::SetTop, 130}},
    {"Position", "Left", Bound {&SettingsWindow::Left, &SettingsWindow::SetLeft, 130}},
    {"Position", "Width", Bound {&SettingsWindow::Width, &SettingsWindow::SetWidth, 180}},
    {"Position", "Height", Bound {&SettingsWindow::Height, &SettingsWindow::SetHeight, 100}},

    {"Options", "Auto Start", Flag {&S::AutoStart, false}},
    {"Options", "Title Bar Clock", Flag {&S::TitleBarClock, true}},
    {"Options", "Title Bar Res", Flag {&S::TitleBarRes, true}},
    {"Options", "All Windows",
        Words {"True", [](S& s, const std::string& text) { s.AllWindows = text == "True" ? 1 : 2; },
            [](const S& s) { return Word(s.AllWindows == 1); }}},
    {"Options", "Show Sec", Flag {&S::ShowSec, false}},
    {"Options", "Stay On Top", Flag {&S::StayOnTop, false}},
    {"Options", "Show Hints", Flag {&S::ShowHints, true}},
    {"Options", "Alarm Volume", Bounded {&S::AlarmVolume, MaxVolume, 0, MaxVolume}},
    {"Options", "Alarm Fade", Bounded {&S::AlarmFade, 0, 0, MaxAlarmFade}},
    {"Options", "Snooze Minutes", Bounded {&S::SnoozeMinutes, 10, MinSnoozeMinutes, MaxSnoozeMinutes}},
    {"Options", "Late Limit", Bounded {&S::LateLimit, 720, 0, MaxLateLimit}},
    // Super+Alt+T: no key of GNOME's, KDE's, Xfce's or Orca's own.
    {"Options", "Speak Key", Text {&S::SpeakKey, "Meta+Alt+T"}},
    {"Options", "Notifications", Flag {&S::Notifications, true}},
    {"Options", "Tray Icon", Flag {&S::TrayIcon, false}},
    {"Options", "Speak Messages", Flag {&S::SpeakMessages, true}},
    {"Options", "Time Format",
        Words {"System", [](S& s, const std::string& text) { s.TimeFormat = TimeFormatFromText(text); },
            [](const S& s) -> std::string { return TimeFormatText(s.TimeFormat); }}},

    {"Font", "Style", Text {&S::FontStyle, "Regular"}},
    {"Font", "Color", Colour {&S::FontColor, 0}},
    {"Font", "Font Name", Text {&S::FontName, "Times New Roman"}},

    {"Display", "Color", Colour {&S::DisplayColor, 12632256}},
    {"Display", "BevelOuter", Whole {&S::BevelOuter, 2}},
    {"Display", "BevelInner", Whole {&S::BevelInner, 0}},
    {"Display", "BevelWidth", Whole {&S::BevelWidth, 2}},
    {"Display", "BorderWidth", Whole {&S::BorderWidth, 0}},
    // Shown unless the file says "False".
    {"Display", "SpeedBar",
        Words {"True", [](S& s, const std::string& text) { s.SpeedBar = text != "False"; },
            [](const S& s) { return Word(s.SpeedBar); }}},

    // A step not offered, an unknown mode or a negative minimum bills as
    // counted rather than guess.
    {"Billing", "Round Minutes",
        Words {"0",
            [](S& s, const std::string& text) {
                const int step
                    = ClampedNumber(text, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                s.Billing.RoundMinutes = static_cast<std::int16_t>(IsRoundStep(step) ? step : 0);
            },
            [](const S& s) { return platform::IntToStr(s.Billing.RoundMinutes); }}},
    {"Billing", "Round Mode",
        Words {"Up",
            [](S& s, const std::string& text) { s.Billing.Mode = RoundModeFromName(text).value_or(RoundMode::Up); },
            [](const S& s) -> std::string { return RoundModeName(s.Billing.Mode); }}},
    {"Billing", "Minimum Minutes",
        Words {"0",
            [](S& s, const std::string& text) {
                s.Billing.MinimumMinutes = static_cast<std::int16_t>(ClampedNumber(text, 0, 0, MaxMinimumMinutes));
            },
            [](const S& s) { return platform::IntToStr(s.Billing.MinimumMinutes); }}},
};

void LoadKeys(Loading& in)
{
    for (const Key& k : Keys)
        std::visit([&](const auto& value) { value.load(in, k.section, k.key); }, k.value);
}

} // namespace

void LoadSettings(SettingsWindow& window)
{
    const platform::PrivateProfile ini(SettingsFileName);
    // Said now, not only when the close finds it cannot write the file back.
    if (!ini.readError().empty())
        platform::ReportError(
            platform::Tr("Settings", "Settings not loaded, the defaults are used: %1").arg(ini.readError()));
    Loading in {ini, Clock.Settings, window, {}};
    LoadKeys(in);

    ApplySoundVolumes();
    ApplyTimeFormat();
    if (!Clock.Settings.SpeedBar)
        window.HideSpeedBar();
    if (!in.firstError.empty())
        platform::ShowError(in.firstError);
}

void PlaceWindow(SettingsWindow& window)
{
    const platform::PrivateProfile ini(SettingsFileName);
    TClockSettings unused;
    Loading in {ini, unused, window, {}};
    for (const Key& k : Keys) {
        if (const auto* bound = std::get_if<Bound>(&k.value))
            bound->load(in, k.section, k.key);
    }
}

TClockSettings PeekSettings()
{
    const platform::PrivateProfile ini(SettingsFileName);
    TClockSettings settings;
    NoSettingsWindow window;
    Loading in {ini, settings, window, {}};
    LoadKeys(in);
    return settings;
}

void SaveSettings(const SettingsWindow& window)
{
    platform::PrivateProfile ini(SettingsFileName);
    for (const Key& k : Keys)
        ini.WritePrivateProfileString(k.section, k.key,
            std::visit([&](const auto& value) { return value.save(Clock.Settings, window); }, k.value));
    try {
        ini.Save();
    } catch (const platform::EInOutError& e) {
        platform::ReportError(platform::Tr("Settings", "Settings not saved: %1").arg(e.what()));
    }
}

void ApplyTimeFormat()
{
    platform::UseFormats(platform::FormatsOfLocale(""), Clock.Settings.TimeFormat);
}

void ApplySoundVolumes()
{
    platform::services().sound->setVolumes(
        {Clock.Settings.VoiceVolume, Clock.Settings.AlarmVolume, Clock.Settings.AlarmFade});
}
