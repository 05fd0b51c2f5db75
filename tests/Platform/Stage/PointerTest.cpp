/*
 * Sends presses, moves and gestures through the window and checks which objects hear of them and
 * in what order. The fixture has a key inside a panel and logs each event with the name of the
 * object whose listener ran. Events start at the hit object and bubble to its parents unless a
 * listener stops them. Later tests cover dragging, hit areas, gestures, a slider and overlays.
 * Positions are in stage coordinates, even when the window is scaled.
 */
#include "Art/Shapes.h"
#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "support/StageTest.h"

#include <QWidget>

using testing::ElementsAre;

namespace {

class Recorder : public QObject {
public:
    void count() { ++calls; }
    int calls = 0;
};

class PointerInput : public StageTest {
protected:
    DisplayObject* button(DisplayObject* parent, const QString& name, const QRectF& rect)
    {
        auto* object = parent->add();
        object->setName(name);
        object->setPos(rect.topLeft());
        // The card lies at the object's own origin, as the object itself is already moved to the
        // top left corner.
        Art::addCard(object, {{}, rect.size()});
        return object;
    }
    void record(DisplayObject* object)
    {
        const QList<std::pair<Pointer, QString>> kinds{
            {Pointer::Press, "press"}, {Pointer::Release, "release"}, {Pointer::ReleaseOutside, "outside"},
            {Pointer::Out, "out"},     {Pointer::Click, "click"},     {Pointer::DoubleTap, "double"}};
        for (const auto& kind : kinds)
            object->on(kind.first, &stage, [=, this] { events << object->name() + ' ' + kind.second; });
    }
    QString hitAt(QPointF pos) { return stage.pointer().targetAt(pos)->name(); }

    QStringList events;
    DisplayObject* panel = button(&stage, "panel", {0, 0, 400, 400});
    // Has to follow the panel, since members are initialised in the order of declaration and the
    // key is added to it.
    DisplayObject* key = button(panel, "key", {100, 100, 100, 100});
};

} // namespace

TEST_F(PointerInput, EventsBubbleAndASecondTapIsStillAClick)
{
    record(key);
    record(panel);
    ui::tap(key);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("key press", "panel press", "key release",
                                                       "panel release", "key click", "panel click"));

    ui::tap(key);
    // The first four entries are the presses and releases. The double tap comes in addition to the
    // second click and not in its place.
    EXPECT_THAT(std::exchange(events, {}).mid(4),
                ElementsAre("key click", "panel click", "key double", "panel double"));

    ui::press({150, 150});
    ui::release({300, 300});
    // The finger leaves the key but is still on the panel. The release goes to what lies under it
    // now, the key only learns that it was let go outside, and no click follows.
    EXPECT_THAT(events.mid(2), ElementsAre("key out", "panel out", "panel release", "key outside"));
}

TEST_F(PointerInput, ListenersMayStopRemoveAndDisposeWhileTheyRun)
{
    Recorder once;
    Recorder removed;
    Recorder above;
    key->on(Pointer::Click, &once, &Recorder::count);
    // The same receiver and method again: the pair is kept once, so one tap counts 1.
    key->on(Pointer::Click, &once, &Recorder::count);
    // Runs before the listener it removes, which must then be skipped in the same round. As a tap
    // handler it also keeps the click from the panel.
    key->onTap(&stage, [&] { key->off(Pointer::Click, &removed, &Recorder::count); });
    key->on(Pointer::Click, &removed, &Recorder::count);
    panel->on(Pointer::Click, &above, &Recorder::count);
    ui::tap(key);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(removed.calls + above.calls, 0);

    // Ends the key together with its panel in the middle of a press. The next press listener and
    // the later click must not run.
    key->on(Pointer::Press, &stage, [&] { panel->dispose(); });
    key->on(Pointer::Press, &once, &Recorder::count);
    ui::tap(key);
    EXPECT_EQ(once.calls, 1);
}

TEST_F(PointerInput, APressSurvivesReparentingAndDragsWithinLimits)
{
    record(key);
    ui::press({110, 120});
    stage.addChildInPlace(key);
    // With width 0 and height 130 the limits hold x at 100 and leave y free from 0 to 130.
    key->startDrag({100, 0, 0, 130});
    ui::moveTo({150, 140});
    // The finger moved by (40, 20), so the key would go to (140, 120), and x is held at 100.
    EXPECT_EQ(key->pos(), QPointF(100, 120));
    ui::release({150, 200});
    ui::moveTo({150, 140});

    // The release at 200 asks for y = 180 and is clamped to 130. The move after it no longer
    // drags. The key still lies under the finger, so the press counts as a click despite the new
    // parent.
    EXPECT_EQ(key->pos(), QPointF(100, 130));
    EXPECT_THAT(events, ElementsAre("key press", "key release", "key click"));
}

