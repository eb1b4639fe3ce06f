// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the X11 desktop on a real X server: the active window, captions, programs' windows.
#include "platform/x11/X11Desktop.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "support/Fakes.h"
#include "titlebar/TitleBar.h"
#include "titlebar/TitleBarState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::WindowId;

// Tries the condition about every 20 ms for up to 10 seconds. Qt's event loop turns between tries,
// so a condition may depend on events that reach this process. On a timeout it just returns false,
// and the caller decides whether that ends the test.
bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last try after the deadline, so a condition that came true during the final sleep still
    // counts.
    return condition();
}

// True when the tool ended by itself with exit code 0 within 10 seconds. A program that cannot be
// started gives false too, because the wait then fails. The wait blocks, so this process handles
// no Qt events meanwhile.
bool RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// As the program does: the desktop on Qt's own connection.
xcb_connection_t* QtConnection()
{
    // The interface is null when Qt runs on a platform other than X11, and a null connection is
    // then passed on. Tests that depend on sharing Qt's connection assert that it is not null
    // first.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// With --sync, xdotool returns once the window is active. A failed ASSERT leaves just this helper
// and the test runs on, which is why callers check the active window themselves afterwards.
void Activate(WindowId window)
{
    ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", QString::number(window)}));
}

// A client of its own on the display: makes windows and reads their
// properties as the window manager sees them.
class TestClient {
public:
    // The type is the atom's name and the value its raw bytes, so a test can tell Latin-1 from
    // UTF-8. A default one, with both empty, stands for a property that is not set.
    struct Property {
        std::string type;
        std::string value;
        bool operator==(const Property&) const = default;
    };

    TestClient()
        : c_(xcb_connect(nullptr, nullptr))
    {
        // The root of the display's first screen: test windows are made under it, and requests to
        // the window manager are watched on it.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        netName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
    }
    // Closing the connection makes the server destroy the windows this client made, so they last
    // as long as the client object.
    ~TestClient() { xcb_disconnect(c_); }
    // A copy would close the same connection a second time.
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    xcb_window_t root() const { return root_; }

    // A mapped top-level window; netName sets _NET_WM_NAME as well as WM_NAME.
    WindowId window(const std::string& title, bool netName, xcb_window_t transientFor = 0)
    {
        // The id is chosen on the client's side without asking the server. It is usable in the
        // requests that follow because the server handles one connection's requests in order.
        const xcb_window_t window = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        set(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title);
        if (netName)
            set(window, netName_, utf8_, title);
        // Zero means no hint at all. The root window is a real value here and is written like any
        // other owner.
        if (transientFor != 0) {
            xcb_change_property(
                c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &transientFor);
        }
        // Mapped last, so the names and the owner are already in place when the window manager
        // takes the window on.
        xcb_map_window(c_, window);
        sync();
        return window;
    }

    // Stores the bytes as they are, in format 8, with no conversion: the caller must pass bytes
    // that fit the type. The change is done on the server by the time this returns.
    void set(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const std::string& value)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, property, type, 8,
            static_cast<std::uint32_t>(value.size()), value.data());
        sync();
    }
    // Changes WM_NAME alone, so a window that also has _NET_WM_NAME keeps its old text there.
    void setName(xcb_window_t window, const std::string& latin1)
    {
        set(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, latin1);
    }

    Property wmName(xcb_window_t window) { return read(window, XCB_ATOM_WM_NAME); }
    Property netName(xcb_window_t window) { return read(window, netName_); }

    // The atom is created if the server does not know the name yet, so NONE comes back only when
    // the request fails. Replies from xcb are allocated with malloc, hence std::free as the
    // deleter.
    xcb_atom_t atom(const std::string& name)
    {
        const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data());
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    }

    // The focus itself does not matter. The request needs a reply, and the server answers in
    // order, so once it arrives all that this connection sent before has been handled and the
    // events sent to it until then can be polled.
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    // Requests to the window manager (client messages to the root) are seen
    // from now on.
    void watchRequests()
    {
        // The other mask that receives such messages, substructure redirect, can be held by one
        // client at a time, and the window manager has it.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    // The words of the last _NET_ACTIVE_WINDOW request for window seen since
    // the last call: source, time, the requester's active window; empty when none.
    std::vector<std::uint32_t> activeRequest(xcb_window_t window)
    {
        // Polling does not wait, so the round trip first brings in the events the server has
        // already sent.
        sync();
        const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
        std::vector<std::uint32_t> words;
        // Empties the whole queue and drops what does not match. Name changes waiting for
        // nameChanges() are lost here, and requests are lost there in the same way.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            // The top bit marks an event sent by another client rather than made by the server: a
            // client message arrives as 161, and 161 & 0x7f is 33, XCB_CLIENT_MESSAGE. A later
            // match overwrites an earlier one, so the last request wins.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == active
                && message->window == window)
                words.assign(message->data.data32, message->data.data32 + 3);
            std::free(event);
        }
        return words;
    }

    // Property changes of window are counted from now on.
    void watch(xcb_window_t window)
    {
        // An event mask belongs to the client that sets it, so watching a window does not disturb
        // what its own program or the desktop receives.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    // The changes of the window's names seen since the last call (the window
    // manager's own properties are not counted).
    int nameChanges()
    {
        sync();
        int changes = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const xcb_atom_t changed = reinterpret_cast<xcb_property_notify_event_t*>(event)->atom;
                // Each property counts for itself: a caption written to both WM_NAME and
                // _NET_WM_NAME adds 2. Changes made through this client's own set() are counted as
                // well.
                changes += changed == XCB_ATOM_WM_NAME || changed == netName_;
            }
            std::free(event);
        }
        return changes;
    }

