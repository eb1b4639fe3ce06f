// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the count-down window as the user drives it: its fields, counting down, the run-out.
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/SpinButton.h"
#include "support/Accessible.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using platform::EditBox;
using platform::SpeedButton;

namespace {

std::vector<std::uint8_t> RunOutSound()
{
    const std::string bytes = platform::ReadWholeFile(std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/RUNOUT.wav");
    return {bytes.begin(), bytes.end()};
}

class CountDownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        window = new TTimerDown;
        window->show();
        QApplication::setActiveWindow(window);
    }
    void TearDown() override { delete window.data(); }

    template <class T>
    T& control(const char* name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    EditBox& field(const char* name) const { return control<EditBox>(name); }
    SpeedButton& button(const char* name) const { return control<SpeedButton>(name); }
    std::string shown() const { return control<platform::BevelPanel>("TimeLeft").caption().toStdString(); }
    std::string fields() const
    {
        return (field("EditHour").text() + ":" + field("EditMin").text() + ":" + field("EditSec").text()).toStdString();
    }
    void set(const char* h, const char* m, const char* s)
    {
        field("EditHour").setText(h);
        field("EditMin").setText(m);
        field("EditSec").setText(s);
    }
    void click(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    void later(double seconds)
    {
        fakes.clock.advanceSeconds(seconds);
        platform::RunHandler([this] { window->Timer1Timer(); });
    }
    void spin(bool up)
    {
        auto& spinner = control<platform::SpinButton>("SpinTime");
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(spinner.width() / 2, up ? 3 : spinner.height() - 3));
    }
    std::size_t sounds() const { return fakes.sound.requests.size(); }

    testing_support::FakeServices fakes;
    QPointer<TTimerDown> window;
};

} // namespace

TEST_F(CountDownWindow, OpensAsTheLayoutHasIt)
{
    EXPECT_EQ(window->windowTitle(), "Down");
    EXPECT_EQ(window->size(), QSize(186, 85));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(fields(), "00:00:00");
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(testing_support::AccessibleText(control<platform::BevelPanel>("TimeLeft")), "00:00:00");
    EXPECT_EQ(control<QLabel>("AlarmWav").text(), "AlarmWav");
    EXPECT_FALSE(control<QLabel>("AlarmWav").isVisible());
    EXPECT_FALSE(window->tickTimer().isActive());
    struct Named {
        const char* name;
        const char* accessible;
    } const named[] = {
        {"EditHour", "Set hours"},
        {"EditMin", "Set minutes"},
        {"EditSec", "Set seconds"},
        {"SpinTime", "Set timer time"},
        {"StartPauseBtn", "Start timer"},
        {"SpeedButton1", "Sound file"},
        {"SpeedButton3", "Finished"},
        {"SpeedButton4", "Help"},
        {"Edit1", "Description"},
        {"EditPanel", "Time to count down"},
    };
    for (const Named& n : named)
        EXPECT_EQ(control<QWidget>(n.name).accessibleName().toStdString(), n.accessible) << n.name;
    for (const char* name : {"EditHour", "EditMin", "EditSec"}) {
        EXPECT_EQ(field(name).maxLength(), 2);
        EXPECT_EQ(field(name).property("helpContext").toInt(), 46);
    }
    EXPECT_TRUE(field("Edit3").isReadOnly());
    EXPECT_EQ(button("StartPauseBtn").groupIndex(), 1);
    EXPECT_FALSE(button("StartPauseBtn").icon().pixmap(20, QIcon::Normal, QIcon::On).isNull());
    EXPECT_FALSE(button("SpeedButton1").icon().pixmap(20).isNull());
}

