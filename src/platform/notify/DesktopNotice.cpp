// SPDX-License-Identifier: GPL-3.0-or-later
// Notifications on the desktop's notification service, with their answers.
#include "platform/notify/DesktopNotice.h"

#include "platform/Errors.h"
#include "platform/Translate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <utility>

namespace platform {

// Sends the calls and hands each signal of the service to its notice.
class NoticeHub : public QObject {
    Q_OBJECT

public:
    static NoticeHub& instance()
    {
        // The hub is a child of the application and dies with it; QPointer then turns null, so a
        // later call makes a new hub instead of using a dangling pointer.
        static QPointer<NoticeHub> hub;
        if (!hub)
            hub = new NoticeHub(QCoreApplication::instance());
        return *hub;
    }

    // owner null: nobody follows its answers and nobody withdraws it.
    void post(const NoticeContent& content, DesktopNotice* owner)
    {
        // Subscribed before anything is posted, so that no early answer is missed.
        listen();
        // The replies come later from the event loop, when the owner may be gone. A null notice
        // alone cannot tell a destroyed owner from none given, hence tracked.
        const QPointer<DesktopNotice> notice(owner);
        // The body may be read as markup: a message's own "<" must show as written.
        call("GetCapabilities", {}, [this, content, notice, tracked = owner != nullptr](const QDBusMessage& reply) {
            if (tracked && !notice)
                return;
            // A reply without arguments gives an empty list here, so the body goes out unescaped
            // as plain text.
            const bool markup = reply.arguments().value(0).toStringList().contains("body-markup");
            call("Notify", Arguments(content, markup), [this, notice, tracked](const QDBusMessage& answer) {
                const std::uint32_t id = answer.arguments().value(0).toUInt();
                if (!tracked || id == 0)
                    return;
                // Withdrawn or destroyed while the call was under way: only now is there a number
                // to close it by.
                if (!notice || notice->withdrawn_) {
                    close(id);
                    return;
                }
                notice->id_ = id;
                live_[id] = notice.data();
            });
        });
    }

    void withdraw(DesktopNotice& notice)
    {
        // Set before the number is looked at: with id_ still 0 nothing can be closed yet, and this
        // flag makes the pending reply in post() do it.
        notice.withdrawn_ = true;
        if (notice.id_ == 0)
            return;
        live_.erase(notice.id_);
        close(notice.id_);
        notice.id_ = 0;
    }

public slots:
    // The token comes ahead of the action it belongs to, so it is kept until ActionInvoked takes
    // it.
    void ActivationToken(uint id, const QString& token)
    {
        if (DesktopNotice* notice = find(id))
            notice->token_ = token;
    }
    void ActionInvoked(uint id, const QString& key)
    {
        if (DesktopNotice* notice = find(id)) {
            // Taken out so that a second action cannot reuse it. The emit comes last because a
            // slot may delete the notice.
            const QString token = std::exchange(notice->token_, {});
            emit notice->answered(key, token);
        }
    }
    void NotificationClosed(uint id, uint reason)
    {
        (void)reason;
        if (DesktopNotice* notice = find(id)) {
            // With the entry gone and id_ at 0, a later withdraw() sends no close for a number the
            // service has already dropped.
            live_.erase(id);
            notice->id_ = 0;
        }
    }

private:
    using QObject::QObject;

    static QList<QVariant> Arguments(const NoticeContent& content, bool markup)
    {
        QStringList actions;
        // Keys and labels alternate in one flat list: {"ok", "OK"}, {"later", "Later"} becomes ok,
        // OK, later, Later.
        for (const auto& [key, label] : content.actions)
            actions << key << label;
        // The urgency hint has to travel as a byte; a plain int would be sent as a 32-bit integer.
        QVariantMap hints {{"urgency", QVariant::fromValue<uchar>(content.critical ? 2 : 1)}, {"suppress-sound", true},
            {"desktop-entry", content.desktopEntry}};
        if (!content.category.isEmpty())
            hints.insert("category", content.category);
        // A critical one stays until it is answered.
        const int expires = content.critical ? 0 : -1;
        // Order and types follow the Notify signature: 0u replaces no earlier notification, and an
        // expiry of -1 leaves the time to the service while 0 means never.
        return {content.appName, 0u, content.desktopEntry, content.summary,
            markup ? content.body.toHtmlEscaped() : content.body, actions, hints, expires};
    }

    // A call whose answer runs done; a failure is said once and nothing else happens.
    void call(const QString& method, const QList<QVariant>& arguments, std::function<void(const QDBusMessage&)> done)
    {
        QDBusMessage message
            = QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsService, method);
        message.setArguments(arguments);
        // Does not block. As a child of the hub the watcher goes with it, and done then never
        // runs.
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            // When GetCapabilities fails, done is skipped, so Notify is not sent either.
            if (reply.type() == QDBusMessage::ErrorMessage) {
                if (!warned_)
                    Warn(Tr("DesktopNotice", "no desktop notifications: %1")
                             .arg(reply.errorMessage().toStdString())
                             .str());
                warned_ = true;
                return;
            }
            done(reply);
        });
    }

    void close(std::uint32_t id)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            NotificationsService, NotificationsPath, NotificationsService, "CloseNotification");
        message << static_cast<uint>(id);
        QDBusConnection::sessionBus().send(message);
    }

    // The signals of the service's owner only, not of any peer that sends them.
    void listen()
    {
        if (listening_)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        const auto signal = [&bus, this](const char* name, const char* slot) {
            bus.connect(NotificationsService, NotificationsPath, NotificationsService, name, this, slot);
        };
        // SLOT texts are matched at run time: a slot renamed or given other parameters must be
        // changed here too.
        signal("ActionInvoked", SLOT(ActionInvoked(uint, QString)));
        signal("ActivationToken", SLOT(ActivationToken(uint, QString)));
        signal("NotificationClosed", SLOT(NotificationClosed(uint, uint)));
        listening_ = true;
    }

    // Null for numbers not tracked here, such as other programs' notifications or those from
    // PostNotice.
    DesktopNotice* find(uint id) const
    {
        const auto found = live_.find(id);
        return found == live_.end() ? nullptr : found->second;
    }

    // Not owned. An entry exists just while its notice has a nonzero id_, and the notice's
    // destructor removes it through withdraw().
    std::map<std::uint32_t, DesktopNotice*> live_;
    bool listening_ = false;
    bool warned_ = false;
};

DesktopNotice::DesktopNotice(const NoticeContent& content, QObject* parent)
    : QObject(parent)
{
    // Returns before the service has answered, so id() is still 0 here.
    NoticeHub::instance().post(content, this);
}

DesktopNotice::~DesktopNotice()
{
    withdraw();
}

void DesktopNotice::withdraw()
{
    // After the application, nothing is on the bus any more.
    if (QCoreApplication::instance())
        NoticeHub::instance().withdraw(*this);
}

void PostNotice(const NoticeContent& content)
{
    NoticeHub::instance().post(content, nullptr);
}

} // namespace platform

#include "DesktopNotice.moc"
