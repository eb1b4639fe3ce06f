// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader service: whether one runs, when its speech is silent, and the system voice.
#include "platform/speech/ScreenReaderService.h"

#include "platform/speech/A11yStatus.h"
#include "platform/speech/SpeechStreamWatch.h"
#include "platform/speech/SystemVoice.h"

#include <QMetaObject>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

using namespace std::chrono_literals;

// How often a held phrase looks at the speech level.
constexpr auto CheckInterval = 20ms;

class ScreenReaderService final : public ScreenReader {
public:
    explicit ScreenReaderService(std::string orcaSettingsFile);

    bool running() override { return status_.running(); }
    void watchSpeech(std::function<void()> check) override;
    void stopWatching() override;
    std::optional<std::chrono::milliseconds> speechSilentFor() override;
    void say(const std::string& text, const std::string& language, std::function<void(bool)> done) override
    {
        voice_.say(text, language, std::move(done));
    }
    std::uint64_t holdTurn(
        std::chrono::milliseconds length, std::chrono::milliseconds wait, std::function<void(Turn)> came) override;
    void releaseTurn(std::uint64_t turn) override;

private:
    void turnCame(Turn turn);

    // Declared before voice_, which takes its address as the context its callbacks are posted to,
    // so it outlives voice_.
    speech::A11yStatus status_;
    speech::SpeechStreamWatch stream_;
    bool canTell_ = false;
    QTimer checkTimer_;
    std::function<void()> check_;
    // The turn waiting to begin.
    QTimer turnWait_;
    std::function<void(Turn)> turnCame_;
    // Stays set after the turn has ended; voice_ never hands out the same id twice, so an old
    // value matches no later turn.
    std::uint64_t turn_ = 0;
    speech::SystemVoice voice_;
};

ScreenReaderService::ScreenReaderService(std::string orcaSettingsFile)
    : voice_(&status_, std::move(orcaSettingsFile))
{
    checkTimer_.setInterval(CheckInterval);
    QObject::connect(&checkTimer_, &QTimer::timeout, &checkTimer_, [this] {
        if (check_)
            check_();
    });
    turnWait_.setSingleShot(true);
    // Giving the turn back first drops voice_'s own callback, so Late cannot be followed by Begun.
    QObject::connect(&turnWait_, &QTimer::timeout, &turnWait_, [this] {
        voice_.releaseTurn(turn_);
        turnCame(Turn::Late);
    });
}

std::uint64_t ScreenReaderService::holdTurn(
    std::chrono::milliseconds length, std::chrono::milliseconds wait, std::function<void(Turn)> came)
{
    // Replaces the callback of a turn still waiting, which is then never called.
    turnCame_ = std::move(came);
    // A negative wait counts as 0 and runs out on the next pass of the event loop.
    turnWait_.start(std::max(wait, std::chrono::milliseconds(0)));
    // voice_ posts its answer to the event loop instead of calling back from here, so turn_ is set
    // before turnCame() runs.
    turn_ = voice_.holdTurn(length, [this](bool begun) { turnCame(begun ? Turn::Begun : Turn::Unavailable); });
    return turn_;
}

void ScreenReaderService::releaseTurn(std::uint64_t turn)
{
    if (!voice_.releaseTurn(turn))
        return;
    // Any thread: what waits on this turn is dropped on the timer's.
    QMetaObject::invokeMethod(&turnWait_, [this, turn] {
        // A newer turn may have been held before this ran; the timer and the callback are then its
        // own and must stay.
        if (turn != turn_)
            return;
        turnWait_.stop();
        turnCame_ = nullptr;
    });
}

void ScreenReaderService::turnCame(Turn turn)
{
    turnWait_.stop();
    // Emptied before the call, so a callback that holds another turn does not have its new one
    // cleared.
    if (auto came = std::exchange(turnCame_, nullptr))
        came(turn);
}

void ScreenReaderService::watchSpeech(std::function<void()> check)
{
    check_ = std::move(check);
    // While the timer runs, a new check only replaces the old one, without a reconnect that can
    // block the event loop.
    if (!checkTimer_.isActive())
        canTell_ = stream_.start();
    checkTimer_.start();
}

void ScreenReaderService::stopWatching()
{
    check_ = nullptr;
    checkTimer_.stop();
    stream_.stop();
    canTell_ = false;
}

std::optional<std::chrono::milliseconds> ScreenReaderService::speechSilentFor()
{
    // None here means the watch never began; stream_ itself answers none if the server goes away
    // later.
    if (!canTell_)
        return std::nullopt;
    return stream_.silentFor();
}

} // namespace

std::unique_ptr<ScreenReader> CreateScreenReader(std::string orcaSettingsFile)
{
    return std::make_unique<ScreenReaderService>(std::move(orcaSettingsFile));
}

std::string OrcaSettingsFile()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orca/user-settings.conf")
        .toStdString();
}

} // namespace platform
