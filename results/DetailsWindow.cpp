// Position counter and stepping of the details window.

#include "results/DetailsWindow.h"
#include <QCoreApplication>

namespace miotelnik {

// Position 3 of 20 rows gives "Plik 3  /  20".
QString positionCounterText(int position, int rowCount)
{
    return QCoreApplication::translate("Miotelnik", "Plik %1  /  %2").arg(position).arg(rowCount);
}

QString initialPositionCounterText()
{
    return QStringLiteral("Plik ??  /  ??");
}

int previousRow(int row)
{
    // Rows 0 and -1 stay as they are.
    return row > 0 ? row - 1 : row;
}

int nextRow(int row, int rowCount)
{
    // Row 4 of 5 stays 4, and -1 fails row >= 0 so it stays -1.
    return row >= 0 && row + 1 < rowCount ? row + 1 : row;
}

}  // namespace miotelnik
