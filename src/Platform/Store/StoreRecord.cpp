/*
 * Converts between JSON values and the types that callers ask for. Getters give nothing, or an
 * empty result, for a value of an unsuitable type. Secrets pass through as sealed objects where
 * they have that form, and the records of a list share their parent's vault, so a key fetched for
 * one serves the others. Lists are copied out and in: a changed record reaches the store through
 * setRecords.
 */
#include "Platform/Store/StoreRecord.h"

#include "Core/Numbers.h"
#include "Platform/Store/Vault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcSecrets, "tesmora.secrets", QtWarningMsg)
}

std::optional<QString> StoreRecord::text(const QString& key) const
{
    const QJsonValue value = m_values[key];
    const QString text = value.isDouble() ? Numbers::toText(value.toDouble()) : value.toString();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<double> StoreRecord::number(const QString& key) const
{
    const auto stored = text(key);
    if (!stored)
        return std::nullopt;
    // A stored number is returned as it is; a text falls back to its parsed value, and NaN counts
    // as no number.
    const double number = m_values[key].toDouble(Numbers::toNumber(*stored));
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

bool StoreRecord::flag(const QString& key) const
{
    const QJsonValue value = m_values[key];
    return value.toBool() || value.toDouble() != 0 || (!value.toString().isEmpty() && value != "false");
}

Secret StoreRecord::secret(const QString& key) const
{
    // A value that is not an object was not sealed and is taken as plain text.
    if (!m_values[key].isObject())
        return text(key).value_or(QString());
    const QJsonObject sealed = m_values[key].toObject();
    // The function below shares ownership of the vault, so it can still unseal after this record
    // is gone. A record made without a vault gets one here.
    const auto vault = m_vault ? m_vault : std::make_shared<Vault>();
    return {QJsonDocument(sealed).toJson(QJsonDocument::Compact), [vault, sealed, key] {
                const auto plain = vault->unseal(sealed);
                if (!plain)
                    qCWarning(lcSecrets) << "Cannot unseal" << key << "- it reads as empty and is kept";
                return plain.value_or(QString());
            }};
}

QList<StoreRecord> StoreRecord::records(const QString& key) const
{
    QList<StoreRecord> records;
    const QJsonArray items = m_values[key].toArray();
    for (const QJsonValue item : items) {
        if (!item.isObject())
            continue;
        StoreRecord& record = records.emplace_back();
        record.m_values = item.toObject();
        record.m_vault = m_vault;
    }
    return records;
}

QJsonObject StoreRecord::valuesNotIn(const StoreRecord& other) const
{
    QJsonObject values = m_values;
    for (const QString& key : other.m_values.keys())
        values.remove(key);
    return values;
}

void StoreRecord::setSecret(const QString& key, const Secret& secret)
{
    if (!isSecretKey(key))
        qFatal("%s would be saved in clear", qPrintable(key));
    // The sealed form goes back unopened, so a secret whose key is out of reach is not replaced by
    // an empty text.
    if (const QByteArray sealed = secret.sealedForm(); !sealed.isEmpty())
        m_values[key] = QJsonDocument::fromJson(sealed).object();
    else
        m_values[key] = secret.text();
}

void StoreRecord::setRecords(const QString& key, const QList<StoreRecord>& records)
{
    QJsonArray items;
    for (const StoreRecord& record : records)
        items.append(record.m_values);
    m_values[key] = items;
}

bool StoreRecord::isSecretKey(const QString& key)
{
    static const QStringList keys{"kxPin",         "kxSecurePin",  "userPwd",
                                  "userSecurePwd", "spotifyToken", "spotifyRefreshToken"};
    return keys.contains(key);
}
