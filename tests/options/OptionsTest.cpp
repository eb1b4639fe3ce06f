// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the "Program Options" dialog: its layout, names, every control's effect, OK and Cancel.
#include "options/ui/Options.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "options/Autostart.h"
#include "options/CustomColors.h"
#include "options/DialogSettings.h"
#include "options/OptionsState.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Hints.h"
#include "platform/forms/SpinEdit.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "voice/VoiceState.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

using platform::BevelPanel;

namespace {

// Settings as a start without a settings file gives them.
TClockSettings DefaultSettings()
{
    // A settings file left by an earlier test would be loaded in place of the defaults, so it goes
    // first. Clock.Settings is overwritten on the way; a test that wants other values has to
    // assign them after this call.
    std::remove((platform::WindowsDirectory() + SettingsFileName).c_str());
    Clock.Settings = TClockSettings {};
    NoSettingsWindow window;
    LoadSettings(window);
    return Clock.Settings;
}

// The values are the notebook's tab indexes, which show() passes to tabRect(), so they must stay
// in the order of the tabs.
enum Page { VoicePage, DisplayPage, ControlPage };

// Works a real TOption through simulated clicks and keys. A test sets Clock.Settings first, since
// the controls are filled from it, then calls open(), uses show(), press() and type(), and ends
// with close(). Edits gather in Options.DialogSettings, and OK copies that record over
// Clock.Settings. One dialog is held at a time, so a second open() has to follow a close().
class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that whatever it clears cannot undo the folder and settings
        // given to this test below.
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("program");
        Clock.Settings = DefaultSettings();
    }
    // Acts when a test ends with its dialog still open. close() leaves the pointer null, and
    // deleting null does nothing.
    void TearDown() override { delete dialog; }

    // A new dialog, shown, on page.
    void open(Page page = VoicePage)
    {
        dialog = new TOption;
        dialog->show();
        // Clicks need a window that is on the screen. A failed ASSERT in a helper leaves that
        // helper, while the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        show(page);
    }
    // Clicks the page's tab, as a person would.
    void show(Page page)
    {
        QTabBar* tabs = control<QTabWidget>("TabbedNotebook1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        ASSERT_EQ(tabs->currentIndex(), page);
    }

    template <class T = QWidget>
    T* control(const char* name) const
    {
        // The search goes through all descendants, so controls inside pages and group boxes are
        // found by object name too. A wrong name or type gives null; the failure is recorded, but
        // the caller still gets the null. ASSERT cannot be used here because it needs a function
        // that returns void.
        T* found = dialog->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    BevelPanel& sample() const { return *control<BevelPanel>("Sample"); }

    // A click on a button, a check box's box or a radio button's circle.
    void press(const char* name)
    {
        QAbstractButton* button = control<QAbstractButton>(name);
        // A check box or radio button can be wider than the part that reacts to the mouse, so its
        // centre may miss. The click goes 7 pixels in from the left edge, at half the height;
        // other buttons are hit in the middle.
        const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, box ? QPoint(7, button->height() / 2) : button->rect().center());
    }
    // Replaces the text of an edit box or of a combo box's edit by typing.
    void type(const char* name, const QString& text)
    {
        QWidget* widget = control(name);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // A combo box is typed into through its own line edit. One that is not editable has none,
        // so the ASSERT below fails for it and such lists are driven with arrow keys instead.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        // With the old text selected, the first key replaces it. An empty text brings no key to do
        // that, hence the Backspace. The keys arrive one by one, so handlers also see the texts on
        // the way: "15" is "1" first.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Presses OK or Cancel and waits until the dialog has gone.
    void close(const char* button)
    {
        // A QPointer becomes null when its object is destroyed, which a raw pointer would not
        // show. The wait keeps events running, so a deferred deletion can take place.
        QPointer<TOption> closing = dialog;
        press(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
        // Otherwise TearDown would delete the dialog a second time. If OK is refused the dialog
        // stays and the wait above fails, so tests of a refusal use press("OKBtn") instead.
        dialog = nullptr;
    }
    // Answers the next colour dialog: records the colour it opened with, runs
    // during (which may change the custom colours), then picks chosen or cancels.
    void answerColorDialog(std::optional<QColor> chosen, std::function<void()> during = {})
    {
        // Has to be called before the press that opens the colour dialog, because that press does
        // not return until the dialog has closed. The timer fires inside the dialog's own event
        // loop. Both arguments are copied into the lambda, which runs after this function has
        // returned.
        QTimer::singleShot(0, [this, chosen, during] {
            auto* colors = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(colors, nullptr);
            openedWith = colors->currentColor();
            // Runs while the colour dialog is still open, so custom colours changed here are in
            // place when it is accepted or rejected.
            if (during)
                during();
            if (chosen) {
                colors->setCurrentColor(*chosen);
                colors->accept();
            } else {
                colors->reject();
            }
        });
    }

    // Collects the error messages, help requests and sound volumes the dialog sends out, where a
    // test can read them. Each test has its own fixture object and so its own record.
    testing_support::FakeServices fakes;
    TOption* dialog = nullptr;
    // The colour the latest answered colour dialog showed on opening. It is set by the timer in
    // answerColorDialog(), so it may be read once the press that opened that dialog has returned.
    QColor openedWith;
};

bool Checked(const QAbstractButton* button)
{
    return button->isChecked();
}

} // namespace

TEST_F(OptionsDialog, TheSampleShowsATimeOnTheClocksOwnDial)
{
    // The conventions belong to the process and are changed through a reference, so they are put
    // back at the end of the test. The change comes before open(), ahead of the sample's caption
    // being made; on the twelve-hour dial that caption is "12:12 PM".
    platform::FormatConventions().TwentyFourHour = true;
    open();
    EXPECT_EQ(sample().caption(), "12:12");
    platform::FormatConventions() = platform::FormatSettings {};
}

TEST_F(OptionsDialog, LayoutCaptionsAndPages)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Program Options");
    EXPECT_EQ(dialog->size(), QSize(418, 461));
    // Equal limits mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const QTabWidget* notebook = control<QTabWidget>("TabbedNotebook1");
    ASSERT_EQ(notebook->count(), 3);
    const char* captions[] = {"Voice / Wav", "Display", "Control"};
    // The help context numbers kept on the pages; HelpBtn asks for the one of the page shown.
    const int contexts[] = {2, 8, 17};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(notebook->tabText(page), captions[page]);
        EXPECT_EQ(notebook->widget(page)->accessibleName(), captions[page]);
        EXPECT_EQ(notebook->widget(page)->property("helpContext").toInt(), contexts[page]);
    }
    const struct {
        const char* name;
        int y;
    } buttons[] = {{"OKBtn", 50}, {"CancelBtn", 82}, {"HelpBtn", 114}};
    for (const auto& b : buttons)
        EXPECT_EQ(control(b.name)->geometry(), QRect(328, b.y, 77, 27)) << b.name;
    // The sample's height of 66 is the number other tests expect in ScaleHeight and start from
    // when they work out the font height.
    EXPECT_EQ(sample().geometry(), QRect(7, 160, 261, 66));
    EXPECT_EQ(sample().caption(), "12:12 PM");
    // The notebook holds every control of every page whole.
    for (int page = 0; page < 3; ++page) {
        QWidget* shown = notebook->widget(page);
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            // geometry() is relative to the parent, so it can be compared with the page for direct
            // children but not for controls inside a group box. isVisibleTo() tells whether a
            // widget would show if its page did, which also works for the pages behind the current
            // one.
            if (!widget->isVisibleTo(shown) || widget->parentWidget() != shown)
                continue;
            EXPECT_TRUE(shown->rect().contains(widget->geometry()))
                << widget->objectName().toStdString() << " outside page " << page << " of height " << shown->height();
        }
    }
}