private:
    Property read(xcb_window_t window, xcb_atom_t property)
    {
        // The length is in units of four bytes, so up to 16384 bytes are read and a longer value
        // is cut off there.
        const auto cookie = xcb_get_property(c_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c_, cookie, nullptr), &std::free);
        // No reply means the request failed, as for a window that has gone; type NONE means the
        // window lacks the property. Both give the empty Property.
        if (!reply || reply->type == XCB_ATOM_NONE)
            return {};
        const auto nameCookie = xcb_get_atom_name(c_, reply->type);
        std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> typeName(
            xcb_get_atom_name_reply(c_, nameCookie, nullptr), &std::free);
        // The name and the value are not null-terminated, so both strings are built from their
        // lengths.
        return {std::string(xcb_get_atom_name_name(typeName.get()), xcb_get_atom_name_name_length(typeName.get())),
            std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())))};
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t netName_ = 0;
    xcb_atom_t utf8_ = 0;
};

// Gives each test a fresh desktop on Qt's connection and a second, independent client to check it
// from outside. Within these tests the bare name X11Desktop means this fixture, so the class under
// test is written platform::X11Desktop.
class X11Desktop : public ::testing::Test {
protected:
    // The process is borrowed from the fixture's list and stays valid until the fixture goes. The
    // window is 0 when none with the title appeared in time.
    struct Program {
        WindowId window = 0;
        QProcess* process = nullptr;
        // Meaningful while the program runs: QProcess reports 0 once it has ended.
        std::uint32_t id() const { return static_cast<std::uint32_t>(process->processId()); }
    };

