#pragma once

#include "Platform/Stage/DisplayObject.h"

class QWidget;

/// Keeps a real widget over a rectangle of the stage. The widget shows while this object does and
/// nothing marked with `setCoversWidgets` lies above it. Alpha and colours do not reach it.
class WidgetHost : public DisplayObject {
    Q_OBJECT

public:
    /// `area` is in local coordinates.
    explicit WidgetHost(const QRectF& area);
    ~WidgetHost() override;

    /// Takes the widget over, and deletes the one before.
    void setWidget(QWidget* widget);
    QWidget* widget() const;
    /// Whether a widget would show now, also when there is none.
    bool isExposed() const { return m_exposed; }

protected:
    /// Window pixels per local unit have changed, or a widget has been set.
    virtual void onWidgetScaled(qreal /*scale*/) {}

private:
    friend class Stage;
    void place(bool exposed, const QTransform& stageToWindow);

    QPointer<QWidget> m_widget;
    bool m_exposed = false;
    qreal m_scale = 0;
};
