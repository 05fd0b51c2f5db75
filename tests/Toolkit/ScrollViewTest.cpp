#include "Toolkit/ScrollView.h"

#include "Toolkit/QoSimpleButton.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr QPointF middle(300, 400);

/// A 400 x 500 viewport on 2000 px of content, most of which is one button.
class ScrollViewTest : public StageTest {
protected:
    ScrollViewTest()
    {
        view->setContentSize({400, 2000});
        view->bounceHorizontal = false;
        view->add<QoSimpleButton>(QRectF(0, 0, 380, 2000), "row")->onTap(view, [this] { ++taps; });
    }

    /// Too slowly to flick.
    static void creep(QPointF from, QPointF by)
    {
        ui::press(from);
        Clock::advance(10'000ms);
        ui::moveTo(from + by);
    }

    static void flick(QPointF by)
    {
        ui::press(middle);
        ui::moveTo(middle + by);
        ui::release();
    }

    QList<int> nextOffsets(int frames) const
    {
        QList<int> offsets;
        for (int i = 0; i < frames; ++i) {
            Clock::advanceFrames(1);
            offsets.append(view->contentOffset().y());
        }
        return offsets;
    }

    ScrollView* view = stage.add<ScrollView>(QRect(100, 100, 400, 500));
    int taps = 0;
};

TEST_F(ScrollViewTest, AFlickGlidesAtHalvingSpeedEvenAfterTheFingerHasRested)
{
    ui::press(middle);
    ui::moveTo(middle - QPointF(0, 50));
    view->setContentOffset({0, 0});
    Clock::advance(3000ms);
    ui::release();

    EXPECT_THAT(nextOffsets(9), ElementsAre(-200, -300, -350, -375, -387, -393, -396, -397, -397));
    EXPECT_EQ(view->contentOffset().x(), 0);
    EXPECT_EQ(taps, 0);
    ui::tap(middle);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, AnEdgeResistsAndSpringsBack)
{
    creep(middle, {0, 24});
    Clock::advance(1000ms);
    ui::moveTo(middle + QPointF(0, 44));
    EXPECT_EQ(view->contentOffset(), QPoint(0, 30));
    ui::release();
    EXPECT_THAT(nextOffsets(15), ElementsAre(28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0));

    view->setContentOffset({0, -1400});
    flick({0, -50});
    EXPECT_LT(std::ranges::min(nextOffsets(30)), -1500);
    EXPECT_EQ(view->contentOffset().y(), -1500);

    view->bounceVertical = false;
    view->setContentOffset({0, -1400});
    flick({0, -50});
    EXPECT_THAT(nextOffsets(2), ElementsAre(-1500, -1500));
}

TEST_F(ScrollViewTest, TheBarFadesASecondAfterTheLastMoveAndNothingTicksMeanwhile)
{
    const QPoint onBar(497, 590);
    const QColor bare = ui::pixelAt(onBar);
    view->setContentOffset({0, -1500});
    Clock::advance(990ms);
    const QColor lit = ui::pixelAt(onBar);
    EXPECT_GT(lit.red(), bare.red() + 60);
    EXPECT_LT(ui::pixelAt({497, 460}).red(), bare.red() + 20);
    EXPECT_FALSE(Clock::isTickingFrames());

    Clock::advance(10ms);
    Clock::advanceFrames(14);
    EXPECT_LT(ui::pixelAt(onBar).red(), lit.red());
    EXPECT_GT(ui::pixelAt(onBar).red(), bare.red());
    Clock::advanceFrames(2);
    EXPECT_EQ(ui::pixelAt(onBar), bare);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(ScrollViewTest, AMoveOfMoreThanFortyPixelsIsNoTap)
{
    for (const auto& [distance, tapsAfter] : {std::pair(40, 1), {41, 1}, {0, 2}}) {
        creep(middle, {0, -qreal(distance)});
        ui::release();
        Clock::advanceFrames(1);
        EXPECT_EQ(taps, tapsAfter) << distance;
    }
}

TEST_F(ScrollViewTest, TheNextTapIsNotLostWhenTheProgramEndsADragOrAGlide)
{
    creep(middle, {0, 100});
    view->setScrollEnabled(false);
    EXPECT_EQ(view->contentOffset(), QPoint(0, 0));
    ui::moveTo(middle - QPointF(0, 100));
    ui::release();
    EXPECT_EQ(view->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(taps, 0);
    ui::tap(middle);
    EXPECT_EQ(taps, 1);

    view->setScrollEnabled(true);
    flick({0, -50});
    view->setContentOffsetWithAdjustment({0, -10}, false);
    ui::tap(middle);
    EXPECT_EQ(taps, 2);
}

TEST_F(ScrollViewTest, ShrinkingContentBringsTheOffsetBackAndWaitsWhileOffTheStage)
{
    view->setContentOffset({0, -1000});
    view->setContentSizeWithAdjustment({400, 1200});
    EXPECT_THAT(nextOffsets(2), ElementsAre(-980, -960));
    view->removeFromParent();
    EXPECT_THAT(nextOffsets(1), ElementsAre(-960));
    stage.addChild(view);
    EXPECT_EQ(nextOffsets(13).last(), -700);
}

TEST_F(ScrollViewTest, PagingTurnsOnePageAFlickAndStopsAtTheEnd)
{
    view->setContentSize({1000, 500});
    view->pagingEnabled = true;
    int turns = 0;
    QObject::connect(view, &ScrollView::pageChanged, [&] { ++turns; });
    for (const auto& [by, offset] : {std::pair(-50, -400), {-50, -600}, {-50, -600}, {50, -400}}) {
        flick({qreal(by), 0});
        Clock::advanceFrames(15);
        EXPECT_EQ(view->contentOffset(), QPoint(offset, 0));
    }
    EXPECT_EQ(turns, 3);
    view->setCurrentPage(9);
    EXPECT_EQ(view->contentOffset(), QPoint(-800, 0));
}

} // namespace
