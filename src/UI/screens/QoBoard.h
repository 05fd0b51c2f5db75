#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QPolygonF>

/// The drawing board. There is one per run, so its drawing outlasts closings and resets.
class QoBoard final : public DisplayObject {
    Q_OBJECT

public:
    /// Shows the board on top, making it on first use.
    static void open();

    QoBoard();

private:
    void addInks();
    void addWidths();
    void changeInk(const QColor& ink) { m_lastColor = ink; }
    void changeThik(qreal thickness) { m_lastThik = thickness; }
    void startStroke();
    void startPiece(QPointF from);
    void extendStroke();

    DisplayObject* m_strokes;
    QColor m_lastColor = Qt::white;
    qreal m_lastThik = 3;
    /// The end of the stroke under the finger, if there is one.
    QPointer<DisplayObject> m_piece;
    QPolygonF m_points;
};
