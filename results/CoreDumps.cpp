// Recognising core dumps by name and by their ELF header.

#include "results/CoreDumps.h"

#include "platform/NativeName.h"

#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace miotelnik {

bool isCoreDumpName(const QString& fileName)
{
    if (!fileName.startsWith(QLatin1StringView("core"), Qt::CaseInsensitive))
        return false;
    if (fileName.size() == 4)
        return true;
    if (fileName.size() < 6 || fileName.at(4) != u'.')
        return false;
    for (qsizetype i = 5; i < fileName.size(); ++i)
        if (fileName.at(i) < u'0' || fileName.at(i) > u'9')
            return false;
    return true;
}

bool readsAsCoreDump(QIODevice& file)
{
    if (!file.seek(0))
        return false;
    const QByteArray head = file.read(18);
    if (head.size() < 18 || !head.startsWith("\x7f" "ELF"))
        return false;
    // e_type follows the 16 bytes of e_ident, in the byte order e_ident[5]
    // names.
    const auto* type = reinterpret_cast<const uchar*>(head.constData() + 16);
    const quint16 elfType = head[5] == 2 ? qFromBigEndian<quint16>(type) : qFromLittleEndian<quint16>(type);
    return (head[5] == 1 || head[5] == 2) && elfType == 4;  // ET_CORE
}

bool isCoreDumpFile(const QString& path)
{
    // A link or a FIFO put there since the walk is not followed or waited on.
    const int fd = openNative(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return readsAsCoreDump(file);
}

}  // namespace miotelnik
