#pragma once

#include "Core/Clock.h"
#include "Platform/Net/Pictures.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

class PictureQueue;

/// The zones' plans, fetched once until the next reset and shared by all sections. They are kept as
/// their files; only the few plans that are shown or a tap away are kept decoded.
class MapPictures : public QObject {
    Q_OBJECT

public:
    /// Decoded plans kept: the one shown and those on either side of it in the zone list.
    static constexpr int decodedPlans = 3;

    /// The one store; it ends with the root.
    static MapPictures& instance();
    /// A picture in "client/": the server's, or in the demo the program's own.
    static PictureSource sourceOf(const QString& file);

    /// Fetches the plans that have not been asked for since the last reset.
    void queueMaps();
    /// Null until it has arrived, and for a file that turned out to be no picture. Decodes it if need be.
    QImage picture(const QString& mapFile);
    /// Decodes these plans in idle time, as they are likely to be asked for next.
    void prepare(const QStringList& mapFiles);
    /// True once a first set of plans has arrived or been given up.
    bool hasLoadedMaps() const { return m_hasLoadedMaps; }

signals:
    void arrived(const QString& mapFile);
    void completed();

private:
    explicit MapPictures(QObject* owner);

    void startAfresh();
    void queue(const QString& mapFile);
    void complete();
    void prepareNext();
    /// Most recently used first.
    void keepDecoded(const QString& mapFile, const QImage& picture);

    PictureQueue* m_queue = nullptr;
    QHash<QString, QByteArray> m_files;
    QList<std::pair<QString, QImage>> m_decoded;
    QStringList m_wanted;
    Timer m_preparing;
    bool m_hasLoadedMaps = false;
};
