// SPDX-License-Identifier: GPL-3.0-or-later
// Text spoken through speech-dispatcher in the screen reader's voice, queued behind what it says.
#pragma once

#include <QObject>

#include <chrono>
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

// The voice for text in language ("de"; empty: the screen reader's own): the
// screen reader's module and rate, its voice and language where they speak
// that language, else the language alone, for the server to pick its voice.
VoiceChoice VoiceFor(VoiceChoice reader, const std::string& language);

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

    // Any thread. Spoken in language (see VoiceFor). done(true) once it has
    // been said, done(false) when it could not be; never before say returns.
    void say(const std::string& text, const std::string& language, std::function<void(bool said)> done);
    // Any thread. Queues silence of at most length at the same priority, on
    // a connection of its own, so that giving it back cancels nothing said.
    // begun(true) as it starts to sound, begun(false) when it cannot be
    // queued; neither after a later turn or its release. The turn's number.
    std::uint64_t holdTurn(std::chrono::milliseconds length, std::function<void(bool begun)> begun);
    // False when that turn is no longer the one held.
    bool releaseTurn(std::uint64_t turn);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace platform::speech
