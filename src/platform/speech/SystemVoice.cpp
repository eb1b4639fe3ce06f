// SPDX-License-Identifier: GPL-3.0-or-later
// Text spoken through speech-dispatcher in the screen reader's voice, queued behind what it says.
#include "platform/speech/SystemVoice.h"

#include "platform/Errors.h"
#include "platform/Translate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <libspeechd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace platform::speech {

namespace {

using namespace std::chrono_literals;

// An utterance the server has not taken by then is given up.
constexpr auto AcceptTimeout = 5s;

// A missing or mistyped step on the way gives an empty object, so callers need no checks.
QJsonObject DefaultVoice(const QJsonObject& settings)
{
    return settings.value("voices").toObject().value("default").toObject();
}

} // namespace

// Never fails: a file that cannot be opened or parsed leaves the fields empty, which connect()
// then does not send.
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
    // Merged key by key: general {rate 50, family A} under a profile's {rate 70} gives rate 70 and
    // family A. A family in the profile replaces the general one whole.
    for (auto it = chosenVoice.begin(); it != chosenVoice.end(); ++it)
        voice.insert(it.key(), it.value());
    // Unlike the voice, the server entry is not merged: the profile's array counts if it has
    // anything in it, else the general one.
    QJsonArray server = chosen.value("speechServerInfo").toArray();
    if (server.isEmpty())
        server = general.value("speechServerInfo").toArray();
    // The second element names the output module; a shorter array gives an empty string, which
    // leaves the choice to the server.
    const QString module = server.at(1).toString();
    if (module != "default")
        choice.outputModule = module.toStdString();
    const QJsonObject family = voice.value("family").toObject();
    choice.voiceName = family.value("name").toString().toStdString();
    // A dialect is only added to a known language: "en" and "us" give "en-us".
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

