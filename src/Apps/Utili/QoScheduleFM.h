#pragma once

#include "Platform/Stage/DisplayObject.h"

class Utili;
struct QoScheduleGrid;

/// The menu over a row: delete, switch, show on the map. Its buttons act on the press, and any press
/// closes it.
class QoScheduleFM : public DisplayObject {
    Q_OBJECT

public:
    QoScheduleFM(Utili& grid, const QoScheduleGrid& gridItem);
};
