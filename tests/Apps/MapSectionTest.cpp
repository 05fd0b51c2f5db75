/*
 * Tests the map section from the outside: which icons it places, how it fetches and shows floor
 * plans, and how zoom, pan and highlighting behave. A local server supplies zones, sections,
 * devices and plan files, while a test clock drives the animations. Plans are plain colours, so
 * one pixel tells which plan is on show. Network answers come in real time and are waited for;
 * animations need the clock moved by `advance`.
 */
#include "Apps/MapViewport.h"
#include "Art/Theme.h"
#include "support/HttpServer.h"
#include "support/MapTest.h"

#include <QPaintEvent>
#include <QWidget>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The map begins below the header, so a point on the map is 118 lower on the stage.
constexpr QPointF mapOrigin(0, 118);

class MapSectionTest : public MapTest {
protected:
    MapSectionTest()
    {
        // Both zones name the same file, so a change of zone needs no second download.
        server.setZones({{1, "Cucina", "a.png"}, {2, "Sala", "a.png"}});
        server.setSections({{.id = 1, .tabs = {"Luci", "Clima"}}, {.id = 2}, {.id = 5}});
        server.setDocument("a.png", planFile(Qt::green));
    }

    static bool planShows(const QColor& color)
    {
        // This is (5, 7) on the map, clear of the icons used here. The plan arrives and is decoded
        // in its own time, hence the wait.
        return waitUntil([&] { return ui::pixelAt({5, 125}) == color; });
    }
    QoSection* showPlan(const QList<Doc::Device>& devices = {{.id = 24, .x = 300, .y = 200}})
    {
        return showPlanOf(Qt::green, devices);
    }
    QoSection* showPlanOf(const QColor& color,
                          const QList<Doc::Device>& devices = {{.id = 24, .x = 300, .y = 200}})
    {
        QoSection* section = show(devices);
        EXPECT_TRUE(planShows(color));
        return section;
    }
    void chooseZone(int id)
    {
        // `geoZoneChanged` takes no argument, so the new zone must be in the settings before the
        // call.
        qoSettings().currentGeoZone = id;
        shownSection()->geoZoneChanged();
        finishAnimations();
    }
    void doubleTap(QPointF onMap)
    {
        // No time is advanced between the two taps, so they count as a pair. The 300 ms afterwards
        // let the zoom settle before the next step.
        ui::tap(mapOrigin + onMap);
        ui::tap(mapOrigin + onMap);
        advance(300ms);
    }
    static DisplayObject* container() { return ui::find<MapViewport>()->container(); }
    QStringList planRequests() const { return server.requests().filter(".png"); }
};

TEST_F(MapSectionTest, SlidesInWithItsTitleAndFadesItsIconsIn)
{
    server.setDevices({{.id = 24, .x = 300, .y = 200}});
    openSection(2);
    // The section is selected directly, without waiting for animations, so that its first
    // position, a full stage width to the left, can be seen.
    app().selectSection(1);
    ASSERT_TRUE(shownSection());
    EXPECT_EQ(shownSection()->pos(), QPointF(-1024, 118));
    EXPECT_EQ(app().header()->text(), "Cucina");
    EXPECT_EQ(app().header()->textColor(), QColor(0xFF9900));

    advance(900ms);
    // At 900 ms the slide is over but the fade is not: the icon is at its place, (300, 200 + 118),
    // and still partly transparent.
    EXPECT_EQ(icon(24)->localToGlobal({}), QPointF(300, 318));
    EXPECT_LT(icon(24)->alpha(), 1);
    advance(100ms);
    EXPECT_EQ(icon(24)->alpha(), 1);
}