TEST_F(OptionsDialog, EveryControlHasAnAccessibleName)
{
    open();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // The line edit inside a combo box is left out, because the name is carried by the combo
        // box around it.
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)
            || qobject_cast<QGroupBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()));
        if (control) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
    const struct {
        const char* control;
        const char* name;
    } names[] = {
        {"PlayVoice", "Play Voice"},
        {"TenMin", "10 minute"},
        {"WaveFileName", "WAVE file to be played at above interval"},
        {"FontName", "Font Name"},
        {"BevelWidth", "Clock face outside border width"},
        {"ParentWin", "Parent only"},
        {"SystemVoice", "System voice"},
        {"HelpBtn", "Help"},
        {"Sample", "12:12 PM"},
    };
    for (const auto& n : names)
        EXPECT_EQ(control(n.control)->accessibleName(), n.name) << n.control;
    // A screen reader names a combo box by its label.
    for (const auto& [label, box] : {std::pair {"Label1", "FontName"}, {"Label2", "FontStyle"},
             {"Label4", "BevelOutside"}, {"Label5", "BevelInside"}})
        EXPECT_EQ(control<QLabel>(label)->buddy(), control(box)) << label;
}

TEST_F(OptionsDialog, OnlyCheckBoxesRadioButtonsAndComboBoxesShowTheirHints)
{
    open();
    for (const char* name : {"PlayVoice", "OneMin", "AfterBtn", "FontName", "BevelInside", "ParentWin"}) {
        EXPECT_FALSE(control(name)->toolTip().isEmpty()) << name;
        EXPECT_TRUE(platform::ShowsHint(*control(name))) << name;
    }
    for (const char* name : {"WaveFileName", "BevelWidth", "BorderWidth"})
        EXPECT_FALSE(platform::ShowsHint(*control(name))) << name;
    // These two have no tool tip, so their explanation is kept as an accessible description, where
    // a screen reader still finds it.
    for (const char* name : {"Button2", "Sample"}) {
        EXPECT_TRUE(control(name)->toolTip().isEmpty()) << name;
        EXPECT_FALSE(control(name)->accessibleDescription().isEmpty()) << name;
    }
}

TEST_F(OptionsDialog, CancelAfterManyChangesLeavesTheSettings)
{
    const TClockSettings before = Clock.Settings;
    open();
    press("PlayVoice");
    press("FifteenMin");
    press("PlayWave");
    type("WaveFileName", "/tmp/chime.wav");
    press("AfterBtn");
    press("SystemVoice");
    show(DisplayPage);
    type("FontName", "DejaVu Sans");
    type("FontStyle", "Italic");
    type("BevelOutside", "None");
    type("BevelInside", "Lowered");
    type("BevelWidth", "9");
    type("BorderWidth", "3");
    show(ControlPage);
    // Each box is clicked once and so turns to the opposite of its default, which is why the
    // expected values below are written with "!". ParentWin is a radio button and sets AllWindows
    // to 2.
    for (const char* box : {"StayOnTop", "AutoStart", "ShowSec", "AllShowHints", "TitleRes", "TitleClock", "ParentWin"})
        press(box);
    // Copied before Cancel, so the edits can be compared after the dialog has gone.
    const TClockSettings edited = Options.DialogSettings;
    close("CancelBtn");

    EXPECT_EQ(Clock.Settings, before);
    // Every change did reach the copy, and nothing else changed there.
    TClockSettings expected = before;
    // Opening the dialog is enough to set this to the sample's height, so it differs although no
    // control for it was used.
    expected.ScaleHeight = 66;
    expected.PlayVoice = !before.PlayVoice;
    expected.HowOften = 15;
    expected.PlayWave = !before.PlayWave;
    expected.WaveFile = "/tmp/chime.wav";
    // The stored numbers behind the picks: AfterBtn is 2, "None" is 0 and "Lowered" is 1.
    expected.BeforeAfter = 2;
    expected.SystemVoice = true;
    expected.FontName = "DejaVu Sans";
    expected.FontStyle = "Italic";
    expected.BevelOuter = 0;
    expected.BevelInner = 1;
    expected.BevelWidth = 9;
    expected.BorderWidth = 3;
    expected.StayOnTop = !before.StayOnTop;
    expected.AutoStart = !before.AutoStart;
    expected.ShowSec = !before.ShowSec;
    expected.ShowHints = !before.ShowHints;
    expected.TitleBarRes = !before.TitleBarRes;
    expected.TitleBarClock = !before.TitleBarClock;
    expected.AllWindows = 2;
    EXPECT_EQ(edited, expected);
}

