// SPDX-License-Identifier: GPL-3.0-or-later
// The "Speak now" key grabbed on the X root window, so it reaches the clock from any window.
#include "platform/x11/GlobalKey.h"

#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr std::uint16_t ShiftMask = XCB_MOD_MASK_SHIFT;
constexpr std::uint16_t ControlMask = XCB_MOD_MASK_CONTROL;
constexpr std::uint16_t AltMask = XCB_MOD_MASK_1;
constexpr std::uint16_t SuperMask = XCB_MOD_MASK_4;
// Caps Lock, and Num Lock where nearly every keyboard map puts it.
constexpr std::uint16_t LockMasks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
// Every state of the two locks a grab must cover.
constexpr std::array<std::uint16_t, 4> LockStates {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, LockMasks};

struct Named {
    std::string_view name;
    std::uint32_t keysym;
};

// Qt's portable names of the keys that are no character.
constexpr std::array<Named, 20> NamedKeys {{{"Space", 0x20}, {"Tab", 0xff09}, {"Backspace", 0xff08}, {"Return", 0xff0d},
    {"Enter", 0xff8d}, {"Esc", 0xff1b}, {"Ins", 0xff63}, {"Del", 0xffff}, {"Pause", 0xff13}, {"Print", 0xff61},
    {"Home", 0xff50}, {"Left", 0xff51}, {"Up", 0xff52}, {"Right", 0xff53}, {"Down", 0xff54}, {"PgUp", 0xff55},
    {"PgDown", 0xff56}, {"End", 0xff57}, {"ScrollLock", 0xff14}, {"Menu", 0xff67}}};

// Tries a single character, then a function key, then the table of names. Letters become lower
// case, the keysym of the unshifted key: "T" gives 0x74, and Shift counts only as a modifier.
std::optional<std::uint32_t> KeysymOf(std::string_view name)
{
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z')
            return static_cast<std::uint32_t>(c - 'A' + 'a');
        // The space is left out here because it goes by its name, "Space".
        if (c > 0x20 && c < 0x7f)
            return static_cast<std::uint32_t>(c); // Latin-1 keysyms are the characters
        return std::nullopt;
    }
    // A lone "F" was taken as a letter above, so at least one more character follows the F here.
    if (name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (const char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        // Function keys have consecutive keysyms from F1 at 0xffbe: "F12" gives 0xffbe + 11 =
        // 0xffc9.
        if (number >= 1 && number <= 35)
            return static_cast<std::uint32_t>(0xffbe + number - 1);
        return std::nullopt;
    }
    for (const Named& key : NamedKeys) {
        if (key.name == name)
            return key.keysym;
    }
    return std::nullopt;
}

// Asks the server for the whole keyboard map, which costs a round trip, and returns the lowest
// keycode that has the keysym in any column. 0 means none; X keycodes start at 8, so it cannot be
// mistaken for a key.
std::uint8_t KeycodeOf(xcb_connection_t* connection, std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Both ends are included: 8 to 255 makes 248 codes, which still fits the request's 8 bits.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // The reply is one flat array with perCode entries for each keycode, starting at min_keycode.
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < perCode; ++column) {
            if (keysyms[code * perCode + column] == keysym)
                return static_cast<std::uint8_t>(setup->min_keycode + code);
        }
    }
    return 0;
}

} // namespace

std::optional<KeyChord> ParsePortableKey(std::string_view text)
{
    // "Ctrl+Alt+T" takes off two modifiers, 4 | 8 = 12, and leaves "T" for the keysym.
    KeyChord chord;
    for (;;) {
        // The key is the last part; "Ctrl++" names the plus key.
        const std::size_t plus = text.size() > 1 ? text.find('+') : std::string_view::npos;
        if (plus == std::string_view::npos)
            break;
        // Names must match exactly, case included; one unknown modifier rejects the whole text.
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "Shift")
            chord.modifiers |= ShiftMask;
        else if (modifier == "Ctrl")
            chord.modifiers |= ControlMask;
        else if (modifier == "Alt")
            chord.modifiers |= AltMask;
        else if (modifier == "Meta")
            chord.modifiers |= SuperMask;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    const auto keysym = KeysymOf(text);
    if (!keysym)
        return std::nullopt;
    chord.keysym = *keysym;
    return chord;
}

