/*
 * Drives the start screen by taps and drags, and checks the stored system, the captions and the
 * connection that result. Each test first puts systems into the store and starts the client, since
 * the tiles come from what is stored. The delay between a tap and its connection is then stepped
 * through on the test clock.
 */
#include "UI/screens/StartScreen.h"

#include "Platform/Store/LocalStore.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_SystemIcons.h"
#include "UI/screens/QoButtonSingleSystem.h"
#include "support/AppTest.h"

namespace {

class StartScreenTest : public AppTest {
protected:
    static StartScreen* screen() { return qoApp().findOpen<StartScreen>(); }
    // Null while the screen shows no tiles, as during auto-connect or once the demo has started,
    // so tiles have to be read before that.
    static QoPanel_SystemIcons* strip() { return screen()->systemPanel; }

    // An empty list saves nothing, so the restart finds whatever an earlier call stored.
    void show(const std::vector<QoAddress>& systems)
    {
        if (!systems.empty())
            saveSystems(systems);
        restart();
        finishAnimations();
    }

    QoAddress mare() const
    {
        QoAddress system = server.address();
        system.descrizione = "Mare";
        system.autoConnect = true;
        return system;
    }
};

TEST_F(StartScreenTest, ATileStoresItsSystemAndConnectsHalfASecondLater)
{
    show({{.descrizione = "Casa", .port1 = 1, .port2 = 1}, mare()});
    // Taken before the tile is tapped, so that the later tap lands where the demo button stood;
    // isDemo staying false shows that it had no effect.
    const QPointF demo = ui::centreOf(screen()->btnDemo);
    ui::tapText("Mare");
    EXPECT_FALSE(ui::findText("Casa"));
    EXPECT_EQ(localStore().text("kxName"), "Mare");
    EXPECT_TRUE(localStore().flag("autoConnect"));
    EXPECT_EQ(qoSettings().selectedSystem, 1);

    ui::tap(demo);
    // The connection is due at 500 ms: nothing exists after 499, and one more millisecond starts
    // it.
    advance(499ms);
    EXPECT_FALSE(app().qoManager());
    Clock::advance(1ms);
    EXPECT_EQ(screen()->statusLine->text(), "In collegamento con Mare");
    finishConnecting();
    EXPECT_FALSE(qoSettings().isDemo);
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(StartScreenTest, ATileWhosePressIsCancelledConnectsOnlyOnceEnabledAgain)
{
    show({server.address()});
    QoButtonSingleSystem* tile = strip()->tiles[0];
    ui::press(ui::centreOf(tile));
    tile->isDragging();
    ui::release();
    ASSERT_TRUE(ui::isSeen(tile));
    tile->enableIt();
    ui::tap(tile);
    EXPECT_FALSE(ui::isSeen(tile));
}

TEST_F(StartScreenTest, AResetCancelsATappedTilesConnection)
{
    show({server.address()});
    ui::tap(strip()->tiles[0]);
    app().resetSystem();
    advance(2000ms);
    EXPECT_FALSE(app().qoManager());
}

TEST_F(StartScreenTest, AShortRowIsCentredAndALongOneScrollsWithoutConnecting)
{
    // Each of the first tiles moves the row's left edge by 180 px: 512 - 180 = 332, 512 - 2 * 180
    // = 152. Four would give -208, so that row starts at 360 and scrolls instead. Zero has to come
    // first, because show() keeps earlier systems when its list is empty.
    const std::pair<int, qreal> firstEdges[] = {{0, 512}, {1, 332}, {2, 152}, {4, 360}};
    for (const auto& [count, edge] : firstEdges) {
        show(std::vector(count, server.address()));
        const DisplayObject* first =
            count > 0 ? static_cast<DisplayObject*>(strip()->tiles[0]) : strip()->btnAdd;
        EXPECT_EQ(first->stageBounds().left(), edge) << count;
    }
    // The last round left four tiles on screen, and two drags of 800 px push that row against its
    // end.
    for (int i = 0; i < 2; ++i) {
        ui::drag({900, 340}, {100, 340});
        finishAnimations();
    }
    EXPECT_EQ(strip()->btnAdd->stageBounds().right(), 1024);
    advance(1000ms);
    EXPECT_FALSE(app().qoManager());
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(StartScreenTest, AnIconNumberOutOfRangeShowsTheFirst)
{
    show({{.icon = 0}, {.icon = 13}, {.icon = 12}});
    EXPECT_EQ(strip()->tiles[0]->currentFrame(), 1);
    EXPECT_EQ(strip()->tiles[1]->currentFrame(), 1);
    EXPECT_EQ(strip()->tiles[2]->currentFrame(), 12);
}

TEST_F(StartScreenTest, AutoConnectShowsNoTilesAndTheDemoButtonBecomesACaption)
{
    // With this request unanswered the connection stays pending, so the screen can be examined
    // meanwhile.
    server.ignore("pw-ask");
    saveSystems({mare()}, true);
    start();
    EXPECT_FALSE(strip());
    EXPECT_EQ(screen()->statusLine->text(), "Connessione all'avvio");
    ASSERT_TRUE(server.waitFor("pw-ask"));
    app().removeSecure();
    ui::tapText(texts().collegamento_ok, screen()->btnDemo);
    EXPECT_FALSE(qoSettings().isDemo);

    advance(5000ms);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(StartScreenTest, TheCaptionsFollowTheLanguageAndTheDemoStarts)
{
    chooseLanguage("ENG");
    show({});
    EXPECT_TRUE(ui::findText("Tap an existing system\nor add a new one"));
    EXPECT_EQ(strip()->btnAdd->label(), texts().aggiungi_impianto);
    ui::tapText("Start\nDEMO");
    EXPECT_EQ(screen()->statusLine->text(), texts().in_collegamento_con + "DEMO");
    EXPECT_FALSE(strip());
    finishConnecting();
    EXPECT_TRUE(qoSettings().isDemo);
}

} // namespace
