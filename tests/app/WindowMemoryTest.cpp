// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that opening and closing the clock's windows leaves no memory behind.
#include "alarms/AlarmScans.h"
#include "alarms/AlarmTable.h"
#include "app/ui/Newclock.h"
#include "platform/Files.h"
#include "platform/forms/PixmapCache.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

// The process's anonymous memory in kB, once malloc has given back what it
// could.
long AnonymousKb()
{
    ::malloc_trim(0);
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string field;
    while (rollup >> field) {
        if (field == "Anonymous:") {
            long kb = 0;
            rollup >> kb;
            return kb;
        }
    }
    return -1;
}

// What a closed window left for later is done.
void Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The modal window opened next is cancelled once it is up.
void CancelModalWhenUp()
{
    QTimer::singleShot(20, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

// Opens a window that is not modal by act, then closes every window it made.
void OpenAndCloseWindow(const std::function<void()>& act)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    const std::set<QWidget*> old(before.begin(), before.end());
    act();
    QTest::qWait(20);
    int closed = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!old.contains(window) && window->isVisible() && window->close())
            ++closed;
    }
    EXPECT_EQ(closed, 1) << "windows opened and closed";
}

struct Window {
    const char* name;
    std::function<void(TMain&)> openAndClose;
};

class WindowMemory : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        platform::SetProgramFileFolder(testing_support::NewFolder("program"));
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        platform::TurnOffPixmapCache();
    }

    testing_support::FakeServices fakes;
};

// The clock runs all day: a window opened and closed again and again, as by
// the session bus's requests, must not cost more memory each time.
TEST_P(WindowMemory, FortyOpensAndClosesAddNothingToTheFirst)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory back";
#endif
    TMain main;
    main.show();
    main.FormActivate();
    GetParam().openAndClose(main);
    Settle();
    // Two rounds of forty: what each open keeps shows in both, while a cache
    // or malloc arena filled once, at a moment the machine's load decides,
    // lands in one of them only.
    long growth[2] = {};
    for (long& grown : growth) {
        const long before = AnonymousKb();
        for (int open = 0; open < 40; ++open) {
            GetParam().openAndClose(main);
            Settle();
        }
        grown = AnonymousKb() - before;
    }
    EXPECT_LE(std::min(growth[0], growth[1]), 300)
        << "kB more after forty opens, in each of two rounds: " << growth[0] << " and " << growth[1];
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMemory,
    ::testing::Values(Window {"AlarmEditor",
                          [](TMain& main) {
                              CancelModalWhenUp();
                              main.ShowAlarms();
                          }},
        Window {"Options",
            [](TMain& main) {
                CancelModalWhenUp();
                main.ShowOptions();
            }},
        Window {"About",
            [](TMain& main) {
                CancelModalWhenUp();
                main.SpeedButton5Click();
            }},
        Window {"CountUp", [](TMain& main) { OpenAndCloseWindow([&main] { main.OpenCountUp(60.0); }); }},
        Window {"CountDown", [](TMain& main) { OpenAndCloseWindow([&main] { main.OpenCountDown(300); }); }},
        Window {"MessageAlarm",
            [](TMain&) { OpenAndCloseWindow([] { OpenMessageWindow(NoSoundFile, "Tea is ready"); }); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
