#pragma once

#include "Platform/Stage/TextFormat.h"

class QBrush;

/// Every colour, corner and type style, named by its role.
namespace Theme {

inline constexpr QColor backdropTop{0x13, 0x1A, 0x26};
inline constexpr QColor backdropBottom{0x0B, 0x0F, 0x17};
inline constexpr QColor card{0x1A, 0x22, 0x30};
inline constexpr QColor raisedCard{0x24, 0x30, 0x44};
inline constexpr QColor outline{0x2B, 0x36, 0x48};
/// The rim of something that is off.
inline constexpr QColor offOutline{0x56, 0x63, 0x7A};
/// Laid over the screen behind a dialog.
inline constexpr QColor shade{0x06, 0x09, 0x0F, 0xC8};

/// Behind a name on a plan: all but unseen on a dark one.
inline constexpr QColor captionBacking{0x1A, 0x22, 0x30, 0xDC};

inline constexpr QColor text{0xEE, 0xF2, 0xF8};
inline constexpr QColor mutedText{0x93, 0xA0, 0xB5};
inline constexpr QColor textOnAccent{0x14, 0x10, 0x0A};

/// The accent outside the sections.
inline constexpr QColor accent{0xB0, 0xC1, 0xE8};
inline constexpr QColor danger{0xEA, 0x4C, 0x42};
inline constexpr QColor success{0x4C, 0xC3, 0x8A};
inline constexpr QColor doorPhone{0xAD, 0x89, 0xD3};

inline constexpr qreal corner = 12;
inline constexpr qreal largeCorner = 20;
inline constexpr qreal touchTarget = 44;

inline constexpr TextFormat title{.size = 30, .weight = QFont::DemiBold, .color = text};
inline constexpr TextFormat heading{.size = 22, .weight = QFont::DemiBold, .color = text};
inline constexpr TextFormat body{.size = 18, .color = text};
inline constexpr TextFormat strong{.size = 16, .weight = QFont::DemiBold, .color = text};
inline constexpr TextFormat button = {
    .size = 16, .weight = QFont::DemiBold, .color = text, .align = Qt::AlignHCenter};
inline constexpr TextFormat caption{.size = 14, .color = mutedText};
/// The small spaced capitals above a group.
inline constexpr TextFormat overline{
    .size = 14, .weight = QFont::DemiBold, .color = mutedText, .letterSpacing = 1.2};
/// Large, thin figures.
inline constexpr TextFormat figures{
    .size = 58, .weight = QFont::ExtraLight, .color = text, .align = Qt::AlignHCenter};

/// A section's own colour; home, the clock and unknown numbers have the plain accent.
QColor sectionColor(double functionID);
/// The colour that the server gives the section on show, or the placeholder's.
QColor funcColor();

QColor withAlpha(QColor color, qreal alpha);
/// From `from` at 0 to `to` at 1.
QColor mix(const QColor& from, const QColor& to, qreal share);
/// A card that is chosen: washed with the accent, to go with an outline in it.
QColor wash(const QColor& accentColor);
/// Dark or light text, whichever reads on `fill`.
QColor textOn(const QColor& fill);

QBrush backdrop();
/// Loads the embedded typeface and makes it the application's.
void installFonts();

} // namespace Theme
