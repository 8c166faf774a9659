#pragma once
// Desktop notifications through the freedesktop.org notification service
// (org.freedesktop.Notifications) on the session bus.

#include <QList>
#include <QString>

#include <utility>

namespace miotelnik {

struct DesktopNotification {
    QString summary;
    QString body;
    QString icon;  // an icon name or file; empty: none
    // The buttons offered: key and label. Only shown where the service
    // draws actions.
    QList<std::pair<QString, QString>> actions;
};

struct NotificationOutcome {
    bool shown = false;  // a service on the session bus took it
    QString action;      // the key of the action chosen; empty: none
};

// Shows `notification`. With actions it waits (running an event loop) until
// one is chosen, the notification is closed, or `waitMs` has passed. Not
// shown when there is no session bus or no service on it.
NotificationOutcome showDesktopNotification(const DesktopNotification& notification, int waitMs);

}  // namespace miotelnik