TEST_F(MapSectionTest, ShowsOnlyThePlacementsOfItsSectionTabAndZone)
{
    const auto names = [this] { return ui::shownTexts(shownSection()); };
    // Unless given, a placement is in section 1, tab 0, zone 1. An unknown control or icon name
    // still gets an icon on the map, while `ToolTipUp` gets none.
    QoSection* section = show({{.id = 1, .label = "here"},
                               {.id = 2, .label = "both tabs", .tabs = {0, 1}},
                               {.id = 3, .label = "other zone", .zone = 2, .tabs = {1}},
                               {.id = 4, .label = "security", .zone = 2, .section = 2},
                               {.id = 5, .label = "no icon", .icon = "ToolTipUp"},
                               {.id = 6, .label = "no control", .type = "ico1000"},
                               {.id = 2'000'000'000, .label = "unknown icon", .icon = "ico77"}});
    EXPECT_THAT(names(), ElementsAre("here", "both tabs", "no control", "unknown icon"));

    section->funcZoneChanged(1);
    finishAnimations();
    EXPECT_THAT(names(), ElementsAre("both tabs"));
    chooseZone(2);
    EXPECT_THAT(names(), ElementsAre("other zone"));

    // The zone is shared between sections, so zone 2 stays chosen here. The tab belongs to its
    // section: back in section 1, tab 1 is still selected.
    openSection(2);
    EXPECT_THAT(names(), ElementsAre("security"));
    EXPECT_EQ(app().header()->text(), "Sala");
    EXPECT_EQ(app().header()->textColor(), QColor(0xEA4C42));
    openSection(1);
    EXPECT_THAT(names(), ElementsAre("other zone"));
}

TEST_F(MapSectionTest, WithoutZonesThereIsNoTitleAndNoIcon)
{
    server.setZones({});
    show({{.id = 1, .zone = 0}});
    EXPECT_EQ(app().header()->text(), "");
    EXPECT_THAT(ui::findAll<QoDevice>(), IsEmpty());
}

TEST_F(MapSectionTest, FetchesEachPlanOnceUntilAResetAndNeverFromOutsideItsFolder)
{
    // The third path climbs out of the client folder, so no request for it may appear in the list
    // below.
    server.setZones({{1, "Cucina", "a.png"}, {2, "Sala", "a.png"}, {3, "Fuori", "x/../../b.png"}});
    showPlan();
    openSection(5);
    EXPECT_TRUE(planShows(Qt::green));
    EXPECT_THAT(planRequests(), ElementsAre("/client/a.png"));

    // The file changes on the server under the same name, so blue can be seen only if the reset
    // dropped the stored plan.
    server.setDocument("a.png", planFile(Qt::blue));
    app().resetSystem();
    openSection(1);
    EXPECT_TRUE(planShows(Qt::blue));
    EXPECT_THAT(planRequests(), ElementsAre("/client/a.png", "/client/a.png"));
}

TEST_F(MapSectionTest, ALatePlanReplacesTheLoadingSymbolBeneathTheIcons)
{
    std::optional<HttpServer::Exchange> asked;
    // The request is kept and not answered, which holds the section in its loading state for as
    // long as the test needs.
    server.web().route("/client/a.png", [&](const HttpServer::Exchange& exchange) { asked = exchange; });
    show({{.id = 24, .x = 300, .y = 200, .value = "1"}});
    ASSERT_TRUE(waitUntil([&] { return asked.has_value(); }));
    EXPECT_TRUE(ui::findNamed("ico_loading"));

    asked->answer({.body = planFile(Qt::green)});
    EXPECT_TRUE(planShows(Qt::green));
    EXPECT_FALSE(ui::findNamed("ico_loading"));
    // The point lies inside the icon at (300, 318). Its colour in place of green shows that the
    // late plan went in beneath the icon.
    EXPECT_EQ(ui::pixelAt({304, 338}), Theme::sectionColor(1));
}

TEST_F(MapSectionTest, APlanIsKnownByItsContentAndDrawnUnscaled)
{
    // Qt writes no GIF: 8 x 8 white pixels as plain codes, which a table of 128 colours makes bytes.
    const QByteArray gif = "GIF87a" + QByteArray::fromHex("0800 0800 86 00 00") +
                           QByteArray(3 * 128, '\xFF') +
                           QByteArray::fromHex("2C 0000 0000 0800 0800 00 07 42 80") + QByteArray(64, 0) +
                           QByteArray::fromHex("81 00 3B");
    // The extensions are wrong on purpose: a GIF is called .png and a JPEG .gif.
    server.setZones({{1, "Cucina", "gif.png"}, {2, "Sala", "jpeg.gif"}});
    server.setDocument("gif.png", gif);
    server.setDocument("jpeg.gif", planFile(Qt::white, {8, 8}, "JPEG"));
    show({{.id = 24}});
    for (const int zone : {1, 2}) {
        chooseZone(zone);
        EXPECT_TRUE(planShows(Qt::white)) << zone;
        // The plan is 8 pixels wide, covering x 0 to 7, so white at x 8 would mean it had been
        // stretched.
        EXPECT_NE(ui::pixelAt({8, 125}), Qt::white) << zone;
    }
}

TEST_F(MapSectionTest, AMissingPlanIsAskedTwiceAndThenTheLoadingSymbolGoes)
{
    server.removeDocument("a.png");
    show({{.id = 24}});
    EXPECT_TRUE(waitUntil([] { return !ui::findNamed("ico_loading"); }));
    EXPECT_THAT(planRequests(), ElementsAre("/client/a.png", "/client/a.png"));
    EXPECT_EQ(iconsOf(24).size(), 1);
    // With the loading symbol gone, nothing may keep the frame clock running.
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(MapSectionTest, APlanThatFailsToDecodeWhenShownIsLeftOutLikeOneThatFailedToLoad)
{
    // Its header passes, so it is only found out when its floor is first shown.
    server.setDocument("a.png", planFile(Qt::green).first(100));
    show({{.id = 24, .x = 300, .y = 200, .value = "1"}});
    EXPECT_TRUE(waitUntil([] { return !ui::findNamed("ico_loading"); }));
    EXPECT_TRUE(waitUntil([] { return ui::pixelAt({304, 338}) == Theme::sectionColor(1); }));
    EXPECT_NE(ui::pixelAt({5, 125}), Qt::green);
    // Leaving the floor and coming back must neither lose the icons nor ask for the file again: a
    // plan that arrived broken is requested once, a missing one twice.
    chooseZone(2);
    EXPECT_EQ(iconsOf(24).size(), 0);
    chooseZone(1);
    EXPECT_EQ(iconsOf(24).size(), 1);
    EXPECT_NE(ui::pixelAt({5, 125}), Qt::green);
    EXPECT_THAT(planRequests(), ElementsAre("/client/a.png"));
}

TEST_F(MapSectionTest, EveryFloorOfALargeHouseShowsItsPlanWhenChosen)
{
    QList<Doc::Zone> zones;
    for (int floor = 1; floor <= 12; ++floor) {
        const QString file = QString("%1.png").arg(floor);
        zones.append({floor, "Piano", file});
        // A different green for each floor tells the plans apart.
        server.setDocument(file, planFile(QColor(0, 10 * floor, 0)));
    }
    server.setZones(zones);
    showPlanOf(QColor(0, 10, 0));
    // Far jumps, and steps to a neighbour, in both directions.
    for (const int floor : {2, 3, 12, 11, 5, 4, 1, 7}) {
        chooseZone(floor);
        // A far floor's plan may still be on its way.
        EXPECT_TRUE(planShows(QColor(0, 10 * floor, 0))) << floor;
    }
    // Eight different floors are shown, yet 12 requests are expected, one for each plan: plans are
    // also fetched for floors that were not chosen.
    EXPECT_EQ(planRequests().size(), 12);
}

TEST_F(MapSectionTest, ADoubleTapZoomsOnThePointWithinTheMapArea)
{
    QoSection* section = showPlan();
    doubleTap({400, 280});
    EXPECT_EQ(container()->scaleX(), 4);
    // The frame is 799 x 563, and the tapped point moves to its middle: 399.5 - 4 * 400 = -1200.5
    // and 281.5 - 4 * 280 = -838.5.
    EXPECT_EQ(container()->pos(), QPointF(-1200.5, -838.5));
    // Just inside the frame's far corner; the three points after it lie just outside its right,
    // top and bottom edges.
    EXPECT_EQ(ui::pixelAt({798, 680}), Qt::green);
    for (const QPoint outside : {QPoint(800, 600), {700, 117}, {400, 682}})
        EXPECT_NE(ui::pixelAt(outside), Qt::green);

    doubleTap({700, 500});
    EXPECT_EQ(container()->scaleX(), 1);
    EXPECT_EQ(container()->pos(), QPointF());

    doubleTap({320, 220});
    EXPECT_EQ(section->zoom(), 1) << "on an icon";

    doubleTap({790, 560});
    // Centring would ask for -2760.5 and -1958.5. The offset stops where the map's far edge meets
    // the frame's: -3 * 799 and -3 * 563.
    EXPECT_EQ(container()->pos(), QPointF(-2397, -1689));
    chooseZone(2);
    EXPECT_EQ(section->zoom(), 1);
    EXPECT_EQ(container()->localToGlobal({10, 10}), mapOrigin + QPointF(10, 10));
}

TEST_F(MapSectionTest, PinchAndPanKeepTheMapInItsFrame)
{
    QoSection* section = showPlan();
    const QPointF spot = mapOrigin + QPointF(600, 400);
    // At zoom 1 the map fills its frame exactly, so a drag has nowhere to go.
    ui::drag(spot, spot - QPointF(50, 50));
    EXPECT_EQ(container()->pos(), QPointF());

    ui::pinch(spot, 100, 200);
    EXPECT_NEAR(section->zoom(), 2, 0.01);
    // The point between the fingers stays put: what was at x 600 on the map is still under them
    // after the zoom.
    EXPECT_NEAR(container()->globalToLocal(spot).x(), 600, 1);
    ui::wheel(spot, 20);
    EXPECT_EQ(section->zoom(), 4);

    // The flag blocks zooming by wheel and double tap, but a drag still pans.
    app().stopGesture = true;
    ui::wheel(spot, -1);
    doubleTap({600, 400});
    EXPECT_EQ(section->zoom(), 4);
    const QPointF before = container()->pos();
    ui::drag(spot, spot + QPointF(60, -40));
    EXPECT_EQ(container()->pos(), before + QPointF(60, -40));
    // One drag of this length falls short of the limit from here; the second would pass it and is
    // held at the edge.
    for (int i = 0; i < 2; ++i)
        ui::drag(spot, spot - QPointF(500, 390));
    EXPECT_EQ(container()->pos(), QPointF(-2397, -1689));

    app().stopGesture = false;
    ui::wheel(spot, -20);
    EXPECT_EQ(section->zoom(), 1);
    EXPECT_EQ(container()->pos(), QPointF());
}

TEST_F(MapSectionTest, ASmallPlanStaysInTheCornerWhenZoomed)
{
    server.setDocument("a.png", planFile(Qt::green, {100, 200}));
    showPlan();
    doubleTap({600, 400});
    // Zoomed to 400 x 800, the plan is narrower than the frame and stays at x 0. It is taller than
    // the frame's 563, so it may move up by 237 and no more.
    EXPECT_EQ(container()->pos(), QPointF(0, 563 - 800));
}

TEST_F(MapSectionTest, AHighlightedDevicePulsesUntilTheFirstPressAfterASecond)
{
    QoSection* section = showPlan();
    const QPointF bareMap = mapOrigin + QPointF(700, 500);
    // The drawing uses the request up and sets it back to 0, so a later drawing does not highlight
    // the device again.
    QoSection::deviceToGlow = 24;
    section->redrawApp();
    EXPECT_EQ(QoSection::deviceToGlow, 0);
    advance(500ms);
    // Half a second after the start, this press is too early to end the pulse.
    ui::tap(bareMap);
    advance(1700ms);
    EXPECT_TRUE(icon(24)->hasGlow());
    // The scale is sampled 2200, 3200 and 4400 ms after the drawing: a peak, close to rest, and a
    // peak again.
    EXPECT_EQ(icon(24)->scaleX(), 1.5);
    advance(1000ms);
    EXPECT_LT(icon(24)->scaleX(), 1.05);
    advance(1200ms);
    EXPECT_EQ(icon(24)->scaleX(), 1.5);

    ui::tap(bareMap);
    EXPECT_FALSE(icon(24)->hasGlow());
    advance(2200ms);
    // The icon has to settle at its plain size, not stay at the one it had when pressed.
    EXPECT_EQ(icon(24)->scaleX(), 1);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(MapSectionTest, NothingKeepsMovingOnceTheSectionIsLeft)
{
    QoSection::deviceToGlow = 1;
    show({{.id = 1}, {.id = 2, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2, .value = "1"}});
    // Without something moving at this point, the last check would prove nothing.
    ASSERT_TRUE(Clock::isTickingFrames());
    goHome();
    advance(5000ms);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(MapSectionTest, TheIconSizeAppliesAtOnceAndToTheNextDrawing)
{
    // The name keeps its type size, centred under the icon, so that it does not spread over its
    // neighbours.
    const auto nameOnStage = [] {
        const TextField* name = icon(24)->nameLabel();
        // Both corners are mapped to the stage, so the rectangle includes the icon's scale and can
        // be compared before and after a resize.
        return QRectF(name->localToGlobal({}),
                      name->localToGlobal(QPointF(name->boxSize().width(), name->boxSize().height())));
    };
    const auto faceMiddle = [] { return icon(24)->localToGlobal(icon(24)->face().center()).x(); };
    QoSection* section = showPlan();
    const QRectF atFirst = nameOnStage();
    EXPECT_DOUBLE_EQ(atFirst.center().x(), faceMiddle());

    qoSettings().icosize = 1.5;
    app().refreshIcoSize();
    EXPECT_EQ(icon(24)->scaleY(), 1.5);
    EXPECT_DOUBLE_EQ(nameOnStage().height(), atFirst.height());
    EXPECT_DOUBLE_EQ(nameOnStage().center().x(), faceMiddle());
    // Drawing anew takes the size from the settings, a different path from the refresh above, so
    // the same checks are repeated.
    section->redrawApp();
    finishAnimations();
    EXPECT_EQ(icon(24)->scaleY(), 1.5);
    EXPECT_DOUBLE_EQ(nameOnStage().height(), atFirst.height());
    EXPECT_NEAR(nameOnStage().top(), icon(24)->localToGlobal(icon(24)->face().bottomLeft()).y(), 4);
}

TEST_F(MapSectionTest, AStateRepaintsOnlyItsIcon)
{
    struct PaintWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted |= static_cast<QPaintEvent*>(event)->rect();
            return false;
        }
        QRect painted;
    } watch;

    showPlan({{.id = 24, .x = 300, .y = 200}, {.id = 25, .x = 500, .y = 400}});
    // Paints left over from showing the plan must be done before the watch starts, or they would
    // count as the state's.
    pumpEvents();
    pumpEvents();
    for (QWidget* part : stage.window()->findChildren<QWidget*>())
        part->installEventFilter(&watch);
    push(Doc::S(24, 0, 1));
    ASSERT_TRUE(waitUntil([&] { return !watch.painted.isEmpty(); }));
    // The allowed area surrounds the icon at (300, 318). Its neighbour at (500, 518) lies outside,
    // so repainting that one too would fail.
    EXPECT_TRUE(QRect(250, 298, 140, 90).contains(watch.painted));
    EXPECT_EQ(ui::pixelAt({304, 338}), Theme::sectionColor(1));
}

TEST_F(MapSectionTest, OnThePanelTheIconsStillFollowAfterAReconnection)
{
    usePanel();
    showPlan();
    // Kept to tell the configuration of the new connection from this one.
    const auto firstDownload = icon(24)->sharedConfig();
    server.hangUp();
    // The link dials again by itself. The configuration then takes what time it takes, and only what
    // follows it moves the clock.
    advance(3000ms);
    ASSERT_TRUE(waitUntil([&] {
        const auto* configs = qoSettings().dvConfigList.find(24);
        return configs && configs->size() == 1 && configs->front() != firstDownload;
    }));
    server.settle();
    ASSERT_TRUE(waitUntil([&] {
        // The new configuration is in the settings by now, but the icon that uses it appears only
        // as the clock moves on.
        advance(100ms);
        const QList<QoDevice*> icons = iconsOf(24);
        return icons.size() == 1 && icons.first()->sharedConfig() != firstDownload;
    }));
    push(Doc::S(24, 0, 1));
    EXPECT_EQ(icon(24)->currentLabel(), "On");
}

} // namespace
