/*
 * Checks the tree of display objects through what it reports and what the window really shows.
 * Objects are made by an owner and may be shown under another parent, so ownership and display are
 * tested apart. Fixture helpers draw plain squares and log arrivals on the stage and departures
 * from it. Pixel tests read the window at a point, while repaint tests collect the area of its
 * paint events. Both need pending events to be handled first, and timed effects need the test
 * clock advanced.
 */
#include "Art/Shapes.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/Tween.h"
#include "support/StageTest.h"

#include <QGraphicsView>
#include <QPaintEvent>

using testing::ElementsAre;

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(Stage& stage)
    {
        // Lets the first paints pass before listening, so that they are not counted as changes.
        for (int i = 0; i < 3; ++i)
            pumpEvents();
        // A QGraphicsView paints on its viewport, so the paint events go there and not to the
        // view.
        static_cast<QGraphicsView*>(stage.window())->viewport()->installEventFilter(this);
    }
    QRect repainted()
    {
        for (int i = 0; i < 3; ++i)
            pumpEvents();
        // Each call gives the area since the last one and starts afresh. It is the single
        // rectangle around all repainted parts, so it can also cover untouched space between them.
        return std::exchange(m_area, {});
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_area |= static_cast<QPaintEvent*>(event)->rect();
        // False lets the event go on to the viewport, which still has to paint.
        return false;
    }
    QRect m_area;
};

class DisplayTree : public StageTest {
protected:
    static Shape* square(DisplayObject* parent, const QColor& color, const QRectF& rect = {0, 0, 100, 100})
    {
        return Art::addCard(parent, rect, {color, {}, 0});
    }
    void watch(DisplayObject* object, const QString& name)
    {
        QObject::connect(object, &DisplayObject::addedToStage, &watcher, [=, this] { events << "+" + name; });
        QObject::connect(object, &DisplayObject::removedFromStage, &watcher,
                         [=, this] { events << "-" + name; });
    }
    QStringList events;
    // Receiver of the connections made in watch(). Declared after the list, it is destroyed first,
    // and its end cuts the connections before the list is gone.
    QObject watcher;
};

} // namespace

TEST_F(DisplayTree, StageEventsComeParentFirstAndOnlyOnArrivalAndDeparture)
{
    auto* elsewhere = stage.add();
    auto* parent = stage.make();
    watch(parent, "parent");
    watch(parent->add(), "child");
    // Adds a child while the parent's arrival is being announced. The new child must be announced
    // once, neither missed nor met a second time by the walk over the children.
    QObject::connect(parent, &DisplayObject::addedToStage, [&] {
        auto* late = parent->make();
        watch(late, "late");
        parent->addChild(late);
    });

    stage.addChild(parent);
    // The next three calls only restack or move what is already on the stage, so they log nothing.
    // Neither does the second removal further down.
    stage.addChild(elsewhere);
    stage.addChild(parent);
    elsewhere->addChild(parent);
    parent->removeFromParent();
    parent->removeFromParent();

    EXPECT_THAT(events, ElementsAre("+parent", "+late", "+child", "-parent", "-child", "-late"));
}

TEST_F(DisplayTree, DisposingEndsWhatIsOwnedWhereverItIsShownAndSparesGuests)
{
    auto* layer = stage.add();
    // Owned by the layer but shown on the stage; the guest below is the reverse, owned by the
    // stage and shown in the layer.
    const QPointer<DisplayObject> flying = layer->add();
    const QPointer<DisplayObject> guest = stage.make();
    stage.addChild(flying);
    layer->addChild(guest);
    // Both are due at once, yet must not run, since their object is disposed before the clock
    // advances.
    Clock::after(flying, 0ms, [] { FAIL(); });
    Tween::to(flying, 0ms, {.x = 5}).then(&stage, [] { FAIL(); });

    layer->dispose();
    // The object leaves the display at once. That it is deleted is checked only after events were
    // handled.
    EXPECT_TRUE(stage.displayChildren().empty());
    Clock::advance(10ms);
    pumpEvents();

    EXPECT_FALSE(flying);
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->displayParent(), nullptr);
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST_F(DisplayTree, PaintsInStackingOrderWithLayersOnTop)
{
    Shape* red = square(&stage, Qt::red);
    Shape* green = square(&stage, Qt::green);
    Shape* blue = square(&stage, Qt::blue);
    // Often enough to exhaust the depths between two neighbours.
    for (int i = 0; i < 80; ++i)
        stage.addChildAt(i % 2 ? green : red, 1);
    // The last round, i = 79, puts green back at index 1, giving red, green, blue. Moving blue to
    // the bottom leaves green on top.
    stage.addChildAt(blue, 0);
    EXPECT_EQ(ui::pixelAt({50, 50}), Qt::green);

    blue->setLayer(1);
    // Red is added last but stays under blue, because a higher layer counts before the order of
    // adding.
    stage.addChild(red);
    EXPECT_THAT(stage.displayChildren(), ElementsAre(green, red, blue));
    EXPECT_EQ(ui::pixelAt({50, 50}), Qt::blue);
}

