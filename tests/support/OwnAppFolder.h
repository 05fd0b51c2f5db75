#pragma once

#include <QTemporaryDir>

/// An empty application folder in place of the real one, for tests that need other local files.
class OwnAppFolder {
public:
    OwnAppFolder();
    ~OwnAppFolder();
    Q_DISABLE_COPY_MOVE(OwnAppFolder)

    /// `path` is relative, such as "client/client-settings.sc".
    void write(const QString& path, const QString& text) const;
    void remove(const QString& path) const;

private:
    QTemporaryDir m_folder;
    QString m_realPath;
};
