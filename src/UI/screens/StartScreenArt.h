#pragma once

#include <QRectF>

class Clip;
class DisplayObject;

namespace StartScreenArt {

/// Rings that spread from a house and come to rest: a wall panel may wait here for days.
Clip* addLogo(DisplayObject* parent, QPointF centre);
/// One frame for each percentage from 0 to 100.
Clip* addProgressBar(DisplayObject* parent, const QRectF& rect);
/// A house among the things it controls, for a strip without systems.
DisplayObject* addWelcome(DisplayObject* parent, QPointF centre);

} // namespace StartScreenArt