TEST_F(DisplayTree, GeometryFollowsScaleScrollAndReparenting)
{
    auto* map = stage.add();
    map->setPos(0, 118);
    Shape* icon = square(map, Qt::red, {300, 200, 40, 40});
    // The fixed point is in the map's own coordinates: (300, 200) shows at (300, 318) before and
    // after, while the icon grows from 40 to 80.
    map->scaleAbout({300, 200}, 2);
    EXPECT_EQ(icon->stageBounds(), QRectF(300, 318, 80, 80));

    // In place means the same position on the stage, not the same size: the map's zoom is gone and
    // the height is 40 again.
    stage.addChildInPlace(icon);
    EXPECT_EQ(icon->pos(), QPointF(300, 318));
    icon->setWidth(10);
    // NaN leaves x as it was, and a huge y is clamped to a million.
    icon->setPos(qQNaN(), 1e300);
    EXPECT_EQ(icon->stageBounds(), QRectF(300, 1e6, 10, 40));

    auto* window = stage.add();
    square(window, Qt::green, {0, 100, 100, 400});
    // Row 90 of the content moves to the top of the window, so the square starts at y = 10 and is
    // cut off at 50.
    window->setScrollRect(QRectF(0, 90, 50, 50));
    EXPECT_NE(ui::pixelAt({20, 5}), Qt::green);
    EXPECT_EQ(ui::pixelAt({20, 45}), Qt::green);
    EXPECT_NE(ui::pixelAt({20, 55}), Qt::green);

    window->setScale(0);
    EXPECT_NE(ui::pixelAt({0, 0}), Qt::green);
}

TEST_F(DisplayTree, ColourTransformsReachASubtreeButNotOthersOfTheSameLook)
{
    auto* group = stage.add();
    Shape* inner = square(group, Qt::red);
    square(&stage, Qt::red, {200, 0, 100, 100});
    inner->setColorTransform(ColorTransform::saturation(0));
    // Grey by luminance: red weighs about 0.2126, and 0.2126 x 255 is about 54.
    EXPECT_EQ(ui::pixelAt({50, 50}), QColor(54, 54, 54));

    tintClip(group, Qt::blue, 0.5);
    // Halfway from (54, 54, 54) to blue: 27, 27 and (54 + 255) / 2, rounded up. The tint is set on
    // the group and works on top of the child's own transform.
    EXPECT_EQ(ui::pixelAt({50, 50}), QColor(27, 27, 155));
    EXPECT_EQ(ui::pixelAt({250, 50}), Qt::red);

    // Four pixels outside the group's right edge, where only the glow can change the colour.
    const QColor beside = ui::pixelAt({104, 50});
    group->setGlow(Qt::yellow, 25);
    EXPECT_GT(ui::screenshot().pixelColor(104, 50).red(), beside.red() + 10);
}

