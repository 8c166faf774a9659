#pragma once
// Secrets that a name does not tell: a file that lies in one of the user's
// folders of keys and passwords (~/.ssh, ~/.gnupg, the password store, the
// keyrings) whatever it is called ("deploy_key.old", "authorized_keys.bak"),
// and a file whose first bytes are the header of a private key (OpenSSH,
// PEM, PGP) wherever it lies.

#include "platform/Language.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace miotelnik {

// The folders of keys and passwords of the user of the process, absolute,
// without a trailing '/': ~/.ssh, ~/.gnupg (or $GNUPGHOME), ~/.password-store
// (or $PASSWORD_STORE_DIR), ~/.pki and the keyrings of GNOME and KDE under
// the data folder.
QStringList secretFolders();

// The secret folder `path` lies in (at any depth); empty when none.
QString secretFolderOf(const QString& path);

// The first bytes of a file begin with a private-key header: the PEM armour
// of any private key ("-----BEGIN OPENSSH PRIVATE KEY-----", "RSA PRIVATE
// KEY", "ENCRYPTED PRIVATE KEY", ...), a PGP private key block, or a PuTTY
// key file. White space before it is passed over.
bool startsWithPrivateKey(QByteArrayView head);

// How many first bytes startsWithPrivateKey needs at most.
inline constexpr qsizetype privateKeyHeadSize = 96;

// Comments of the risk assessment.
QString secretFolderComment(const QString& folder, Language language = Language::Polish);
QString privateKeyContentComment(Language language = Language::Polish);

}  // namespace miotelnik
