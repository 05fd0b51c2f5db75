#pragma once

#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "support/MapTest.h"

using Doc::S;
using testing::ElementsAre;
using testing::IsEmpty;

/// Devices on the first section's map, side by side from `home` on.
class ControlTest : public MapTest {
protected:
    /// The first icon's top left and middle, on the stage.
    static constexpr QPointF home{300, 318};
    static constexpr QPointF middle{320, 338};

    void show(QList<Doc::Device> devices)
    {
        for (int i = 0; i < devices.size(); ++i) {
            devices[i].x = 300 + 100 * (i % 5);
            devices[i].y = 200 + 70 * (i / 5);
        }
        MapTest::show(devices);
        finishAnimations();
        sent();
    }

    static QPointF middleOf(int id) { return icon(id)->localToGlobal({20, 20}); }

    static QString label()
    {
        const auto* shown = qoApp().findOpen<FeedbackText>();
        return shown ? shown->text() : QString();
    }

    /// Holds the icon until its detail view is open, and forgets what that sent.
    void openDetail(int id)
    {
        ui::hold(middleOf(id), 1200ms);
        finishAnimations();
        sent();
    }

    void redrawMap()
    {
        shownSection()->redrawApp();
        finishAnimations();
    }
};
