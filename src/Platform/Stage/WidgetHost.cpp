/*
 * Makes a real widget follow a rectangle of the stage. A host enters itself in the stage's list,
 * and setWidget ends by asking the stage to place its widgets. place then applies the exposure and
 * the stage-to-window transform it is handed.
 */
#include "Platform/Stage/WidgetHost.h"

#include "Platform/Stage/Stage.h"

#include <QWidget>

WidgetHost::WidgetHost(const QRectF& area)
{
    setArt(area, nullptr);
    Stage::instance()->m_hosts.append(this);
}

WidgetHost::~WidgetHost()
{
    if (Stage* stage = Stage::instance())
        stage->m_hosts.removeOne(this);
    delete m_widget;
}

void WidgetHost::setWidget(QWidget* widget)
{
    delete std::exchange(m_widget, widget);
    // Zero matches no real scale, so the new widget's first exposed placement calls onWidgetScaled
    // even at an unchanged scale.
    m_scale = 0;
    if (widget)
        widget->setParent(Stage::instance()->window());
    Stage::instance()->placeWidgets();
}

QWidget* WidgetHost::widget() const
{
    return m_widget;
}

void WidgetHost::place(bool exposed, const QTransform& stageToWindow)
{
    m_exposed = exposed;
    if (!m_widget)
        return;
    if (exposed) {
        const QRectF area = artBounds();
        const QRectF inWindow =
            stageToWindow.mapRect(QRectF(localToGlobal(area.topLeft()), localToGlobal(area.bottomRight())));
        m_widget->setGeometry(inWindow.toRect());
        if (const qreal scale = inWindow.width() / std::max(area.width(), 1.0);
            !qFuzzyCompare(scale, m_scale))
            onWidgetScaled(m_scale = scale);
    }
    if (m_widget->isHidden() == exposed)
        m_widget->setVisible(exposed);
}
