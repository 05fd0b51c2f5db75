#pragma once

class DisplayObject;
class QRectF;
class QString;

namespace Art {

/// The flag of "ITA", "ENG" or "RUS".
DisplayObject* addFlag(DisplayObject* parent, const QString& code, const QRectF& rect);

} // namespace Art
