#pragma once

#include "Art/Glyph.h"

class DisplayObject;
class QPointF;
class QString;

namespace Toolkit {

/// What stands in for a list or page that has nothing to show: a faint glyph over a line of text.
DisplayObject* addEmptyNotice(DisplayObject* parent, QPointF centre, Glyph glyph, const QString& text);

} // namespace Toolkit
