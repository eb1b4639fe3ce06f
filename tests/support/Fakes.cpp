// SPDX-License-Identifier: GPL-3.0-or-later
// The fake services of the tests: a settable clock, recording sound player, desktop and launcher.
#include "support/Fakes.h"

namespace testing_support {

void FakeClock::set(int year, int month, int day, int hour, int minute, int second, int msec)
{
    // A moment counts in days with the time as the fraction, which is why advanceSeconds divides
    // by 86400: 43200 seconds add 0.5.
    moment = platform::EncodeDate(year, month, day) + platform::EncodeTime(hour, minute, second, msec);
}

bool RecordingSoundPlayer::playName(std::string_view name, unsigned flags)
{
    requests.push_back({std::string(name), {}, flags, false});
    return true;
}

bool RecordingSoundPlayer::playImage(std::span<const std::uint8_t> image, unsigned flags)
{
    requests.push_back({{}, {image.begin(), image.end()}, flags, true});
    // An empty image is still recorded, but the caller is told that it failed.
    return !image.empty();
}

void RecordingSoundPlayer::playSequence(std::vector<platform::SoundPart> parts)
{
    // Counted up first, so the first sequence is 1 and 0 stays free for single plays. The local
    // copy keeps later parts on their own number even if a reached callback starts another
    // sequence.
    const int sequence = ++sequences;
    for (auto& part : parts) {
        const unsigned flags
            = (part.memory ? platform::SND_MEMORY | platform::SND_SYNC : platform::SND_SYNC) | part.kind;
        // Recorded before reached runs, so the callback already finds its own part last in
        // requests.
        requests.push_back({std::move(part.name), std::move(part.image), flags, part.memory, sequence});
        if (part.reached)
            part.reached();
    }
}

void RecordingSoundPlayer::cutInSequence(std::vector<platform::SoundPart> parts)
{
    ++cutIns;
    // This also raises sequences, so a cut-in shows in both counts.
    playSequence(std::move(parts));
}

platform::WindowId FakeDesktop::add(const std::string& caption, platform::WindowId owner)
{
    // Ids follow the map's size: 0x100, then 0x200. 0 is never given out, as it means no window;
    // ids stay unique only while entries are not erased.
    const platform::WindowId id = static_cast<platform::WindowId>(windows.size() + 1) * 0x100;
    windows[id] = Window {caption, owner, false, owner == 0, 0, 0};
    return id;
}

platform::WindowId FakeDesktop::ownerOf(platform::WindowId window)
{
    const auto it = windows.find(window);
    return it == windows.end() ? 0 : it->second.owner;
}

std::string FakeDesktop::caption(platform::WindowId window)
{
    const auto it = windows.find(window);
    return it == windows.end() ? std::string {} : it->second.caption;
}

void FakeDesktop::setCaption(platform::WindowId window, std::string_view caption)
{
    const auto it = windows.find(window);
    if (it == windows.end())
        return;
    it->second.caption = std::string(caption);
    // Counts writes, not changes: setting the same caption again adds one, while an unknown window
    // adds none.
    ++it->second.captionWrites;
}

platform::WindowId FakeDesktop::findTopLevel(std::string_view title)
{
    // The map runs in id order, so of two top-level windows with the same caption the one with the
    // lower id is found.
    for (const auto& [id, window] : windows) {
        if (window.topLevel && window.caption == title)
            return id;
    }
    return 0;
}

bool FakeDesktop::isMinimised(platform::WindowId window)
{
    const auto it = windows.find(window);
    return it != windows.end() && it->second.minimised;
}

void FakeDesktop::restore(platform::WindowId window)
{
    // Recorded even for an unknown window, or one that was not minimised.
    restored.push_back(window);
    const auto it = windows.find(window);
    if (it != windows.end())
        it->second.minimised = false;
}

std::uint32_t FakeDesktop::processOf(platform::WindowId window)
{
    const auto it = windows.find(window);
    return it == windows.end() ? 0 : it->second.process;
}

std::vector<platform::WindowId> FakeDesktop::windowsOf(std::uint32_t process)
{
    std::vector<platform::WindowId> result;
    for (const auto& [id, window] : windows) {
        // Windows from add have process 0 until the test sets one, so asking for 0 returns those
        // that are top-level.
        if (window.topLevel && window.process == process)
            result.push_back(id);
    }
    return result;
}

void FakeDesktop::minimise(platform::WindowId window)
{
    const auto it = windows.find(window);
    if (it != windows.end())
        it->second.minimised = true;
}

bool FakeDesktop::processRuns(std::uint32_t process, const std::string& file)
{
    const auto it = programs.find(process);
    return it != programs.end() && it->second == file;
}

std::optional<platform::TDateTime> FakeDesktop::processStartTime(std::uint32_t process)
{
    const auto it = started.find(process);
    return it != started.end() ? std::optional<platform::TDateTime>(it->second) : std::nullopt;
}

std::uint32_t RecordingLauncher::winExec(std::string_view commandLine, int showCommand)
{
    starts.push_back({std::string(commandLine), showCommand});
    return result;
}

void FakeScreenReader::watchSpeech(std::function<void()> callback)
{
    // A new watch replaces the last check; watches counts the calls and does not fall when
    // watching stops.
    check = std::move(callback);
    ++watches;
}

void FakeScreenReader::say(const std::string& text, const std::string& language, std::function<void(bool)> done)
{
    if (!hasVoice) {
        done(false);
        return;
    }
    said.push_back({text, std::move(done), language});
}

std::uint64_t FakeScreenReader::holdTurn(
    std::chrono::milliseconds length, std::chrono::milliseconds wait, std::function<void(platform::Turn)> came)
{
    // Numbers start at 1. A refused hold is not stored, so the next call gets the same number
    // again.
    const std::uint64_t turn = holds.size() + 1;
    if (!hasTurns) {
        // Runs before the caller has received the turn's number.
        came(platform::Turn::Unavailable);
        return turn;
    }
    holds.push_back({turn, length, wait, std::move(came)});
    return turn;
}

FakeServices::FakeServices()
{
    clock.set(1995, 11, 15, 10, 30, 20);
    // The services point into this object, in the order the struct lists them, so it must not be
    // copied or moved while installed.
    platform::services() = {&clock, &sound, &desktop, &launcher, &help, &errors, &screenReader};
}

FakeServices::~FakeServices()
{
    // A destructor's body runs before its members are destroyed, so the fakes still exist during
    // the reset.
    platform::ResetServices();
}

} // namespace testing_support
