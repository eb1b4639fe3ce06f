// SPDX-License-Identifier: GPL-3.0-or-later
// The "Speak now" key grabbed on the X root window, so it reaches the clock from any window.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace platform {

// A key and its modifiers as X names them: Shift 1, Control 4, Mod1 (Alt) 8,
// Mod4 (Super) 64.
struct KeyChord {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;

    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// One key in Qt's portable key text ("Ctrl+Alt+T", "Meta+F12", "Pause"); none
// for an empty text or one it cannot name.
std::optional<KeyChord> ParsePortableKey(std::string_view text);

// The key as desktops name it to people: Qt's "Meta" is the Super key
// ("Meta+Alt+T" is "Super+Alt+T").
std::string KeyNameForPeople(std::string_view text);

enum class GrabResult {
    Grabbed, // or nothing to grab: the text is empty
    Taken, // another program holds it
    Unknown, // no key of this keyboard, or a text no key has
    Unavailable, // no X display: Wayland alone
};

// A key grabbed on the root window of Qt's own X connection, so it reaches
// the program whichever window is active, with and without Num Lock and Caps
// Lock. Holding it down (auto-repeat) counts as one press. A press leaves
// the focus where it is: the keyboard grab's focus notices never reach Qt.
class GlobalKey : public QAbstractNativeEventFilter {
public:
    // pressed gets the X server's time of each press, in milliseconds.
    GlobalKey(xcb_connection_t* connection, std::function<void(std::uint32_t time)> pressed);
    ~GlobalKey() override;
    GlobalKey(const GlobalKey&) = delete;
    GlobalKey& operator=(const GlobalKey&) = delete;

    // Lets the key grabbed before go and grabs the key of the portable text.
    GrabResult grab(std::string_view text);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ungrab();

    xcb_connection_t* connection_;
    std::function<void(std::uint32_t)> pressed_;
    std::uint32_t root_ = 0;
    std::uint8_t keycode_ = 0; // 0: none grabbed
    std::uint16_t modifiers_ = 0;
    bool down_ = false;
    std::uint32_t releasedAt_ = 0;
};

} // namespace platform
