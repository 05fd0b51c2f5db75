#pragma once

#include "Platform/Stage/DisplayObject.h"

class PointerRouter;
class QBrush;
class QWidget;
class StageWindow;
class WidgetHost;

/// The root of the display tree and the window that shows it, scaled to fit. There is one at a time.
class Stage final : public DisplayObject {
    Q_OBJECT

public:
    static constexpr QRectF rect{0, 0, 1024, 768};

    Stage();
    ~Stage() override;
    static Stage* instance();

    QWidget* window() const;
    /// Fills the whole window, in stage coordinates.
    void setBackdrop(const QBrush& brush);
    void setCursorVisible(bool visible);
    bool isCursorVisible() const;

    PointerRouter& pointer() const { return *m_pointer; }
    bool isPointerDown() const;

signals:
    /// The Back key, or Escape.
    void backPressed();

private:
    friend class DisplayObject;
    friend class StageWindow;
    friend class WidgetHost;

    void setCover(DisplayObject* object, bool covers);
    void placeWidgets();
    bool isCovered(const DisplayObject* object) const;

    std::unique_ptr<PointerRouter> m_pointer;
    std::unique_ptr<StageWindow> m_window;
    QList<WidgetHost*> m_hosts;
    QList<QPointer<DisplayObject>> m_covers;
};
