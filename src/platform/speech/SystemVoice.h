// SPDX-License-Identifier: GPL-3.0-or-later
// Text spoken through speech-dispatcher in the screen reader's voice, queued behind what it says.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
// client. A thread of its own connects (starting the server when needed) and
// speaks, so no caller ever waits for the server; an utterance the server has
// not taken within a few seconds counts as not said.
class SystemVoice {
public:
    // Completions are delivered on context's thread.
    SystemVoice(QObject* context, std::string orcaSettingsFile);
    ~SystemVoice();
    SystemVoice(const SystemVoice&) = delete;
    SystemVoice& operator=(const SystemVoice&) = delete;

    // Any thread. done(true) once it has been said, done(false) when it
    // could not be; never before say returns.
    void say(const std::string& text, std::function<void(bool said)> done);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace platform::speech
