#pragma once

#include <QStringList>

#include <span>

class CivilDateTime;

/// Every text that the screens show, in the user's language. The keys are in languageKeys.inc.
struct language {
    /// A text's name in the language files, and its field.
    struct Key {
        const char* name;
        QString language::*text;
    };

    /// Starts with the built-in Italian texts.
    language();

    static std::span<const Key> keys();

    /// Takes the texts that a language file holds and keeps the others. False, with nothing changed, when
    /// `content` is not a JSON object. The two lists stay as they are until `updateMonthsAndDaysArrays`.
    bool applyFile(const QByteArray& content);
    void updateMonthsAndDaysArrays();
    /// "Lunedì 5 Gennaio".
    QString convertDateToString(const CivilDateTime& date) const;

#define TESMORA_TEXT(key, italian) QString key;
#include "Info/languageKeys.inc"
#undef TESMORA_TEXT

    /// Index 0 is January.
    QStringList array_mesi;
    /// Index 0 is Sunday.
    QStringList array_giorni;
};

/// The one table, shared with the modules.
language& texts();