TEST_F(CountDownWindow, ArrowKeysWrapAndCarryThroughTheFields)
{
    set("23", "59", "59");
    field("EditSec").setFocus();
    QTest::keyClick(&field("EditSec"), Qt::Key_Up);
    EXPECT_EQ(fields(), "00:00:00");
    EXPECT_EQ(field("EditSec").selectedText(), "00");
    QTest::keyClick(&field("EditSec"), Qt::Key_Down);
    EXPECT_EQ(fields(), "23:59:59");
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(CountDownWindow, TypedValuesWrapWithACarryAndArePaddedOnLeaving)
{
    field("EditSec").setFocus();
    QTest::keyClicks(&field("EditSec"), "75");
    EXPECT_EQ(fields(), "00:01:00");
    field("EditHour").setFocus();
    QTest::keyClicks(&field("EditHour"), "30");
    EXPECT_EQ(field("EditHour").text(), "00");
    field("EditHour").selectAll();
    QTest::keyClicks(&field("EditHour"), "7");
    EXPECT_EQ(field("EditHour").text(), "7");
    field("EditMin").setFocus();
    EXPECT_EQ(fields(), "07:01:00");
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(CountDownWindow, TheSpinButtonStepsTheFieldThatLastHadTheFocus)
{
    // The hours have the focus when the window opens.
    spin(true);
    EXPECT_EQ(fields(), "01:00:00");
    field("EditMin").setFocus();
    field("Edit1").setFocus();
    spin(true);
    EXPECT_EQ(fields(), "01:01:00");
    EXPECT_TRUE(field("EditMin").hasFocus());
    spin(false);
    spin(false);
    EXPECT_EQ(fields(), "00:59:00");
}

TEST_F(CountDownWindow, ATextThatIsNoNumberIsReportedAndKeptAndTicksReportIt)
{
    field("EditSec").setFocus();
    QTest::keyClicks(&field("EditSec"), "a");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], "'a' is not a valid integer value");
    EXPECT_EQ(field("EditSec").text(), "a");
    click("StartPauseBtn");
    later(1.0);
    EXPECT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_TRUE(window->tickTimer().isActive());
}

TEST_F(CountDownWindow, CountsDownThenLocksBlinksAndSoundsFiveTicksAMinute)
{
    set("00", "00", "10");
    fakes.clock.set(1995, 11, 15, 10, 30, 20, 640);
    click("StartPauseBtn");
    EXPECT_EQ(button("StartPauseBtn").toolTip(), "Pause timer");
    EXPECT_NEAR(window->tickTimer().remainingTime(), 1003, 3);
    later(1.003);
    EXPECT_EQ(shown(), "00:00:09");
    for (int i = 0; i < 8; ++i)
        later(1.0);
    EXPECT_EQ(shown(), "00:00:01");
    EXPECT_TRUE(control<platform::BevelPanel>("EditPanel").isEnabled());
    EXPECT_EQ(sounds(), 0u);

    later(1.0); // ten seconds after the start
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_FALSE(control<platform::BevelPanel>("EditPanel").isEnabled());
    EXPECT_FALSE(button("StartPauseBtn").isEnabled());
    EXPECT_FALSE(button("StartPauseBtn").isChecked());
    EXPECT_TRUE(window->tickTimer().isActive());
    ASSERT_EQ(sounds(), 1u);
    // The program's run-out sound, at the alarm volume.
    EXPECT_EQ(fakes.sound.requests[0].image, RunOutSound());
    EXPECT_EQ(fakes.sound.requests[0].flags,
        platform::SND_ASYNC | platform::SND_NOSTOP | platform::SND_ALARM | platform::SND_MEMORY);
    EXPECT_EQ(fakes.desktop.raised, std::vector<platform::WindowId> {static_cast<platform::WindowId>(window->winId())});
    later(1.0);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(testing_support::AccessibleText(control<platform::BevelPanel>("TimeLeft")), "00:00:00");
    later(1.0);
    EXPECT_EQ(shown(), "00:00:00");
    for (int i = 0; i < 57; ++i)
        later(1.0);
    EXPECT_EQ(sounds(), 5u);
    EXPECT_EQ(fakes.desktop.raised.size(), 5u);
    later(1.0);
    EXPECT_EQ(sounds(), 6u) << "a new minute of the cycle";
}

TEST_F(CountDownWindow, ZeroRunsOutAtTheFirstTick)
{
    click("StartPauseBtn");
    later(1.003);
    EXPECT_FALSE(control<platform::BevelPanel>("EditPanel").isEnabled());
    EXPECT_EQ(sounds(), 1u);
    // A screen reader says the display as the window takes the focus.
    EXPECT_EQ(window->focusWidget(), &control<platform::BevelPanel>("TimeLeft"));
}