    void TearDown() override
    {
        // Waits for each end after the kill, since the next test may look for a window of the same
        // title, such as Alpha.
        for (const auto& process : programs_) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Starts a program whose top-level window is titled title and waits until
    // it is shown.
    Program start(const QString& program, const QStringList& arguments, const std::string& title)
    {
        // Held by pointer, so the QProcess stays at its address when the vector grows and earlier
        // Program values remain valid.
        programs_.push_back(std::make_unique<QProcess>());
        QProcess* process = programs_.back().get();
        process->start(program, arguments);
        WindowId window = 0;
        // The condition stores the id as it tests it, so the window found is the one returned.
        WaitFor([&] { return (window = desktop.findTopLevel(title)) != 0; });
        // A function that returns a value cannot use ASSERT, so a missing window is reported here
        // and the test goes on with id 0.
        EXPECT_NE(window, 0u) << title;
        return {window, process};
    }
    WindowId xterm(const std::string& title)
    {
        // The sleep keeps the terminal open for 600 seconds, well past the waits in these tests;
        // TearDown ends it sooner.
        return start("xterm", {"-T", QString::fromStdString(title), "-e", "sleep", "600"}, title).window;
    }
    bool activeIs(WindowId window)
    {
        return WaitFor([&] { return desktop.activeWindow() == window; });
    }
    // A round trip on the desktop's connection: what it sent has been done
    // before the test's own client looks or acts.
    void settle() { desktop.focusWindow(); }

    platform::X11Desktop desktop {QtConnection()};
    TestClient client;

private:
    std::vector<std::unique_ptr<QProcess>> programs_;
};

TEST_F(X11Desktop, IsAvailableUnderX11)
{
    EXPECT_TRUE(desktop.available());
}

// The window started last may already be active, so Alpha is brought forward first: then both
// checks follow a real change.
TEST_F(X11Desktop, FollowsTheActiveWindow)
{
    const WindowId a = xterm("Alpha");
    const WindowId b = xterm("Beta");
    Activate(a);
    EXPECT_TRUE(activeIs(a));
    Activate(b);
    EXPECT_TRUE(activeIs(b));
}

// xterm names its window in WM_NAME only; a name of our own must not appear
// in _NET_WM_NAME, where it would hide the program's next title.
TEST_F(X11Desktop, WritesWmNameAsLatin1WhenItCan)
{
    const WindowId window = xterm("Alpha");
    EXPECT_EQ(desktop.caption(window), "Alpha");

    // The letter é is U+00E9: two bytes in UTF-8, C3 A9, and the single byte E9 in Latin-1. The
    // text fits Latin-1, so WM_NAME must hold the one byte with type STRING.
    desktop.setCaption(window, "Caf\xC3\xA9");
    settle();
    EXPECT_EQ(client.wmName(window), (TestClient::Property {"STRING", "Caf\xE9"}));
    EXPECT_EQ(client.netName(window), TestClient::Property {});
    EXPECT_EQ(desktop.caption(window), "Caf\xC3\xA9");

    // U+65E5 and U+8A18 lie above U+00FF and have no Latin-1 form, so WM_NAME must carry the UTF-8
    // bytes unchanged, with type UTF8_STRING.
    desktop.setCaption(window, "\xE6\x97\xA5\xE8\xA8\x98");
    settle();
    EXPECT_EQ(client.wmName(window), (TestClient::Property {"UTF8_STRING", "\xE6\x97\xA5\xE8\xA8\x98"}));
    EXPECT_EQ(desktop.caption(window), "\xE6\x97\xA5\xE8\xA8\x98");
}

TEST_F(X11Desktop, ReadsNetWmNameFirstAndWritesBoth)
{
    // The client puts the same UTF-8 bytes into WM_NAME but types them STRING. Read as Latin-1
    // they would give two wrong letters in place of ü, so a correct caption shows that
    // _NET_WM_NAME was read.
    const WindowId window = client.window("Z\xC3\xBCrich", true);
    EXPECT_EQ(desktop.caption(window), "Z\xC3\xBCrich");
    desktop.setCaption(window, "Z\xC3\xBCrich - 10:15 AM");
    settle();
    EXPECT_EQ(client.netName(window), (TestClient::Property {"UTF8_STRING", "Z\xC3\xBCrich - 10:15 AM"}));
    EXPECT_EQ(client.wmName(window), (TestClient::Property {"STRING", "Z\xFCrich - 10:15 AM"}));
}

TEST_F(X11Desktop, SeesAProgramRetitleItsWindow)
{
    const WindowId window = client.window("First", false);
    EXPECT_EQ(desktop.caption(window), "First");
    desktop.setCaption(window, "First - 10:15 AM");
    settle();
    // The server keeps no order between two connections. Without the settle before this, the
    // desktop's own write could land after the program's new title and replace it.
    client.setName(window, "Second");
    EXPECT_TRUE(WaitFor([&] { return desktop.caption(window) == "Second"; }));
}

TEST_F(X11Desktop, AsksTheServerNothingWhenNothingChanged)
{
    const WindowId window = client.window("Quiet", false);
    Activate(window);
    ASSERT_TRUE(activeIs(window));
    desktop.setCaption(window, "Quiet - 10:15 AM");
    // The events of our own write come back before the next reply.
    settle();
    // Takes in the events caused by the desktop's own caption write, so that they are not still
    // waiting when the counting starts.
    desktop.processEvents();
    const std::uint64_t before = desktop.roundTrips();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(desktop.activeWindow(), window);
        EXPECT_EQ(desktop.caption(window), "Quiet - 10:15 AM");
        // This test has not called ownerOf before, and still it must not cost a round trip.
        EXPECT_EQ(desktop.ownerOf(window), 0u);
    }
    EXPECT_EQ(desktop.roundTrips(), before);
}

