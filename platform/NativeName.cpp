// The PEP 383 mapping ("surrogateescape") between native names and text.

#include "platform/NativeName.h"

#include "platform/AnchoredPath.h"
#include "platform/AnchoredWrite.h"
#include "platform/UniqueFd.h"

#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// A byte 0xE9 that is not part of valid UTF-8 becomes U+DCE9 and turns back into 0xE9. ASCII bytes
// are always valid, so only 0x80..0xFF are ever escaped, hence isEscape's range.
constexpr char16_t escapeBase = 0xDC00;  // byte b (0x80..0xFF) <-> U+DC00 + b

bool isEscape(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// ASCII bytes read the same in Latin-1 and UTF-8, so callers can take the cheaper conversion.
bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the byte
// there does not start one (overlong forms, surrogates and code points above
// U+10FFFF are not valid).
int validSequenceAt(const unsigned char* s, qsizetype i, qsizetype n)
{
    const unsigned char b = s[i];
    auto cont = [&](qsizetype k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; 0xC3 0xA9 gives 2.
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        const unsigned char b1 = s[i + 1];
        // After 0xE0 a second byte below 0xA0 would encode a code point that fits in two bytes.
        // After 0xED a second byte of 0xA0 or more would encode U+D800..U+DFFF.
        if (b == 0xE0 && b1 < 0xA0)
            return 0;  // overlong
        if (b == 0xED && b1 >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        const unsigned char b1 = s[i + 1];
        if (b == 0xF0 && b1 < 0x90)
            return 0;  // overlong
        if (b == 0xF4 && b1 >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

bool hasRawBytes(QStringView name)
{
    const char16_t* p = name.utf16();
    const char16_t* end = p + name.size();
    for (; p < end; ++p) {
        if (!QChar::isSurrogate(*p))
            continue;
        // Both halves of a proper pair are skipped together, so the low half of a real character
        // is never taken for an escaped byte.
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            ++p;  // a proper pair
            continue;
        }
        if (isEscape(*p))
            return true;
    }
    return false;
}

}  // namespace

void appendNativeName(QString& out, QByteArrayView bytes)
{
    if (isAscii(bytes)) {
        out += QLatin1StringView(bytes);
        return;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    // A valid sequence of n bytes decodes to at most n UTF-16 units, and an escaped byte to one.
    out.reserve(out.size() + n);  // never more characters than bytes
    qsizetype runStart = 0;  // start of the pending valid run
    qsizetype i = 0;
    while (i < n) {
        const int len = validSequenceAt(s, i, n);
        if (len > 0) {
            i += len;
            continue;
        }
        // Valid bytes are decoded a run at a time, each run ended by an invalid byte: "a\xFFb"
        // gives "a", U+DCFF, "b".
        if (i > runStart)
            out += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        out += QChar(char16_t(escapeBase + s[i]));
        runStart = ++i;
    }
    if (n > runStart)
        out += QString::fromUtf8(bytes.sliced(runStart, n - runStart));
}

QString nativeName(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QString out;
    appendNativeName(out, bytes);
    return out;
}

bool hasRawBytes(const QString& name)
{
    return hasRawBytes(QStringView(name));
}

void appendNativeBytes(QByteArray& out, QStringView name)
{
    // Stateless, so each run between escapes is encoded on its own, with nothing carried between
    // runs.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    auto put = [&](QStringView run) {
        const qsizetype at = out.size();
        // requiredSpace is an upper bound, so the buffer grows by it and is cut back to where
        // appendToBuffer stopped.
        out.resize(at + utf8.requiredSpace(run.size()));
        const char* end = utf8.appendToBuffer(out.data() + at, run);
        out.truncate(end - out.constData());
    };
    const char16_t* p = name.utf16();
    const char16_t* end = p + name.size();
    const char16_t* runStart = p;
    while (p < end) {
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            p += 2;
            continue;
        }
        if (isEscape(*p)) {
            if (p > runStart)
                put(QStringView(runStart, p));
            // An escape becomes the one byte it stands for: U+DCFF gives 0xFF.
            out += char(*p - escapeBase);
            runStart = ++p;
            continue;
        }
        ++p;
    }
    if (end > runStart)
        put(QStringView(runStart, end));
}

QByteArray nativeBytes(const QString& name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray out;
    // Three bytes per UTF-16 unit covers the worst case; a surrogate pair is two units and four
    // bytes.
    out.reserve(name.size() * 3);
    appendNativeBytes(out, name);
    return out;
}

QString displayName(const QString& name)
{
    if (!hasRawBytes(name))
        return name;
    // The copy is changed in place, unit for unit, so its length stays the same and only escapes
    // outside proper pairs are replaced.
    QString out = name;
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    char16_t* end = p + out.size();
    for (; p < end; ++p) {
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            ++p;
            continue;
        }
        if (isEscape(*p))
            *p = rawByteStandIn;
    }
    return out;
}

QString visibleControls(const QString& text)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    if (std::none_of(text.begin(), text.end(), control))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!control(c)) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default: {
            const bool ascii = c.unicode() < 0x80;
            out += (ascii ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                   + QString::number(c.unicode(), 16).toUpper().rightJustified(ascii ? 2 : 4, u'0');
        }
        }
    }
    return out;
}

