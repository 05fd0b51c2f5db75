/*
 * Finds the application folder and keeps file names inside its subfolders.
 */
#include "Core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace AppFolder {

namespace {
QString chosenPath;
}

QString path()
{
    return chosenPath.isEmpty() ? QCoreApplication::applicationDirPath() : chosenPath;
}

void setPath(const QString& path)
{
    chosenPath = path;
}

std::optional<QString> resolve(const QString& subfolder, const QString& name)
{
    // The closing slash matters: without it, "../apps2/x" within "apps" would pass the prefix
    // test.
    const QString folder = QDir::cleanPath(path() + '/' + subfolder) + '/';
    const QString file = QDir::cleanPath(folder + name);
    if (name.contains(QChar::Null) || !file.startsWith(folder))
        return std::nullopt;
    return file;
}

} // namespace AppFolder