TEST_F(PointerInput, WhatIsHit)
{
    key->setAlpha(0);
    // Transparent objects are still hit; only hidden or disabled ones are passed over.
    EXPECT_EQ(hitAt({150, 150}), "key");
    key->setPointerEnabled(false);
    EXPECT_EQ(hitAt({150, 150}), "panel");
    key->setPointerEnabled(true);
    panel->setChildrenPointerEnabled(false);
    EXPECT_EQ(hitAt({150, 150}), "panel");
    panel->setChildrenPointerEnabled(true);

    QPainterPath disc;
    // Centre (50, 50) and radius 60 in the key's coordinates. (95, 150) is 55 from the centre and
    // hits outside the square; (102, 102) is about 68 away and misses inside it.
    disc.addEllipse(-10, -10, 120, 120);
    key->setHitArea(disc);
    EXPECT_EQ(hitAt({95, 150}), "key");
    EXPECT_EQ(hitAt({102, 102}), "panel");

    panel->setScrollRect(QRectF(100, 100, 60, 60));
    // The scrolled panel shows its content from (100, 100), so (50, 50) means (150, 150), on the
    // key. x = 70 lies beyond the 60 that are visible.
    EXPECT_EQ(hitAt({50, 50}), "key");
    EXPECT_EQ(hitAt({70, 50}), "");
    key->setVisible(false);
    EXPECT_EQ(hitAt({50, 50}), "panel");
}

TEST_F(PointerInput, GesturesInAScaledWindow)
{
    stage.window()->resize(512, 384);
    pumpEvents();
    record(panel);
    qreal zoom = 1;
    QPointF moved;
    QList<PointerEvent::Phase> phases;
    panel->on(Pointer::Pinch, &stage, [&](PointerEvent& event) { zoom *= event.scale; });
    panel->on(Pointer::Pan, &stage, [&](PointerEvent& event) {
        moved += event.offset;
        phases << event.phase;
    });

    ui::pinch({200, 300}, 100, 300);
    // The fingers go from 100 to 300 apart, and the product of the single steps must be 3 however
    // many there are. A pinch ends without a click.
    EXPECT_DOUBLE_EQ(zoom, 3);
    EXPECT_THAT(events, ElementsAre("panel press", "panel release"));
    ui::wheel({200, 300}, -1);
    // One wheel step back divides by 1.2: 3 / 1.2 = 2.5.
    EXPECT_DOUBLE_EQ(zoom, 2.5);

    ui::drag({20, 20}, {80, 50}, 2);
    EXPECT_EQ(moved, QPointF(60, 30));
    using Phase = PointerEvent::Phase;
    // The list was never cleared, so this also shows that neither the pinch nor the wheel panned.
    EXPECT_THAT(phases, ElementsAre(Phase::Begin, Phase::Update, Phase::End));
}

TEST_F(PointerInput, SliderReportsOnlyTheUsersChanges)
{
    auto* slider = stage.add<SkinnedSlider>(Qt::Vertical, Art::addCard(&stage, {0, 0, 10, 220}),
                                            Art::addCard(&stage, {0, 0, 20, 20}));
    slider->setPos(500, 100);
    QList<qreal> reported;
    QObject::connect(slider, &SkinnedSlider::changed, [&](qreal value) { reported << value; });
    slider->setSliderParams(0, 200, 50);
    // The knob travels 220 - 20 = 200, with 0 at the bottom: 100 + 10 + (200 - 50) = 260.
    EXPECT_EQ(ui::centreOf(slider->knob()), QPointF(505, 260));

    ui::press({505, 265});
    ui::moveTo({700, 215});
    ui::release({700, 0});
    ui::moveTo({505, 200});
    // The press was 5 below the knob's centre and that distance is kept: 215 puts the centre at
    // 210, which is 100. The release far above is clamped to 200. Setting the value, the press
    // itself and the move after release report nothing.
    EXPECT_THAT(reported, ElementsAre(100, 200));
}

TEST_F(PointerInput, WhatLayBeneathAClosedOverlayTakesNoTouchForAMoment)
{
    record(key);
    const auto openOverlay = [this] {
        auto* overlay = stage.make();
        overlay->setName("overlay");
        overlay->setOverlay(true);
        Art::addCard(overlay, {50, 50, 300, 300});
        overlay->onTap(overlay, [overlay] { overlay->removeFromParent(); });
        stage.addChild(overlay);
        return overlay;
    };

    openOverlay();
    // Added after the overlay, so it lies above it and keeps working while the key is shielded.
    DisplayObject* handle = button(&stage, "handle", {100, 100, 40, 40});
    record(handle);
    // The first tap closes the overlay. The second hits the same spot, where the key now lies
    // open, and must not reach it.
    ui::tap({170, 170});
    ui::tap({170, 170});
    ui::tap({120, 120});
    Clock::advance(PointerRouter::shieldTime - 1ms);
    // Still shielded for the last millisecond. The key stays silent, but the handle hears that the
    // pointer has left it.
    ui::tap({190, 190});
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("handle press", "handle release", "handle click", "handle out"))
        << "only what lay above the overlay";
    Clock::advance(1ms);
    ui::tap({170, 170});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("key press", "key release", "key click"));

    // The rest of a gesture that began on an overlay goes nowhere once it has gone.
    DisplayObject* overlay = openOverlay();
    ui::press({170, 170});
    overlay->setVisible(false);
    ui::moveTo({180, 180});
    ui::release({180, 180});
    Clock::advance(PointerRouter::shieldTime);
    EXPECT_THAT(events, ElementsAre("key out")) << "no press, release or click";

    // One that opens later lies above whatever closed.
    overlay->setVisible(true);
    overlay->removeFromParent();
    openOverlay();
    ui::tap({170, 170});
    EXPECT_EQ(stage.childByName("overlay"), nullptr);
}
