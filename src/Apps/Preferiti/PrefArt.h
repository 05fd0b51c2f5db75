#pragma once

#include "Apps/PrefTheme.h"
#include "Art/Shapes.h"

struct IconKind;

/// What the tiles and their parts share of their look. Sizes are in a tile's own units.
namespace PrefArt {

inline constexpr qreal tileSize = 380;
/// Tiles touch; the gap between their cards lies inside them.
inline constexpr QRectF tileCard(8, 8, tileSize - 16, tileSize - 16);
inline constexpr qreal tileCorner = 23;
/// Where a device's picture lies when it has a control beside it.
inline constexpr QRectF picture(26, 130, 176, 176);

/// A ground on which `ink` reads: pale for a dark colour, dark for a bright one.
QColor plateFor(const QColor& ink);

/// How far a lit disc glows.
inline constexpr qreal haloSpread = 30;
/// Makes the artwork of `object` a disc, lit or only outlined, with the kind's symbol on it if there is one.
void setDisc(DisplayObject* object, const QRectF& disc, const IconKind* kind, bool lit);
QRectF symbolOn(const QRectF& disc);
QColor inkOnDisc(bool lit);

/// Lightens `shown` while `pressed` is held.
void showPresses(DisplayObject* pressed, DisplayObject* shown);

} // namespace PrefArt
