#include "ProgramFont.h"

#include <QStringList>
#include <QCoreApplication>

namespace miotelnik {

QFont programFont()
{
    // Liberation Sans and its kin share Arial's widths, close to the design
    // font's; DejaVu Sans is wider but everywhere; the style hint covers a
    // machine with none of them.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

}  // namespace miotelnik
