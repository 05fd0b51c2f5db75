/*
 * Checks that icons in a detail view change a scheduled action's future value instead of the
 * device itself. Each test calls edit, which stores a schedule, opens the detail view and taps the
 * scheduled entry; from then on taps and drags go to the icon and the result is read back as text.
 */
#include "ControlFixture.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "UI/esploso/ScheduleRows.h"

namespace {

/// Controls while the detail view edits a scheduled action.
class ControlsInEditMode : public ControlTest {
protected:
    void edit(const Doc::Device& device, const QString& futureState)
    {
        server.setSchedules({.device = device.id, .actions = {{.everyDay = true, .state = futureState}}});
        show({device});
        openDetail(device.id);
        finishAnimations();
        ui::tap(ui::find<QoScheduleItem>());
        advance(2000ms);
        m_icon = icon(device.id);
        ASSERT_NE(m_icon->editingView(), nullptr);
        sent();
    }

    /// The future value's text after a tap at that point of the icon.
    QString afterTap(QPointF local)
    {
        ui::tap(m_icon->localToGlobal(local));
        return future();
    }

    QString future()
    {
        // Checked at each read: while editing, no command may go out and no feedback text may
        // appear.
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_EQ(label(), "");
        return m_icon->shownValueStr();
    }

private:
    QoDevice* m_icon = nullptr;
};

TEST_F(ControlsInEditMode, TapTogglesTheFutureValue)
{
    edit({.id = 24, .max = 5}, S(24, 0, 5));
    EXPECT_EQ(afterTap({20, 20}), "0");
    EXPECT_EQ(afterTap({20, 20}), "5");
}

TEST_F(ControlsInEditMode, StepStartsFromTheFutureValue)
{
    edit({.id = 32, .icon = "ico20000", .type = "qodAnalogNumber", .max = 30, .value = "5"}, S(32, 1, 20));
    // The step builds on the future value 20 and not on the live 5, which would have given 6.
    EXPECT_EQ(afterTap({45, 20}), "21");
    EXPECT_EQ(afterTap({-5, 20}), "20");
}

TEST_F(ControlsInEditMode, SlideStartsFromTheLiveLevel)
{
    edit({.id = 30, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .value = "50"}, S(30, 1, 0));
    EXPECT_EQ(afterTap({20, 20}), "1");
    const QPointF start = middleOf(30);
    // Sliding works the other way round: it starts from the live 50 and not from the 1 just set,
    // so 26 pixels upwards end at 60.
    ui::drag(start, start - QPointF(0, 26), 2);
    EXPECT_EQ(future(), "60");
}

TEST_F(ControlsInEditMode, ColourAndSwitchChangeTheFutureText)
{
    edit({.id = 40, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255}, S(40, 20, "1;2;3"));
    EXPECT_EQ(afterTap({20, 20}), "0");
    EXPECT_EQ(afterTap({20, 20}), "1");
    // A tap left of the icon opens the colour chooser.
    afterTap({-5, 20});
    finishAnimations();
    const auto* chooser = qoApp().findOpen<rgbChooser>();
    ASSERT_NE(chooser, nullptr);
    ui::tap(chooser->picker->localToGlobal({338, 300}));
    EXPECT_EQ(future(), "255;255;255");
}

} // namespace
