#pragma once

#include "Platform/Stage/Clip.h"

class QoSimpleButton;
class TextField;
struct QoAddress;

/// One of the twelve system icons, by frame: as the tile of a saved system, or as the editor's selector.
class QoButtonSingleSystem final : public Clip {
    Q_OBJECT

public:
    /// A tile's slot, with the gap to its neighbours.
    static constexpr QSizeF tileSize{360, 330};
    static constexpr QRectF tileCard{12, 12, 336, 306};
    static constexpr QSizeF selectorSize{172, 268};

    /// The selector.
    QoButtonSingleSystem();
    explicit QoButtonSingleSystem(const QoAddress& system);

    /// A number that is no icon's shows the first.
    void setIcon(int icon);

    /// A tile takes presses and taps, as it does at first.
    void enableIt() { m_takesPresses = m_takesTaps = true; }
    /// Cancels the press; the tile takes no other until `enableIt`.
    void isDragging();
    void removeClick() { m_takesTaps = false; }

    // The tile's.
    TextField* lblNome = nullptr;
    TextField* lblIP = nullptr;
    QoSimpleButton* btnModifica = nullptr;
    // The selector's.
    QoSimpleButton* btnUp = nullptr;
    QoSimpleButton* btnDown = nullptr;

protected:
    void showFrame() override;

private:
    void drawIcon(QPainter& painter, QPointF centre) const;
    void setPressed(bool pressed);

    bool m_pressed = false;
    bool m_takesPresses = true;
    bool m_takesTaps = true;
};
