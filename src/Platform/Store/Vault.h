#pragma once

#include "Platform/Store/Keyring.h"

#include <QJsonObject>
#include <QStringList>

/// Seals and unseals texts. Every key has a random name, which the sealed value carries, so making
/// a key can never replace one that is merely out of reach.
class Vault {
public:
    /// Makes the key of a stored value the one to go on with. Nothing is fetched yet.
    void notice(const QJsonObject& sealed);

    /// Nothing when there is no key and none can be kept.
    std::optional<QJsonObject> seal(const QString& text);
    std::optional<QString> unseal(const QJsonObject& sealed);

private:
    std::optional<QByteArray> key(const QString& name);
    std::optional<QString> sealingKeyName();
    std::optional<QString> firstUsable(const QStringList& names);
    std::optional<QString> createKey(const QString& place);

    Keyring m_keyring;
    QStringList m_noticed;
    QHash<QString, QByteArray> m_keys;
    std::optional<QString> m_sealingKeyName;
};
