// SPDX-License-Identifier: GPL-3.0-or-later
// The time and free resources in the caption of the active window, and its own caption given back.
#include "titlebar/TitleBar.h"

#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "titlebar/TitleBarState.h"

#include <string_view>

namespace {

// AllWindows value that puts the suffix on a dialog's owner.
constexpr std::int16_t ParentOnly = 2;

platform::Desktop& TheDesktop()
{
    return *platform::services().desktop;
}

// The first CaptionLimit characters; a character is a UTF-8 lead byte with its
// continuation bytes, so no sequence is ever split.
std::string CutCaption(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == CaptionLimit)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string ReadCaption(platform::WindowId window)
{
    return window == 0 ? std::string {} : CutCaption(TheDesktop().caption(window));
}

void WriteCaption(platform::WindowId window, const std::string& caption)
{
    if (window != 0)
        TheDesktop().setCaption(window, caption);
}

void WriteComposed()
{
    TitleBar.ComposedCaption = TitleBar.SavedCaption + TitleBar.CaptionSuffix;
    TitleBar.LastFreeResPercent = TitleBar.FreeResPercent;
    WriteCaption(TitleBar.TitleWindow, TitleBar.ComposedCaption);
}

platform::WindowId TargetWindow()
{
    const platform::WindowId active = TheDesktop().activeWindow();
    if (active == 0 || Clock.Settings.AllWindows != ParentOnly)
        return active;
    const platform::WindowId owner = TheDesktop().ownerOf(active);
    return owner != 0 ? owner : active;
}

} // namespace

void UpdateTitleBar()
{
    TitleBar.CaptionSuffix.clear();
    // GDI and USER resources are one share of free memory here, so the lower
    // of the two is that share. It is read only when it is shown: unshown, a
    // change of it would only write the same caption again.
    TitleBar.FreeResPercent = Clock.Settings.TitleBarRes
        ? static_cast<std::uint16_t>(TheDesktop().freeResourcesPercent())
        : TitleBar.LastFreeResPercent;
    if (Clock.Settings.TitleBarClock)
        TitleBar.CaptionSuffix += " - " + CurrentTimeText();
    if (Clock.Settings.TitleBarRes)
        TitleBar.CaptionSuffix += " (" + std::to_string(TitleBar.FreeResPercent) + "%)";

    const platform::WindowId target = TargetWindow();
    const std::string current = ReadCaption(target);
    if (target == TitleBar.TitleWindow && current != CutCaption(TitleBar.ComposedCaption)) {
        // Its program has retitled the window since our last write. The
        // composed caption is compared as a read gives it back, cut, so a long
        // caption is not taken for a retitle and does not swallow its suffix.
        // It is looked at first: a change of resources in the same tick would
        // give the window its old title back. No window here belongs to a DOS
        // box, so none is left alone.
        TitleBar.SavedCaption = current;
        WriteComposed();
    } else if (target != TitleBar.TitleWindow || TitleBar.FreeResPercent != TitleBar.LastFreeResPercent) {
        WriteCaption(TitleBar.TitleWindow, TitleBar.SavedCaption);
        TitleBar.TitleWindow = target;
        TitleBar.SavedCaption = ReadCaption(target);
        WriteComposed();
    }
}

void RefreshTitleCaption()
{
    WriteComposed();
}

void RestoreTitleBar()
{
    WriteCaption(TitleBar.TitleWindow, TitleBar.SavedCaption);
    TitleBar.TitleWindow = 0;
    TitleBar.SavedCaption.clear();
    TitleBar.ComposedCaption.clear();
    TitleBar.LastFreeResPercent = 0;
    TitleBar.CaptionSuffix.clear();
}
