#include "Apps/MapPictures.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Link/ServerAddress.h"
#include "Platform/Net/PictureQueue.h"

#include <QLoggingCategory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcMaps, "tesmora.maps", QtWarningMsg)

/// After a zone change's fade, so that decoding takes no frame of it.
constexpr Milliseconds idleDelay = 400ms;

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

QImage MapPictures::picture(const QString& mapFile)
{
    for (const auto& [name, decoded] : std::as_const(m_decoded)) {
        if (name == mapFile) {
            const QImage picture = decoded;
            keepDecoded(mapFile, picture);
            return picture;
        }
    }
    const auto file = m_files.constFind(mapFile);
    if (file == m_files.cend())
        return {};
    const QImage picture = Pictures::decode(*file);
    if (picture.isNull()) {
        // As a plan that failed to load: it stays empty until the next reset.
        qCInfo(lcMaps) << "No plan: not a picture:" << mapFile;
        m_files.erase(file);
        return {};
    }
    keepDecoded(mapFile, picture);
    return picture;
}

void MapPictures::prepare(const QStringList& mapFiles)
{
    m_wanted = mapFiles;
    m_preparing = Clock::after(this, idleDelay, [this] { prepareNext(); });
}

void MapPictures::prepareNext()
{
    // One a turn, so that the frames in between stay short.
    while (!m_wanted.isEmpty()) {
        const QString mapFile = m_wanted.takeFirst();
        const bool isDecoded = std::any_of(m_decoded.cbegin(), m_decoded.cend(),
                                           [&](const auto& entry) { return entry.first == mapFile; });
        if (isDecoded || !m_files.contains(mapFile))
            continue;
        // The one shown was used last, and there is room for it beside both of its neighbours.
        picture(mapFile);
        m_preparing = Clock::after(this, 0ms, [this] { prepareNext(); });
        return;
    }
#ifdef __GLIBC__
    // The allocator keeps the room of the plans let go, which is many times what the rest needs.
    malloc_trim(0);
#endif
}

void MapPictures::keepDecoded(const QString& mapFile, const QImage& picture)
{
    m_decoded.removeIf([&](const auto& entry) { return entry.first == mapFile; });
    m_decoded.prepend({mapFile, picture});
    while (m_decoded.size() > decodedPlans)
        m_decoded.removeLast();
}

void MapPictures::startAfresh()
{
    m_files.clear();
    m_decoded.clear();
    m_wanted.clear();
    m_preparing.stop();
    delete m_queue;
    m_queue = new PictureQueue(this);
    connect(m_queue, &PictureQueue::completed, this, &MapPictures::complete);
}

void MapPictures::queue(const QString& mapFile)
{
    m_queue->add(sourceOf(mapFile), [this, mapFile](const QByteArray& bytes, const QString& errorText) {
        if (bytes.isEmpty()) {
            qCInfo(lcMaps) << "No plan:" << errorText;
            return;
        }
        m_files.insert(mapFile, bytes);
        emit arrived(mapFile);
        if (m_wanted.contains(mapFile) && !m_preparing.isActive())
            m_preparing = Clock::after(this, idleDelay, [this] { prepareNext(); });
    });
}

void MapPictures::complete()
{
    m_hasLoadedMaps = true;
    emit completed();
}
