// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader service: whether one runs, when its speech is silent, and the system voice.
#include "platform/speech/ScreenReaderService.h"

#include "platform/speech/A11yStatus.h"
#include "platform/speech/SpeechStreamWatch.h"
#include "platform/speech/SystemVoice.h"

#include <QStandardPaths>
#include <QTimer>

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
    void say(const std::string& text, std::function<void(bool)> done) override { voice_.say(text, std::move(done)); }

private:
    speech::A11yStatus status_;
    speech::SpeechStreamWatch stream_;
    bool canTell_ = false;
    QTimer checkTimer_;
    std::function<void()> check_;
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
}

void ScreenReaderService::watchSpeech(std::function<void()> check)
{
    check_ = std::move(check);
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
