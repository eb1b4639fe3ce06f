// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips to the X server per title-bar tick on a real display:
//   scripts/with-x11 build/<dir>/bench/titlebar/bench_titlebar
// Each case changes the desktop between ticks (outside the timing) the way a
// user or a program would, then times one tick. Argument 0: the tick alone
// (the backend takes the server's news when called); argument 1: a Qt event
// loop runs between ticks, as in the program, so the news is taken in as it
// comes.
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/x11/X11Desktop.h"
#include "titlebar/TitleBar.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Counts the X server round trips that one title-bar tick makes while a second X client changes
// the desktop. main registers one backend with the platform services and points Desktop at the
// same object, whose counter is read around each tick. A case sets the options, lets a Desk make
// and activate windows, waits in Settle and then ticks. Where a case has both, Ticks is declared
// after Desk, so it is destroyed first and the title bar is restored while the Desk's windows
// still exist.
platform::X11Desktop* Desktop = nullptr;

// Another client on the display: the user's programs and the user's clicks.
class Desk {
public:
    Desk()
        : c_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        active_ = atom("_NET_ACTIVE_WINDOW");
    }
    // The sync makes sure the server has handled the destroy requests before the connection
    // closes, so the next case starts without these windows.
    ~Desk()
    {
        for (const xcb_window_t window : windows_)
            xcb_destroy_window(c_, window);
        sync();
        xcb_disconnect(c_);
    }
    // A copy would destroy the same windows and close the same connection a second time.
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // The title and the owner are set before the window is mapped, so the window manager finds
    // both when it first handles the window. A transientFor of 0 leaves the window without an
    // owner.
    xcb_window_t window(const std::string& title, xcb_window_t transientFor = 0)
    {
        const xcb_window_t window = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        rename(window, title);
        if (transientFor != 0)
            xcb_change_property(
                c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &transientFor);
        xcb_map_window(c_, window);
        windows_.push_back(window);
        sync();
        return window;
    }
    void close(xcb_window_t window)
    {
        xcb_destroy_window(c_, window);
        // Forgetting the id keeps the destructor from destroying the window again.
        std::erase(windows_, window);
        sync();
    }
    void rename(xcb_window_t window, const std::string& title)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
            static_cast<std::uint32_t>(title.size()), title.data());
        sync();
    }
    // Asks the window manager to activate the window and waits until it has.
    void activate(xcb_window_t window)
    {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = active_;
        message.data.data32[0] = 2; // from a pager
        // Sent to the root window with these two masks, the message reaches the window manager,
        // which holds the redirect there.
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&message));
        // Polls about once a millisecond and gives up after 1000 tries, returning without a
        // report.
        for (int i = 0; i < 1000 && activeWindow() != window; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    // Creates the atom if the server does not know it yet; without a reply the result is
    // XCB_ATOM_NONE.
    xcb_atom_t atom(const std::string& name)
    {
        const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data());
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    }
    xcb_window_t activeWindow()
    {
        const auto cookie = xcb_get_property(c_, 0, root_, active_, XCB_ATOM_WINDOW, 0, 1);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c_, cookie, nullptr), &std::free);
        // An absent property comes back as a reply of length 0, so fewer than 4 bytes means that
        // no window id can be read.
        if (!reply || xcb_get_property_value_length(reply.get()) < 4)
            return 0;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }
    // The server handles one connection's requests in order, so once this reply is here, every
    // earlier request has been carried out. The reply itself is of no interest and is freed at
    // once.
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t active_ = 0;
    std::vector<xcb_window_t> windows_;
};

void StartOptions(std::int16_t allWindows = 0)
{
    // Starting from fresh settings keeps one case's options from leaking into the next.
    Clock.Settings = TClockSettings {};
    Clock.Settings.TitleBarClock = true;
    Clock.Settings.TitleBarRes = true;
    Clock.Settings.AllWindows = allWindows;
}

