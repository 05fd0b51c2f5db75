#pragma once

#include "Context/QoApp.h"

class PanTiltBar;

/// The full-screen camera viewer. A press anywhere but on its pan/tilt bar takes it off the display;
/// it is kept for the next show.
class QoVideoCam : public DisplayObject {
    Q_OBJECT

public:
    QoVideoCam();

    /// `sorgente` is one address, or several in square brackets. Only a lone camera can be controlled.
    void show(CameraKind flusso, const QString& sorgente, bool canBeControlled);

    /// The slot of camera `index` among `count`.
    static QRectF getDimAndPos(qsizetype index, qsizetype count);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addStream(const QString& address, const QRectF& slot);

    PanTiltBar* m_bar;
    DisplayObject* m_cameras;
};
