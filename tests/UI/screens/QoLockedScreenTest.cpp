#include "UI/screens/QoLockedScreen.h"

#include "Toolkit/checkBox.h"
#include "UI/screens/QoPwCheck.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CleaningLock : public AppTest {
protected:
    void lock()
    {
        DropDown::choose(*this, "Utili");
        ui::tap(ui::findNamed("icoClean"));
        ASSERT_TRUE(shown());
    }
    void lockTicked()
    {
        lock();
        ui::tapText(texts().chiedi_pwd);
    }
    QoLockedScreen* shown() { return app().findOpen<QoLockedScreen>(); }
};

TEST_F(CleaningLock, SwallowsTapsForTwentySeconds)
{
    start();
    DropDown::choose(*this, "Utili");
    const QPointF closeButton = ui::centreOf(ui::findText("CHIUDI"));
    ui::tap(ui::findNamed("icoClean"));
    EXPECT_FALSE(ui::find<checkBox>(shown()));
    EXPECT_THAT(ui::shownTexts(shown()), Contains("20"));
    ui::tap(closeButton);
    advance(19'999ms);
    ASSERT_TRUE(shown());
    EXPECT_THAT(ui::shownTexts(shown()), Contains("1"));
    advance(1ms);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(ui::findNamed("icoClean"));
}

TEST_F(CleaningLock, WipingTheDropDownsHandleOpensNothing)
{
    connect();
    lockTicked();
    const auto wipe = [this] {
        ui::drag(QPointF(20, 20), QPointF(60, 60));
        DropDown::open(*this);
        return ui::findText(texts().utili, app().persistentMenu()) != nullptr;
    };
    EXPECT_FALSE(wipe());
    advance(20'000ms);
    finishAnimations();
    ASSERT_TRUE(ui::find<QoPwCheck>());
    EXPECT_FALSE(wipe()) << "the PIN is still due";

    ui::tap(ui::find<QoPwCheck>()->pinField);
    ui::type("3333");
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    ASSERT_FALSE(shown());
    EXPECT_TRUE(wipe());
}

TEST_F(CleaningLock, TickedItEndsOnlyWithTheUsersPin)
{
    connect();
    lockTicked();
    advance(20'000ms);
    finishAnimations();
    EXPECT_THAT(sent(), ElementsAre("<pw-ask />"));
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    ASSERT_TRUE(shown());
    EXPECT_THAT(ui::shownTexts(shown()), Contains("0"));

    ui::tap(ui::find<QoPwCheck>()->pinField);
    ui::type("3333");
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(ui::find<QoPwCheck>());
}

TEST_F(CleaningLock, AsksNoPinAfterAResetOrInTheDemo)
{
    connect();
    lockTicked();
    app().resetSystem();
    connect();
    advance(21'000ms);
    EXPECT_THAT(sent(), IsEmpty());

    app().resetSystem();
    startDemo();
    lockTicked();
    advance(20'000ms);
    EXPECT_FALSE(shown());
    EXPECT_EQ(qoSettings().kxPin, "3333");
}

} // namespace
