// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the title-bar display: the suffix, following the active window, captions given back.
#include "titlebar/TitleBar.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "titlebar/TitleBarState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::WindowId;

// Each test starts with the clock at 10:15:07, both parts of the suffix turned on and two windows
// to choose from; the test itself picks the active one.
class TitleBarDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings live in a global that outlasts a test, so the reset has to come before they
        // are assigned; after them it would undo them.
        testing_support::ResetProcessState();
        Clock.Settings.TitleBarClock = true;
        Clock.Settings.TitleBarRes = true;
        fakes.clock.set(1995, 11, 15, 10, 15, 7);
        editor = desktop().add("Editor");
        mail = desktop().add("Mail");
    }

    testing_support::FakeDesktop& desktop() { return fakes.desktop; }
    // Lookup with at() throws for an id that isn't there, where operator[] would quietly add an
    // empty window.
    std::string captionOf(WindowId window) { return desktop().windows.at(window).caption; }
    int writesTo(WindowId window) { return desktop().windows.at(window).captionWrites; }

    // A tick that also refreshes the face.
    void tick()
    {
        // UpdateTitleBar runs first with the time text it already has; RefreshTitleCaption then
        // brings that text up to date.
        UpdateTitleBar();
        RefreshTitleCaption();
    }
    // The caption the editor has once the user moves on to the mail window.
    std::string editorsCaptionAfterMovingToMail()
    {
        // No face refresh follows here, so the caption must be given back by UpdateTitleBar alone.
        desktop().active = mail;
        UpdateTitleBar();
        return captionOf(editor);
    }

    testing_support::FakeServices fakes;
    WindowId editor = 0;
    WindowId mail = 0;
};

struct SuffixCase {
    bool clock;
    bool resources;
    bool seconds;
    const char* caption;
};

class TitleBarSuffix : public TitleBarDisplay, public ::testing::WithParamInterface<SuffixCase> { };

TEST_P(TitleBarSuffix, FollowsTheOptions)
{
    // These replace the fixture's settings and must be set before the first UpdateTitleBar, which
    // builds the suffix from them.
    Clock.Settings.TitleBarClock = GetParam().clock;
    Clock.Settings.TitleBarRes = GetParam().resources;
    Clock.Settings.ShowSec = GetParam().seconds;
    desktop().active = editor;
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), GetParam().caption);
}

// The last case shows that seconds change nothing while the time is off.
INSTANTIATE_TEST_SUITE_P(Options, TitleBarSuffix,
    ::testing::Values(SuffixCase {true, false, false, "Editor - 10:15 AM"},
        SuffixCase {false, true, false, "Editor (62%)"}, SuffixCase {true, true, false, "Editor - 10:15 AM (62%)"},
        SuffixCase {true, true, true, "Editor - 10:15:07 AM (62%)"}, SuffixCase {false, true, true, "Editor (62%)"}));

