#include "platform/speech/SystemVoice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::speech {

namespace {

// libspeechd's callbacks carry no pointer of ours.
std::atomic<SystemVoice*> Current {nullptr};

QJsonObject DefaultVoice(const QJsonObject& settings)
{
    return settings.value("voices").toObject().value("default").toObject();
}

} // namespace

VoiceChoice ReadOrcaVoice(const std::string& settingsFile)
{
    VoiceChoice choice;
    QFile file(QString::fromStdString(settingsFile));
    if (!file.open(QIODevice::ReadOnly))
        return choice;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject general = root.value("general").toObject();
    // The starting profile's settings over the general ones.
    const QString profile = general.value("startingProfile").toArray().at(1).toString("default");
    const QJsonObject chosen = root.value("profiles").toObject().value(profile).toObject();
    QJsonObject voice = DefaultVoice(general);
    for (const auto& [key, value] : DefaultVoice(chosen).toVariantMap().asKeyValueRange())
        voice.insert(key, QJsonValue::fromVariant(value));
    QJsonArray server = chosen.value("speechServerInfo").toArray();
    if (server.isEmpty())
        server = general.value("speechServerInfo").toArray();
    const QString module = server.at(1).toString();
    if (module != "default")
        choice.outputModule = module.toStdString();
    const QJsonObject family = voice.value("family").toObject();
    choice.voiceName = family.value("name").toString().toStdString();
    QString language = family.value("lang").toString();
    if (!language.isEmpty() && !family.value("dialect").toString().isEmpty())
        language += "-" + family.value("dialect").toString();
    choice.language = language.toStdString();
    if (voice.contains("rate")) {
        // Orca's scale 0..99 onto speech-dispatcher's, as Orca maps it.
        choice.rate = static_cast<int>(2 * std::clamp(voice.value("rate").toDouble(), 0.0, 99.0) - 98);
    }
    return choice;
}

SystemVoice::SystemVoice(QObject* context, std::string orcaSettingsFile)
    : context_(context)
    , orcaSettingsFile_(std::move(orcaSettingsFile))
{
    Current = this;
}

SystemVoice::~SystemVoice()
{
    SystemVoice* self = this;
    Current.compare_exchange_strong(self, nullptr);
    const std::lock_guard lock(mutex_);
    if (connection_)
        spd_close(connection_);
}

bool SystemVoice::connect()
{
    char* error = nullptr;
    connection_ = spd_open2("horavox", "clock", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!connection_) {
        std::fprintf(stderr, "horavox: no system voice: %s\n", error ? error : "speech-dispatcher did not answer");
        std::free(error);
        return false;
    }
    connection_->callback_end = connection_->callback_cancel =
        [](std::size_t message, std::size_t client, SPDNotificationType state) { onFinished(message, client, state); };
    spd_set_notification_on(connection_, SPD_END);
    spd_set_notification_on(connection_, SPD_CANCEL);
    // Read at every connection, so a change of the screen reader's voice is
    // heard from the next reconnection on.
    const VoiceChoice voice = ReadOrcaVoice(orcaSettingsFile_);
    if (!voice.outputModule.empty())
        spd_set_output_module(connection_, voice.outputModule.c_str());
    if (!voice.language.empty())
        spd_set_language(connection_, voice.language.c_str());
    if (!voice.voiceName.empty())
        spd_set_synthesis_voice(connection_, voice.voiceName.c_str());
    if (voice.rate)
        spd_set_voice_rate(connection_, *voice.rate);
    return true;
}

bool SystemVoice::say(const std::string& text, std::function<void()> done)
{
    // Held until the message is in pending_, so its end, delivered through
    // context_, finds it.
    const std::lock_guard lock(mutex_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!connection_ && !connect())
            return false;
        const int message = spd_say(connection_, SPD_MESSAGE, text.c_str());
        if (message > 0) {
            pending_[static_cast<std::size_t>(message)] = std::move(done);
            return true;
        }
        // The server went away (restarted, or ended when idle): once more on a new connection.
        spd_close(connection_);
        connection_ = nullptr;
    }
    return false;
}

void SystemVoice::onFinished(std::size_t message, std::size_t, int)
{
    SystemVoice* voice = Current;
    if (!voice)
        return;
    QMetaObject::invokeMethod(
        voice->context_,
        [message] {
            if (SystemVoice* now = Current)
                now->finished(message);
        },
        Qt::QueuedConnection);
}

void SystemVoice::finished(std::size_t message)
{
    std::function<void()> done;
    {
        const std::lock_guard lock(mutex_);
        const auto it = pending_.find(message);
        if (it == pending_.end())
            return;
        done = std::move(it->second);
        pending_.erase(it);
    }
    if (done)
        done();
}

} // namespace platform::speech