TEST_F(OptionsDialog, OkWithoutChangesKeepsEveryStoredSetting)
{
    // Many of these values have no control to show them: interval 7, BeforeAfter 3, the style
    // "Heavy", bevels 5 and -1. If OK read all the controls back into the settings, such values
    // would be lost, so a setting may be written only when its control is used.
    TClockSettings odd = DefaultSettings();
    odd.PlayVoice = false;
    odd.HowOften = 7;
    odd.PlayWave = true;
    // Long enough to show that neither the edit box nor the copy at OK shortens a path.
    odd.WaveFile = std::string(100, 'w');
    odd.BeforeAfter = 3;
    odd.FontName = "";
    odd.FontStyle = "Heavy";
    odd.BevelOuter = 5;
    odd.BevelInner = -1;
    odd.BevelWidth = 0;
    odd.BorderWidth = 100;
    odd.FontColor = 0x123456;
    odd.DisplayColor = static_cast<std::int32_t>(0x80000005);
    odd.StayOnTop = true;
    odd.AutoStart = true;
    odd.ShowSec = true;
    odd.TitleBarRes = false;
    odd.AllWindows = 2;
    odd.ShowHints = false;
    odd.SpeedBar = false;
    odd.SystemVoice = true;
    // The counterpart to odd: values the controls can show, but other than the defaults.
    TClockSettings italic = DefaultSettings();
    italic.FontName = "Arial";
    italic.FontStyle = "BoldItalic";
    italic.HowOften = 60;
    italic.BeforeAfter = 2;
    italic.BevelOuter = 1;
    italic.BevelInner = 2;
    for (const TClockSettings& stored : {DefaultSettings(), odd, italic}) {
        Clock.Settings = stored;
        open();
        close("OKBtn");
        TClockSettings expected = stored;
        // The one field that opening and confirming may change.
        expected.ScaleHeight = 66;
        EXPECT_EQ(Clock.Settings, expected) << stored.FontStyle.str();
    }
}

TEST_F(OptionsDialog, AnIntervalOutsideTheSixChecksNoneAndIsKept)
{
    Clock.Settings.HowOften = 7;
    open();
    for (const char* name : {"OneMin", "FiveMin", "TenMin", "FifteenMin", "ThirtyMin", "SixtyMin"})
        EXPECT_FALSE(Checked(control<QAbstractButton>(name))) << name;
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.HowOften, 7);
}

TEST_F(OptionsDialog, ControlsShowTheSettings)
{
    Clock.Settings.HowOften = 30;
    Clock.Settings.BeforeAfter = 2;
    Clock.Settings.WaveFile = "/sounds/gong.wav";
    Clock.Settings.FontStyle = "Bold";
    Clock.Settings.BevelOuter = 1;
    Clock.Settings.BevelInner = 2;
    Clock.Settings.BevelWidth = 4;
    Clock.Settings.BorderWidth = 6;
    Clock.Settings.AllWindows = 1;
    // Red sits in the lowest byte of a stored colour, so 0x0000FF is red and the sample is
    // expected to be Qt::red below.
    Clock.Settings.FontColor = 0x0000FF;
    open();
    EXPECT_TRUE(Checked(control<QAbstractButton>("ThirtyMin")));
    EXPECT_TRUE(Checked(control<QAbstractButton>("AfterBtn")));
    EXPECT_FALSE(Checked(control<QAbstractButton>("BeforeBtn")));
    EXPECT_TRUE(Checked(control<QAbstractButton>("RecordedVoice")));
    EXPECT_FALSE(Checked(control<QAbstractButton>("SystemVoice")));
    EXPECT_TRUE(Checked(control<QAbstractButton>("AllWin")));
    EXPECT_EQ(control<QLineEdit>("WaveFileName")->text(), "/sounds/gong.wav");
    EXPECT_EQ(control<QLineEdit>("BevelWidth")->text(), "4");
    EXPECT_EQ(control<QLineEdit>("BorderWidth")->text(), "6");
    // Not set in this test, so it comes from the default settings.
    EXPECT_EQ(control<QComboBox>("FontName")->currentText(), "Times New Roman");
    EXPECT_EQ(control<QComboBox>("FontStyle")->currentText(), "Bold");
    EXPECT_EQ(control<QComboBox>("BevelOutside")->currentText(), "Lowered");
    EXPECT_EQ(control<QComboBox>("BevelInside")->currentText(), "Raised");
    EXPECT_EQ(control<QComboBox>("BevelInside")->count(), 3);
    EXPECT_EQ(control<QComboBox>("FontStyle")->itemText(3), "BoldItalic");
    const QComboBox* fonts = control<QComboBox>("FontName");
    // With fewer than two families the loop below would compare nothing and still pass.
    ASSERT_GT(fonts->count(), 1);
    // Sorted, each family once, without foundries.
    for (int i = 1; i < fonts->count(); ++i) {
        EXPECT_LT(fonts->itemText(i - 1).compare(fonts->itemText(i), Qt::CaseInsensitive), 0) << i;
        EXPECT_FALSE(fonts->itemText(i).contains('[')) << fonts->itemText(i).toStdString();
    }
    EXPECT_TRUE(sample().font().bold());
    EXPECT_EQ(sample().font().family(), "Times New Roman");
    EXPECT_EQ(sample().fontColor(), QColor(Qt::red));
    EXPECT_EQ(sample().bevelWidth(), 4);
    EXPECT_EQ(sample().borderWidth(), 6);
    EXPECT_EQ(Options.DialogSettings.ScaleHeight, 66);
}

TEST_F(OptionsDialog, TheSampleFontFillsWhatItsBevelsAndBorderLeave)
{
    // The expected height is 66 less twice the border width, less four times the bevel width when
    // both bevels are on and twice otherwise. With neither bevel on the result is therefore the
    // same as with one: 66 - 10 - 10 = 46.
    const struct {
        int outer, inner;
        int height;
    } cases[] = {
        {1, 2, 36}, // both bevels: 66 - 2 x 5 - 4 x 5
        {2, 0, 46}, // one: the bevel width still counts twice
        {0, 0, 46}, {7, 2, 36}, // an unknown bevel keeps the layout's: lowered outside
        {0, 9, 46}, // and raised inside
    };
    for (const auto& c : cases) {
        Clock.Settings.BevelOuter = static_cast<std::int16_t>(c.outer);
        Clock.Settings.BevelInner = static_cast<std::int16_t>(c.inner);
        Clock.Settings.BevelWidth = 5;
        Clock.Settings.BorderWidth = 5;
        open();
        EXPECT_EQ(sample().fontHeight(), c.height) << c.outer << "/" << c.inner;
        close("CancelBtn");
    }
}

