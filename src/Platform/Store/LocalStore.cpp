/*
 * Loads a JSON file into memory and writes it back with its secrets sealed. The constructor reads
 * the file and shows the vault the key names found in it, so that sealing can go on with a key
 * already in use. Setters change m_values; flush seals a copy, writes it and records it in
 * m_saved, and the destructor flushes if the two differ. localStore() holds one instance, which
 * closeLocalStore destroys.
 */
#include "Platform/Store/LocalStore.h"

#include "Core/Numbers.h"
#include "Platform/Store/UserFolders.h"
#include "Platform/Store/Vault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcStore, "tesmora.store", QtWarningMsg)

std::unique_ptr<LocalStore> openStore;

// Walks nested objects and arrays. A value of another type converts to an empty object and an
// empty array, which ends the recursion.
void noticeKeys(Vault& vault, const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    vault.notice(object);
    for (const QJsonValue member : object)
        noticeKeys(vault, member);
    const QJsonArray items = value.toArray();
    for (const QJsonValue item : items)
        noticeKeys(vault, item);
}

/// `value` with every secret in it sealed, or nothing when one cannot be.
std::optional<QJsonValue> sealed(Vault& vault, const QString& key, const QJsonValue& value)
{
    if (StoreRecord::isSecretKey(key)) {
        // A secret that is already sealed is an object, for which toString gives an empty text, so
        // it passes through unchanged instead of being sealed twice.
        const QString text = value.isDouble() ? Numbers::toText(value.toDouble()) : value.toString();
        if (text.isEmpty())
            return value;
        return vault.seal(text);
    }
    if (value.isArray()) {
        QJsonArray items = value.toArray();
        for (QJsonValueRef item : items) {
            const auto safe = sealed(vault, {}, item);
            if (!safe)
                return std::nullopt;
            item = *safe;
        }
        return items;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (const QString& name : object.keys()) {
            const auto safe = sealed(vault, name, object.value(name));
            if (!safe)
                return std::nullopt;
            object.insert(name, *safe);
        }
        return object;
    }
    return value;
}

bool setAside(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    QString copy;
    // The empty name forces a first round; the count then goes up past copies that exist, such as
    // .unreadable-1.
    for (int number = 1; copy.isEmpty() || QFileInfo::exists(copy); ++number)
        copy = path + ".unreadable-" + QString::number(number);
    return QFile::rename(path, copy);
}

} // namespace

QString LocalStore::defaultPath()
{
    return UserFolders::config() + "/Tesmora.json";
}

LocalStore::LocalStore(QString path) : m_path(std::move(path))
{
    m_vault = std::make_shared<Vault>();
    QFile file(m_path);
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    // Also when it seems to be missing: its folder may only be out of reach for now.
    m_unread = !document.isObject();
    if (m_unread && file.exists())
        qCWarning(lcStore) << "Cannot read" << m_path << "- it will be set aside at the next save";
    m_values = m_saved = document.object();
    noticeKeys(*m_vault, m_values);
}

LocalStore::~LocalStore()
{
    if (m_values != m_saved)
        flush();
}

bool LocalStore::flush()
{
    const auto safe = sealed(*m_vault, {}, m_values);
    if (!safe) {
        qCWarning(lcStore) << "Cannot save" << m_path << "- there is nowhere to keep the key of its secrets";
        return false;
    }
    const QByteArray text = QJsonDocument(safe->toObject()).toJson();
    // Parsed anew: a QJsonObject never frees the room of the values that were replaced in it.
    m_values = QJsonDocument::fromJson(text).object();
    // A file that could not be read has to be moved away first. If that fails, m_unread stays true
    // and nothing is written; once it succeeds, later saves skip this step.
    m_unread = m_unread && !setAside(m_path);
    if (m_unread || !UserFolders::writePrivate(m_path, text)) {
        qCWarning(lcStore) << "Cannot save" << m_path;
        return false;
    }
    m_saved = m_values;
    return true;
}

LocalStore& localStore()
{
    if (!openStore) {
        openStore = std::make_unique<LocalStore>(LocalStore::defaultPath());
        // Keeps the routine registered once when the store is opened again after a close.
        qRemovePostRoutine(closeLocalStore);
        qAddPostRoutine(closeLocalStore);
    }
    return *openStore;
}

void closeLocalStore()
{
    openStore.reset();
}