TEST_F(TitleBarDisplay, SuffixBeginsWithABlank)
{
    desktop().active = editor;
    UpdateTitleBar();
    // The blank belongs to the suffix, so a title and the suffix join without anything between
    // them.
    EXPECT_EQ(TitleBar.CaptionSuffix, " - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, SwitchingWindowsGivesTheFirstItsCaptionBack)
{
    desktop().active = editor;
    tick();
    EXPECT_EQ(editorsCaptionAfterMovingToMail(), "Editor");
    EXPECT_EQ(captionOf(mail), "Mail - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, NoActiveWindowGivesTheLastItsCaptionBack)
{
    desktop().active = editor;
    tick();
    // Window 0 stands for no active window.
    desktop().active = 0;
    tick();
    EXPECT_EQ(captionOf(editor), "Editor");
    desktop().active = editor;
    tick();
    EXPECT_EQ(captionOf(editor), "Editor - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, NothingIsWrittenInATickWhereNothingChanged)
{
    desktop().active = editor;
    tick();
    // Writes are counted because writing the same text again would leave the caption equal and go
    // unnoticed.
    const int writes = writesTo(editor);
    UpdateTitleBar();
    UpdateTitleBar();
    EXPECT_EQ(writesTo(editor), writes);
}

TEST_F(TitleBarDisplay, ARetitledWindowKeepsItsNewTitleWithTheSuffix)
{
    desktop().active = editor;
    tick();
    // The window retitles itself, wiping out the suffix. The next update has to take the text it
    // finds as the new title, not put "Editor" back.
    desktop().windows[editor].caption = "Editor - letter.txt";
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - letter.txt - 10:15 AM (62%)");
    EXPECT_EQ(editorsCaptionAfterMovingToMail(), "Editor - letter.txt");
}

TEST_F(TitleBarDisplay, TheTimeAdvancesWithTheFaceRefresh)
{
    desktop().active = editor;
    tick();
    // 10:15:07 becomes 10:16:07, yet UpdateTitleBar by itself still shows 10:15.
    fakes.clock.advanceSeconds(60);
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - 10:15 AM (62%)");
    RefreshTitleCaption();
    EXPECT_EQ(captionOf(editor), "Editor - 10:16 AM (62%)");
}

TEST_F(TitleBarDisplay, AChangeOfResourcesRebuildsAtOnce)
{
    desktop().active = editor;
    tick();
    desktop().freePercent = 9;
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - 10:15 AM (9%)");
    // The saved caption must stay free of the suffix; otherwise a rebuild would stack them, as in
    // "Editor - 10:15 AM (62%) - 10:15 AM (9%)".
    EXPECT_EQ(TitleBar.SavedCaption, "Editor");
}

// The retitle is not written over with the old title when the resources
// changed in the same tick.
TEST_F(TitleBarDisplay, ARetitleSeenWithAChangeOfResourcesIsKept)
{
    desktop().active = editor;
    tick();
    desktop().windows[editor].caption = "Editor - letter.txt";
    desktop().freePercent = 9;
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - letter.txt - 10:15 AM (9%)");
    RestoreTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - letter.txt");
}

// Reading free memory is most of an unchanged tick: it is read once a tick,
// and only while it is shown; unshown, its changes write nothing.
TEST_P(TitleBarSuffix, ReadsFreeResourcesOnceATickOnlyWhenShown)
{
    Clock.Settings.TitleBarClock = GetParam().clock;
    Clock.Settings.TitleBarRes = GetParam().resources;
    desktop().active = editor;
    tick();
    const int writes = writesTo(editor);
    desktop().freePercent = 9;
    UpdateTitleBar();
    UpdateTitleBar();
    // One read comes from tick() and one from each of the two updates, which makes 3; the face
    // refresh adds none.
    EXPECT_EQ(desktop().resourceReads, GetParam().resources ? 3 : 0);
    // Both writes belong to the first update after the change; the second finds nothing new.
    EXPECT_EQ(writesTo(editor), writes + (GetParam().resources ? 2 : 0)); // given back, then rebuilt
}

// With AllWindows at 2 the suffix goes to the owner of the active window; with 0 or 1 it goes to
// the active window itself.
struct OwnerCase {
    std::int16_t allWindows;
    bool ownerGetsIt;
};

class TitleBarDialog : public TitleBarDisplay, public ::testing::WithParamInterface<OwnerCase> { };

TEST_P(TitleBarDialog, ParentOnlyWritesToTheOwner)
{
    Clock.Settings.AllWindows = GetParam().allWindows;
    // The second argument makes the editor the owner of the dialog.
    const WindowId dialog = desktop().add("Save As", editor);
    desktop().active = dialog;
    tick();
    const std::string suffixed = " - 10:15 AM (62%)";
    EXPECT_EQ(captionOf(editor), GetParam().ownerGetsIt ? "Editor" + suffixed : "Editor");
    EXPECT_EQ(captionOf(dialog), GetParam().ownerGetsIt ? "Save As" : "Save As" + suffixed);
}

INSTANTIATE_TEST_SUITE_P(
    AllWindows, TitleBarDialog, ::testing::Values(OwnerCase {0, false}, OwnerCase {1, false}, OwnerCase {2, true}));

// With no owner to write to, mode 2 falls back to the active window.
TEST_F(TitleBarDisplay, ParentOnlyWritesToAWindowWithoutOwnerItself)
{
    Clock.Settings.AllWindows = 2;
    desktop().active = mail;
    tick();
    EXPECT_EQ(captionOf(mail), "Mail - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, TheClocksOwnWindowCarriesTheSuffix)
{
    const WindowId clock = desktop().add("Horavox");
    desktop().active = clock;
    tick();
    EXPECT_EQ(captionOf(clock), "Horavox - 10:15 AM (62%)");
}

// Whole strings are repeated, so a character of several bytes is never split; zero times gives an
// empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class TitleBarLongCaption : public TitleBarDisplay, public ::testing::WithParamInterface<const char*> { };

// Characters of one to four bytes: the cut counts characters, never bytes.
TEST_P(TitleBarLongCaption, GetsBackOnlyItsFirst99Characters)
{
    const std::string character = GetParam();
    desktop().windows[editor].caption = Repeat(character, 120);
    desktop().active = editor;
    tick();
    // Further updates must neither shorten the title again nor add a second suffix.
    UpdateTitleBar();
    UpdateTitleBar();
    EXPECT_EQ(captionOf(editor), Repeat(character, 99) + " - 10:15 AM (62%)");
    EXPECT_EQ(editorsCaptionAfterMovingToMail(), Repeat(character, 99));
}

// 99 characters are 99 bytes in the first case but 396 in the last, so a cut by bytes would fail
// there.
INSTANTIATE_TEST_SUITE_P(
    Encodings, TitleBarLongCaption, ::testing::Values("a", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x95\x90"));

// Caption and suffix together pass the limit: the read-back is cut inside the
// suffix, which must not be taken for a retitle.
TEST_F(TitleBarDisplay, ACaptionNearTheLimitKeepsNoPartOfTheSuffix)
{
    // 95 characters and the 17 of the suffix make 112. A read-back of 99 therefore ends with the
    // suffix's first four characters, " - 1".
    desktop().windows[editor].caption = Repeat("x", 95);
    desktop().active = editor;
    tick();
    const int writes = writesTo(editor);
    UpdateTitleBar();
    UpdateTitleBar();
    EXPECT_EQ(writesTo(editor), writes);
    EXPECT_EQ(editorsCaptionAfterMovingToMail(), Repeat("x", 95));
}

TEST_F(TitleBarDisplay, AWindowThatHasGoneIsNoError)
{
    desktop().active = editor;
    tick();
    // The editor is still the window last written to, so the next tick has a caption to give back
    // and nowhere to put it; it must still go on to the mail window.
    desktop().windows.erase(editor);
    desktop().active = mail;
    tick();
    EXPECT_EQ(captionOf(mail), "Mail - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, RestoreGivesTheLastWindowItsCaptionBackAndForgetsIt)
{
    desktop().active = editor;
    tick();
    RestoreTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor");
    // Zero means that no window is waiting for its caption.
    EXPECT_EQ(TitleBar.TitleWindow, 0u);

    // Forgotten: a later retitle is left alone, and turning on again starts afresh.
    desktop().windows[editor].caption = "Editor - letter.txt";
    // A second restore must not write the old "Editor" over the new title.
    RestoreTitleBar();
    EXPECT_EQ(captionOf(editor), "Editor - letter.txt");
    tick();
    EXPECT_EQ(captionOf(editor), "Editor - letter.txt - 10:15 AM (62%)");
}

TEST_F(TitleBarDisplay, RestoreBeforeAnyWriteTouchesNothing)
{
    // Being active is not enough: until an update has written a suffix, there is nothing to give
    // back.
    desktop().active = editor;
    RestoreTitleBar();
    EXPECT_EQ(writesTo(editor), 0);
    EXPECT_EQ(writesTo(mail), 0);
}

} // namespace