TEST_F(CountDownWindow, AScreenReaderHearsThatItRanOutOnce)
{
    set("00", "00", "02");
    click("StartPauseBtn");
    later(1.003);
    EXPECT_EQ(testing_support::Announced(*window), "");
    later(1.0);
    EXPECT_EQ(testing_support::Announced(*window), "Count-down finished");
    // The blinking display says nothing more.
    window->findChild<QWidget*>("platformAnnouncement")->hide();
    later(1.0);
    later(1.0);
    EXPECT_EQ(testing_support::Announced(*window), "");
}

TEST(RunOutSound, PeaksAsTheSpokenWordsDo)
{
    // 16-bit PCM after a plain 44-byte header, as the script writes it.
    const std::vector<std::uint8_t> wave = RunOutSound();
    ASSERT_GT(wave.size(), 44u);
    int peak = 0;
    for (std::size_t at = 44; at + 1 < wave.size(); at += 2)
        peak = std::max(peak, std::abs(static_cast<std::int16_t>(wave[at] | (wave[at + 1] << 8)) + 0));
    // -1 dBFS, as the voice clips are normalised.
    EXPECT_NEAR(20 * std::log10(peak / 32768.0), -1.0, 0.1);
}

TEST_F(CountDownWindow, TimersOpenedTogetherShowEachTitle)
{
    auto* up = new TTimerUp;
    up->show();
    auto* down = new TTimerDown;
    down->show();
    EXPECT_EQ(up->pos() - window->pos(), QPoint(28, 28));
    EXPECT_EQ(down->pos() - up->pos(), QPoint(28, 28));
    // A closed one leaves its place to the next.
    delete up;
    auto* again = new TTimerUp;
    again->show();
    EXPECT_EQ(again->pos() - window->pos(), QPoint(28, 28));
    delete again;
    delete down;
}

TEST_F(CountDownWindow, APauseIsLeftOutOfTheCount)
{
    set("00", "01", "00");
    click("StartPauseBtn");
    later(20.5);
    EXPECT_EQ(shown(), "00:00:40");
    click("StartPauseBtn");
    EXPECT_EQ(button("StartPauseBtn").toolTip(), "Start timer");
    EXPECT_FALSE(window->tickTimer().isActive());
    fakes.clock.advanceSeconds(300);
    click("StartPauseBtn");
    later(1.0);
    EXPECT_EQ(shown(), "00:00:39");
}

TEST_F(CountDownWindow, RunsOutOnTimeAcrossMidnight)
{
    set("00", "10", "00");
    fakes.clock.set(1995, 11, 15, 23, 55, 0);
    click("StartPauseBtn");
    fakes.clock.set(1995, 11, 16, 0, 4, 59, 3);
    later(0);
    EXPECT_EQ(shown(), "00:00:01");
    fakes.clock.set(1995, 11, 16, 0, 5, 0, 3);
    later(0);
    EXPECT_FALSE(control<platform::BevelPanel>("EditPanel").isEnabled());
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(CountDownWindow, EveryCloseBeepsAndDestroysTheWindow)
{
    click("StartPauseBtn");
    click("SpeedButton3");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(fakes.sound.beeps, 1);

    window = new TTimerDown;
    window->show();
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(fakes.sound.beeps, 2);
}

TEST_F(CountDownWindow, TheChosenSoundIsShownByNameAndPlayedByItsFullPath)
{
    const std::string folder = testing_support::NewFolder("sounds");
    platform::WriteFileAtomically(folder + "gong.wav", "RIFF");
    const QString before = QDir::currentPath();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(folder + "gong.wav"));
        static_cast<QDialog*>(dialog)->accept();
    });
    click("SpeedButton1");
    EXPECT_EQ(control<QLabel>("AlarmWav").text(), "gong.wav");
    EXPECT_EQ(QDir::currentPath(), before);

    click("StartPauseBtn");
    later(1.003);
    ASSERT_EQ(sounds(), 1u);
    EXPECT_EQ(fakes.sound.requests[0].name, folder + "gong.wav");
}

TEST_F(CountDownWindow, HelpOpensItsTopic)
{
    click("SpeedButton4");
    EXPECT_EQ(fakes.help.requests, std::vector<int> {45});
}
