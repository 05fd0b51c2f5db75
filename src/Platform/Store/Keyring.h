#pragma once

#include <QHash>
#include <QPointer>

#include <optional>

class QProcess;

/// The system keyring, reached through a small program so that no call waits more than a few seconds.
class Keyring {
public:
    Keyring() = default;
    ~Keyring();
    Q_DISABLE_COPY_MOVE(Keyring)

    /// Each entry is asked for once. While a locked keyring waits for its password this gives
    /// nothing; a later call has the entry as soon as the user has answered.
    std::optional<QByteArray> read(const QString& name);
    [[nodiscard]] static bool write(const QString& name, const QByteArray& value);

private:
    QHash<QString, QPointer<QProcess>> m_reads;
};
