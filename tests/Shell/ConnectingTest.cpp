/*
 * Takes the whole application from its start to the main menu against a test server, and through
 * the ways this can fail: refused or broken links, missing files, modules that do not load and a
 * host that is late. Systems are saved first, then start() or restart() brings up the application,
 * a tile is tapped where it does not connect by itself, and finishConnecting() sees the rest
 * through. Failures are recognised by the text of the shared popup, which has to be answered
 * before the flow goes on.
 */
#include "Apps/QoSection.h"
#include "Core/AppFolder.h"
#include "Platform/Store/LocalStore.h"
#include "Shell/ModuleLoader.h"
#include "Toolkit/QoPopup.h"
#include "UI/screens/QoMenu.h"
#include "UI/screens/QoPwCheck.h"
#include "UI/screens/StartScreen.h"
#include "support/AppTest.h"

#include <QDir>
#include <QFile>

using namespace testing;

namespace {

class Connecting : public AppTest {
protected:
    void tapTile()
    {
        // The tile must have come to rest before it is tapped, and the tap gets 520 ms to take
        // effect.
        finishAnimations();
        ui::tapText("Casa");
        advance(520ms);
    }

    static bool popupReads(const QString& text)
    {
        return waitUntil(
            [&] { return QoPopup::instance().isOnStage() && QoPopup::instance().txtLabel->text() == text; });
    }

    void answerPopup(const QString& button)
    {
        // Gives the popup time to come in before the tap and to go out after it.
        advance(500ms);
        ui::tapText(button, &QoPopup::instance());
        advance(500ms);
    }
};

TEST_F(Connecting, ATileLeadsThroughTheGateToTheMainMenu)
{
    saveSystems({server.address()});
    restart();
    QStringList statuses;
    // Connected before the tile is tapped, or the first lines would be missed. With app() as
    // context the connection ends together with the application.
    QObject::connect(&app().modules(), &ModuleLoader::statusPosted, &app(),
                     [&] { statuses.append(app().startScreen()->downloadLine->text()); });
    tapTile();
    finishConnecting();

    // Only the first five messages and their order are fixed; what follows them is left open.
    EXPECT_THAT(sent().mid(0, 5),
                ElementsAre("<pw-ask />", "<kx-state-ask></kx-state-ask>",
                            R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)", "<qosynch-ask></qosynch-ask>",
                            "<idrequest>3.255.1</idrequest>"));
    ASSERT_EQ(statuses.size(), 8);
    EXPECT_EQ(statuses.first(), "Ricevo apps");
    EXPECT_EQ(statuses.last(), "Ricevo app 8");
    EXPECT_TRUE(ui::find<QoMenu>());
    EXPECT_FALSE(ui::find<StartScreen>());
    EXPECT_FALSE(ui::find<QoPwCheck>());
    EXPECT_EQ(qoSettings().currentGeoZone, 1);
}

TEST_F(Connecting, AMissingClientFolderIsNamedInAPopup)
{
    // Has to come before the folder is removed: it makes AppFolder::path() point to another folder
    // than the real one, which the next line would otherwise empty.
    removeAppFile("client/client-settings.sc");
    ASSERT_TRUE(QDir(AppFolder::path() + "/client").removeRecursively());
    saveSystems({server.address()});
    const ExpectedWarning logged("Cannot read the client settings");
    restart();
    tapTile();
    EXPECT_TRUE(popupReads("ERR: File not found: client/client-settings.sc"));
    answerPopup("OK");
    EXPECT_TRUE(app().startScreen());
}

TEST_F(Connecting, AClosedLinkMendsItselfUnderAPopup)
{
    const QoSection* section = openSection(1);
    server.hangUp();
    ASSERT_TRUE(popupReads(texts().war_connessione_chiusa));
    // The next attempt comes 3000 ms after the break. It asks only for the present states, and so
    // the open section stays as it is.
    advance(3000ms);
    ASSERT_TRUE(server.waitFor("qosynch-ask"));
    EXPECT_THAT(sent(), ElementsAre("<qosynch-ask></qosynch-ask>"));
    EXPECT_FALSE(QoPopup::instance().isOnStage());
    EXPECT_TRUE(ui::isSeen(section));
}

