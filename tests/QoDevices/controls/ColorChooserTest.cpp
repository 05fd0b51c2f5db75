/*
 * Works the colour chooser by touch and collects each colour it reports, in order, in one list.
 * The picture, the three colour sliders, the intensity slider and the swatches all change the same
 * colour, so the tests also check that a change through one updates or resets the others.
 */
#include "Platform/Stage/SkinnedSlider.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "support/StageTest.h"

namespace {

using testing::ElementsAre;

class ColorChooser : public StageTest {
protected:
    ColorChooser()
    {
        QObject::connect(chooser, &rgbChooser::newRGBColor, chooser, [this](QRgb color) { colors << color; });
    }

    QPointF pixel(qreal x, qreal y) const { return chooser->picker->localToGlobal({x, y}); }

    rgbChooser* chooser = stage.add<rgbChooser>(0x204080);
    QList<QRgb> colors;
};

TEST_F(ColorChooser, PictureReportsEveryMoveOfAPressThatBeganOnIt)
{
    ui::press(pixel(2, 142));
    // The press gives red, then (338, 142), (100, 0), (339, 339) and (2, 300) give the other four
    // colours. The points at x = 340 and 380 lie beyond the last column, 339, and report nothing,
    // yet the press stays alive for the return.
    for (const QPointF point : {QPointF(338, 142), QPointF(100, 0), QPointF(339, 339), QPointF(340, 339),
                                QPointF(380, 100), QPointF(2, 300)})
        ui::moveTo(pixel(point.x(), point.y()));
    ui::release();
    EXPECT_THAT(colors, ElementsAre(0xFF0000, 0xFF00FF, 0xFFFFFF, 0xFFFFFF, 0x000000));

    colors.clear();
    ui::drag(pixel(50, -30), pixel(50, 50));
    EXPECT_TRUE(colors.isEmpty());
}

TEST_F(ColorChooser, PictureMarksThePickedPointUntilTheColourComesFromElsewhere)
{
    // Seven pixels right of the point tapped below, where the marker's ring passes.
    const QPoint onRing = pixel(177, 142).toPoint();
    const QColor bare = ui::pixelAt(onRing);
    ui::tap(pixel(170, 142));
    ASSERT_THAT(colors, testing::SizeIs(1));
    EXPECT_NE(ui::pixelAt(onRing), bare);

    const QPointF red = ui::centreOf(chooser->sldColors[0]->knob());
    ui::drag(red, red - QPointF(0, 60));
    EXPECT_THAT(colors, testing::SizeIs(testing::Gt(1)));
    EXPECT_EQ(ui::pixelAt(onRing), bare);
}

TEST_F(ColorChooser, IntensityKeepsItsRampUntilAnotherColourIsChosen)
{
    const QPointF knob = ui::centreOf(chooser->sldIntens->knob());
    ui::drag(knob, knob - QPointF(400, 0));
    EXPECT_LT(qBlue(colors.last()), 10);
    EXPECT_EQ(chooser->sldColors[2]->value(), qBlue(colors.last()));
    // The starting colour comes back exactly, which shows that the ramp was not rebuilt from the
    // nearly black colour.
    ui::tap(knob);
    EXPECT_EQ(colors.last(), 0x204080u);

    ui::drag(knob, knob + QPointF(400, 0));
    EXPECT_GT(qRed(colors.last()), 240);
    const QRgb pale = colors.last();
    const QPointF red = ui::centreOf(chooser->sldColors[0]->knob());
    ui::drag(red, red + QPointF(0, 400));
    // Only red has dropped to 0. Choosing a colour by slider starts a new ramp, so intensity
    // returns to its middle, 127.
    EXPECT_EQ(colors.last(), pale & 0x00FFFF);
    EXPECT_EQ(chooser->sldIntens->value(), 127);
}

TEST_F(ColorChooser, SwatchGivesTheColourItShows)
{
    for (const qreal x : {12, 270, 575}) {
        const QPoint point = chooser->rgbPreset->localToGlobal({x, 20}).toPoint();
        // A screen pixel carries full alpha but the reported colours carry none, so it is masked
        // off before comparing.
        const QRgb shown = ui::pixelAt(point).rgb() & 0xFFFFFF;
        ui::tap(point);
        EXPECT_THAT(std::exchange(colors, {}), ElementsAre(shown));
    }
}

} // namespace
