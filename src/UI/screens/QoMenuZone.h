#pragma once

#include "Toolkit/QoDoubleStateButton.h"

class DragStrip;
struct QoGeoZone;

/// A row of the zone list.
class QoMenuZoneItem : public QoDoubleStateButton {
    Q_OBJECT

public:
    QoMenuZoneItem(const QRectF& rect, const QoGeoZone& zone);

    double geoZoneId() const { return idItem; }
};

/// The list of floors and rooms beside a map, in the colour of the section on show.
class QoMenuZone : public DisplayObject {
    Q_OBJECT

public:
    QoMenuZone();

    /// Builds the rows anew. Without a current zone, the first becomes current.
    void draw();
    void changeColor(const QColor& color);

    DragStrip* const buttonsContainer;

signals:
    /// The registry still holds the zone being left.
    void geoChangeRequested(double proposedZone);

private:
    void zoneSelected(double geoZoneId);

    DisplayObject* m_barretta;
};
