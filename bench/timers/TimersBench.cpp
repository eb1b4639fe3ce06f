// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one tick of each timer window (the count-up showing the time
// and the amount, the count-down counting), and the lateness of the
// count-up's display: how long after each elapsed second since Start the new
// second is shown, on the real clock and event loop (target: a few ms).
#include "clock/ClockState.h"
#include "platform/Dispatch.h"
#include "platform/Services.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/SpeedButton.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

template <class Window>
void Press(Window& window, const char* button)
{
    window.template findChild<platform::SpeedButton*>(button)->click();
}

void CountUpTick(benchmark::State& state)
{
    const bool money = state.range(0) == 1;
    TTimerUp window;
    window.show();
    if (money) {
        window.findChild<platform::ComboBox*>("MoneyBox")->setEditText("37.5");
        Press(window, "MoneyBtn");
    }
    Press(window, "RunPauseBtn");
    for (auto _ : state)
        window.Timer1Timer();
    state.SetLabel(money ? "amount" : "time");
}
BENCHMARK(CountUpTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void CountDownTick(benchmark::State& state)
{
    TTimerDown window;
    window.show();
    window.findChild<platform::EditBox*>("EditHour")->setText("23");
    Press(window, "StartPauseBtn");
    for (auto _ : state)
        window.Timer1Timer();
}
BENCHMARK(CountDownTick)->Unit(benchmark::kMicrosecond);

// Real time: a count-up runs for the iterations' seconds; each change of its
// display is timed against the moment of Start.
void CountUpDisplayLateness(benchmark::State& state)
{
    const int seconds = 5;
    std::vector<double> late;
    for (auto _ : state) {
        TTimerUp window;
        window.show();
        auto* display = window.findChild<platform::BevelPanel*>("Elapsed");
        QElapsedTimer sinceStart;
        QString last = display->caption();
        int changes = 0;
        // Runs after the window's own tick of the same timeout.
        QObject::connect(&window.tickTimer(), &QTimer::timeout, &window, [&] {
            if (display->caption() == last)
                return;
            last = display->caption();
            ++changes;
            late.push_back(static_cast<double>(sinceStart.nsecsElapsed()) / 1e6 - changes * 1000.0);
        });
        sinceStart.start();
        Press(window, "RunPauseBtn");
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000 + 200, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::sort(late.begin(), late.end());
    state.counters["late_ms_median"] = late.empty() ? -1 : late[late.size() / 2];
    state.counters["late_ms_max"] = late.empty() ? -1 : late.back();
    state.counters["late_ms_min"] = late.empty() ? -1 : late.front();
    state.counters["seconds_seen"] = static_cast<double>(late.size());
}
BENCHMARK(CountUpDisplayLateness)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // The rate list goes to a folder of its own.
    const QTemporaryDir folder;
    Clock.ProgramFolder = folder.path().toStdString() + "/";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
