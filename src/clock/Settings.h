// SPDX-License-Identifier: GPL-3.0-or-later
// Every user setting (TClockSettings) and the settings file Horavox.ini they are loaded from and saved to.
#pragma once

#include "clock/BillingRules.h"
#include "platform/Format.h"
#include "platform/ShortString.h"

#include <cstdint>
#include <string>

// Every user setting; a plain value copied by assignment.
struct TClockSettings {
    bool PlayVoice = false;
    std::int16_t HowOften = 0;
    bool PlayWave = false;
    platform::ShortString<100> WaveFile;
    std::int16_t BeforeAfter = 0;
    // The words through speech-dispatcher rather than the recorded clips.
    bool SystemVoice = false;
    platform::ShortString<40> FontName;
    platform::ShortString<15> FontStyle;
    std::int16_t BevelOuter = 0;
    std::int16_t BevelInner = 0;
    std::int16_t BevelWidth = 0;
    std::int16_t BorderWidth = 0;
    std::int16_t ScaleHeight = 0;
    std::int32_t FontColor = 0;
    std::int32_t DisplayColor = 0;
    bool StayOnTop = false;
    bool AutoStart = false;
    bool ShowSec = false;
    bool TitleBarRes = false;
    bool TitleBarClock = false;
    std::int16_t AllWindows = 0;
    bool ShowHints = false;
    bool SpeedBar = false;
    // Quiet hours: From and To as minutes of the day, Days as stored (see
    // QuietDays).
    bool QuietHours = false;
    std::int16_t QuietFrom = 0;
    std::int16_t QuietTo = 0;
    std::int16_t QuietDays = 0;
    // Percent of full level; the fade in seconds.
    std::int16_t VoiceVolume = 0;
    std::int16_t AlarmVolume = 0;
    std::int16_t AlarmFade = 0;
    std::int16_t SnoozeMinutes = 0;
    // Minutes an alarm missed (suspend, the clock not running) may still ring
    // late; 0: never late.
    std::int16_t LateLimit = 0;
    // How a count-up's time is rounded for the bill.
    BillingRules Billing;
    // The "Speak now" key in Qt's portable key text ("Meta+Alt+T", Meta being
    // Super); empty for none.
    std::string SpeakKey;
    // Alarms and timers also post desktop notifications.
    bool Notifications = false;
    // An icon in the desktop's tray; the main window's close hides it there.
    bool TrayIcon = false;
    // A message alarm is also said aloud as it rings and at each minute's
    // repeat.
    bool SpeakMessages = false;
    // [Voice] Language: the language the time is spoken in ("de"); empty
    // for the locale's.
    std::string VoiceLanguage;
    // [Options] Time Format: "12", "24" or "System" (the locale's dial).
    platform::TimeFormatChoice TimeFormat = platform::TimeFormatChoice::System;

    friend bool operator==(const TClockSettings&, const TClockSettings&) = default;
};

// What the settings file needs of the main window: its bounds and its speedbar.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetTop(int value) = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    // Hides the speedbar and gives the face the hint "Show Speedbar".
    virtual void HideSpeedBar() = 0;
};

// Bounds read before there is a window, or without one, go nowhere.
class NoSettingsWindow : public SettingsWindow {
public:
    int Top() const override { return 0; }
    int Left() const override { return 0; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void SetTop(int) override { }
    void SetLeft(int) override { }
    void SetWidth(int) override { }
    void SetHeight(int) override { }
    void HideSpeedBar() override { }
};

constexpr const char* SettingsFileName = "Horavox.ini";

// The ranges of the numbers the settings file may hold; a damaged file's
// values are brought within them.
constexpr int MaxVolume = 100;
constexpr int MaxAlarmFade = 60;
constexpr int MinSnoozeMinutes = 1;
constexpr int MaxSnoozeMinutes = 60;
// The most the fields hold.
constexpr int MaxLateLimit = INT16_MAX;
constexpr int MaxMinimumMinutes = INT16_MAX;

// Fills Settings from the settings file and places the window. A colour that is
// not a whole number keeps its default and is reported once in the error box;
// every other key is still read. A quiet-hours time that is no time keeps
// its default; numbers outside their ranges become the nearer limit.
void LoadSettings(SettingsWindow& window);

// Places and sizes the window as the settings file has it, and nothing else:
// done before its first show, the window is laid out once, at the size it
// keeps, and no late answer of the window manager rescales the face.
void PlaceWindow(SettingsWindow& window);

// The settings as the file has them, before any window: nothing is placed,
// applied or reported.
TClockSettings PeekSettings();

// Writes every key in one atomic replacement of the file. A file that cannot be
// written is reported on standard error and in the error box; the caller goes on.
void SaveSettings(const SettingsWindow& window);

// Sets the dial and the date order of every time and date the clock shows
// from the locale and Settings' TimeFormat; LoadSettings calls it.
void ApplyTimeFormat();

// Gives the sound player the volumes and the fade of Settings; each sound
// takes them when it is asked for.
void ApplySoundVolumes();