TEST_F(Connecting, AfterARefusalResetShowsTheTilesInsteadOfConnectingAgain)
{
    // Saved with true, the system is connected to at the start, without a tap on its tile.
    saveSystems({server.address()}, true);
    server.refuse();
    start();
    ASSERT_TRUE(popupReads(texts().war_connessione_persa));
    answerPopup("RESET");
    finishAnimations();
    // The system is still saved for connecting by itself, yet the reset must leave the tiles
    // standing.
    EXPECT_FALSE(app().qoManager());
    EXPECT_TRUE(ui::findText("Casa"));
}

TEST_F(Connecting, AfterASocketErrorTheScreensAreDrawnAfresh)
{
    const QPointer<QoSection> section = openSection(1);
    // A QPointer turns null when its object is deleted, which is how the old menu's end is seen
    // below.
    const QPointer<QoMenu> oldMenu = ui::find<QoMenu>();
    // Refuses before it hangs up, so that the attempt after 3000 ms already fails and the link
    // counts as lost.
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(popupReads(texts().war_connessione_persa));
    server.refuse(false);
    advance(5000ms);
    // Asking for the scenes belongs to a full connection; a link that merely mends itself asks
    // only for the states.
    ASSERT_TRUE(server.waitFor("qoscene-ask"));
    finishConnecting();

    EXPECT_FALSE(oldMenu);
    EXPECT_TRUE(ui::find<QoMenu>()->menuUpState());
    // The section itself survives the new drawing and is just taken off the stage.
    EXPECT_FALSE(section->isOnStage());
    EXPECT_TRUE(ui::isSeen(app().persistentMenu()));
}

TEST_F(Connecting, WithoutItsFavouritesASystemOpensWithTheSections)
{
    QoAddress system = server.address();
    system.isPreferiti = true;
    saveSystems({system}, true);
    server.removeDocument("qo-preferiti.s");
    start();
    ASSERT_TRUE(popupReads(texts().war_no_pref));
    answerPopup("OK");
    finishConnecting();
    EXPECT_TRUE(ui::find<QoMenu>());
    // The fallback holds for this time only; the wish for favourites stays stored.
    EXPECT_TRUE(localStore().flag("isPreferiti"));
}

TEST_F(Connecting, AModuleThatCannotBeLoadedIsNamedAndTriedAgainLater)
{
    // Kept before removeAppFile() changes the path, both as the source of the link and for going
    // back at the end.
    const QString real = AppFolder::path();
    removeAppFile("apps/App3.so");
    saveSystems({server.address()});
    start();

    // Takes one attempt from the tile to the answered popup. An ASSERT in here leaves only the
    // lambda, so the test goes on after it.
    const auto expectFailure = [this](const char* reason) {
        const ExpectedWarning warning(reason);
        tapTile();
        ASSERT_TRUE(server.waitFor("qoscene-ask"));
        advance(50ms);
        ASSERT_TRUE(popupReads("Impossibile caricare il modulo apps/App3.so"));
        EXPECT_FALSE(ui::find<QoMenu>());
        answerPopup("OK");
        sent();
    };
    expectFailure("Cannot load apps/App3.so");
    // The file is there and loads, but it is module 4 under the name of module 3, which must count
    // as a failure too.
    QFile::link(real + "/apps/App4.so", AppFolder::path() + "/apps/App3.so");
    expectFailure("it holds another module");

    AppFolder::setPath(real);
    // With the right files back, the earlier failures must not keep section 3 from loading, nor
    // those after it.
    connect();
    EXPECT_EQ(openSection(3)->functionID(), 3);
    EXPECT_EQ(openSection(8)->functionID(), 8);
}

TEST_F(Connecting, AResetEndsTheLoadingOfModules)
{
    start();
    app().modules().loadApps();
    // Comes while the loading is still under way. settle() then gives late results the chance to
    // arrive, and none may be taken in.
    app().resetSystem();
    app().modules().loadPreferiti();
    app().resetSystem();
    server.settle();
    EXPECT_FALSE(app().modules().functionApp(1));
    EXPECT_FALSE(app().preferitiApp());
    EXPECT_TRUE(app().startScreen());
}

