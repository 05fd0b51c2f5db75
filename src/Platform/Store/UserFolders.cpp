#include "Platform/Store/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace UserFolders {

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

} // namespace UserFolders