TEST_F(X11Desktop, TellsTheOwnerOfADialog)
{
    const WindowId main = client.window("Main", true);
    const WindowId dialog = client.window("Dialog", true, main);
    // By convention, a dialog that is transient for the root belongs to its whole group of
    // windows. It has no single owner, so ownerOf must give 0 and not the root's id.
    const WindowId group = client.window("Group dialog", true, client.root());
    EXPECT_EQ(desktop.ownerOf(dialog), main);
    EXPECT_EQ(desktop.ownerOf(main), 0u);
    EXPECT_EQ(desktop.ownerOf(group), 0u);
}

TEST_F(X11Desktop, FindsATopLevelWindowByItsExactTitle)
{
    const WindowId window = xterm("Exact Title");
    EXPECT_EQ(desktop.findTopLevel("Exact Title"), window);
    // Neither the start of a title nor the same title in another case may match.
    EXPECT_EQ(desktop.findTopLevel("Exact"), 0u);
    EXPECT_EQ(desktop.findTopLevel("exact title"), 0u);
}

TEST_F(X11Desktop, RestoresAMinimisedWindowAndRaisesAnother)
{
    const WindowId a = xterm("Alpha");
    const WindowId b = xterm("Beta");
    Activate(a);
    ASSERT_TRUE(activeIs(a));
    EXPECT_FALSE(desktop.isMinimised(a));
    ASSERT_TRUE(RunTool("xdotool", {"windowminimize", "--sync", QString::number(a)}));
    EXPECT_TRUE(WaitFor([&] { return desktop.isMinimised(a); }));

    desktop.restore(a);
    EXPECT_TRUE(WaitFor([&] { return !desktop.isMinimised(a); }));
    // Restoring must also make the window active, not just bring it back on screen.
    EXPECT_TRUE(activeIs(a));

    desktop.raise(b);
    EXPECT_TRUE(activeIs(b));
}