TEST_F(OptionsDialog, ChoosingAFontGivesTheHeightLessTwentyUntilABevelIsChosen)
{
    // Raised outside, none inside, bevel width 2, no border.
    open(DisplayPage);
    // One bevel of width 2, counted twice: 66 - 4.
    EXPECT_EQ(sample().fontHeight(), 62);
    type("FontName", "Arial");
    // Now 66 - 20, whatever the bevels and the border take up.
    EXPECT_EQ(sample().fontHeight(), 46);
    EXPECT_EQ(sample().font().family(), "Arial");
    // Through the metric-compatible font.
    EXPECT_EQ(QFontInfo(sample().fontForHeight(46)).family(), "Liberation Sans");
    EXPECT_EQ(Options.DialogSettings.FontName, "Arial");
    EXPECT_EQ(Options.DialogSettings.FontStyle, "Regular");
    type("BevelInside", "Lowered");
    EXPECT_EQ(sample().bevelInner(), BevelPanel::Bevel::Lowered);
    EXPECT_EQ(Options.DialogSettings.BevelInner, 1);
    // Choosing a bevel brings the usual sum back. Both bevels are on now, so the width of 2 counts
    // four times: 66 - 8.
    EXPECT_EQ(sample().fontHeight(), 58);
}

TEST_F(OptionsDialog, TextsOutsideTheKnownStylesAndBevelsChangeNothingButTheStyleText)
{
    // An unknown style leaves the layout's regular Arial.
    Clock.Settings.FontStyle = "Oblique";
    Clock.Settings.FontName = "";
    open(DisplayPage);
    EXPECT_EQ(sample().font().family(), "Arial");
    EXPECT_FALSE(sample().font().bold());
    EXPECT_FALSE(sample().font().italic());
    // The box shows the layout's entry and not the stored "Oblique", so its text cannot be taken
    // for the setting.
    EXPECT_EQ(control<QComboBox>("FontStyle")->currentText(), "Regular");
    EXPECT_EQ(control<QComboBox>("FontName")->currentText(), "Arial");
    close("CancelBtn");

    Clock.Settings.FontStyle = "Italic";
    open(DisplayPage);
    // Has to hold before the typing, or finding italic afterwards would not prove that the sample
    // kept its font.
    ASSERT_TRUE(sample().font().italic());
    type("FontStyle", "Heavy");
    // The style text is stored as typed, known or not, while the sample stays with the last style
    // it could show.
    EXPECT_EQ(Options.DialogSettings.FontStyle, "Heavy");
    EXPECT_TRUE(sample().font().italic());
    EXPECT_FALSE(sample().font().bold());

    const int height = sample().fontHeight();
    type("BevelOutside", "Sunken");
    // A bevel is treated differently from a style: an unknown name is not stored at all, so the 2
    // for Raised stays in the setting as well as in the sample.
    EXPECT_EQ(sample().bevelOuter(), BevelPanel::Bevel::Raised);
    EXPECT_EQ(Options.DialogSettings.BevelOuter, 2);
    EXPECT_EQ(sample().fontHeight(), height);
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.FontStyle, "Heavy");
    EXPECT_EQ(Clock.Settings.BevelOuter, 2);
}

TEST_F(OptionsDialog, AWidthThatIsNoNumberIsReportedAndTheOldWidthStays)
{
    open(DisplayPage);
    const struct {
        QString text;
        const char* message;
    } cases[] = {{"", "'' is not a valid integer value"}, {".", "'.' is not a valid integer value"}};
    // Each round relies on the width still being 2, so a rejected text must leave the setting, the
    // sample and the font height alone.
    for (const auto& c : cases) {
        fakes.errors.messages.clear();
        type("BevelWidth", c.text);
        // One key changes the text once, so exactly one message is expected.
        EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {c.message});
        EXPECT_EQ(Options.DialogSettings.BevelWidth, 2);
        EXPECT_EQ(sample().bevelWidth(), 2);
        EXPECT_EQ(sample().fontHeight(), 62);
    }
    // Too large for the setting: the largest it holds, not a wrapped one.
    type("BevelWidth", "99999");
    EXPECT_EQ(Options.DialogSettings.BevelWidth, 32767);
    // Back to 2, so that the sum at the end differs from the earlier 62 by the border alone.
    type("BevelWidth", "2");
    type("BorderWidth", "7");
    EXPECT_EQ(Options.DialogSettings.BorderWidth, 7);
    EXPECT_EQ(sample().borderWidth(), 7);
    // A border of 7 on both sides takes 14 and the single bevel of width 2 takes 4, which leaves
    // 48.
    EXPECT_EQ(sample().fontHeight(), 66 - 14 - 4);
}

TEST_F(OptionsDialog, DestroyedWhileShownItRunsNoHandler)
{
    // As when the main window goes first, with the focus in a combo box,
    // whose edit reports a pick when it loses the focus.
    open(DisplayPage);
    type("BevelInside", "Lowered");
    ASSERT_EQ(Options.DialogSettings.BevelInner, 1);
    // A mark that no pick in the list would produce. If the combo box still reported "Lowered"
    // while being destroyed, a 1 would be back here.
    Options.DialogSettings.BevelInner = 7;
    delete dialog;
    dialog = nullptr;
    EXPECT_EQ(Options.DialogSettings.BevelInner, 7);
}

TEST_F(OptionsDialog, ParentOnlyGivesAllWindowsTwo)
{
    // Starts from the other choice, so the 2 can only come from the press.
    Clock.Settings.AllWindows = 1;
    open(ControlPage);
    press("ParentWin");
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.AllWindows, 2);
}

TEST_F(OptionsDialog, NotificationsAndTheTrayIconShowTheSettingsAndOkStoresThePicks)
{
    // The two boxes start opposite to each other and change places in the second round, so a
    // handler that wrote the wrong one would be noticed.
    for (const bool on : {true, false}) {
        Clock.Settings.Notifications = on;
        Clock.Settings.TrayIcon = !on;
        open(ControlPage);
        EXPECT_EQ(control<QCheckBox>("Notifications")->isChecked(), on);
        EXPECT_EQ(control<QCheckBox>("TrayIcon")->isChecked(), !on);
        EXPECT_EQ(control<QCheckBox>("Notifications")->text(), "Noti&fications");
        EXPECT_EQ(control<QCheckBox>("TrayIcon")->text(), "Tray &icon");
        press("Notifications");
        press("TrayIcon");
        close("OKBtn");
        EXPECT_EQ(Clock.Settings.Notifications, !on);
        EXPECT_EQ(Clock.Settings.TrayIcon, on);
    }
    open(ControlPage);
    EXPECT_EQ(control<QLabel>("WaylandNote")->text(), "On Wayland: X11 programs only.");
}

