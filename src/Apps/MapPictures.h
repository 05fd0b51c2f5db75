#pragma once

#include "Platform/Net/Pictures.h"

#include <QHash>
#include <QImage>
#include <QObject>

class PictureQueue;

/// The zones' plans, fetched once until the next reset and shared by all sections.
class MapPictures : public QObject {
    Q_OBJECT

public:
    /// The one store; it ends with the root.
    static MapPictures& instance();
    /// A picture in "client/": the server's, or in the demo the program's own.
    static PictureSource sourceOf(const QString& file);

    /// Fetches the plans that have not been asked for since the last reset.
    void queueMaps();
    /// Null until it has arrived.
    QImage picture(const QString& mapFile) const { return m_pictures.value(mapFile); }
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

    PictureQueue* m_queue = nullptr;
    QHash<QString, QImage> m_pictures;
    bool m_hasLoadedMaps = false;
};