VoiceChoice VoiceFor(VoiceChoice reader, const std::string& language)
{
    const auto primary = [](const std::string& tag) {
        std::string out = tag.substr(0, tag.find_first_of("-_"));
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    if (language.empty() || primary(reader.language) == primary(language))
        return reader;
    // The screen reader's voice reads another language: its name would
    // choose it again over the language.
    reader.voiceName.clear();
    reader.language = language;
    return reader;
}

// What the voice's thread shares with the voice; kept alive by the thread, so
// a thread stuck in the server outlives the voice harmlessly.
struct SystemVoice::Shared {
    enum class Kind { Say, Hold, Release };
    struct Utterance {
        std::uint64_t id;
        std::string text;
        Kind kind = Kind::Say;
        std::string language;
    };

    explicit Shared(QObject* context_, std::string settings_)
        : context(context_)
        , settings(std::move(settings_))
    {
    }

    void run(std::shared_ptr<Shared> self);
    SPDConnection* connect(const char* component, const std::string& language);
    void speak(const Utterance& next, const std::shared_ptr<Shared>& self);
    void hold(const Utterance& next, const std::shared_ptr<Shared>& self);
    void post(std::function<void()> work);
    // Context's thread: the end of an utterance, said or not.
    void finish(std::uint64_t id, bool said);
    // Context's thread: the turn's begun, when its silence has started or
    // could not be queued.
    void turnCame();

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
    // Under mutex: the turn asked for last, its begun while it waits, its
    // message once queued (0 before, -1 when it could not be), and the
    // messages that have started.
    std::uint64_t turn = 0;
    std::function<void(bool)> turnBegun;
    long turnMessage = 0;
    std::set<std::size_t> started;
    // The thread's only.
    SPDConnection* connection = nullptr;
    std::string connectionLanguage; // what connection was opened for
    SPDConnection* turnConnection = nullptr;
};

namespace {

// libspeechd's callbacks carry no pointer of ours.
std::mutex CurrentMutex;
// Weak, so that a late notification cannot prolong the life of the state; the voice created last
// is the one that gets the callbacks.
std::weak_ptr<SystemVoice::Shared> Current;

// Runs on libspeechd's thread, for the end and the cancel of a message alike. It only posts, so
// that the lookup and the caller's completion happen on the context's thread. A message not in
// byMessage is ignored.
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

void OnBegun(std::size_t message, std::size_t, SPDNotificationType)
{
    const std::lock_guard lock(CurrentMutex);
    if (const auto shared = Current.lock()) {
        {
            const std::lock_guard lock(shared->mutex);
            shared->started.insert(message);
        }
        shared->post([shared] { shared->turnCame(); });
    }
}

// Silence that speech-dispatcher's synthesiser plays as speech: a pause
// needs something around it, and commas are not read out. (A silent volume
// instead stays with the synthesiser when the turn is cut short.)
std::string Silence(std::chrono::milliseconds length)
{
    return "<speak>,<break time=\"" + std::to_string(length.count()) + "ms\"/>,</speak>";
}

} // namespace

void SystemVoice::Shared::turnCame()
{
    std::function<void(bool)> begun;
    bool queued = false;
    {
        const std::lock_guard lock(mutex);
        if (turnMessage == 0 || !turnBegun)
            return;
        if (turnMessage > 0 && !started.contains(static_cast<std::size_t>(turnMessage)))
            return;
        begun = std::move(turnBegun);
        turnBegun = nullptr;
        queued = turnMessage > 0;
    }
    begun(queued);
}

// Queued even when called on the context's own thread, which is why no completion runs before
// say() returns. Once the context is destroyed the work is dropped.
void SystemVoice::Shared::post(std::function<void()> work)
{
    if (QObject* target = context.data())
        QMetaObject::invokeMethod(target, std::move(work), Qt::QueuedConnection);
}

void SystemVoice::Shared::finish(std::uint64_t id, bool said)
{
    // Taken out of the map under the lock but called after it: the completion may call say(),
    // which locks the same mutex. Erasing it first also means a second finish for the same id,
    // such as a timeout after the end, does nothing.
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

SPDConnection* SystemVoice::Shared::connect(const char* component, const std::string& language)
{
    char* error = nullptr;
    SPDConnection* opened = spd_open2("horavox", component, nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!opened) {
        Warn(Tr("SystemVoice", "no system voice: %1")
                 .arg(error ? std::string(error) : Tr("SystemVoice", "speech-dispatcher did not answer").str())
                 .str());
        std::free(error);
        return nullptr;
    }
    opened->callback_end = opened->callback_cancel = &OnFinished;
    spd_set_notification_on(opened, SPD_END);
    spd_set_notification_on(opened, SPD_CANCEL);
    // Read at every connection: a change of the screen reader's voice is
    // heard from the next one on.
    const VoiceChoice voice = VoiceFor(ReadOrcaVoice(settings), language);
    if (!voice.outputModule.empty())
        spd_set_output_module(opened, voice.outputModule.c_str());
    if (!voice.language.empty())
        spd_set_language(opened, voice.language.c_str());
    if (!voice.voiceName.empty())
        spd_set_synthesis_voice(opened, voice.voiceName.c_str());
    if (voice.rate)
        spd_set_voice_rate(opened, *voice.rate);
    return opened;
}

namespace {

// Says text on the connection, once more on a new one when the server went
// away (restarted, or ended when idle); the message's id, else 0 or less.
int SayOn(
    SPDConnection*& connection, std::function<SPDConnection*()> connect, SPDPriority priority, const std::string& text)
{
    int message = -1;
    for (int attempt = 0; attempt < 2 && message <= 0; ++attempt) {
        if (!connection && !(connection = connect()))
            break;
        message = spd_say(connection, priority, text.c_str());
        if (message <= 0) {
            spd_close(connection);
            connection = nullptr;
        }
    }
    return message;
}

} // namespace

void SystemVoice::Shared::speak(const Utterance& next, const std::shared_ptr<Shared>& self)
{
    // A connection speaks one language: another one opens a new connection.
    if (connection && connectionLanguage != next.language) {
        spd_close(connection);
        connection = nullptr;
    }
    connectionLanguage = next.language;
    const int message = SayOn(
        connection, [this, &next] { return connect("clock", next.language); }, SPD_MESSAGE, next.text);
    const std::lock_guard lock(mutex);
    if (message > 0)
        byMessage[static_cast<std::size_t>(message)] = next.id;
    else
        post([self, id = next.id] { self->finish(id, false); });
}

void SystemVoice::Shared::hold(const Utterance& next, const std::shared_ptr<Shared>& self)
{
    // The screen reader speaks at "message" too: queued silence keeps its
    // place in turn with it.
    const int message = SayOn(
        turnConnection,
        [this] {
            SPDConnection* opened = connect("turn", {});
            if (opened) {
                opened->callback_begin = &OnBegun;
                spd_set_notification_on(opened, SPD_BEGIN);
                spd_set_data_mode(opened, SPD_DATA_SSML);
            }
            return opened;
        },
        SPD_MESSAGE, next.text);
    const std::lock_guard lock(mutex);
    if (next.id != turn) {
        // Given back while it was being queued.
        if (message > 0 && turnConnection)
            spd_cancel(turnConnection);
        return;
    }
    turnMessage = message > 0 ? message : -1;
    post([self] { self->turnCame(); });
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
        if (next.kind == Kind::Say && !waiting.contains(next.id))
            continue;
        lock.unlock();
        switch (next.kind) {
        case Kind::Say: speak(next, self); break;
        case Kind::Hold: hold(next, self); break;
        case Kind::Release:
            if (turnConnection)
                spd_cancel(turnConnection);
            break;
        }
        lock.lock();
    }
    lock.unlock();
    for (SPDConnection* open : {connection, turnConnection}) {
        if (open)
            spd_close(open);
    }
}

SystemVoice::SystemVoice(QObject* context, std::string orcaSettingsFile)
    : shared_(std::make_shared<Shared>(context, std::move(orcaSettingsFile)))
{
    {
        const std::lock_guard lock(CurrentMutex);
        Current = shared_;
    }
    // Detached, so destroying the voice does not wait for the server; the copied pointer keeps
    // Shared alive until run() returns.
    std::thread(&Shared::run, shared_.get(), shared_).detach();
}

// Cuts off the notifications first, then tells the thread to quit. Completions still waiting are
// discarded without being called.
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

void SystemVoice::say(const std::string& text, const std::string& language, std::function<void(bool said)> done)
{
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(shared_->mutex);
        id = ++shared_->lastId;
        shared_->waiting[id] = std::move(done);
        shared_->queue.push_back({id, text, Shared::Kind::Say, language});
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

std::uint64_t SystemVoice::holdTurn(std::chrono::milliseconds length, std::function<void(bool begun)> begun)
{
    const std::lock_guard lock(shared_->mutex);
    // The turn before is given back first, so the new one cannot be queued
    // behind it.
    if (shared_->turn != 0)
        shared_->queue.push_back({0, {}, Shared::Kind::Release, {}});
    shared_->turn = ++shared_->lastId;
    shared_->turnBegun = std::move(begun);
    shared_->turnMessage = 0;
    shared_->started.clear();
    shared_->queue.push_back({shared_->turn, Silence(length), Shared::Kind::Hold, {}});
    shared_->wake.notify_all();
    return shared_->turn;
}

bool SystemVoice::releaseTurn(std::uint64_t turn)
{
    const std::lock_guard lock(shared_->mutex);
    if (turn == 0 || shared_->turn != turn)
        return false;
    shared_->turn = 0;
    shared_->turnBegun = nullptr;
    shared_->turnMessage = 0;
    shared_->queue.push_back({0, {}, Shared::Kind::Release, {}});
    shared_->wake.notify_all();
    return true;
}

} // namespace platform::speech
