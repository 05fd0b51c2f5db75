/*
 * Merges the typed rows into the received list, whose fields are separated by semicolons, and
 * returns either the whole new list or the first row that fails. Nothing is sent from here.
 */
#include "UI/panels/PinListEdit.h"

#include "Core/Numbers.h"

#include <QStringList>

namespace PinListEdit {

namespace {

/// Field 1, the security PIN, has no row. A user without a PIN has the master's.
QString pinOfRow(const QStringList& fields, int row)
{
    // Row 1 reads field 2 and row 18 field 19; a field beyond the end reads as empty and so falls
    // back to the master's.
    const QString own = fields.value(row + 1);
    return row == 0 || own.isEmpty() || own == "null" ? fields.first() : own;
}

} // namespace

std::variant<Accepted, Refused> apply(const QString& received, const Rows& rows)
{
    const QStringList fields = received.split(';');
    const QString& master = fields.first();
    // The right master PIN in row 0 spares all rows the check of their old PIN.
    const bool hasMasterAccess = !master.isEmpty() && rows[0].oldPin == master;

    QStringList written;
    int changed = 0;
    for (int row = 0; row < rowCount; ++row) {
        const Row& typed = rows[row];
        const QString present = pinOfRow(fields, row);
        if (typed.oldPin.isEmpty() && typed.newPin.isEmpty()) {
            written.append(present);
            continue;
        }
        if (!hasMasterAccess && typed.oldPin != present)
            return Refused{Refused::WrongOldPin, row};
        if (!Numbers::isNumber(typed.newPin))
            return Refused{Refused::InvalidNewPin, row};
        written.append(typed.newPin);
        ++changed;
    }
    // Puts back the field that has no row, moving the users to their places from field 2 on.
    written.insert(1, fields.value(1, master));
    return Accepted{written.join(';'), changed};
}

} // namespace PinListEdit
