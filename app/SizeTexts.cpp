// Size texts of the deletion statistics.

#include "app/SizeTexts.h"

namespace miotelnik {

namespace {

// Reads one run of digits at a time; op stays ' ' until the first '/', and from then on each later
// run divides the accumulator instead of replacing it.
struct Reader {
    QChar op = u' ';
    qint64 accumulator = 0;
    QString digits;

    // Every non-digit character calls this, so two non-digits in a row apply an empty run and
    // fail.
    bool apply()
    {
        bool ok = false;
        const qint64 value = digits.toLongLong(&ok);
        digits.clear();
        if (!ok)  // empty, or beyond the 64-bit range
            return false;
        if (op != u'/') {
            accumulator = value;
            return true;
        }
        if (value == 0)
            return false;
        // Nearest, ties to even; operands are never negative.
        const qint64 quotient = accumulator / value;
        const qint64 remainder = accumulator % value;
        // Compares remainder with value minus remainder so nothing is doubled; e.g. 7/2 is 3 rest
        // 1, a tie with odd 3, giving 4, while 5/2 stays 2.
        const bool roundUp = remainder > value - remainder
                             || (remainder == value - remainder && (quotient % 2) != 0);
        accumulator = quotient + (roundUp ? 1 : 0);
        return true;
    }
};

}  // namespace

std::optional<qint64> sizeTextValue(const QString& text)
{
    Reader reader;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            reader.digits.append(c);
            continue;
        }
        // e.g. "1000/3": the '/' stores 1000, the end divides by 3, giving 333.
        if (!reader.apply())
            return std::nullopt;
        if (c == u'/')
            reader.op = u'/';
    }
    if (!reader.apply())
        return std::nullopt;
    return reader.accumulator;
}

QString wholeTotalText(qint64 bytes)
{
    // MB divides by 1,024,000; e.g. 2,048,000 bytes gives "2000 Kb,  2 MB".
    return QStringLiteral("%1 Kb,  %2 MB").arg(bytes / 1024).arg(bytes / 1'024'000);
}

QString runTotalText(qint64 bytes)
{
    return QStringLiteral("%1 KB").arg(bytes / 1024);
}

std::optional<QString> wholeTotalTextFrom(const QString& edit1)
{
    const std::optional<qint64> bytes = sizeTextValue(edit1);
    if (!bytes)
        return std::nullopt;
    return wholeTotalText(*bytes);
}

std::optional<QString> runTotalTextFrom(const QString& edit2)
{
    const std::optional<qint64> bytes = sizeTextValue(edit2);
    if (!bytes)
        return std::nullopt;
    return runTotalText(*bytes);
}

}  // namespace miotelnik
