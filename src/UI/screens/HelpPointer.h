#pragma once

#include <QRectF>

class DisplayObject;
class QString;

/// What the tour points at, and the pointer. The user may have gone anywhere between two pages, so
/// each target is looked for on the screen; it is empty when there is no such thing.
namespace HelpPointer {

QRectF menuButtons(int firstSection, int lastSection);
QRectF zoneList();
QRectF tabs();
QRectF iconOfType(const QString& dvType);
/// A place on the map that is clear of icons.
QRectF emptySpot();

/// A ring round `target`, on a line from the lower edge of `caption`.
DisplayObject* add(DisplayObject* parent, const QRectF& caption, const QRectF& target);

} // namespace HelpPointer
