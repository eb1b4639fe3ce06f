// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the global key: portable key texts, a grab on a real X server, a key held or taken, the focus kept.
#include "platform/x11/GlobalKey.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::GlobalKey;
using platform::GrabResult;
using testing_support::Shell;

TEST(ParsePortableKey, NamesKeysAndModifiersAsXDoes)
{
    // Each chord is an X keysym with a modifier mask: Shift 1, Ctrl 4, Alt 8, Meta 64. F1 is
    // 0xffbe, so F12 is 11 more, 0xffc9. In "Ctrl++" the last plus is the key itself. Names are
    // matched by case, so "ctrl+t" is refused.
    const struct {
        const char* text;
        std::optional<platform::KeyChord> chord;
    } cases[] = {{"Ctrl+Alt+T", platform::KeyChord {'t', 4 | 8}}, {"Meta+F12", platform::KeyChord {0xffc9, 64}},
        {"Shift+Pause", platform::KeyChord {0xff13, 1}}, {"F1", platform::KeyChord {0xffbe, 0}},
        {"Ctrl+5", platform::KeyChord {'5', 4}}, {"Ctrl++", platform::KeyChord {'+', 4}},
        {"Alt+PgDown", platform::KeyChord {0xff56, 8}}, {"Ctrl+Shift+Space", platform::KeyChord {' ', 4 | 1}},
        {"", std::nullopt}, {"Ctrl+", std::nullopt}, {"Hyper+T", std::nullopt}, {"Ctrl+Nope", std::nullopt},
        {"F36", std::nullopt}, {"F0", std::nullopt}, {"ctrl+t", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::ParsePortableKey(c.text), c.chord) << c.text;
}

TEST(KeyNameForPeople, CallsMetaSuper)
{
    for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>> {{"Meta+Alt+T", "Super+Alt+T"},
             {"Ctrl+Meta+F12", "Ctrl+Super+F12"}, {"Meta++", "Super++"}, {"Ctrl+Alt+T", "Ctrl+Alt+T"}, {"", ""}})
        EXPECT_EQ(platform::KeyNameForPeople(text), name) << text;
}

xcb_connection_t* QtConnection()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

class Grab : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(QtConnection(), nullptr) << "needs the xcb platform (scripts/with-x11)"; }

    // Runs the event loop until count presses came, or for at most limit ms.
    bool waitForPresses(std::size_t count, int limit = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (presses.size() < count && timer.elapsed() < limit)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Equality makes a press too many fail as well as one too few.
        return presses.size() == count;
    }
    // Runs the loop for the full time, so that a press that should not come has its chance to
    // arrive.
    void settle(int ms = 300)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    std::vector<std::uint32_t> presses;
    // Declared after presses, so it is destroyed first and its callback cannot reach a vector that
    // has gone.
    GlobalKey key {QtConnection(), [this](std::uint32_t time) { presses.push_back(time); }};
};

TEST_F(Grab, APressReachesItWhateverWindowIsActiveAndWithTheLocksOn)
{
    ASSERT_EQ(key.grab("Ctrl+Alt+T"), GrabResult::Grabbed);
    Shell("xdotool key ctrl+alt+t");
    ASSERT_TRUE(waitForPresses(1));
    // Num Lock and Caps Lock on: still the same key.
    Shell("xdotool key Num_Lock Caps_Lock; xdotool key ctrl+alt+t; xdotool key Num_Lock Caps_Lock");
    ASSERT_TRUE(waitForPresses(2));
    // Without its modifiers it is another key.
    Shell("xdotool key t");
    settle();
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(Grab, HoldingTheKeyDownCountsOnce)
{
    ASSERT_EQ(key.grab("Meta+F10"), GrabResult::Grabbed);
    // One second is long enough for the key to repeat by itself, and those repeats must not be
    // counted.
    Shell("xdotool keydown super+F10; sleep 1; xdotool keyup F10 super");
    settle(500);
    EXPECT_EQ(presses.size(), 1u);
    Shell("xdotool key super+F10");
    EXPECT_TRUE(waitForPresses(2));
}

// What a window is told of its focus and activation.
class FocusNews : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::WindowActivate
            || type == QEvent::WindowDeactivate || type == QEvent::ActivationChange)
            events.push_back(type);
        return false;
    }
    std::vector<QEvent::Type> events;
};

// The grab takes the keyboard while the key is down; the window with the
// focus keeps it, so a screen reader has no new window to read.
TEST_F(Grab, APressLeavesTheFocusWhereItIs)
{
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    ASSERT_TRUE(edit.hasFocus());
    settle();
    FocusNews news;
    qApp->installEventFilter(&news);
    ASSERT_EQ(key.grab("Meta+Alt+T"), GrabResult::Grabbed);
    // Held down a while, as a person holds it, while the events are handled.
    QProcess::startDetached("sh", {"-c", "xdotool keydown super+alt+t; sleep 0.5; xdotool keyup t alt super"});
    ASSERT_TRUE(waitForPresses(1));
    settle(600);
    qApp->removeEventFilter(&news);
    EXPECT_TRUE(news.events.empty()) << news.events.size() << " focus events, the first " << news.events.front();
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_TRUE(edit.isActiveWindow());
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(Grab, AKeyAnotherProgramHoldsIsTakenAndAnUnknownOneSaidSo)
{
    // Another client holds Ctrl+Alt+K.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    {
        // Lives only in this block: its end lets Ctrl+Alt+K go, which the later grab relies on.
        GlobalKey elsewhere(other, [](std::uint32_t) {});
        ASSERT_EQ(elsewhere.grab("Ctrl+Alt+K"), GrabResult::Grabbed);
        EXPECT_EQ(key.grab("Ctrl+Alt+K"), GrabResult::Taken);
    }
    // The other client's ungrab done at the server before this one grabs.
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    EXPECT_EQ(key.grab("Ctrl+Nope"), GrabResult::Unknown);
    // An empty name asks for no key, and that succeeds.
    EXPECT_EQ(key.grab(""), GrabResult::Grabbed);
    // A key let go is free for others again.
    ASSERT_EQ(key.grab("Ctrl+Alt+T"), GrabResult::Grabbed);
    // A second grab replaces the first, so the Ctrl+Alt+T sent next must reach nobody here.
    ASSERT_EQ(key.grab("Ctrl+Alt+K"), GrabResult::Grabbed);
    Shell("xdotool key ctrl+alt+t");
    settle();
    EXPECT_TRUE(presses.empty());
    xcb_disconnect(other);
}

TEST(NoDisplay, GrabsNothing)
{
    // Without a connection a real key is Unavailable, while the empty name still succeeds since it
    // needs no server.
    GlobalKey key(nullptr, [](std::uint32_t) { FAIL(); });
    EXPECT_EQ(key.grab("Ctrl+Alt+T"), GrabResult::Unavailable);
    EXPECT_EQ(key.grab(""), GrabResult::Grabbed);
}

} // namespace
