/*
 * Checks the drop-down sheet: which entries it lists, how it slides, and what its entries do in
 * the demo, on a desktop and on the panel. rows() opens the sheet, notes entries and positions,
 * and shuts it again, so it can be called between changes of connection. Server status decides on
 * the cloud and PIN entries, and tests vary it before connecting or push it later. Several tests
 * act in the middle of a slide, so the amounts by which they move the clock matter.
 */
#include "UI/screens/QoPersistentMenu.h"

#include "Platform/Store/LocalStore.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_ChangePin.h"
#include "UI/panels/QoPanel_Utility.h"
#include "UI/screens/QoLockedScreen.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr QPointF handle{40, 40};
// The sheet slides between x -350 and 0, so this point lies to its right. On the home screen a
// menu tile is there.
constexpr QPointF besideTheSheet{600, 300};

class DropDownMenu : public AppTest {
protected:
    QoPersistentMenu& menu() { return *app().dropDown(); }

    /// "59 Impianti" for each entry from the top, then the logo's y.
    QStringList rows()
    {
        DropDown::open(*this);
        QStringList result;
        for (const QoSimpleButton* entry : ui::findAll<QoSimpleButton>(menu().tendina))
            result << QString("%1 %2").arg(entry->y()).arg(entry->label());
        result << QString::number(menu().persistentLogo->y());
        // Shuts the sheet again, so the next opening starts from the same state.
        ui::tap(besideTheSheet);
        finishAnimations();
        return result;
    }

    // Reads the colour from the screen, so the sheet has to be open.
    QColor dotColor() { return ui::pixelAt(ui::centreOf(ui::findNamed("connectionDot")).toPoint()); }
};

TEST_F(DropDownMenu, RowsFollowTheConnectionAndCloseTheirGaps)
{
    server.status = {.model = 3, .version = 380};
    start();
    // Rows are 59 apart and the logo sits 3 below the place of the next one: two entries give 3 *
    // 59 + 3 = 180, four give 5 * 59 + 3 = 298.
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "180"));

    connect();
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 IoT", "236 Pannello PIN", "298"));
    // A repeated connesso() leaves the order alone, while a status pushed later puts the PIN entry
    // before IoT.
    menu().connesso();
    EXPECT_EQ(rows().at(2), "177 IoT");
    push(Doc::status(server.status));
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 Pannello PIN", "236 IoT", "298"));

    // The reset takes the PIN entry away but keeps IoT, and the logo moves up from 298 to 239.
    app().resetSystem();
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 IoT", "239"));

    startDemo();
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 IoT", "239"));
}

TEST_F(DropDownMenu, CloudEntryLeavesWithAServerWithoutCloudServices)
{
    // Also when the new server's status comes before the main screens.
    server.status = {.model = 3, .version = 380};
    connect();
    app().resetSystem();
    server.status = {.model = 3, .version = 300};
    QoAddress other = server.address();
    // The same fake server under another address, so that it counts as a different system.
    other.ipIn = "localhost";
    connect(other);
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 Pannello PIN", "239"));

    // A status of 370 offers the panel, though not through the connection's stricter test.
    app().resetSystem();
    server.status = {.model = 1, .version = 370};
    connect();
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 IoT", "236 Pannello PIN", "298"));
}

TEST_F(DropDownMenu, CloudEntryHasOneGateOnArrivalAndAStricterOneLater)
{
    server.status = {.model = 3, .version = 369};
    connect();
    const auto isListed = [this] { return !rows().filter("IoT").isEmpty(); };
    EXPECT_FALSE(isListed());
    // On arrival of a status the version decides: 369 is too low even with model 3, and 370 is
    // enough with model 1.
    push(Doc::status({.model = 1, .version = 370}));
    EXPECT_TRUE(isListed());

    // Through connesso() both values count: the model has to be 3 and the version above 370.
    for (const auto& [model, version, listed] :
         {std::tuple{3, 370, false}, {2, 371, false}, {3, 371, true}}) {
        // Takes the entry away first, so that one listed afterwards can come only from connesso().
        menu().showIotOptions(false);
        qoSettings().kxStats.model = model;
        qoSettings().kxStats.version = version;
        menu().connesso();
        EXPECT_EQ(isListed(), listed) << model << ' ' << version;
    }
}

TEST_F(DropDownMenu, StatusNamesTheSystemInUseEvenAfterALateLanguageFile)
{
    QoAddress other = server.address();
    other.descrizione = "Mare";
    QoAddress used = server.address();
    // The two systems share an address and differ in description, so the status has to name the
    // one in use and not the first in the list. The tags must appear as plain characters.
    used.descrizione = "<b>Casa</b>";
    saveSystems({other, used});
    connect(used);
    emit app().languageLoaded();
    DropDown::open(*this);
    EXPECT_THAT(ui::shownTexts(&menu()), Contains("Conn. a: <b>Casa</b>"));
    EXPECT_EQ(dotColor(), QColor(0x33CC33));

    // Hidden by hand; the opening after the language change shows that the menu has come back.
    menu().setVisible(false);
    chooseLanguage("ENG");
    finishAnimations();
    DropDown::open(*this);
    EXPECT_THAT(ui::shownTexts(&menu()), Contains("Not connected"));
    EXPECT_EQ(dotColor(), QColor(Qt::red));
}