TEST_F(DisplayTree, RepaintsOnlyWhatChangedAndSharpensAfterAZoom)
{
    Shape* lamp = square(&stage, Qt::red, {400, 400, 40, 40});
    Shape* top = square(&stage, Qt::green);
    PaintCounter window(stage);

    // Already the topmost, so adding it again must not cause a repaint.
    stage.addChild(top);
    Clock::advance(1000ms);
    EXPECT_TRUE(window.repainted().isEmpty());
    lamp->setAlpha(0.5);
    // Allows a margin of 10 around the lamp. A null rectangle is contained in nothing, so this
    // also fails if no repaint came.
    EXPECT_TRUE(QRect(390, 390, 60, 60).contains(window.repainted()));

    top->setScale(1.9);
    // Drops the repaint made by the zoom itself. The one after the pause is the sharpening, and
    // then no timer may be left.
    window.repainted();
    Clock::advance(100ms);
    EXPECT_FALSE(window.repainted().isEmpty());
    EXPECT_EQ(ui::pixelAt({189, 50}), Qt::green);
    // 100 x 1.9 = 190, so pixel 189 is the last green one and 190 must match the empty stage.
    EXPECT_EQ(ui::pixelAt({190, 50}), ui::pixelAt({300, 50}));
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST_F(DisplayTree, FaintArtworkGetsItsPixelsOverAFewPaintsAndThenAllShows)
{
    // Fading in, as the icons of a new zone are: a frame or two without them goes unseen.
    std::vector<Shape*> squares;
    for (int i = 0; i < 60; ++i) {
        // The green part rises by 4 each time, so no two squares look alike and none can share the
        // pixels of another.
        squares.push_back(
            square(&stage, QColor(255, 4 * i, 0), QRectF(20 + i % 10 * 90, 20 + i / 10 * 90, 60, 60)));
        squares.back()->setAlpha(0.1);
    }
    const auto shown = [&] {
        const QImage window = ui::screenshot();
        return std::count_if(squares.begin(), squares.end(), [&](const Shape* shape) {
            return window.pixelColor(shape->stageBounds().center().toPoint()).red() > 30;
        });
    };
    // Painted above them all, once they have used up what the paint may draw.
    square(&stage, Qt::green, {500, 600, 40, 40});

    std::vector<qsizetype> counts;
    // Each count takes a screenshot and so causes one paint: the first shows some of the squares,
    // the fourth all 60.
    for (int paint = 0; paint < 4; ++paint)
        counts.push_back(shown());
    EXPECT_GT(counts.front(), 0);
    EXPECT_LT(counts.front(), 60);
    EXPECT_EQ(counts.back(), 60);
    EXPECT_EQ(ui::pixelAt({520, 620}), Qt::green) << "artwork in full view does not wait";
}

// A screenshot paints everything afresh, so only the repainted area shows what the window would keep.
TEST_F(DisplayTree, ArtworkThatIsTakenAwayIsWipedFromTheWindow)
{
    auto* title = stage.add<TextField>(QRectF(88, 12, 300, 56), Theme::title, "Piano terra");
    Shape* bar = square(&stage, Qt::red, {600, 400, 10, 200});
    PaintCounter window(stage);

    title->setText({});
    // The new content is empty, so the repaint has to cover the old bounds.
    EXPECT_TRUE(window.repainted().contains(QRect(88, 12, 300, 56)));
    bar->setArt({}, {});
    EXPECT_TRUE(window.repainted().contains(QRect(600, 400, 10, 200)));
}

TEST_F(DisplayTree, WidgetsFollowTheWindowAndHideUnderACover)
{
    auto* below = stage.add();
    below->setCoversWidgets(true);
    auto* box =
        stage.add<NativeTextBox>(QRectF(100, 200, 300, 50), Theme::body, NativeTextBox::Keyboard::Text);
    stage.window()->resize(2448, 1536);
    pumpEvents();
    EXPECT_TRUE(box->widget()->isVisible());
    // The scale is 2 and the stage is centred with a margin of 200 at the left: x = 200 + 2 x 100
    // = 400, y = 2 x 200 = 400.
    EXPECT_EQ(box->widget()->geometry(), QRect(400, 400, 600, 100));

    // Adding it again raises it above the box. Only then does it cover the widget, which must hide
    // because a native widget would show through artwork painted over it.
    stage.addChild(below);
    EXPECT_FALSE(box->widget()->isVisible());
    below->dispose();
    EXPECT_TRUE(box->widget()->isVisible());
    box->removeFromParent();
    EXPECT_FALSE(box->widget()->isVisible());
}
