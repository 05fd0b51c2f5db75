#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// A button of the main menu, drawn about its origin: a large tile that turns into an entry of the bar.
class QoMenuButton : public DisplayObject {
    Q_OBJECT

public:
    /// Where its middle stands in the two layouts.
    struct Places {
        QPointF tile;
        QPointF bar;
    };

    QoMenuButton(int section, const Places& places);

    /// From the tile at 0 to the bar's entry at 1.
    void showFlight(qreal flight);
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    /// For the clock's button.
    void showClock(const QString& time, const QString& date);

private:
    void addPlates();
    void addSectionFaces();
    void addClockFaces();
    void setPressed(bool pressed);
    void showState();

    int m_section;
    Places m_places;
    DisplayObject* m_tile;
    DisplayObject* m_entry;
    TextField* m_entryCaption = nullptr;
    /// One for each face.
    QList<TextField*> m_ore;
    QList<TextField*> m_giorno;
    bool m_pressed = false;
    bool m_current = false;
};
