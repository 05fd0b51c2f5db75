/*
 * Points the shared application folder at a temporary one for as long as the object lives, and
 * puts the former path back afterwards.
 */
#include "support/OwnAppFolder.h"

#include "Core/AppFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

OwnAppFolder::OwnAppFolder() : m_realPath(AppFolder::path())
{
    AppFolder::setPath(m_folder.path());
}

OwnAppFolder::~OwnAppFolder()
{
    AppFolder::setPath(m_realPath);
}

void OwnAppFolder::write(const QString& path, const QString& text) const
{
    QFile file(m_folder.filePath(path));
    // Opening a file for writing does not create missing parent folders.
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

void OwnAppFolder::remove(const QString& path) const
{
    ASSERT_TRUE(QFile::remove(m_folder.filePath(path)));
}
