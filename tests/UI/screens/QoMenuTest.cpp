/*
 * Checks the main menu, whose tiles fly from the home layout into a bar at the bottom, and the
 * clock shown on its last tile. reachMenu() connects, finds the menu and records each section it
 * asks for in requests, which the tests compare after taps or calls to selectSection(). The clock
 * tests feed date and time through the server or set curDate directly, then let ticks pass.
 */
#include "UI/screens/QoMenu.h"

#include "Art/Theme.h"
#include "Info/QoUiPosition.h"
#include "UI/screens/QoMenuButton.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

class MainMenu : public AppTest {
protected:
    void reachMenu()
    {
        connect();
        menu = ui::find<QoMenu>();
        // The menu is both sender and context, so the connection ends with it. A new connect()
        // calls for reachMenu() again, and requests keeps what earlier menus added.
        QObject::connect(menu, &QoMenu::funcChangeRequested, menu,
                         [this](int zone) { requests.append(zone); });
    }

    QoMenu* menu = nullptr;
    QList<int> requests;
};

TEST_F(MainMenu, AsksAfterTheFlightFromHomeAndAtOnceFromTheBar)
{
    reachMenu();
    // Tiles are 220 wide and 236 apart, four to a row: the eighth starts at 48 + 3 * 236 = 756 and
    // 200 + 236 = 436.
    EXPECT_EQ(menu->button(1)->stageBounds(), QRectF(48, 200, 220, 220));
    EXPECT_EQ(menu->button(8)->stageBounds(), QRectF(756, 436, 220, 220));

    ui::tap(menu->button(3));
    advance(QoMenu::flightTime / 2);
    // A second tap in mid-flight is dropped. The request for 3 goes out only after the flight has
    // ended.
    ui::tap(menu->button(4));
    EXPECT_THAT(requests, IsEmpty());
    advance(QoMenu::flightTime);
    EXPECT_THAT(requests, ElementsAre(3));
    for (int section = 0; section <= 8; ++section)
        EXPECT_TRUE(QRectF(0, 685, 1024, 83).contains(menu->button(section)->stageBounds())) << section;

    // With the menu already in the bar there is no flight to wait for, so the request comes
    // without the clock moving.
    ui::tap(menu->button(5));
    EXPECT_THAT(requests, ElementsAre(3, 5));
    EXPECT_TRUE(menu->button(5)->isCurrent());
    EXPECT_FALSE(menu->button(3)->isCurrent());

    app().header()->setText("Titolo");
    ui::tap(menu->button(0));
    EXPECT_THAT(requests, ElementsAre(3, 5, 0));
    EXPECT_EQ(app().header()->text(), "");
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);
    finishAnimations();
    EXPECT_EQ(menu->button(1)->stageBounds(), QRectF(48, 200, 220, 220));
    // After the flight home nothing may keep asking for frames.
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(MainMenu, TheClockIsSectionEightAndTheBarsBackgroundIsHome)
{
    reachMenu();
    // Inside tile 8, which covers x 756 to 976 and y 436 to 656. The second tap hits the bar's
    // lower left corner, beside the buttons.
    ui::tap({866, 530});
    finishAnimations();
    ui::tap({3, 765});
    EXPECT_THAT(requests, ElementsAre(8, 0));
    EXPECT_TRUE(menu->menuUpState());
}

TEST_F(MainMenu, CallsFromOtherScreensNeverLeaveItStuck)
{
    reachMenu();
    // The menu's buttons end at 8, so a call for 9 must leave it in its home layout.
    app().selectSection(9);
    EXPECT_TRUE(menu->menuUpState());

    app().selectSection(1);
    advance(100ms);
    // Turns the flight round after 100 ms. The request for 1 is never made, and the tap on tile 2
    // shows that the menu still reacts.
    app().selectSection(0);
    finishAnimations();
    EXPECT_THAT(requests, ElementsAre(0));

    ui::tap(menu->button(2));
    finishAnimations();
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 2);
}

TEST_F(MainMenu, ATileShowsThePressUntilThePointerLeaves)
{
    reachMenu();
    const QPoint onTile(70, 230);
    ui::press(onTile);
    EXPECT_NE(ui::pixelAt(onTile), Theme::card);
    // Tile 1 begins at x 48, so x 20 is off it. The press is given up there, and the release opens
    // nothing.
    ui::moveTo({20, 230});
    EXPECT_EQ(ui::pixelAt(onTile), Theme::card);
    ui::release();
    finishAnimations();
    EXPECT_TRUE(menu->menuUpState());
}

TEST_F(MainMenu, TheClockFollowsTheServerOneSecondATick)
{
    server.setDevices({{.id = 7}});
    reachMenu();
    const QoMenuButton* clock = menu->button(8);
    EXPECT_THAT(ui::shownTexts(clock), ElementsAre("--:--"));

    push(Doc::S(7, 110, "2025;01;05"));
    push(Doc::S(7, 111, "09;07"));
    // One tick takes 1015 ms of clock time and adds one second to curDate.
    advance(1015ms);
    EXPECT_THAT(ui::shownTexts(clock), ElementsAre("09:07", "Domenica 5 Gen. 2025"));

    openSection(3);
    qoSettings().curDate = {2025, 12, 31, 23, 58, 0};
    // 120 ticks from 23:58:00 make 00:00:00 of the next day, which carries over day, month and
    // year at once.
    advance(1015ms * 120);
    EXPECT_EQ(qoSettings().curDate, CivilDateTime(2026, 1, 1));
    EXPECT_THAT(ui::shownTexts(clock), ElementsAre("00:00", "Giovedì 1 Gen. 2026"));

    app().resetSystem();
    // Time enough for two ticks, but after the reset the date must stand still.
    advance(3000ms);
    EXPECT_EQ(qoSettings().curDate, CivilDateTime(2026, 1, 1));
}

TEST_F(MainMenu, NoCaptionIsCutInAnyLanguage)
{
    for (const char* code : {"ITA", "ENG", "RUS"}) {
        chooseLanguage(code);
        reachMenu();
        // Wednesday and Sunday have the longest names.
        for (const int section : {0, 1}) {
            openSection(section);
            // Wednesday is tried in section 0, with the large tiles, and Sunday in section 1, with
            // the bar.
            qoSettings().curDate = {2025, 9, section == 0 ? 24 : 28};
            advance(1015ms);
            EXPECT_TRUE(ui::findText(texts().gestione, menu));
            for (const TextField* field : ui::findAll<TextField>(menu))
                EXPECT_FALSE(field->isElided()) << field->text().toStdString();
        }
    }
}

TEST_F(MainMenu, AWideLayoutGetsTheWideMenu)
{
    start();
    // Set before reachMenu(), since the connection builds the menu for the layout it finds.
    QoUiPosition::setDimension(1366, 768);
    reachMenu();
    EXPECT_TRUE(qobject_cast<QoMenuW*>(menu));
    EXPECT_EQ(menu->x(), 142);
    // 236 is the distance between tiles in the narrow menu.
    EXPECT_GT(menu->button(2)->x() - menu->button(1)->x(), 236);
}

} // namespace
