/*
 * A clock face whose constructor creates the three hands, which showTime then turns; it keeps no
 * time itself.
 */
#pragma once

#include "Platform/Stage/DisplayObject.h"

/// An analogue clock about its origin.
class ClockFace : public DisplayObject {
    Q_OBJECT

public:
    static constexpr qreal radius = 244;

    explicit ClockFace(const QString& version);

    void showTime(CivilDateTime time);

    DisplayObject* hoursObj;
    DisplayObject* minutesObj;
    DisplayObject* secondsObj;
};
