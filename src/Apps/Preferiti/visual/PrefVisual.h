#pragma once

#include "Platform/Stage/Clip.h"

struct IconKind;
struct QoDvConfig;

/// The picture of a device's state on its tile. It has the frames "Off" and "On".
class PrefVisual : public Clip {
    Q_OBJECT

public:
    /// The visual for that icon, owned by the tile and shown in it; null for the kinds that have none.
    static PrefVisual* addTo(DisplayObject& tile, const QoDvConfig& preferito, const IconKind& kind);

    /// `preferito` must last as long as the visual.
    PrefVisual(const QoDvConfig& preferito, const IconKind& kind);

    /// Redraws from the live state.
    virtual void refresh() = 0;
    void centerIt();
    const IconKind& kind() const { return m_kind; }

protected:
    /// Where the artwork lies.
    static constexpr QRectF face{25, 0, 220, 220};

    const QoDvConfig& preferito() const { return m_preferito; }
    double liveValue() const;
    bool isLit() const { return currentLabel() == "On"; }
    /// A strip across the middle on which the theme's main colour reads; gives the room for its text.
    QRectF addPlate(qreal height);

private:
    const QoDvConfig& m_preferito;
    const IconKind& m_kind;
};