// Asked as a pager asks, with the time of the user's last action: the start
// (the launcher's click), then a key pressed in the application's window.
TEST_F(X11Desktop, AsksForTheFrontWithTheUsersLastActionTime)
{
    ASSERT_NE(QtConnection(), nullptr);
    const WindowId other = xterm("Alpha");
    client.watchRequests();
    // A second desktop with a start time of 4242 and no connection handed to it, so the first
    // request has a known time before any key is pressed.
    platform::X11Desktop started(nullptr, 4242);
    started.raise(other);
    started.focusWindow(); // a round trip: the request is out
    // The words are source 2, which stands for a pager, then the time, then 0 for the requester's
    // active window.
    EXPECT_EQ(client.activeRequest(other), (std::vector<std::uint32_t> {2, 4242, 0}));
    // A launcher's click asked us later; one of before changes nothing.
    started.noteStartupId("launcher/horavox/1-0-host_TIME99999");
    // 99999 is later than 4242 and is taken; 5 is earlier than 99999 and is ignored. The next
    // request therefore carries 99999.
    started.noteStartupId("launcher/horavox/1-0-host_TIME5");
    started.raise(other);
    started.focusWindow();
    EXPECT_EQ(client.activeRequest(other), (std::vector<std::uint32_t> {2, 99999, 0}));

    class KeyTime : public QWidget {
    public:
        std::uint32_t time = 0;

    protected:
        // Qt holds the timestamp in 64 bits while X times have 32, so it is cut to the width that
        // userTime() is compared in.
        void keyPressEvent(QKeyEvent* event) override { time = static_cast<std::uint32_t>(event->timestamp()); }
        void keyReleaseEvent(QKeyEvent* event) override { time = static_cast<std::uint32_t>(event->timestamp()); }
    } window;
    window.resize(180, 100);
    window.show();
    const auto id = static_cast<WindowId>(window.winId());
    // The window must be on screen before xdotool can activate it and send it a key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Activate(id);
    ASSERT_TRUE(activeIs(id));
    ASSERT_TRUE(RunTool("xdotool", {"key", "a"}));
    // Pressed and released: the release is the last action.
    ASSERT_TRUE(WaitFor([&] { return window.time != 0 && desktop.userTime() == window.time; }));
    client.activeRequest(other); // what went before
    desktop.raise(other);
    settle();
    const std::vector<std::uint32_t> request = client.activeRequest(other);
    // Fatal, because the lines below index the words and the vector is empty when no request was
    // seen.
    ASSERT_EQ(request.size(), 3u);
    EXPECT_EQ(request[0], 2u) << "source: a pager";
    EXPECT_EQ(request[1], window.time);
}