TEST_F(DropDownMenu, ClosesOnlyOnceOpenAndReopensWhileClosing)
{
    connect();
    ui::tap(handle);
    advance(200ms);
    // Comes while the sheet is still sliding in. It must neither close the sheet nor reach the
    // menu tile below, hence section 0.
    ui::tap(besideTheSheet);
    finishAnimations();
    EXPECT_EQ(menu().tendina->x(), 0);
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);

    ui::tap(besideTheSheet);
    // 100 ms into the closing slide, the handle turns the sheet round.
    advance(100ms);
    ui::tap(handle);
    finishAnimations();
    EXPECT_TRUE(ui::isSeen(menu().tendina));
    EXPECT_EQ(menu().tendina->x(), 0);

    openSection(1);
    EXPECT_FALSE(menu().tendina->isVisible());
    EXPECT_EQ(menu().tendina->x(), -350);
}

TEST_F(DropDownMenu, ActionRunsDespiteTapsDuringItsSlide)
{
    start();
    DropDown::open(*this);
    ui::tapText("Utili");
    auto* panel = app().findOpen<QoPanel_Utility>();
    ASSERT_TRUE(panel);
    // In mid-slide the panel exists already but has alpha 0, and the taps that follow must not
    // reach its icons.
    advance(200ms);
    ui::tap(handle);
    ui::tap(QPointF(250, 145));
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_FALSE(app().findOpen<QoLockedScreen>());
    finishAnimations();
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_FALSE(menu().tendina->isVisible());

    DropDown::choose(*this, "Utili");
    // Choosing the entry of a panel that is already open must not stack a second one.
    EXPECT_EQ(ui::findAll<QoPanel_Utility>().size(), 1);
}

TEST_F(DropDownMenu, SystemsEntryEndsTheDemoAndAutoConnect)
{
    startDemo();
    saveSystems({server.address()}, true);
    DropDown::open(*this);
    EXPECT_THAT(ui::shownTexts(&menu()), Contains("Conn. a: DEMO"));
    ui::tapText("Impianti");
    finishAnimations();

    EXPECT_FALSE(qoSettings().isDemo);
    EXPECT_TRUE(app().startScreen());
    EXPECT_FALSE(app().qoManager());
    // A second LocalStore on the same path reads what was stored, not what the app holds in
    // memory.
    EXPECT_FALSE(LocalStore(LocalStore::defaultPath()).flag("autoConnect"));
}

TEST_F(DropDownMenu, OnThePanelResetRestartsTheTerminalOrTheProgram)
{
    FakeHost& host = usePanel();
    connect();
    EXPECT_THAT(rows(), ElementsAre("59 Impostazioni", "118 Utili", "177 RESET", "236 IoT", "298"));

    for (const auto& [button, command] : {std::pair{"Terminale", "reboot ewf"}, {"Tesmora", "close"}}) {
        DropDown::choose(*this, "RESET");
        host.clear();
        ui::tapText(button);
        // The command leaves between 250 and 350 ms after the tap, not with it.
        advance(250ms);
        EXPECT_THAT(host.commands(), IsEmpty());
        advance(100ms);
        EXPECT_THAT(host.commands(), ElementsAre(command));
    }

    DropDown::choose(*this, "Impostazioni");
    EXPECT_TRUE(ui::findText(qoSettings().systemsArray.at(0).ipIn));
    // On the panel this entry shows the settings and keeps the connection, unlike the systems
    // entry on a desktop.
    EXPECT_TRUE(app().qoManager());
}

TEST_F(DropDownMenu, OnThePanelTheResetQuestionOutlastsALostLink)
{
    FakeHost& host = usePanel();
    connect();
    const QoPopup& popup = QoPopup::instance();
    server.refuse();
    server.hangUp();
    DropDown::choose(*this, "RESET");
    // The question and the notice share one QoPopup, so the failed rebuild must not replace the
    // question still waiting for an answer.
    failRebuild();
    EXPECT_EQ(popup.txtLabel->text(), texts().war_soft_hard_reset);
    host.clear();
    ui::tapText("Terminale");
    advance(350ms);
    EXPECT_THAT(host.commands(), ElementsAre("reboot ewf"));

    // Once it is answered, every failure shows its notice again, and the link's return hides any box.
    failRebuild();
    EXPECT_EQ(popup.txtLabel->text(), texts().war_connessione_persa);
    DropDown::choose(*this, "RESET");
    server.refuse(false);
    advance(5000ms);
    finishConnecting();
    EXPECT_FALSE(popup.isOnStage());
}

TEST_F(DropDownMenu, OnlyTheFirstAnswerToThePinEntryOpensTheEditor)
{
    connect();
    // The server stays silent so that the test can send the answers itself. Two requests are then
    // open at once.
    server.ignore("pw-ask");
    DropDown::choose(*this, "Pannello PIN");
    DropDown::choose(*this, "Pannello PIN");
    EXPECT_THAT(sent(), ElementsAre("<pw-ask />", "<pw-ask />"));
    EXPECT_FALSE(app().findOpen<QoPanel_ChangePin>());

    push("<pw>1;2</pw>");
    // This tap needs the editor on the screen, so it also proves that the first answer opened it.
    ui::tapText("ANNULLA");
    push("<pw>1;2</pw>");
    EXPECT_FALSE(app().findOpen<QoPanel_ChangePin>());
}

TEST_F(DropDownMenu, FavouritesHaveTheThemeEntryExceptInTheCustomerBuild)
{
    // Below 370, so the cloud entry stays away and the rows show the favourites' own entries.
    server.status.version = 300;
    connectToFavourites();
    EXPECT_THAT(rows(), ElementsAre("59 Impianti", "118 Utili", "177 Tema", "239"));

    qoSettings().glenvar = true;
    restart();
    connectToFavourites();
    // Both the systems entry and the theme entry are gone; one row puts the logo at 2 * 59 + 3 =
    // 121.
    EXPECT_THAT(rows(), ElementsAre("59 Utili", "121"));
}

} // namespace
