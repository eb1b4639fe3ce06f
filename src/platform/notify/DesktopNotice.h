// SPDX-License-Identifier: GPL-3.0-or-later
// Notifications on the desktop's notification service, with their answers.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

inline constexpr const char* NotificationsService = "org.freedesktop.Notifications";
inline constexpr const char* NotificationsPath = "/org/freedesktop/Notifications";

// What a notification says and offers.
struct NoticeContent {
    QString appName;
    // The desktop entry without ".desktop", also the icon's name.
    QString desktopEntry;
    QString summary;
    QString body;
    // Action keys with their labels, in the order shown.
    std::vector<std::pair<QString, QString>> actions;
    bool critical = false;
    QString category;
};

// One notification on the session bus's notification service, taken off the
// desktop when this is destroyed or withdrawn. It carries suppress-sound: the
// program plays its own sounds. Where no service answers nothing shows, and
// that is said once per process on standard error.
class DesktopNotice : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotice(const NoticeContent& content, QObject* parent = nullptr);
    ~DesktopNotice() override;

    // Takes it off the desktop; answers after this are not passed on.
    void withdraw();
    // The service's number for it; 0 until the service has answered.
    std::uint32_t id() const { return id_; }

signals:
    // The user chose the action with this key there. activationToken is the
    // token the service gave for raising a window in answer, or empty.
    void answered(const QString& action, const QString& activationToken);

private:
    friend class NoticeHub;
    std::uint32_t id_ = 0;
    bool withdrawn_ = false;
    QString token_;
};

// Posts a notification that stays until the user or the service removes it.
void PostNotice(const NoticeContent& content);

} // namespace platform
