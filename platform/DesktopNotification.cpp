/*
 * Shows a notification through the freedesktop notification service on the session bus and, when
 * actions are offered, waits for the user's choice. showDesktopNotification checks that the
 * service is registered, asks its capabilities, and sends Notify. When actions were sent, it then
 * runs NotificationWatch's event loop until an action, a close or a timer ends it. The watch is
 * connected to the service's signals before Notify is sent. Signals that arrive before the reply's
 * id is known are stored, then matched against the id in known().
 */
#include "platform/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

namespace miotelnik {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Receives the service's signals about one notification and ends the wait
// when they concern it.
class NotificationWatch : public QObject {
    Q_OBJECT
public:
    // Quit by a matching signal or by the timer; exec() runs it.
    QEventLoop loop;
    quint32 id = 0;
    bool idKnown = false;
    QString action;
    // Signals that came before the id was known.
    QList<std::pair<quint32, QString>> early;
    QList<quint32> earlyClosed;

    // Replays what came before the id: the first stored action for this id is taken, and a stored
    // close for it also ends the wait.
    void known(quint32 value)
    {
        id = value;
        idKnown = true;
        for (const auto& [earlyId, key] : early)
            if (earlyId == id && action.isEmpty())
                action = key;
        if (!action.isEmpty() || earlyClosed.contains(id))
            loop.quit();
    }

public slots:
    void actionInvoked(uint which, const QString& key)
    {
        if (!idKnown) {
            early.append({which, key});
        } else if (which == id) {
            action = key;
            loop.quit();
        }
    }
    // The second argument, the close reason, is not used: any close of this notification ends the
    // wait.
    void closed(uint which, uint)
    {
        if (!idKnown)
            earlyClosed.append(which);
        else if (which == id)
            loop.quit();
    }
};

}  // namespace

NotificationOutcome showDesktopNotification(const DesktopNotification& notification, int waitMs)
{
    NotificationOutcome outcome;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(kService).value())
        return outcome;

    // Actions only where the service shows them; otherwise nothing to wait for.
    QStringList actions;
    // Blocks for up to 5 s; a failed or empty reply, or one without "actions", leaves the list
    // empty, so no buttons are sent and nothing is waited for.
    const QDBusMessage capabilities = bus.call(
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities")), QDBus::Block, 5000);
    if (capabilities.type() == QDBusMessage::ReplyMessage && !capabilities.arguments().isEmpty()
        && capabilities.arguments().first().toStringList().contains(QStringLiteral("actions")))
        for (const auto& [key, label] : notification.actions)
            actions << key << label;

    NotificationWatch watch;
    if (!actions.isEmpty()) {
        // Connected before Notify is sent so that a signal for the new id cannot slip past between
        // the reply and the wait.
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), &watch,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), &watch,
                    SLOT(closed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Replaces-id 0 asks for a new notification; expire timeout -1 leaves the duration to the
    // server.
    call << QStringLiteral("Miotelnik") << quint32(0) << notification.icon << notification.summary << notification.body
         << actions << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("io.github.miotelnik.Miotelnik")}}
         << qint32(-1);
    const QDBusReply<quint32> reply = bus.call(call, QDBus::Block, 10000);
    if (!reply.isValid())
        return outcome;
    outcome.shown = true;
    if (actions.isEmpty())
        return outcome;
    // The timer is tied to the loop object, so it dies with the watch if the function returns
    // first.
    QTimer::singleShot(waitMs, &watch.loop, &QEventLoop::quit);
    watch.known(reply.value());
    // A quit() before exec() does not stop a later exec(), so the loop is entered only when
    // known() found no outcome among the early signals.
    if (watch.action.isEmpty() && !watch.earlyClosed.contains(watch.id))
        watch.loop.exec();
    outcome.action = watch.action;
    return outcome;
}

}  // namespace miotelnik

#include "DesktopNotification.moc"
