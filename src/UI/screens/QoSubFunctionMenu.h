#pragma once

#include "Toolkit/QoDoubleStateButton.h"

class DragStrip;
struct QoFuncSubZone;

/// A tab, as wide as its caption needs.
class MyTab : public QoDoubleStateButton {
    Q_OBJECT

public:
    MyTab(const QoFuncSubZone& tab, const QColor& color);

    double subFuncZoneId() const { return idItem; }
    /// With the free space around its pad.
    qreal outerWidth() const { return scrollRect()->width(); }
};

/// The tabs of the section on show, above its map.
class QoSubFunctionMenu : public DisplayObject {
    Q_OBJECT

public:
    QoSubFunctionMenu();

    /// Builds the tabs anew, with that one selected.
    void draw(double selectedTab = 0);

    /// For a held arrow: steps towards that end of the row until `goStop`.
    void goLeftStart();
    void goRightStart();
    void goStop() { m_stepping.stop(); }

    DragStrip* const buttonsContainer;

signals:
    void subFuncChangeRequested(double proposedZone);

private:
    void drawTitle(const QColor& color);
    void movePanel(qreal step);
    void zoneSelected(double tabId);

    DisplayObject* m_title;
    double m_shownTab = 0;
    Timer m_stepping;
};
