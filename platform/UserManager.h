#pragma once
// The user's service manager (systemd --user), reached through systemctl.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace miotelnik {

// The folder the user manager reads the user's own units from:
// $XDG_CONFIG_HOME/systemd/user, default ~/.config/systemd/user. Not created.
QString userUnitFolder();

struct SystemctlResult {
    bool started = false;  // systemctl was found and ran
    int exitCode = -1;
    QByteArray errors;     // what it wrote on standard error
    bool ok() const { return started && exitCode == 0; }
};

// Runs `systemctl --user ARGUMENTS` and waits for it (at most a minute).
SystemctlResult runSystemctlUser(const QStringList& arguments);

// True when a user manager answers systemctl --user.
bool userManagerRuns();

// Starts `program` on its own, not waited for (it outlives this process).
bool startProgramDetached(const QString& program, const QStringList& arguments);

}  // namespace miotelnik
