#pragma once

#include <QObject>

#include <libspeechd.h>

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform::speech {

// The screen reader's voice as its settings file gives it; empty fields are
// left to speech-dispatcher's defaults.
struct VoiceChoice {
    std::string outputModule;
    std::string voiceName;
    std::string language;
    std::optional<int> rate; // -100..100
};

// Orca's voice and rate from its settings file, as Orca hands them to
// speech-dispatcher.
VoiceChoice ReadOrcaVoice(const std::string& settingsFile);

// Text through speech-dispatcher at priority "message", the one the screen
// reader uses: it queues behind the utterance being spoken and is cut neither
// by the screen reader's next utterance nor by its cancel, which is per
// client. Connected at the first utterance and again after a failure.
class SystemVoice {
public:
    // Completions are delivered on context's thread.
    explicit SystemVoice(QObject* context, std::string orcaSettingsFile);
    ~SystemVoice();
    SystemVoice(const SystemVoice&) = delete;
    SystemVoice& operator=(const SystemVoice&) = delete;

    bool say(const std::string& text, std::function<void()> done);

private:
    static void onFinished(std::size_t message, std::size_t client, int state);
    void finished(std::size_t message);
    bool connect();

    QObject* const context_;
    const std::string orcaSettingsFile_;
    std::mutex mutex_;
    SPDConnection* connection_ = nullptr;
    std::map<std::size_t, std::function<void()>> pending_;
};

} // namespace platform::speech
