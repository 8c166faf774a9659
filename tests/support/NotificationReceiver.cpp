// A stand-in for the desktop's notification service on a private session
// bus: notification-receiver RECORD -- PROGRAM ARGUMENTS... takes the name
// org.freedesktop.Notifications, runs the program, writes each notification
// it is sent to RECORD as one JSON object a line, closes each one at once,
// and ends with the program's exit status (its output passed through).

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <cstdio>

class Receiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Receiver(const QString& record) : m_record(record) {}

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int)
    {
        const uint id = ++m_last;
        QFile file(m_record);
        if (file.open(QIODevice::Append)) {
            const QJsonObject object{{QStringLiteral("app"), app},
                                     {QStringLiteral("icon"), icon},
                                     {QStringLiteral("summary"), summary},
                                     {QStringLiteral("body"), body},
                                     {QStringLiteral("actions"), QJsonArray::fromStringList(actions)}};
            file.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
        }
        // Closed by the "user" once the reply is out.
        QTimer::singleShot(0, this, [id] {
            QDBusMessage closed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                             QStringLiteral("org.freedesktop.Notifications"),
                                                             QStringLiteral("NotificationClosed"));
            closed << id << uint(2);
            QDBusConnection::sessionBus().send(closed);
        });
        return id;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");  // the notification protocol's version
        return QStringLiteral("notification-receiver");
    }

private:
    QString m_record;
    uint m_last = 0;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args[2] != u"--") {
        std::fputs("usage: notification-receiver RECORD -- PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    Receiver receiver(args[1]);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &receiver,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("notification-receiver: no session bus\n", stderr);
        return 3;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&child, &QProcess::finished, &app, [&](int code, QProcess::ExitStatus status) {
        app.exit(status == QProcess::NormalExit ? code : 4);
    });
    child.start(args[3], args.mid(4));
    if (!child.waitForStarted())
        return 5;
    return app.exec();
}

#include "NotificationReceiver.moc"
