#pragma once

#include "Apps/Utili/QoScheduleGrid.h"
#include "Platform/Stage/DisplayObject.h"

class QoScheduleFM;
class Utili;

/// One action in the overview's list. A tap opens its menu.
class QoScheduleDisplay : public DisplayObject {
    Q_OBJECT

public:
    static constexpr QRectF card{0, 0, 784, 64};

    QoScheduleDisplay(Utili& grid, const QoScheduleGrid& gridItem);

private:
    void addIcoSet(DisplayObject* content);
    void showPressed(bool pressed);
    void onScheduleClicked();

    Utili& m_grid;
    QoScheduleGrid m_gridItem;
    QColor m_color;
    QPointer<QoScheduleFM> m_fm;
};