int atPath(const QString& path, const std::function<int(int folder, const char* name)>& call)
{
    const QByteArray bytes = nativeBytes(path);
    // Shorter than PATH_MAX, the path goes to the call whole; a relative path is then taken from
    // the working folder.
    if (bytes.size() < PATH_MAX)
        return call(AT_FDCWD, bytes.constData());
    // Too long for one call: down to the last folder, one name at a time,
    // no link followed on the way.
    const bool absolute = bytes.startsWith('/');
    AnchoredFolder anchor(absolute ? QByteArray("/") : QByteArray("."));
    const AnchoredEntry entry = anchor.entry(absolute ? bytes.mid(1) : bytes);
    if (!entry.ok()) {
        // A failure without a reason is reported as ENOENT, so a -1 result always comes with errno
        // set.
        errno = entry.errorNumber() ? entry.errorNumber() : ENOENT;
        return -1;
    }
    return call(entry.folder(), entry.name().constData());
}

int openNative(const QString& path, int flags, unsigned mode)
{
    return atPath(path, [&](int folder, const char* name) {
        return ::openat(folder, name, flags | O_CLOEXEC, mode);
    });
}

int removeNative(const QString& path)
{
    // With flags 0, unlinkat refuses a folder, which would need AT_REMOVEDIR.
    return atPath(path, [](int folder, const char* name) { return ::unlinkat(folder, name, 0); }) == 0 ? 0 : errno;
}

int renameNative(const QString& from, const QString& to)
{
    // The rename is made inside both callbacks, so the folders resolved for both paths are in hand
    // at the same moment.
    return atPath(from, [&](int fromFolder, const char* fromName) {
               return atPath(to, [&](int toFolder, const char* toName) {
                   return ::renameat(fromFolder, fromName, toFolder, toName);
               });
           }) == 0
               ? 0
               : errno;
}

int renameNativeNoReplace(const QString& from, const QString& to)
{
    // renameNoReplaceAt returns its error instead of leaving it in errno, so called tells whether
    // to report that value or the errno of a path that could not be resolved.
    bool called = false;
    int error = 0;
    const int result = atPath(from, [&](int fromFolder, const char* fromName) {
        return atPath(to, [&](int toFolder, const char* toName) {
            called = true;
            error = renameNoReplaceAt(fromFolder, fromName, toFolder, toName);
            return error == 0 ? 0 : -1;
        });
    });
    if (result == 0)
        return 0;
    return called ? error : errno;
}

int syncFolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "a/b" gives "a", "/x" gives "/", and a bare "x" gives ".".
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    const UniqueFd fd(openNative(folder, O_RDONLY | O_DIRECTORY));
    if (!fd)
        return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

bool makeFolders(const QString& path)
{
    QString folder = path;
    // Trailing slashes are removed, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    auto isFolder = [](const QString& p) {
        // Links are followed, so a link to a folder counts as a folder.
        struct stat st;
        return atPath(p, [&](int at, const char* name) { return ::fstatat(at, name, &st, 0); }) == 0
               && S_ISDIR(st.st_mode);
    };
    if (isFolder(folder))
        return true;
    // Every missing folder from the top down.
    for (qsizetype slash = folder.indexOf(u'/', 1);; slash = folder.indexOf(u'/', slash + 1)) {
        // The search starts at index 1 to pass the leading slash of an absolute path: "/a/b" tries
        // "/a", then "/a/b".
        const QString part = slash < 0 ? folder : folder.left(slash);
        // EEXIST is let through because the upper parts are usually there already; the final
        // isFolder check catches a name that is taken by something other than a folder.
        if (atPath(part, [](int at, const char* name) { return ::mkdirat(at, name, 0777); }) != 0
            && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    return isFolder(folder);
}

void copyPermissions(const QString& from, const QString& to)
{
    struct stat st;
    // Only a regular file's mode is copied, links followed; if the mode cannot be read, nothing
    // changes.
    if (atPath(from, [&](int at, const char* name) { return ::fstatat(at, name, &st, 0); }) != 0
        || !S_ISREG(st.st_mode))
        return;
    // Setuid, setgid and the sticky bit go along with the permission bits, and a failure here is
    // not reported.
    atPath(to, [&](int at, const char* name) { return ::fchmodat(at, name, st.st_mode & 07777, 0); });
}

}  // namespace miotelnik