std::string KeyNameForPeople(std::string_view text)
{
    // Modifiers come first, each followed by a plus; no key's own name holds "Meta+".
    std::string name(text);
    for (std::size_t at = name.find("Meta+"); at != std::string::npos; at = name.find("Meta+", at))
        name.replace(at, 4, "Super");
    return name;
}

GlobalKey::GlobalKey(xcb_connection_t* connection, std::function<void(std::uint32_t)> pressed)
    : connection_(connection)
    , pressed_(std::move(pressed))
{
    // Without a connection root_ stays 0 and grab() answers Unavailable for any key.
    if (connection_)
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalKey::~GlobalKey()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
}

// The old key is let go before the new text is looked at, so after a failure no key is grabbed. An
// empty text is thus the way to switch the key off.
GrabResult GlobalKey::grab(std::string_view text)
{
    ungrab();
    if (text.empty())
        return GrabResult::Grabbed;
    if (!connection_)
        return GrabResult::Unavailable;
    const std::optional<KeyChord> chord = ParsePortableKey(text);
    const std::uint8_t keycode = chord ? KeycodeOf(connection_, chord->keysym) : 0;
    if (keycode == 0)
        return GrabResult::Unknown;
    bool taken = false;
    // X matches a grab's modifiers exactly, so each lock state needs a grab of its own: Ctrl+Alt
    // (12) is grabbed as 12, 14, 28 and 30.
    for (const std::uint16_t locks : LockStates) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection_, 0, root_,
            static_cast<std::uint16_t>(chord->modifiers | locks), keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Checking each request here keeps its error from Qt's event handling. One refused
        // combination is enough to count the key as taken.
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            taken = true;
            std::free(error);
        }
    }
    // Stored before the result is judged, because ungrab() needs them to release the combinations
    // that did succeed.
    keycode_ = keycode;
    modifiers_ = chord->modifiers;
    if (taken) {
        ungrab();
        return GrabResult::Taken;
    }
    return GrabResult::Grabbed;
}

// A keycode is only stored after a grab on a live connection, so the first test also covers a null
// connection.
void GlobalKey::ungrab()
{
    if (keycode_ == 0)
        return;
    for (const std::uint16_t locks : LockStates)
        xcb_ungrab_key(connection_, keycode_, root_, static_cast<std::uint16_t>(modifiers_ | locks));
    // Sends the requests now instead of leaving them in the connection's buffer.
    xcb_flush(connection_);
    keycode_ = 0;
    // The release of a key no longer grabbed may not reach us, and a stale true would swallow the
    // next key's first press.
    down_ = false;
}

bool GlobalKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    // A press of a grabbed key takes the keyboard for a moment: the window
    // with the focus is told it went (NotifyGrab) and came back
    // (NotifyUngrab). To Qt that is the window going inactive and active
    // again, and a screen reader reads the window anew. The focus itself has
    // not moved; a real change while a grab is on comes as NotifyWhileGrabbed.
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        const auto mode = reinterpret_cast<const xcb_focus_in_event_t*>(event)->mode;
        return mode == XCB_NOTIFY_MODE_GRAB || mode == XCB_NOTIFY_MODE_UNGRAB;
    }
    if (keycode_ == 0)
        return false;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_ || key->detail != keycode_)
        return false;
    // The release comes while the grab is on, whichever modifiers are let go first.
    if (type == XCB_KEY_RELEASE) {
        down_ = false;
        releasedAt_ = key->time;
        return true;
    }
    if ((key->state & ~LockMasks) != modifiers_)
        return false;
    // Auto-repeat sends presses without releases, or a release and a press
    // at the same moment.
    const bool repeat = down_ || (releasedAt_ != 0 && key->time == releasedAt_);
    down_ = true;
    if (!repeat)
        pressed_(key->time);
    return true;
}

} // namespace platform
