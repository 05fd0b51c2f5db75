#pragma once

#include "Info/QoDvConfig.h"
#include "Platform/Stage/Clip.h"

class QoPrefDevice;

/// The base of what turns taps on a tile into commands. It lies above the tile's visual, whose taps it
/// takes, and has the frames "Off" and "On".
class QoPrefUserInteraction : public Clip {
    Q_OBJECT

public:
    /// The controller that the node asks for, owned by the tile and shown in it; null for an unknown type.
    static QoPrefUserInteraction* addTo(QoPrefDevice& tile, const QoDvConfig& node);

    explicit QoPrefUserInteraction(QoPrefDevice& tile);

    /// After every state of the device, transitional ones included, and once at the start.
    virtual void valueRefreshed() {}

protected:
    /// The room beside the picture.
    static constexpr QRectF zone{214, 36, 144, 144};

    /// Makes a tap on `picture`, if there is one, call `mouseClick`.
    void takeTapsOn(DisplayObject* picture);
    virtual void mouseClick() {}

    /// Sends, and shows the preset's name or the value near the finger.
    /// The feedback label shows the preset name or the value, or else `shown`.
    void sendDvState(const QoDvState& state) const;
    void sendDvState(const QoDvState& state, const QString& shown) const;
    /// Switches to the other end of the range; a push button flashes.
    void sendDefaultState();

    QoPrefDevice& qoPrefDevice() const { return m_tile; }
    const QoDvConfig& config() const;
    QoDvState& liveState() const { return *config().qoDvState; }

private:
    QoPrefDevice& m_tile;
    Timer m_pulse;
};
