// SPDX-License-Identifier: GPL-3.0-or-later
// Text spoken through speech-dispatcher in the screen reader's voice, queued behind what it says.
#include "platform/speech/SystemVoice.h"

#include "platform/Errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <libspeechd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace platform::speech {

namespace {

using namespace std::chrono_literals;

// An utterance the server has not taken by then is given up.
constexpr auto AcceptTimeout = 5s;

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
    const QJsonObject chosenVoice = DefaultVoice(chosen);
    for (auto it = chosenVoice.begin(); it != chosenVoice.end(); ++it)
        voice.insert(it.key(), it.value());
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

// What the voice's thread shares with the voice; kept alive by the thread, so
// a thread stuck in the server outlives the voice harmlessly.
struct SystemVoice::Shared {
    struct Utterance {
        std::uint64_t id;
        std::string text;
    };

    explicit Shared(QObject* context_, std::string settings_)
        : context(context_)
        , settings(std::move(settings_))
    {
    }

    void run(std::shared_ptr<Shared> self);
    bool connect();
    void post(std::function<void()> work);
    // Context's thread: the end of an utterance, said or not.
    void finish(std::uint64_t id, bool said);

    QPointer<QObject> context;
    const std::string settings;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Utterance> queue;
    bool quitting = false;
    std::uint64_t lastId = 0;
    // Context's thread, under mutex: what waits for its end.
    std::map<std::uint64_t, std::function<void(bool)>> waiting;
    std::map<std::size_t, std::uint64_t> byMessage; // speech-dispatcher's ids
    SPDConnection* connection = nullptr; // the thread's only
};

namespace {

// libspeechd's callbacks carry no pointer of ours.
std::mutex CurrentMutex;
std::weak_ptr<SystemVoice::Shared> Current;

void OnFinished(std::size_t message, std::size_t, SPDNotificationType)
{
    const std::lock_guard lock(CurrentMutex);
    if (const auto shared = Current.lock()) {
        shared->post([shared, message] {
            std::uint64_t id = 0;
            {
                const std::lock_guard lock(shared->mutex);
                const auto it = shared->byMessage.find(message);
                if (it == shared->byMessage.end())
                    return;
                id = it->second;
                shared->byMessage.erase(it);
            }
            shared->finish(id, true);
        });
    }
}

} // namespace

void SystemVoice::Shared::post(std::function<void()> work)
{
    if (QObject* target = context.data())
        QMetaObject::invokeMethod(target, std::move(work), Qt::QueuedConnection);
}

void SystemVoice::Shared::finish(std::uint64_t id, bool said)
{
    std::function<void(bool)> done;
    {
        const std::lock_guard lock(mutex);
        const auto it = waiting.find(id);
        if (it == waiting.end())
            return;
        done = std::move(it->second);
        waiting.erase(it);
    }
    if (done)
        done(said);
}

bool SystemVoice::Shared::connect()
{
    char* error = nullptr;
    connection = spd_open2("horavox", "clock", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!connection) {
        Warn(std::string("no system voice: ") + (error ? error : "speech-dispatcher did not answer"));
        std::free(error);
        return false;
    }
    connection->callback_end = connection->callback_cancel = &OnFinished;
    spd_set_notification_on(connection, SPD_END);
    spd_set_notification_on(connection, SPD_CANCEL);
    // Read at every connection: a change of the screen reader's voice is
    // heard from the next one on.
    const VoiceChoice voice = ReadOrcaVoice(settings);
    if (!voice.outputModule.empty())
        spd_set_output_module(connection, voice.outputModule.c_str());
    if (!voice.language.empty())
        spd_set_language(connection, voice.language.c_str());
    if (!voice.voiceName.empty())
        spd_set_synthesis_voice(connection, voice.voiceName.c_str());
    if (voice.rate)
        spd_set_voice_rate(connection, *voice.rate);
    return true;
}

void SystemVoice::Shared::run(std::shared_ptr<Shared> self)
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return quitting || !queue.empty(); });
        if (quitting)
            break;
        Utterance next = std::move(queue.front());
        queue.pop_front();
        // Given up already.
        if (!waiting.contains(next.id))
            continue;
        lock.unlock();
        int message = -1;
        for (int attempt = 0; attempt < 2 && message <= 0; ++attempt) {
            if (!connection && !connect())
                break;
            message = spd_say(connection, SPD_MESSAGE, next.text.c_str());
            if (message <= 0) {
                // The server went away (restarted, or ended when idle): once
                // more on a new connection.
                spd_close(connection);
                connection = nullptr;
            }
        }
        lock.lock();
        if (message > 0)
            byMessage[static_cast<std::size_t>(message)] = next.id;
        else
            post([self, id = next.id] { self->finish(id, false); });
    }
    lock.unlock();
    if (connection)
        spd_close(connection);
}

SystemVoice::SystemVoice(QObject* context, std::string orcaSettingsFile)
    : shared_(std::make_shared<Shared>(context, std::move(orcaSettingsFile)))
{
    {
        const std::lock_guard lock(CurrentMutex);
        Current = shared_;
    }
    std::thread(&Shared::run, shared_.get(), shared_).detach();
}

SystemVoice::~SystemVoice()
{
    {
        const std::lock_guard lock(CurrentMutex);
        Current.reset();
    }
    const std::lock_guard lock(shared_->mutex);
    shared_->quitting = true;
    shared_->waiting.clear();
    shared_->wake.notify_all();
}

void SystemVoice::say(const std::string& text, std::function<void(bool said)> done)
{
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(shared_->mutex);
        id = ++shared_->lastId;
        shared_->waiting[id] = std::move(done);
        shared_->queue.push_back({id, text});
        shared_->wake.notify_all();
    }
    // The timer starts on the context's thread, whichever thread asks.
    shared_->post([shared = shared_, id] {
        QTimer::singleShot(AcceptTimeout, shared->context.data(), [shared, id] {
            bool taken = false;
            {
                const std::lock_guard lock(shared->mutex);
                for (const auto& [message, waiting] : shared->byMessage)
                    taken = taken || waiting == id;
            }
            if (!taken)
                shared->finish(id, false);
        });
    });
}

} // namespace platform::speech
