/*
 * Encrypts texts with libsodium's secretbox and stores the key's name next to the result. unseal
 * looks that name up through key, which caches what it fetches from the keyring or a key file.
 * seal settles on one key and stays with it; sealingKeyName chooses it and prefers the keyring to
 * a private file.
 */
#include "Platform/Store/Vault.h"

#include "Platform/Store/UserFolders.h"

#include <QFile>
#include <QRegularExpression>

#include <sodium.h>

namespace {

constexpr auto inKeyring = "keyring-";
constexpr auto inFile = "file-";
constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;
constexpr qsizetype nameBytes = 8;

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

bool isKeyName(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("(keyring|file)-[0-9a-f]{16}"));
    return pattern.match(name).hasMatch();
}

QString keyPath(const QString& name)
{
    return UserFolders::data() + '/' + name + ".key";
}

std::optional<QByteArray> readKeyFile(const QString& name)
{
    // Asks for one byte more than a key has, so that an oversized file fails the length check in
    // key.
    QFile file(keyPath(name));
    return file.open(QIODevice::ReadOnly) ? std::optional(file.read(keySize + 1)) : std::nullopt;
}

} // namespace

void Vault::notice(const QJsonObject& sealed)
{
    const QString name = sealed["key"].toString();
    if (isKeyName(name) && !m_noticed.contains(name))
        m_noticed.append(name);
}

std::optional<QJsonObject> Vault::seal(const QString& text)
{
    if (!m_sealingKeyName && sodium_init() >= 0)
        m_sealingKeyName = sealingKeyName();
    if (!m_sealingKeyName)
        return std::nullopt;
    QByteArray secretKey = m_keys[*m_sealingKeyName];
    QByteArray plain = text.toUtf8();
    // A nonce must not repeat under one key, so it is drawn anew and travels in front of the box.
    // A text of 4 bytes gives a box of 20 and, with the 24 bytes of nonce, 44 before Base64.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(plain.size() + macSize, 0);
    crypto_secretbox_easy(raw(box), raw(plain), plain.size(), raw(nonce), raw(secretKey));
    return QJsonObject{{"key", *m_sealingKeyName}, {"sealed", QString((nonce + box).toBase64())}};
}

std::optional<QString> Vault::unseal(const QJsonObject& sealed)
{
    QByteArray bytes = QByteArray::fromBase64(sealed["sealed"].toString().toLatin1());
    // Input too short for a nonce and a tag would make the sizes below negative.
    if (bytes.size() < nonceSize + macSize || sodium_init() < 0)
        return std::nullopt;
    auto secretKey = key(sealed["key"].toString());
    QByteArray box = bytes.sliced(nonceSize);
    QByteArray plain(box.size() - macSize, 0);
    if (!secretKey ||
        crypto_secretbox_open_easy(raw(plain), raw(box), box.size(), raw(bytes), raw(*secretKey)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

std::optional<QByteArray> Vault::key(const QString& name)
{
    if (m_keys.contains(name))
        return m_keys[name];
    // The name comes from stored data and can become part of a file path, so other forms are
    // refused.
    if (!isKeyName(name))
        return std::nullopt;
    auto found = name.startsWith(inKeyring) ? m_keyring.read(name) : readKeyFile(name);
    if (!found || found->size() != keySize)
        return std::nullopt;
    m_keys.insert(name, *found);
    return found;
}

std::optional<QString> Vault::sealingKeyName()
{
    // A keyring that withholds the key it has is not asked to take another.
    const QStringList keyringNames = m_noticed.filter(inKeyring);
    // With no keyring key noticed, this first tries to make one there, even if file keys are
    // known. Noticed file keys come next, and a new file key last.
    if (auto name = keyringNames.isEmpty() ? createKey(inKeyring) : firstUsable(keyringNames))
        return name;
    if (auto name = firstUsable(m_noticed.filter(inFile)))
        return name;
    return createKey(inFile);
}

std::optional<QString> Vault::firstUsable(const QStringList& names)
{
    for (const QString& name : names) {
        if (key(name))
            return name;
    }
    return std::nullopt;
}

std::optional<QString> Vault::createKey(const QString& place)
{
    const QString name = place + randomBytes(nameBytes).toHex();
    const QByteArray secretKey = randomBytes(keySize);
    if (!(place == inKeyring ? Keyring::write(name, secretKey)
                             : UserFolders::writePrivate(keyPath(name), secretKey)))
        return std::nullopt;
    // Cached after it has been stored, so that nothing is sealed with a key that was not kept.
    m_keys.insert(name, secretKey);
    return name;
}
