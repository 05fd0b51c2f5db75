/*
 * Checks the scene wheels: how scenes are dealt out to them, how swipes, arrows and the sides of
 * the stage turn them, and when a touch runs a scene. A wheel holds eight scenes, and all wheels
 * exist at once, so wheelPlaces() can read from their x positions which one is in front. The one
 * at 412 with its neighbours at -30 and 1054 is current. Each swipe waits for its animation, so
 * positions are read at rest.
 */
#include "Apps/Scenari/SceneWheel.h"
#include "Apps/util/Pager.h"
#include "Platform/Stage/TextField.h"
#include "Toolkit/QoSimpleButton.h"
#include "support/MapTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScenesSection : public MapTest {
protected:
    /// Scene n is device 100 + n; the z order runs against the ids.
    void openWith(int count)
    {
        QList<Doc::Scene> scenes;
        for (int n = 1; n <= count; ++n)
            scenes.append({.id = n,
                           .device = 100 + n,
                           .label = QString("Scena %1").arg(n),
                           .order = double(count - n)});
        server.setScenes(scenes);
        openSection(3);
    }
    void swipe(qreal travel, QPointF from = {760, 200})
    {
        ui::drag(from, from + QPointF(travel, 0), 2);
        finishAnimations();
    }
    static QList<qreal> wheelPlaces()
    {
        QList<qreal> places;
        for (const SceneWheel* wheel : ui::findAll<SceneWheel>())
            places << wheel->x();
        return places;
    }
};

} // namespace

TEST_F(ScenesSection, NineScenesMakeTwoWheelsInZOrderAndATapRunsOne)
{
    openWith(9);
    const auto wheels = ui::findAll<SceneWheel>();
    ASSERT_EQ(wheels.size(), 2);
    // Eight scenes fill the first wheel, which leaves the one with the highest order, scene 1 on
    // device 101, alone on the second.
    EXPECT_THAT(ui::findAll<QoDevice>(wheels[1]), ElementsAre(icon(101)));
    EXPECT_EQ(icon(109)->localToGlobal({}).toPoint(), QPoint(382, 53));
    EXPECT_EQ(icon(106)->localToGlobal({}).toPoint(), QPoint(223, 467));
    EXPECT_EQ(app().header()->text(), "Scenari");

    ui::tap(middleOf(icon(106)));
    EXPECT_THAT(sent(), ElementsAre(Doc::S(106, 0, 1)));

    // Every wheel names its scenes, as any icon does, at the wheel's own size.
    const auto names = [](const SceneWheel* wheel) { return ui::shownTexts(wheel); };
    EXPECT_THAT(names(wheels[0]), testing::SizeIs(8));
    EXPECT_THAT(names(wheels[1]), ElementsAre("Scena 1"));
    const auto nameWidth = [](int device) { return icon(device)->nameLabel()->stageBounds().width(); };
    // The wheel at the side is drawn at half size, and its names shrink with it.
    EXPECT_DOUBLE_EQ(nameWidth(101), nameWidth(109) / 2);
    ui::tap(ui::find<Pager>()->butDX);
    finishAnimations();
    EXPECT_THAT(names(wheels[0]), testing::SizeIs(8));
    EXPECT_THAT(names(wheels[1]), ElementsAre("Scena 1"));
}

TEST_F(ScenesSection, SwipesArrowsAndSidesTurnTheWheelsOneAtATime)
{
    openWith(25);
    // 25 scenes need four wheels, as 25 / 8 is a little over 3. The first is in front, the second
    // waits on the right and the fourth on the left, because the row wraps. The third also stands
    // at 412, so a place alone does not tell which wheel is in front.
    EXPECT_THAT(wheelPlaces(), ElementsAre(412, 1054, 412, -30));
    // A travel of 30 is still too short to turn the wheels; 31 is enough.
    swipe(-30);
    EXPECT_THAT(wheelPlaces(), ElementsAre(412, 1054, 412, -30));
    swipe(-31);
    EXPECT_THAT(wheelPlaces(), ElementsAre(-30, 412, 1054, 412));
    swipe(-60, {1000, 300});
    EXPECT_TRUE(ui::findText("3 / 4"));
    // A tap at the left side turns back from 3 to 2, then the arrow goes to 1 and wraps to 4. The
    // three turns follow each other without waiting for the animation.
    ui::tap({20, 300});
    ui::tap(ui::find<Pager>()->butSX);
    ui::tap(ui::find<Pager>()->butSX);
    EXPECT_TRUE(ui::findText("4 / 4"));

    goHome();
    // A swipe on the home page must not turn the wheels, and the section comes back at the wheel
    // it was left on.
    swipe(-100, {760, 690});
    openSection(3);
    EXPECT_TRUE(ui::findText("4 / 4"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ScenesSection, ASwipeThatStaysOnAnIconTurnsTheWheelsAndRunsNoScene)
{
    openWith(9);
    // The finger moves from 20 right of the icon's middle to 20 left of it, so press and release
    // hit the same icon. The travel of 40 still makes it a swipe and not a tap.
    swipe(-40, middleOf(icon(109)) + QPointF(20, 0));
    EXPECT_THAT(wheelPlaces(), ElementsAre(1054, 412));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ScenesSection, NoSwipeUnderADetailViewAndTheIconReturnsToItsPlace)
{
    openWith(9);
    const QPointF place = middleOf(icon(107));
    // Holding an icon for 1200 ms opens its detail view.
    ui::hold(place, 1200ms);
    finishAnimations();
    ASSERT_TRUE(icon(107)->isEsploso());

    // On the view's backdrop, where the click that ends it closes the view.
    swipe(-100, {300, 755});

    EXPECT_THAT(wheelPlaces(), ElementsAre(412, 1054));
    EXPECT_EQ(middleOf(icon(107)), place);
}

TEST_F(ScenesSection, WithoutScenesItSaysSo)
{
    openWith(0);
    swipe(-100);
    EXPECT_EQ(app().header()->text(), "Scenari - Nessun scenario configurato");
    EXPECT_FALSE(ui::find<Pager>());
}