TEST(StartupId, CarriesTheLaunchersTime)
{
    // The time is the digits after the last _TIME, up to the end of the id: a_TIME1_TIME22 gives
    // 22. Missing digits, a sign, trailing letters or a number above 4294967295, the largest in 32
    // bits, give 0.
    const struct {
        const char* id;
        std::uint32_t time;
    } cases[] = {
        {"openbox/xterm/1234-0-host_TIME5678", 5678},
        {"_TIME4294967295", 4294967295u},
        {"a_TIME1_TIME22", 22},
        {"", 0},
        {"no-time", 0},
        {"x_TIME", 0},
        {"x_TIME12abc", 0},
        {"x_TIME-5", 0},
        {"x_TIME99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::StartupIdTime(c.id), c.time) << c.id;
}

TEST_F(X11Desktop, TellsTheProcessOfAWindow)
{
    const Program withPid = start("xterm", {"-T", "Alpha", "-e", "sleep", "600"}, "Alpha");
    // xmessage sets no _NET_WM_PID: the server's record of its connection tells.
    const Program withoutPid = start("xmessage", {"-name", "Note", "hello"}, "Note");
    EXPECT_EQ(desktop.processOf(withPid.window), withPid.id());
    EXPECT_EQ(desktop.processOf(withoutPid.window), withoutPid.id());
}

TEST_F(X11Desktop, ClosesTheWindowsOfOneProcess)
{
    const Program closing = start("xterm", {"-T", "Closing", "-e", "sleep", "600"}, "Closing");
    const Program staying = start("xterm", {"-T", "Staying", "-e", "sleep", "600"}, "Staying");
    desktop.closeWindowsOf(closing.id());
    // The program ending shows that the close reached it; the other xterm, a process of its own,
    // must keep both its process and its window.
    EXPECT_TRUE(closing.process->waitForFinished(10000));
    EXPECT_EQ(staying.process->state(), QProcess::Running);
    EXPECT_EQ(desktop.findTopLevel("Staying"), staying.window);
}

TEST_F(X11Desktop, AWindowThatHasGoneIsNoError)
{
    // This window stays open throughout. It is asked again at the end, to show that calls on a
    // dead window leave the desktop working for others.
    const WindowId window = client.window("Short-lived", true);
    EXPECT_EQ(desktop.caption(window), "Short-lived");
    const Program gone = start("xterm", {"-T", "Gone", "-e", "sleep", "600"}, "Gone");
    EXPECT_EQ(desktop.caption(gone.window), "Gone");
    // The killed program's connection closes, and the server then destroys its window while the
    // test still holds the id.
    gone.process->kill();
    gone.process->waitForFinished();
    EXPECT_TRUE(WaitFor([&] { return desktop.findTopLevel("Gone") == 0; }));
    // Its end reaches the desktop through Qt's event loop.
    EXPECT_TRUE(WaitFor([&] { return desktop.caption(gone.window).empty(); }));
    desktop.setCaption(gone.window, "Nobody");
    EXPECT_EQ(desktop.ownerOf(gone.window), 0u);
    EXPECT_FALSE(desktop.isMinimised(gone.window));
    EXPECT_EQ(desktop.processOf(gone.window), 0u);
    desktop.restore(gone.window);
    desktop.raise(gone.window);
    // The round trip brings back any errors from the calls above before available() is checked.
    settle();
    EXPECT_TRUE(desktop.available());
    EXPECT_EQ(desktop.caption(window), "Short-lived");
}

struct DisplayCase {
    const char* name;
    const char* display; // null: no DISPLAY at all
};

// Changes DISPLAY in SetUp, before the test body builds its desktop, because a desktop made
// without a connection has to find the server itself.
class X11DesktopWithoutDisplay : public ::testing::TestWithParam<DisplayCase> {
protected:
    void SetUp() override
    {
        // Kept as a copy, since the pointer from getenv may no longer hold after setenv or
        // unsetenv.
        saved_ = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        if (GetParam().display)
            setenv("DISPLAY", GetParam().display, 1);
        else
            unsetenv("DISPLAY");
    }
    void TearDown() override { setenv("DISPLAY", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST_P(X11DesktopWithoutDisplay, SaysItCannotAndDoesNothing)
{
    platform::X11Desktop desktop;
    EXPECT_FALSE(desktop.available());
    EXPECT_EQ(desktop.activeWindow(), 0u);
    EXPECT_EQ(desktop.ownerOf(0x400001), 0u);
    EXPECT_EQ(desktop.focusWindow(), 0u);
    EXPECT_EQ(desktop.caption(0x400001), "");
    // Calls without a result have nothing to compare: the test is that they return and do no harm
    // without a server.
    desktop.setCaption(0x400001, "Nothing");
    EXPECT_EQ(desktop.findTopLevel("Horavox"), 0u);
    EXPECT_FALSE(desktop.isMinimised(0x400001));
    desktop.restore(0x400001);
    desktop.raise(0x400001);
    EXPECT_EQ(desktop.processOf(0x400001), 0u);
    desktop.closeWindowsOf(1);
    desktop.processEvents();
    EXPECT_LE(desktop.freeResourcesPercent(), 100u);
}

// Covers DISPLAY missing and DISPLAY naming a server that cannot be reached. The case's name
// becomes the end of the test's name, so it must be made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Displays, X11DesktopWithoutDisplay,
    ::testing::Values(DisplayCase {"Unset", nullptr}, DisplayCase {"NoServer", ":65000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window manager redraws a frame at every write of its caption: a caption
// is written when it differs from what the window shows, also after its
// program retitled it.
TEST_F(X11Desktop, WritesACaptionOnlyWhenItDiffers)
{
    const WindowId window = client.window("Gamma", true);
    ASSERT_EQ(desktop.caption(window), "Gamma");
    // Starts after the window was made and named, so its first names are not counted.
    client.watch(window);
    struct Step {
        const char* what;
        std::string caption;
        int changes;
    };
    // Two changes per write, because this window has both WM_NAME and _NET_WM_NAME; zero means
    // that nothing was sent.
    const Step steps[] = {
        {"new text", "Gamma - 10:15 AM", 2},
        {"the same text", "Gamma - 10:15 AM", 0},
        {"a new minute", "Gamma - 10:16 AM", 2},
    };
    for (const Step& step : steps) {
        desktop.setCaption(window, step.caption);
        settle();
        EXPECT_EQ(client.nameChanges(), step.changes) << step.what;
        EXPECT_EQ(client.netName(window).value, step.caption) << step.what;
    }
    client.set(window, client.atom("_NET_WM_NAME"), client.atom("UTF8_STRING"), "Gamma: notes");
    ASSERT_TRUE(WaitFor([&] { return desktop.caption(window) == "Gamma: notes"; }));
    // Throws away the change the client itself made just above, so the next count covers the
    // desktop's write alone.
    client.nameChanges();
    // The same text as the desktop wrote last, but the window now shows something else. Comparing
    // with the last text written instead of the one shown would skip this write.
    desktop.setCaption(window, "Gamma - 10:16 AM");
    settle();
    EXPECT_EQ(client.nameChanges(), 2) << "after a retitle";
    EXPECT_EQ(client.netName(window).value, "Gamma - 10:16 AM");

    // A change of resources gives the window its own caption back and then
    // writes the new one, in one tick: the window manager sees the last.
    desktop.setCaption(window, "Gamma: notes");
    // Written one by one, the two captions would count 4 changes. The expected 2 shows that the
    // later one replaced the earlier before anything was sent.
    desktop.setCaption(window, "Gamma: notes - 10:16 AM (9%)");
    settle();
    EXPECT_EQ(client.nameChanges(), 2) << "given back and rebuilt";
    EXPECT_EQ(client.netName(window).value, "Gamma: notes - 10:16 AM (9%)");
}

// Queued captions are written on the event loop's next turn, without a call.
TEST_F(X11Desktop, AQueuedCaptionIsWrittenWithoutAnotherCall)
{
    const WindowId window = client.window("Delta", true);
    ASSERT_EQ(desktop.caption(window), "Delta");
    desktop.setCaption(window, "Delta - 10:15 AM");
    // The client reads through its own connection, and no desktop call comes in between, since
    // that could send the caption itself. Only the event loop, which WaitFor turns, is left to do
    // it.
    EXPECT_TRUE(WaitFor([&] { return client.netName(window).value == "Delta - 10:15 AM"; }));
}

// The title bar on real windows.
class X11TitleBar : public X11Desktop {
protected:
    void SetUp() override
    {
        // TitleBar and Clock are global, so what an earlier test left in them must be cleared
        // first.
        TitleBar.TitleWindow = 0;
        TitleBar.SavedCaption.clear();
        TitleBar.ComposedCaption.clear();
        TitleBar.LastFreeResPercent = 0;
        Clock.Settings = TClockSettings {};
        Clock.Settings.TitleBarClock = true;
        Clock.Settings.TitleBarRes = true;
        clock.set(1995, 11, 15, 10, 15, 7);
        platform::services().clock = &clock;
        // Points the global services at members of this fixture, which TearDown must undo before
        // they are destroyed.
        platform::services().desktop = &desktop;
    }
    void TearDown() override
    {
        platform::ResetServices();
        // This override replaces the base's TearDown, which ends the started programs, so it has
        // to be called by hand.
        X11Desktop::TearDown();
    }

    static void tick()
    {
        UpdateTitleBar();
        RefreshTitleCaption();
    }
    // The title as the window manager shows it: xterm's is WM_NAME alone.
    std::string title(WindowId window) { return client.wmName(window).value; }
    static bool Suffixed(const std::string& title, const std::string& caption)
    {
        // "Alpha - 10:15 AM (87%)" matches for the caption Alpha. Any number of one to three
        // digits will do, as the percentage depends on the machine. The caption goes into the
        // pattern unescaped, so pass plain text without regex signs.
        return std::regex_match(title, std::regex(caption + R"( - 10:15 AM \([0-9]{1,3}%\))"));
    }

    testing_support::FakeClock clock;
};

TEST_F(X11TitleBar, FollowsTheUserFromWindowToWindow)
{
    const WindowId a = xterm("Alpha");
    const WindowId b = xterm("Beta");

    Activate(a);
    ASSERT_TRUE(activeIs(a));
    tick();
    settle();
    EXPECT_TRUE(Suffixed(title(a), "Alpha")) << title(a);

    Activate(b);
    ASSERT_TRUE(activeIs(b));
    tick();
    settle();
    // Moving to Beta must give Alpha its own caption back in the same tick.
    EXPECT_EQ(title(a), "Alpha");
    EXPECT_TRUE(Suffixed(title(b), "Beta")) << title(b);

    // The program retitles its window, as xterm does, in WM_NAME alone; the
    // event loop takes the news in before the next tick.
    client.setName(b, "Beta: vi notes");
    ASSERT_TRUE(WaitFor([&] { return desktop.caption(b) == "Beta: vi notes"; }));
    tick();
    settle();
    EXPECT_TRUE(Suffixed(title(b), "Beta: vi notes")) << title(b);
    // The suffix must not have created a _NET_WM_NAME on a window that had none.
    EXPECT_EQ(client.netName(b), TestClient::Property {});

    RestoreTitleBar();
    settle();
    // The caption given back is the program's latest title, not the Beta it had when the suffix
    // was first added.
    EXPECT_EQ(title(b), "Beta: vi notes");
    EXPECT_EQ(title(a), "Alpha");
}

// On Qt's connection, following the clock's own window leaves Qt's events on
// it alone: keys still reach it.
TEST_F(X11TitleBar, TheClocksOwnWindowCarriesTheSuffixUntilTheClockEnds)
{
    ASSERT_NE(QtConnection(), nullptr);
    class KeyCounter : public QWidget {
    public:
        int keys = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } clockWindow;
    clockWindow.setWindowTitle("Horavox");
    clockWindow.resize(180, 100);
    clockWindow.show();
    const auto window = static_cast<WindowId>(clockWindow.winId());
    ASSERT_TRUE(WaitFor([&] { return desktop.findTopLevel("Horavox") == window; }));
    Activate(window);
    ASSERT_TRUE(activeIs(window));
    tick();
    settle();
    // Qt gives its windows both names, so both must carry the suffix here and both must be
    // restored at the end.
    EXPECT_TRUE(Suffixed(client.netName(window).value, "Horavox")) << client.netName(window).value;
    EXPECT_TRUE(Suffixed(title(window), "Horavox")) << title(window);
    ASSERT_TRUE(RunTool("xdotool", {"key", "a"}));
    EXPECT_TRUE(WaitFor([&] { return clockWindow.keys > 0; }));
    RestoreTitleBar();
    settle();
    EXPECT_EQ(client.netName(window).value, "Horavox");
    EXPECT_EQ(title(window), "Horavox");
}

// The clock's shutdown: the last window gets its caption back even though the
// connection closes right after the write.
TEST(X11TitleBarShutdown, RestoresTheLastWindowBeforeDisconnecting)
{
    // Lives outside the block below, so the window and a way to read it outlast the desktop's
    // connection.
    TestClient client;
    const WindowId window = client.window("Last window", true);
    testing_support::FakeClock clock;
    clock.set(1995, 11, 15, 10, 15, 7);
    Clock.Settings = TClockSettings {};
    Clock.Settings.TitleBarClock = true;
    TitleBar.TitleWindow = 0;
    TitleBar.SavedCaption.clear();
    TitleBar.ComposedCaption.clear();
    {
        // Made without Qt's connection, so its own one closes at the end of this block.
        platform::X11Desktop desktop;
        platform::services().clock = &clock;
        platform::services().desktop = &desktop;
        Activate(window);
        ASSERT_TRUE(WaitFor([&] { return desktop.activeWindow() == window; }));
        UpdateTitleBar();
        desktop.focusWindow(); // a round trip: the write is done
        // TitleBarRes is not switched on here, so the suffix is the time alone, without a
        // percentage.
        ASSERT_EQ(client.netName(window).value, "Last window - 10:15 AM");
        // No round trip follows on purpose: the restored caption has to reach the server even
        // though the desktop is destroyed next.
        RestoreTitleBar();
        platform::ResetServices();
    }
    EXPECT_EQ(client.netName(window).value, "Last window");
    EXPECT_EQ(client.wmName(window).value, "Last window");
}

} // namespace