// What happens between two ticks once the desktop has changed: a little time,
// and with argument 1 the program's event loop.
void Settle(const benchmark::State& state)
{
    // Reads the benchmark's argument, so a case that calls Settle has to be registered with Arg.
    if (state.range(0) == 1) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Must live around the whole measured loop, because the results are published only in the
// destructor.
class Ticks {
public:
    explicit Ticks(benchmark::State& state)
        : state_(state)
    {
    }
    ~Ticks()
    {
        RestoreTitleBar();
        // kAvgIterations divides the sum by the iterations: 300 round trips in 100 iterations show
        // as 3.
        state_.counters["round_trips_per_tick"]
            = benchmark::Counter(static_cast<double>(roundTrips_), benchmark::Counter::kAvgIterations);
        state_.counters["most_in_a_tick"] = static_cast<double>(most_);
    }
    Ticks(const Ticks&) = delete;
    Ticks& operator=(const Ticks&) = delete;

    // One tick of the clock, with the face refreshed.
    void tick()
    {
        // Only the difference across the two calls counts, so round trips made during Settle are
        // left out. Readings of 40 before and 43 after add 3.
        const std::uint64_t before = Desktop->roundTrips();
        UpdateTitleBar();
        RefreshTitleCaption();
        const std::uint64_t made = Desktop->roundTrips() - before;
        roundTrips_ += made;
        most_ = std::max(most_, made);
    }

private:
    benchmark::State& state_;
    std::uint64_t roundTrips_ = 0;
    std::uint64_t most_ = 0;
};

void BM_NothingChanged(benchmark::State& state)
{
    StartOptions();
    Desk desk;
    desk.activate(desk.window("Editor"));
    Settle(state);
    UpdateTitleBar(); // the first tick reads the window
    // Gives news caused by the first tick itself time to arrive before the counting starts.
    Settle(state);
    Ticks ticks(state);
    for (auto _ : state)
        ticks.tick();
}

// The clock alone in the caption: free memory is not read.
void BM_NothingChangedClockOnly(benchmark::State& state)
{
    StartOptions();
    Clock.Settings.TitleBarRes = false;
    Desk desk;
    desk.activate(desk.window("Editor"));
    Settle(state);
    UpdateTitleBar();
    Settle(state);
    Ticks ticks(state);
    for (auto _ : state)
        ticks.tick();
}

void BM_ProgramRetitledItsWindow(benchmark::State& state)
{
    StartOptions();
    Desk desk;
    const xcb_window_t window = desk.window("Editor");
    desk.activate(window);
    Settle(state);
    UpdateTitleBar();
    Ticks ticks(state);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The rising number makes each title differ from the one before, so no iteration repeats a
        // caption.
        desk.rename(window, "Editor - document " + std::to_string(++n));
        Settle(state);
        state.ResumeTiming();
        ticks.tick();
    }
}

void BM_SwitchBetweenTwoWindows(benchmark::State& state)
{
    StartOptions();
    Desk desk;
    const xcb_window_t windows[] = {desk.window("Editor"), desk.window("Mail")};
    Ticks ticks(state);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The index alternates 1, 0, 1, so the first tick meets "Mail", the next "Editor", and
        // each iteration is a real switch.
        desk.activate(windows[++n % 2]);
        Settle(state);
        state.ResumeTiming();
        ticks.tick();
    }
}

void BM_SwitchToANewWindow(benchmark::State& state)
{
    StartOptions();
    Desk desk;
    Ticks ticks(state);
    xcb_window_t previous = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const xcb_window_t window = desk.window("Window " + std::to_string(++n));
        desk.activate(window);
        // The old window is closed only after the new one was asked to take over; closing it first
        // would leave the window manager to choose another active window.
        if (previous != 0)
            desk.close(previous);
        previous = window;
        Settle(state);
        state.ResumeTiming();
        ticks.tick();
    }
}

// "Parent only": each new dialog's caption is read, then its owner's.
void BM_ParentOnlyNewDialog(benchmark::State& state)
{
    StartOptions(2);
    Desk desk;
    const xcb_window_t main = desk.window("Editor");
    Ticks ticks(state);
    xcb_window_t previous = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The main window is never activated here; it serves only as the owner named by each
        // dialog.
        const xcb_window_t dialog = desk.window("Save As", main);
        desk.activate(dialog);
        if (previous != 0)
            desk.close(previous);
        previous = dialog;
        Settle(state);
        state.ResumeTiming();
        ticks.tick();
    }
}

// Parts of an unchanged tick that never reach the X server.
void BM_FreeResourcesPercent(benchmark::State& state)
{
    // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(Desktop->freeResourcesPercent());
}

void BM_CurrentTimeText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CurrentTimeText());
}

BENCHMARK(BM_NothingChanged)->Arg(0)->Arg(1);
BENCHMARK(BM_NothingChangedClockOnly)->Arg(0);
BENCHMARK(BM_FreeResourcesPercent);
BENCHMARK(BM_CurrentTimeText);
// The count is fixed because the library would choose it from the timed part alone, while each
// iteration also spends at least 10 ms in Settle untimed.
BENCHMARK(BM_ProgramRetitledItsWindow)->Arg(0)->Arg(1)->Iterations(100);
BENCHMARK(BM_SwitchBetweenTwoWindows)->Arg(0)->Arg(1)->Iterations(100);
BENCHMARK(BM_SwitchToANewWindow)->Arg(0)->Arg(1)->Iterations(100);
BENCHMARK(BM_ParentOnlyNewDialog)->Arg(0)->Arg(1)->Iterations(100);

} // namespace

int main(int argc, char** argv)
{
    // The event loops that Settle runs need an application object.
    QCoreApplication app(argc, argv);
    platform::X11Desktop desktop;
    if (!desktop.available()) {
        std::fprintf(stderr, "bench_titlebar: no X11 display; run it under scripts/with-x11\n");
        return 1;
    }
    platform::services().desktop = &desktop;
    Desktop = &desktop;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The services hold a pointer to the local desktop object, so they are reset before it goes
    // out of scope.
    platform::ResetServices();
    return 0;
}
