#pragma once

#include "Art/Glyph.h"

#include <QString>

#include <span>

/// One row of the icon catalogue.
struct IconKind {
    /// How the state is shown.
    enum class Visual {
        BiState,
        BiStateTraspLocked,
        Anim2way,
        Numbers,
        TextLabel,
        PresetSelector,
        MediaCat,
        Energy
    };
    /// What moves on an `Anim2way` icon.
    enum class Travel { None, Shutter, Blind, Awning, GarageDoor, Curtain, Gate };

    /// The height of every icon, and the width of all but the text labels.
    static constexpr qreal side = 40;

    /// The icon id; for generic artwork, the device type that it serves.
    const char* id;
    Glyph off;
    Glyph on;
    Visual visual = Visual::BiState;
    Travel travel = Travel::None;
    /// Its buttons point left and right instead of up and down.
    bool horizontal = false;
    qreal width = side;

    Glyph glyph(bool isOn) const { return isOn ? on : off; }
    /// True for the kinds that write their value instead of lighting up.
    bool showsValue() const
    {
        return visual == Visual::Numbers || visual == Visual::PresetSelector || visual == Visual::TextLabel;
    }
};

/// The artwork behind each icon id.
namespace IconCatalogue {

std::span<const IconKind> rows();
/// The id's own row or, for any other "ico" followed by digits, generic artwork that suits the
/// device type. Null for any other text.
const IconKind* find(const QString& idIcon, const QString& dvType = {});
/// The energy counter, which no icon id gives.
const IconKind& counter();

} // namespace IconCatalogue
