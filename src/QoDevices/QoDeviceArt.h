#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// The parts that device icons are drawn from. All have a dark body or rim, so they read on any map.
namespace QoDeviceArt {

/// How far the glow of a lit icon reaches.
inline constexpr qreal haloSpread = 12;

/// A disc or, when `face` is wider than high, a pill: filled and glowing when lit, else outlined.
void drawPlate(QPainter& painter, const QRectF& face, bool isLit, const QColor& accent);
/// The colour of a symbol on that plate.
QColor inkOn(bool isLit, const QColor& accent);
/// Where the symbol lies on a disc.
QRectF symbolRect(const QRectF& face);
/// A small padlock on the lower right rim.
void drawLockMark(QPainter& painter, const QRectF& face);

TextField* addCaption(DisplayObject* icon, const QRectF& face, int line, const QString& text);
/// Lays a caption line beneath the face at `scale`, which undoes the icon's own so that the type
/// keeps its size, and the name does not spread over the neighbours of a large icon.
void placeCaption(TextField* caption, const QRectF& face, int line, qreal scale);
DisplayObject* addBadge(DisplayObject* icon, QPointF centre);

} // namespace QoDeviceArt
