#pragma once

#include "Apps/QoSection.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "support/AppTest.h"

using Doc::S;
using testing::ElementsAre;
using testing::IsEmpty;

/// Devices on the first section's map, side by side from `home` on.
class ControlTest : public AppTest {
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
        server.setDevices(devices);
        openSection(1);
        finishAnimations();
        sent();
    }

    static QoDevice* icon(double id)
    {
        for (QoDevice* found : ui::findAll<QoDevice>()) {
            if (found->qoDvConfig().idDv == id)
                return found;
        }
        throw std::runtime_error("no such icon");
    }
    static QPointF middleOf(double id) { return icon(id)->localToGlobal({20, 20}); }

    static QString label()
    {
        const auto* shown = qoApp().findOpen<FeedbackText>();
        return shown ? shown->text() : QString();
    }

    /// Holds the icon until its detail view is open, and forgets what that sent.
    void openDetail(double id)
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
