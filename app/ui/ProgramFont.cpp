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
    font.setFamilies({QCoreApplication::translate("Miotelnik", "Liberation Sans"), QStringLiteral("Arial"), QCoreApplication::translate("Miotelnik", "Nimbus Sans"),
                      QStringLiteral("Helvetica"), QCoreApplication::translate("Miotelnik", "DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

}  // namespace miotelnik
