#include "Apps/MapPictures.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Link/ServerAddress.h"
#include "Platform/Net/PictureQueue.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMaps, "tesmora.maps", QtWarningMsg)

bool staysInFolder(QString name)
{
    return !name.isEmpty() && !name.replace('\\', '/').split('/').contains("..");
}

} // namespace

MapPictures::MapPictures(QObject* owner) : QObject(owner)
{
    startAfresh();
}

MapPictures& MapPictures::instance()
{
    auto* pictures = qoApp().findChild<MapPictures*>({}, Qt::FindDirectChildrenOnly);
    return pictures ? *pictures : *new MapPictures(&qoApp());
}

PictureSource MapPictures::sourceOf(const QString& file)
{
    if (qoSettings().isDemo)
        return AppFile{"client", file};
    return ServerAddress::of("client/" + file);
}

void MapPictures::queueMaps()
{
    QStringList& queued = qoSettings().backgroundList;
    // After a reset the same name may be another house's plan.
    if (queued.isEmpty())
        startAfresh();
    for (const auto& entry : qoSettings().geoZones) {
        const QString& mapFile = entry.second.mapFile;
        if (staysInFolder(mapFile) && !queued.contains(mapFile)) {
            queued.append(mapFile);
            queue(mapFile);
        }
    }
    if (m_queue->isIdle())
        complete();
}

void MapPictures::startAfresh()
{
    m_pictures.clear();
    delete m_queue;
    m_queue = new PictureQueue(this);
    connect(m_queue, &PictureQueue::completed, this, &MapPictures::complete);
}

void MapPictures::queue(const QString& mapFile)
{
    m_queue->add(sourceOf(mapFile), [this, mapFile](const QImage& picture, const QString& errorText) {
        if (picture.isNull()) {
            qCInfo(lcMaps) << "No plan:" << errorText;
            return;
        }
        m_pictures.insert(mapFile, picture);
        emit arrived(mapFile);
    });
}

void MapPictures::complete()
{
    m_hasLoadedMaps = true;
    emit completed();
}