TEST_F(OptionsDialog, SpeakAlarmMessagesShowsTheSettingAndOkStoresThePick)
{
    // Both directions are needed: a box that could only switch the setting on would pass the
    // second round alone.
    for (const bool on : {true, false}) {
        Clock.Settings.SpeakMessages = on;
        open(ControlPage);
        auto* box = control<QCheckBox>("SpeakMessages");
        EXPECT_EQ(box->isChecked(), on);
        EXPECT_EQ(box->text(), "Speak alarm &messages");
        EXPECT_TRUE(box->isVisibleTo(dialog));
        press("SpeakMessages");
        close("OKBtn");
        EXPECT_EQ(Clock.Settings.SpeakMessages, !on);
    }
}

TEST_F(OptionsDialog, StartAtLoginShowsTheAutostartEntryAndOkWritesOrRemovesIt)
{
    // The entry is a file of its own and not part of Clock.Settings, so the fixture's defaults do
    // not remove it.
    std::filesystem::remove(AutostartPath());
    // The rounds build on each other. The first finds no entry and OK writes one; the second finds
    // that entry, shows the box checked, and OK removes it.
    for (const bool on : {true, false}) {
        open(ControlPage);
        EXPECT_EQ(control<QCheckBox>("LoginStart")->isChecked(), !on);
        EXPECT_EQ(control<QCheckBox>("LoginStart")->text(), "Start at &login");
        press("LoginStart");
        close("OKBtn");
        EXPECT_EQ(AutostartOn(), on);
        if (on) {
            EXPECT_EQ(platform::ReadWholeFile(AutostartPath()), AutostartEntry(platform::ProgramFilePath()).value());
        }
    }
    // Cancel leaves the entry as it was, whichever way the box was turned.
    for (const bool on : {false, true}) {
        // SetAutostart gives a true result on failure, so false here means the entry was changed
        // as asked.
        ASSERT_FALSE(SetAutostart(on));
        open(ControlPage);
        press("LoginStart");
        close("CancelBtn");
        EXPECT_EQ(AutostartOn(), on);
    }
    std::filesystem::remove(AutostartPath());
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(OptionsDialog, AnAutostartEntryThatCannotBeWrittenIsReportedAndTheSettingsAreTaken)
{
    // A file where the autostart folder belongs, which stops root too.
    const std::filesystem::path folder = std::filesystem::path(AutostartPath()).parent_path();
    std::filesystem::remove_all(folder);
    // The folder had to go first, since a file cannot take its name while it exists. The stream is
    // a temporary, so it is closed and the file is in place by the end of this statement.
    std::ofstream(folder) << "not a folder";
    const bool showSec = Clock.Settings.ShowSec;
    open(ControlPage);
    press("LoginStart");
    // A second, unrelated change, which must be stored although the autostart entry cannot be.
    press("ShowSec");
    close("OKBtn");
    // Cleared away before the checks, so that a failing ASSERT cannot leave the file in the way of
    // other tests.
    std::filesystem::remove(folder);
    EXPECT_EQ(Clock.Settings.ShowSec, !showSec);
    EXPECT_FALSE(AutostartOn());
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    // A search that starts backwards from position 0 can match only at the very beginning. The
    // rest of the message is left open.
    EXPECT_EQ(fakes.errors.messages[0].rfind("Horavox cannot change its start at login: ", 0), 0u)
        << fakes.errors.messages[0];
}

TEST_F(OptionsDialog, TheBillingGroupShowsTheRulesAndOkStoresThePicks)
{
    Clock.Settings.Billing = {15, RoundMode::Nearest, 30};
    open(ControlPage);
    auto* step = control<QComboBox>("RoundMinutes");
    auto* mode = control<QComboBox>("RoundMode");
    EXPECT_EQ(control<QGroupBox>("BillingGroup")->title(), "Billing");
    EXPECT_EQ(control<QGroupBox>("BillingGroup")->geometry(), QRect(15, 298, 374, 85));
    // A list that cannot be typed into rules out type(), so the picks below are made with arrow
    // keys.
    EXPECT_FALSE(step->isEditable());
    EXPECT_FALSE(mode->isEditable());
    QStringList steps;
    for (int i = 0; i < step->count(); ++i)
        steps << step->itemText(i);
    EXPECT_EQ(
        steps, (QStringList {"None", "1 minute", "6 minutes", "10 minutes", "15 minutes", "30 minutes", "60 minutes"}));
    EXPECT_EQ(step->currentText(), "15 minutes");
    EXPECT_EQ(mode->currentText(), "Nearest");
    EXPECT_EQ(control<QLineEdit>("MinimumMinutes")->text(), "30");
    // Every control of the group is inside the dialog, below the rows above it.
    for (QWidget* widget : control<QGroupBox>("BillingGroup")->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // The group may hold widgets at several depths, so each position is converted to the
        // dialog's coordinates before it is compared.
        const QRect place(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(dialog->rect().contains(place)) << widget->objectName().toStdString();
    }

    // Picked as a person picks: the keyboard in the closed list.
    step->setFocus();
    // One step down the list goes from 15 to 30 minutes; the same key takes the mode from Nearest
    // to Down.
    QTest::keyClick(step, Qt::Key_Down);
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    type("MinimumMinutes", "6");
    EXPECT_EQ(Options.DialogSettings.Billing, (BillingRules {30, RoundMode::Down, 6}));
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.Billing, (BillingRules {30, RoundMode::Down, 6}));

    open(ControlPage);
    type("MinimumMinutes", "1.5");
    // The box is read at each key, so more than one message may have come by now. The last one
    // belongs to the whole text and is the one compared.
    ASSERT_FALSE(fakes.errors.messages.empty());
    EXPECT_EQ(fakes.errors.messages.back(), "'1.5' is not a valid integer value");
    // "1" was a number on the way.
    EXPECT_EQ(Options.DialogSettings.Billing.MinimumMinutes, 1);
    close("CancelBtn");
    EXPECT_EQ(Clock.Settings.Billing, (BillingRules {30, RoundMode::Down, 6}));
}

TEST_F(OptionsDialog, OkCopiesTheWholeRecordOverChangesMadeMeanwhile)
{
    open(ControlPage);
    press("StayOnTop");
    // An alarm switches the voice off while the dialog is open.
    Clock.Settings.PlayVoice = false;
    close("OKBtn");
    EXPECT_TRUE(Clock.Settings.StayOnTop);
    // The value comes from the copy made when the dialog opened. OK does not merge, so a change
    // made to Clock.Settings in the meantime is lost.
    EXPECT_TRUE(Clock.Settings.PlayVoice);
}

TEST_F(OptionsDialog, TheColourDialogOpensWithTheColourLastChosenInIt)
{
    Clock.Settings.FontColor = 0x00FF00;
    Clock.Settings.DisplayColor = 0xFFFFFF;
    open(DisplayPage);
    // Cancelled at once. The colour dialog opens black although the font is green and the
    // background white, because it starts from its own last choice and not from the setting.
    answerColorDialog(std::nullopt);
    press("BackColorBtn");
    EXPECT_EQ(openedWith, QColor(Qt::black));
    EXPECT_EQ(Options.DialogSettings.DisplayColor, 0xFFFFFF);

    answerColorDialog(QColor(Qt::red));
    press("FontColorBtn");
    // Still black: a cancelled colour dialog leaves no last choice behind.
    EXPECT_EQ(openedWith, QColor(Qt::black));
    EXPECT_EQ(Options.DialogSettings.FontColor, 0x0000FF);
    EXPECT_EQ(sample().fontColor(), QColor(Qt::red));

    answerColorDialog(QColor(Qt::blue));
    press("BackColorBtn");
    // Both buttons share the last choice, so the red picked for the font is where the background's
    // dialog starts.
    EXPECT_EQ(openedWith, QColor(Qt::red));
    // Blue sits in the highest of the three bytes, so Qt::blue is stored as 0xFF0000.
    EXPECT_EQ(Options.DialogSettings.DisplayColor, 0xFF0000);
    EXPECT_EQ(sample().color(), QColor(Qt::blue));
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.FontColor, 0x0000FF);
    EXPECT_EQ(Clock.Settings.DisplayColor, 0xFF0000);

    // A new dialog starts from black again.
    open(DisplayPage);
    answerColorDialog(std::nullopt);
    press("FontColorBtn");
    EXPECT_EQ(openedWith, QColor(Qt::black));
}

