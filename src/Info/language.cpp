/*
 * Keeps the table of screen texts, whose fields, key list and defaults all expand from the same
 * key file, so a key added there reaches all three. `applyFile` replaces the texts but not the
 * month and day lists, which are copies and need `updateMonthsAndDaysArrays` afterwards.
 */
#include "Info/language.h"

#include "Core/CivilDateTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace {

// Pairs each key's spelling with a pointer to its field, which lets a name found at run time reach
// the member.
constexpr language::Key allKeys[] = {
#define TESMORA_TEXT(key, italian) {#key, &language::key},
#include "Info/languageKeys.inc"
#undef TESMORA_TEXT
};

} // namespace

language::language()
{
#define TESMORA_TEXT(key, italian) key = QStringLiteral(italian);
#include "Info/languageKeys.inc"
#undef TESMORA_TEXT
    // Has to follow the assignments above, or the lists would copy empty strings.
    updateMonthsAndDaysArrays();
}

std::span<const language::Key> language::keys()
{
    return allKeys;
}

bool language::applyFile(const QByteArray& content)
{
    // The round trip drops a byte-order mark and keeps one stray byte from failing the whole file.
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(content).toUtf8());
    if (!document.isObject())
        return false;

    const QJsonObject members = document.object();
    for (const Key& key : allKeys) {
        const QJsonValue value = members.value(QLatin1String(key.name));
        // A number or boolean is stored as its text; null, an object, an array or a missing key
        // leaves the present text.
        if (value.isString() || value.isDouble() || value.isBool())
            this->*key.text = value.toVariant().toString();
    }
    return true;
}

void language::updateMonthsAndDaysArrays()
{
    array_mesi = {gennaio, febbraio, marzo,     aprile,  maggio,   giugno,
                  luglio,  agosto,   settembre, ottobre, novembre, dicembre};
    array_giorni = {domenica, lunedi, martedi, mercoledi, giovedi, venerdi, sabato};
}

QString language::convertDateToString(const CivilDateTime& date) const
{
    return array_giorni[date.weekday()] + ' ' + QString::number(date.day()) + ' ' +
           array_mesi[date.month() - 1];
}

language& texts()
{
    // Built with the Italian texts on the first call; a change through the reference is seen by
    // all callers.
    static language table;
    return table;
}
