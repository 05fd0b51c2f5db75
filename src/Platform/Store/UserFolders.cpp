#include "Platform/Store/UserFolders.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace UserFolders {

namespace {

/// A rename is only durable once its folder is.
bool syncFolder(const QString& folder)
{
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems cannot sync a folder at all.
    const bool synced = fsync(handle) == 0 || errno == EINVAL;
    close(handle);
    return synced;
}

} // namespace

QString config()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tesmora";
}

QString data()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tesmora";
}

bool makePrivate(const QString& folder)
{
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool writePrivate(const QString& path, const QByteArray& content)
{
    const QString folder = QFileInfo(path).path();
    QSaveFile file(path);
    // commit() alone overlooks a failure of its own flush and sync.
    return makePrivate(folder) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size() && file.flush() && fsync(file.handle()) == 0 &&
           file.commit() && syncFolder(folder);
}

} // namespace UserFolders
