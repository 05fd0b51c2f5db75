#pragma once

#include "Art/Theme.h"
#include "Platform/Stage/SkinnedSlider.h"

namespace Toolkit {

/// A slider along the longer side of `rect`, filled in `color` up to its knob.
SkinnedSlider* addSlider(DisplayObject* parent, const QRectF& rect, const QColor& color = Theme::accent);

} // namespace Toolkit