TEST_F(Connecting, LoadsEverySectionOnceAndKeepsThemAcrossAReset)
{
    connect();
    // Guarded pointers, so a section deleted by the reset would show as null and not as a stale
    // address.
    QList<QPointer<QoSection>> sections;
    for (int id = 1; id <= 8; ++id) {
        sections.append(openSection(id));
        EXPECT_EQ(sections.last()->functionID(), id);
        EXPECT_EQ(ui::findAll<QoSection>().size(), 1);
    }

    app().resetSystem();
    EXPECT_FALSE(app().qoManager());
    // Gone from the stage but not deleted: the demo below must get the very same objects.
    EXPECT_FALSE(ui::find<QoSection>());
    EXPECT_FALSE(ui::find<QoMenu>());

    startDemo();
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(app().modules().functionApp(id), sections[id - 1]);

    app().resetSystem();
    connect();
    EXPECT_TRUE(ui::find<QoMenu>());
}

TEST_F(Connecting, AFavouritesSystemLoadsNoSection)
{
    connectToFavourites();
    EXPECT_TRUE(ui::isSeen(app().preferitiApp()));
    EXPECT_FALSE(app().startScreen());
    EXPECT_FALSE(ui::find<QoMenu>());
    EXPECT_FALSE(app().modules().functionApp(1));
}

TEST_F(Connecting, ThePanelNeedsNoPin)
{
    usePanel();
    QoAddress system = server.address();
    system.userPwd = "wrong";
    connect(system);
    // The wrong password cannot matter if the question is never put to the server.
    EXPECT_FALSE(server.bytes().contains("pw-ask"));
    EXPECT_FALSE(stage.isCursorVisible());
}

TEST_F(Connecting, InsideTheContainerTheClientSettingsMayShowThePointer)
{
    // Without this setting the pointer is hidden on a panel, as the test before shows.
    setAppFile("client/client-settings.sc",
               "<qoclient-settings>" + Doc::element("handcursorvisible", "true") + "</qoclient-settings>");
    usePanel();
    saveSystems({server.address()});
    start();
    finishConnecting();
    EXPECT_TRUE(stage.isCursorVisible());
}

TEST_F(Connecting, AHostThatIsLateOrNotThereYetIsWaitedForUpToFiveSeconds)
{
    struct Case {
        const char* host;
        // Takes the host as a parameter because useHost() sets up a host for each case, after this
        // table is built.
        std::function<void(FakeHost&)> prepare;
        Milliseconds listensAfter;
        // Counted from the restart, like listensAfter, and at least 100 ms later than that because
        // of the subtraction below.
        Milliseconds decidedAfter;
        bool isPanel;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"answers late", [](FakeHost& host) { host.answerLate("containerVersion", 1, 2000ms); }, 0ms, 2000ms,
         true, "A wall panel"},
        {"not there yet", [](FakeHost& host) { host.answer("containerVersion", 2); }, 1500ms, 1600ms, true,
         "A wall panel"},
        {"silent", [](FakeHost& host) { host.ignore("containerVersion"); }, 0ms, 5000ms, false,
         "did not answer within 5000 ms"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.host);
        useHost();
        each.prepare(*fakeHost);
        // Holds the expected warning to the end of the round, and only where the host starts out
        // closed.
        std::optional<ExpectedWarning> absent;
        if (each.listensAfter > 0ms) {
            fakeHost->close();
            absent.emplace("The host is not listening");
        }
        restart();
        advance(each.listensAfter);
        fakeHost->listen();
        // Stops 100 ms before the decision: at 1900 ms for the late answer, at 1500 for the late
        // host and at 4900 for the silent one.
        advance(each.decidedAfter - each.listensAfter - 100ms);
        EXPECT_FALSE(app().startScreen());
        advance(100ms);
        ASSERT_TRUE(waitUntil([&] { return app().startScreen() != nullptr; }));
        EXPECT_EQ(qoSettings().isOnPanel(), each.isPanel);
        // The pointer is checked only for a panel; otherwise the line passes as it is.
        EXPECT_TRUE(!each.isPanel || !stage.isCursorVisible());
        EXPECT_EQ(loggedLines().filter(each.logged).size(), 1);
        // Emptied for the next round, which again expects exactly one matching line.
        loggedLines().clear();
    }
}

} // namespace
