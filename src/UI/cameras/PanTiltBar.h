#pragma once

#include "Platform/Stage/DisplayObject.h"

class Button;
class QoDoubleStateButton;
enum class Glyph : char32_t;

/// The buttons that steer a camera. It moves from the press to the release, wherever that falls.
class PanTiltBar : public DisplayObject {
    Q_OBJECT

public:
    PanTiltBar();

    /// Shows the bar for the camera at `address`, or hides it. A camera that is moving is stopped first.
    void steer(const std::optional<QString>& address);

protected:
    void onRemovedFromStage() override;

private:
    enum Command {
        TILT_UP,
        TILT_UP_STOP,
        TILT_DOWN,
        TILT_DOWN_STOP,
        PAN_LEFT,
        PAN_LEFT_STOP,
        PAN_RIGHT,
        PAN_RIGHT_STOP,
    };
    struct Move {
        Command start;
        Command stop;
    };

    void addDirection(const QString& name, Glyph glyph, qreal x, Move move, Move reverse);
    void addZoom(const QString& name, Glyph glyph, qreal x);
    void listen(Button* button, const QString& name, std::function<void()> pressed);
    void onCamController(Move move);
    void onCamStopController();
    void sendPress(std::optional<Command> command);
    QString addressOf(std::optional<Command> command) const;

    QoDoubleStateButton* m_revert;
    QString m_urlForControl;
    /// Set while a direction is held.
    std::optional<Command> m_stopToSend;
};