TEST_F(OptionsDialog, TheFirstConfirmedColourCreatesTheCustomColoursFile)
{
    // The names are joined without a separator, so ProgramFolder has to end in one.
    const std::string path = Clock.ProgramFolder + CustomColorsFileName;
    open(DisplayPage);
    // Changes a custom colour and then cancels. The change alone must not create the file; a
    // confirmed colour does.
    answerColorDialog(std::nullopt, [] { QColorDialog::setCustomColor(2, Qt::green); });
    press("FontColorBtn");
    EXPECT_FALSE(platform::FileExists(path));

    answerColorDialog(QColor(Qt::white), [] { QColorDialog::setCustomColor(3, Qt::blue); });
    press("BackColorBtn");
    ASSERT_TRUE(platform::FileExists(path));
    CustomColorList saved;
    saved.Load(path);
    EXPECT_EQ(saved.Color(3), 0xFF0000u);
    // The file holds a value for each slot, including those that were not touched here.
    for (int slot = 0; slot < CustomColorCount; ++slot)
        EXPECT_TRUE(saved.Color(slot)) << slot;
}

TEST_F(OptionsDialog, CustomColoursComeFromTheFileAtEachPress)
{
    const std::string path = Clock.ProgramFolder + CustomColorsFileName;
    // ColorA is slot 0 and ColorB slot 1, one to a line with a carriage return and line feed at
    // the end. The file is written before any press, so the first press has to read it.
    platform::WriteFileAtomically(path, "ColorA=0000FF\r\nColorB=\r\n");
    open(DisplayPage);
    QColor first;
    // Captures first by reference, which works because the press on the next line answers the
    // dialog before this test goes on.
    answerColorDialog(std::nullopt, [&] { first = QColorDialog::customColor(0); });
    press("FontColorBtn");
    EXPECT_EQ(first, QColor(Qt::red));

    answerColorDialog(QColor(Qt::black), [] { QColorDialog::setCustomColor(1, Qt::green); });
    press("FontColorBtn");
    // Each line is 13 characters and two for its end, so 30 covers the first two: the colour read
    // from the file is kept and the one set in the dialog is added.
    EXPECT_EQ(platform::ReadWholeFile(path).substr(0, 30), "ColorA=0000FF\r\nColorB=00FF00\r\n");
}

TEST_F(OptionsDialog, ACustomColoursFileThatCannotBeWrittenIsReportedAfterTheColourIsTaken)
{
    // A folder where the file should be makes the save fail, even for root.
    Clock.ProgramFolder = testing_support::NewFolder("blocked");
    const std::string path = Clock.ProgramFolder + CustomColorsFileName;
    std::filesystem::create_directory(path);
    open(DisplayPage);
    answerColorDialog(QColor(Qt::yellow));
    press("FontColorBtn");
    // Yellow is red and green together, hence the two low bytes. The failed save must not take the
    // choice back, neither here nor in the sample.
    EXPECT_EQ(Options.DialogSettings.FontColor, 0x00FFFF);
    EXPECT_EQ(sample().fontColor(), QColor(Qt::yellow));
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0].rfind("Cannot create file " + path, 0), 0u) << fakes.errors.messages[0];
}

TEST_F(OptionsDialog, BrowseFillsTheWaveFileWithTheChosenPath)
{
    const std::string folder = testing_support::NewFolder("sounds");
    // Its content does not matter, since only the path is taken over.
    platform::WriteFileAtomically(folder + "gong.ogg", "");
    open();
    QStringList filters;
    // Queued before the press, as in answerColorDialog(), because the press returns only when the
    // file dialog has closed. The locals captured by reference are still alive then.
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        files->setDirectory(QString::fromStdString(folder));
        files->selectFile(QString::fromStdString(folder + "gong.ogg"));
        // QFileDialog declares accept() as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
    });
    press("Button2");
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters[0], "Wav Files (*.wav *.ogg *.oga *.flac)");
    EXPECT_EQ(control<QLineEdit>("WaveFileName")->text().toStdString(), folder + "gong.ogg");
    EXPECT_EQ(Options.DialogSettings.WaveFile, folder + "gong.ogg");
}

