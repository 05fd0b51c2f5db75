/*
 * Registers a factory whose playbacks make no sound, and keeps two file-wide lists: the files
 * started since the last `install`, and the instances still alive.
 */
#include "support/FakePlayback.h"

#include "Core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QStringList playedFiles;
QList<FakePlayback*> living;
} // namespace

void FakePlayback::install()
{
    playedFiles.clear();
    setFactory([](const QString& path, qreal volume) -> Playback* { return new FakePlayback(path, volume); });
}

QStringList FakePlayback::played()
{
    return playedFiles;
}

QList<FakePlayback*> FakePlayback::playing()
{
    // Carries out pending `deleteLater` calls first, so that a playback already released is not
    // listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return living;
}

FakePlayback::FakePlayback(const QString& path, qreal volume)
    : m_file(QDir(AppFolder::path() + "/client").relativeFilePath(path)), m_volume(volume)
{
    playedFiles.append(m_file);
    living.append(this);
}

FakePlayback::~FakePlayback()
{
    living.removeOne(this);
}
