#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

#include <optional>

class QTouchEvent;
class Stage;

/// The window: it fits the stage to its size and feeds mouse, touch and keys to it.
class StageWindow final : public QGraphicsView {
public:
    explicit StageWindow(Stage& stage);

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF toStage(QPointF windowPos) const;
    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);

    Stage& m_stage;
    QGraphicsScene m_scene;
    /// The finger that acts as the pointer.
    std::optional<int> m_firstFinger;
};