TEST_F(OptionsDialog, HelpOpensAtTheContextOfThePageShown)
{
    open();
    // The dialog opens on the voice page, so that page comes last and each round really changes
    // pages.
    for (const auto& [page, context] : {std::pair {DisplayPage, 8}, {ControlPage, 17}, {VoicePage, 2}}) {
        fakes.help.requests.clear();
        show(page);
        press("HelpBtn");
        // The request need not have arrived when the press returns, so the test waits for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fakes.help.requests.empty(); }));
        EXPECT_EQ(fakes.help.requests, std::vector<int> {context});
    }
}

TEST_F(OptionsDialog, QuietHoursShowTheSettingsAsTheFaceShowsTimes)
{
    Clock.Settings.QuietHours = true;
    // Minutes after midnight: 22 * 60 + 30 = 1350, shown as 10:30 PM.
    Clock.Settings.QuietFrom = 22 * 60 + 30;
    Clock.Settings.QuietTo = 6 * 60 + 5;
    Clock.Settings.QuietDays = 2;
    open();
    for (const char* name : {"QuietGroup", "QuietHours", "QuietFrom", "QuietTo", "QuietDays"}) {
        // The controls may sit inside the group box, so their positions are converted to the
        // page's coordinates. The whole group has to fit between 268 and 330 there.
        const QRect place(control(name)->mapTo(control("VoicePage"), QPoint(0, 0)), control(name)->size());
        EXPECT_GE(place.top(), 268) << name;
        EXPECT_LE(place.bottom(), 330) << name;
        EXPECT_TRUE(control(name)->isVisible()) << name;
    }
    EXPECT_TRUE(Checked(control<QAbstractButton>("QuietHours")));
    EXPECT_EQ(control<QLineEdit>("QuietFrom")->text(), "10:30 PM");
    EXPECT_EQ(control<QLineEdit>("QuietTo")->text(), "6:05 AM");
    EXPECT_EQ(control<QComboBox>("QuietDays")->currentText(), "Weekends");
    EXPECT_EQ(control("QuietFrom")->accessibleName(), "Quiet from");
    EXPECT_EQ(control<QLabel>("QuietDaysLabel")->buddy(), control("QuietDays"));
}

TEST_F(OptionsDialog, QuietTimesAreTakenOnEitherDialAtOk)
{
    open();
    press("QuietHours");
    // One time on the 24-hour dial and one with "am", read in the same dialog: 23:15 becomes 1395
    // minutes and 6:30 am becomes 390.
    type("QuietFrom", "23:15");
    type("QuietTo", "6:30 am");
    QComboBox* days = control<QComboBox>("QuietDays");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Down);
    close("OKBtn");
    EXPECT_TRUE(Clock.Settings.QuietHours);
    EXPECT_EQ(Clock.Settings.QuietFrom, 23 * 60 + 15);
    EXPECT_EQ(Clock.Settings.QuietTo, 6 * 60 + 30);
    EXPECT_EQ(Clock.Settings.QuietDays, 1);
    // Half-typed times such as "23:" were not reported, because these boxes are read at OK and not
    // at each key as the width boxes are.
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(OptionsDialog, AQuietTimeThatIsNoTimeIsRefusedAndTheDialogStaysOpen)
{
    const TClockSettings before = Clock.Settings;
    open();
    press("QuietHours");
    type("QuietTo", "7 o'clock");
    // Tells a refused OK from an accepted one: it would become null if the dialog were destroyed.
    QPointer<TOption> shown = dialog;
    press("OKBtn");
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {"'7 o'clock' is not a valid time"});
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // A refusal stores nothing at all, not even the QuietHours box, which was checked and valid.
    EXPECT_EQ(Clock.Settings, before);
    // Without "am" or "pm" this is taken as the morning, 465 minutes. The same dialog goes on with
    // its other edits kept.
    type("QuietTo", "7:45");
    close("OKBtn");
    EXPECT_TRUE(Clock.Settings.QuietHours);
    EXPECT_EQ(Clock.Settings.QuietTo, 7 * 60 + 45);
}

TEST_F(OptionsDialog, VolumesAndFadeShowTheSettingsAndReachThePlayerAtOk)
{
    Clock.Settings.VoiceVolume = 35;
    Clock.Settings.AlarmVolume = 80;
    Clock.Settings.AlarmFade = 12;
    open();
    for (const char* name : {"VolumeGroup", "VoiceVolume", "AlarmVolume", "AlarmFade"}) {
        const QRect place(control(name)->mapTo(control("VoicePage"), QPoint(0, 0)), control(name)->size());
        EXPECT_GE(place.top(), 335) << name;
        EXPECT_LE(place.bottom(), 425) << name;
    }
    QSlider* voice = control<QSlider>("VoiceVolume");
    QSlider* alarm = control<QSlider>("AlarmVolume");
    EXPECT_EQ(voice->value(), 35);
    EXPECT_EQ(control<QLabel>("VoiceVolumeText")->text(), "35 %");
    EXPECT_EQ(alarm->value(), 80);
    EXPECT_EQ(control<QLabel>("AlarmVolumeText")->text(), "80 %");
    EXPECT_EQ(control<QLineEdit>("AlarmFade")->text(), "12");
    EXPECT_EQ(voice->accessibleName(), "Voice volume");
    EXPECT_EQ(control<QLabel>("AlarmFadeLabel")->buddy(), control("AlarmFade"));

    voice->setFocus();
    // Page Up moves the slider by 10, from 35 to 45, and End goes to the maximum of 100. The label
    // beside the slider follows at once, before OK.
    QTest::keyClick(voice, Qt::Key_PageUp);
    QTest::keyClick(alarm, Qt::Key_End);
    EXPECT_EQ(control<QLabel>("AlarmVolumeText")->text(), "100 %");
    // Above the largest fade. The box takes it, and OK brings it down to 60 for both the setting
    // and the player.
    type("AlarmFade", "75");
    EXPECT_EQ(fakes.sound.volumes.voice, 100) << "the player hears of it only at OK";
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.VoiceVolume, 45);
    EXPECT_EQ(Clock.Settings.AlarmVolume, 100);
    EXPECT_EQ(Clock.Settings.AlarmFade, 60);
    EXPECT_EQ(fakes.sound.volumes.voice, 45);
    EXPECT_EQ(fakes.sound.volumes.alarm, 100);
    EXPECT_EQ(fakes.sound.volumes.fadeSeconds, 60);
}

