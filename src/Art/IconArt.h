#pragma once

#include "Art/IconCatalogue.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace Art {

/// A catalogue row's symbol in one colour, filling the square `rect`. What travels stands half way.
void drawIcon(QPainter& painter, const IconKind& kind, bool isOn, const QRectF& rect, const QColor& color);
/// A shutter, curtain or gate, from open at 0 to closed at 1.
void drawTravel(QPainter& painter, IconKind::Travel travel, qreal closed, const QRectF& rect,
                const QColor& color);

} // namespace Art
