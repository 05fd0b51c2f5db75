/*
 * Walks through the demo's guided tour and checks the caption of each step, the section shown
 * beneath it and the ring drawn round what a step points at. startDemo() opens the tour, and each
 * tap on the demo_avanti text moves it on by one step. Both ways of tapping next let 1500 ms pass
 * on the clock before anything is checked.
 */
#include "UI/screens/Help.h"

#include "support/AppTest.h"

using testing::Contains;

namespace {

class Tour : public AppTest {
protected:
    Help* tour() { return app().findOpen<Help>(); }
    void next()
    {
        ui::tapText(texts().demo_avanti, tour());
        advance(1500ms);
    }
};

TEST_F(Tour, LeadsThroughSectionOneAndBackHomeWithTapsAtOneSpot)
{
    startDemo();
    ASSERT_TRUE(tour());
    EXPECT_THAT(ui::shownTexts(tour()), Contains(texts().demo_welcome));
    // Measured once, on the welcome page, and used for every tap of this test. If a later page had
    // its button elsewhere, the tap would miss and the next caption would fail to appear.
    const QPointF spot = ui::centreOf(ui::findText(texts().demo_avanti, tour()));
    const auto next = [&] {
        ui::tap(spot);
        advance(1500ms);
    };
    next();
    EXPECT_THAT(ui::shownTexts(tour()), Contains(texts().demo_app));
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);

    const language& t = texts();
    for (const QString& caption : {t.demo_zona, t.demo_filtri, t.demo_slider, t.demo_rgb1, t.demo_rgb2,
                                   t.demo_rgb3, t.demo_zoom, t.demo_pan, t.demo_schedule, t.demo_utility}) {
        next();
        ASSERT_TRUE(tour());
        EXPECT_THAT(ui::shownTexts(tour()), Contains(caption));
        EXPECT_EQ(qoSettings().currentFuncZoneNum, 1);
    }
    // One tap led to demo_app and ten more through the captions above, so this twelfth tap ends
    // the tour and returns to section 0.
    next();
    EXPECT_FALSE(tour());
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Tour, PointsOnlyAtWhatIsOnTheScreen)
{
    startDemo();
    // Looks for the ring inside the tour but for the text on the whole screen. Without a ring the
    // result is false.
    const auto ringed = [this](const QString& text) {
        const DisplayObject* ring = ui::findNamed("ring", tour());
        return ring && ring->stageBounds().contains(ui::centreOf(ui::findText(text)));
    };
    next();

    // Luce colorata stands three times because three steps in a row point at it.
    for (const char* name :
         {"Taverna", "Clima", "Lampadario", "Luce colorata", "Luce colorata", "Luce colorata"}) {
        next();
        EXPECT_TRUE(ringed(name)) << name;
    }
    next();
    EXPECT_TRUE(ui::findNamed("ring", tour()));
    openSection(3);
    next();
    EXPECT_FALSE(ui::findNamed("ring", tour()));
    next();
    next();
    EXPECT_TRUE(ringed("ORARI"));
}

TEST_F(Tour, LetsTheUserTryWhatItPointsAt)
{
    startDemo();
    next();
    // This tap has to pass through the open tour to the menu beneath. The next step then goes on
    // from the section the user chose: from 3 to 4 here, from 0 to 1 in the first test.
    ui::tapText(texts().scenari);
    finishAnimations();
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 3);
    next();
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 4);
}

} // namespace
