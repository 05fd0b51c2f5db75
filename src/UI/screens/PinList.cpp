/*
 * Looks up and replaces PINs by position; even an empty text splits into one field, so `first()`
 * holds.
 */
#include "UI/screens/PinList.h"

#include <QStringList>

namespace PinList {

QString entry(const QString& list, std::optional<int> key)
{
    const QStringList fields = list.split(';');
    return fields.value(key.value_or(0), fields.first());
}

QString withEntry(const QString& list, int key, const QString& pin)
{
    QStringList fields = list.split(';');
    // Cuts or pads to 21 fields, so `key` must lie between 0 and 20.
    fields.resize(writtenFields);
    fields[key] = pin;
    for (QString& field : fields) {
        if (field.isEmpty())
            field = fields.first();
    }
    return fields.join(';');
}

} // namespace PinList
