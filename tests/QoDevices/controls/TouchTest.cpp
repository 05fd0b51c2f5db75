/*
 * Runs the main gestures of the control tests with a finger instead of the mouse, over one device
 * of each kind. The exact list of commands shows that a touch is not handled twice, once as itself
 * and once as a mouse click made from it.
 */
#include "ControlFixture.h"
#include "QoDevices/controls/util/QoWebBrowser.h"
#include "QoDevices/controls/util/rgbChooser.h"

namespace {

class Touch : public ControlTest {
    // Nothing calls it; as a member it lives as long as the test, so the whole gesture sequence is
    // made under it.
    ui::Finger m_finger;
};

TEST_F(Touch, EveryKindOfControlSendsOnceUnderAFinger)
{
    show({{.id = 1},
          {.id = 2, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .value = "50"},
          {.id = 3, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2},
          {.id = 4, .icon = "ico20000", .type = "qodAnalogNumber", .max = 10, .value = "5"},
          {.id = 5, .icon = "ico15003", .type = "qodPopup", .uom = "127.0.0.1:1/x"},
          {.id = 6, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .stateType = 20, .value = "0;0;0"},
          {.id = 7, .icon = "ico30001", .type = "qodText"}});
    // Right of the middle lies Up, left of it Down or the lamp's band.
    const QPointF toButton(25, 0);
    ui::tap(middleOf(1));
    // 13 pixels start the slide and 13 more add 10 units, from 50 to 60.
    ui::drag(middleOf(2), middleOf(2) - QPointF(0, 26), 2);
    ui::tap(middleOf(3) + toButton);
    ui::tap(middleOf(4) - toButton);
    ui::tap(middleOf(7));
    EXPECT_THAT(sent(),
                ElementsAre(S(1, 0, 1), S(2, 2, 60), S(2, 1, 60), S(3, 1, 1), S(4, 1, 4), S(7, 0, 1)));

    ui::tap(middleOf(5));
    EXPECT_TRUE(ui::find<QoWebBrowser>());
    // Hits the strip above the page, which closes it.
    ui::tap({512, 17});
    EXPECT_FALSE(ui::find<QoWebBrowser>());

    ui::tap(middleOf(6) - toButton);
    finishAnimations();
    const auto* chooser = ui::find<rgbChooser>();
    ASSERT_TRUE(chooser);
    ui::tap(chooser->picker->localToGlobal({338, 300}));
    ui::tap(chooser->barEnd);
    EXPECT_THAT(sent(), ElementsAre(S(6, 20, "255;255;255")));
    finishAnimations();

    openDetail(1);
    EXPECT_TRUE(icon(1)->isEsploso());
}

} // namespace
