#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoPreferiti;
struct QoPreferito;

/// A folder's tile. A tap opens the level below.
class Ramo : public DisplayObject {
    Q_OBJECT

public:
    Ramo(QoPreferiti& screen, const QoPreferito& folder);
};
