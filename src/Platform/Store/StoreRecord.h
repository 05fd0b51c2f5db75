#pragma once

#include "Core/Secret.h"

#include <QJsonObject>
#include <QList>

#include <optional>

class Vault;

/// Typed values by key: the local store's content, or one record of a list in it.
class StoreRecord {
public:
    StoreRecord() = default;
    explicit StoreRecord(QJsonObject values) : m_values(std::move(values)) {}

    bool contains(const QString& key) const { return m_values.contains(key); }
    void remove(const QString& key) { m_values.remove(key); }

    /// Nothing when missing or empty. A number reads as its decimal text.
    std::optional<QString> text(const QString& key) const;
    /// Nothing when missing, empty or no number. A numeric text reads as its number.
    std::optional<double> number(const QString& key) const;
    /// True unless missing, empty, 0 or false.
    bool flag(const QString& key) const;
    /// Empty when missing. It is not unsealed until its text is asked for.
    Secret secret(const QString& key) const;
    QList<StoreRecord> records(const QString& key) const;
    /// The values, as they are stored, under the keys that `other` lacks.
    QJsonObject valuesNotIn(const StoreRecord& other) const;

    void setText(const QString& key, const QString& text) { m_values[key] = text; }
    void setNumber(const QString& key, double number) { m_values[key] = number; }
    void setFlag(const QString& key, bool flag) { m_values[key] = flag; }
    /// `key` must be one of those that isSecretKey() knows.
    void setSecret(const QString& key, const Secret& secret);
    void setRecords(const QString& key, const QList<StoreRecord>& records);

    /// Whatever stands under such a key, at any depth, is sealed when it is saved.
    static bool isSecretKey(const QString& key);

private:
    friend class LocalStore;

    QJsonObject m_values;
    std::shared_ptr<Vault> m_vault;
};