TEST_F(OptionsDialog, AFadeThatIsNoNumberIsRefusedAndTheDialogStaysOpen)
{
    open();
    type("AlarmFade", "");
    // Not close(), since the dialog is expected to stay for the corrected text below.
    press("OKBtn");
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {"'' is not a valid integer value"});
    EXPECT_TRUE(dialog->isVisible());
    type("AlarmFade", "5");
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.AlarmFade, 5);
}

TEST_F(OptionsDialog, SnoozeMinutesSitInTheirRowAndAreBroughtWithinOneToSixtyAtOk)
{
    Clock.Settings.SnoozeMinutes = 15;
    open(ControlPage);
    // The label and its box share one row, which has to stay between 268 and 292 on the page,
    // above the billing group at 298.
    for (const char* name : {"SnoozeMinutesLabel", "SnoozeMinutes"}) {
        const QRect place(control(name)->mapTo(control("ControlPage"), QPoint(0, 0)), control(name)->size());
        EXPECT_GE(place.top(), 268) << name;
        EXPECT_LE(place.bottom(), 292) << name;
    }
    EXPECT_EQ(control<QLineEdit>("SnoozeMinutes")->text(), "15");
    EXPECT_EQ(control<QLabel>("SnoozeMinutesLabel")->buddy(), control("SnoozeMinutes"));
    // Two kinds of bad input are told apart: text that is no number is refused and nothing is
    // stored, while a number out of range, the 90 below, is accepted and lowered to 60.
    type("SnoozeMinutes", ".");
    press("OKBtn");
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {"'.' is not a valid integer value"});
    EXPECT_EQ(Clock.Settings.SnoozeMinutes, 15);
    type("SnoozeMinutes", "90");
    close("OKBtn");
    EXPECT_EQ(Clock.Settings.SnoozeMinutes, 60);
}
namespace {

// The key chooser takes one key, OK grabs a new one and tells once why it
// cannot; the same key again is not grabbed again.
TEST_F(OptionsDialog, TheSpeakNowKeyIsChosenAndGrabbedOnOk)
{
    std::vector<std::string> grabbed;
    // Notes each key the dialog tries to grab. A returned text is the reason for a failure and
    // nullopt means success. It holds grabbed by reference, so it may be called only while this
    // test runs.
    Voice.GrabSpeakKey = [&grabbed](const std::string& key) -> std::optional<std::string> {
        grabbed.push_back(key);
        if (key == "Ctrl+Alt+T")
            return "held elsewhere";
        return std::nullopt;
    };
    // The cases run in order, each starting from the key the one before stored. A key that cannot
    // be grabbed is saved all the same, and pressing it again leads to no second try and no second
    // message. A sequence of two keys is cut to its first, Meta+F12, and clearing the box counts
    // as a change too.
    const struct {
        QKeySequence pressed;
        std::string saved;
        std::vector<std::string> grabbed;
        std::vector<std::string> errors;
    } cases[] = {{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), "Ctrl+Alt+T", {"Ctrl+Alt+T"}, {"held elsewhere"}},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), "Ctrl+Alt+T", {}, {}},
        {QKeySequence(QKeyCombination(Qt::META | Qt::Key_F12), QKeyCombination(Qt::Key_A)), "Meta+F12", {"Meta+F12"},
            {}},
        {QKeySequence(), "", {""}, {}}};
    open(ControlPage);
    for (const char* name : {"SpeakKeyLabel", "SpeakKey"}) {
        const QRect place(control(name)->mapTo(control("ControlPage"), QPoint(0, 0)), control(name)->size());
        EXPECT_GE(place.top(), 238) << name;
        EXPECT_LE(place.bottom(), 262) << name;
        EXPECT_TRUE(control(name)->isVisible()) << name;
    }
    EXPECT_EQ(control<QLabel>("SpeakKeyLabel")->buddy(), control("SpeakKey"));
    // The layout was checked on this dialog; each case below opens one of its own.
    close("CancelBtn");
    for (const auto& c : cases) {
        grabbed.clear();
        fakes.errors.messages.clear();
        open(ControlPage);
        // The setting holds the portable form of the key, which does not depend on the language of
        // the desktop.
        EXPECT_EQ(
            control<QKeySequenceEdit>("SpeakKey")->keySequence().toString(QKeySequence::PortableText).toStdString(),
            Clock.Settings.SpeakKey);
        control<QKeySequenceEdit>("SpeakKey")->setKeySequence(c.pressed);
        close("OKBtn");
        EXPECT_EQ(Clock.Settings.SpeakKey, c.saved);
        EXPECT_EQ(grabbed, c.grabbed) << c.saved;
        EXPECT_EQ(fakes.errors.messages, c.errors) << c.saved;
    }
}

// The key box, with the default key, is an edit box named and valued for a
// screen reader, between the title-bar choices and the snooze minutes it
// stands between on the page.
TEST_F(OptionsDialog, TheSpeakNowKeyBoxIsAnEditBoxInItsPlaceInTheTabOrder)
{
    open(ControlPage);
    // The focus goes to the chooser itself, which reads as the box it shows.
    QWidget* edit = control("SpeakKey");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), "Speak now key");
    // A screen reader is given "Super" for the key that the setting and Qt call Meta.
    EXPECT_EQ(box->text(QAccessible::Value), "Super+Alt+T");
    // The next lines go through this pointer, so the test cannot continue without it.
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "Super+Alt+T");
    EXPECT_EQ(box->editableTextInterface(), nullptr) << "a key is pressed, not typed";
    EXPECT_TRUE(box->state().editable);
    control<QKeySequenceEdit>("SpeakKey")->setKeySequence(QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F9));
    // The interface was fetched before the change and still gives the new text, so the value is
    // read when asked for.
    EXPECT_EQ(box->text(QAccessible::Value), "Super+Ctrl+F9");

    // Tab moves the focus only inside the active window.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Starts behind the key box and walks back over it, then forward again, so both directions are
    // covered. Each key goes to whatever widget has the focus at that moment.
    control("SnoozeMinutes")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Any control of the group will do here; which of its boxes takes the focus is left open.
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), control("GroupBox6"))
        << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control("SnoozeMinutes"));
}

} // namespace
