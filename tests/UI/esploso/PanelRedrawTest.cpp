/*
 * Checks what survives when the link drops while a detail view is open and the configuration is
 * loaded again. Each test opens a view, changes what the server will answer, calls reconnect and
 * then looks at the view, the icons and the messages. The order matters: the new devices or scenes
 * must be set before reconnect, which returns only after the reload. Closing the view afterwards
 * shows whether the icon found its place again and still follows the server.
 */
#include "DetailFixture.h"
#include "UI/esploso/QoSceneDetailPanel.h"

using namespace testing;

namespace {

/// On a panel a closed link brings the whole configuration anew, and the screen on show is drawn again.
class PanelRedrawTest : public DetailFixture {
protected:
    PanelRedrawTest() { usePanel(); }

    /// The server closes the link, the link dials again, and what follows the new device list is done.
    void reconnect()
    {
        const auto before = qoSettings().dvConfigList.value(24);
        server.hangUp();
        advance(3000ms);
        // Two outcomes count as reloaded: device 24 has no record any more, or its first record is
        // a different one from before.
        ASSERT_TRUE(waitUntil([&] {
            const auto* configs = qoSettings().dvConfigList.find(24);
            return !configs || configs->empty() || configs->front() != before.front();
        }));
        ASSERT_TRUE(waitUntil([&] {
            advance(100ms);
            return server.messages().contains("<qosynch-ask></qosynch-ask>");
        }));
        settle();
        // Empties the record of messages, so that a test sees only what is sent after the reload.
        sent();
    }
    static QList<QoDevice*> icons() { return ui::findAll<QoDevice>(); }
    static QoDevice* iconOf(double idDv)
    {
        for (QoDevice* icon : icons()) {
            if (icon->qoDvConfig().idDv == idDv)
                return icon;
        }
        return nullptr;
    }
};

} // namespace

// The new action starts at 09:09 and one step makes it 09:10, which tells it from a freshly made
// one after the reload.
TEST_F(PanelRedrawTest, TheDetailViewKeepsItsUnsavedActionAndTakesTheNewRecord)
{
    open(list({}));
    tap("AGGIUNGI AZIONE");
    tap(plus);
    ASSERT_THAT(rows(), ElementsAre("18.5 °C alle 09:10/solo oggi"));

    reconnect();
    ASSERT_TRUE(view());
    EXPECT_THAT(rows(), ElementsAre("18.5 °C alle 09:10/solo oggi"));
    tap("CONFERMA");
    EXPECT_THAT(sent(),
                ElementsAre(list({{.date = "2024;03;05", .time = "09;10", .state = Doc::S(24, 1, 18.5)}})));

    // Closing sends the list once more, and it must still hold the confirmed action.
    tap(emptySpot);
    EXPECT_THAT(sent(),
                ElementsAre(list({{.date = "2024;03;05", .time = "09;10", .state = Doc::S(24, 1, 18.5)}})));
    ASSERT_FALSE(view());
    ASSERT_THAT(icons(), SizeIs(1));
    // The icon must hold the record from the reload, not the one it was opened with, and be back
    // in its own container. The state pushed next shows that it still gets updates.
    EXPECT_EQ(icon()->sharedConfig(), qoSettings().dvConfigList.value(24).front());
    EXPECT_EQ(icon()->displayParent(), icon()->contenitore());
    EXPECT_EQ(icon()->pos(), icon()->mapPos());
    server.setState(24, 1, 21);
    EXPECT_EQ(icon()->shownValue(), 21);
}

TEST_F(PanelRedrawTest, AViewWhoseDeviceHasGoneClosesAndSendsNothing)
{
    open(list({}));
    tap("AGGIUNGI AZIONE");
    // Device 25 replaces 24, so the open view has nothing left to show, and its unconfirmed action
    // must not go out.
    server.setDevices({{.id = 25, .label = "Altro"}});
    reconnect();
    EXPECT_FALSE(view());
    EXPECT_THAT(icons(), SizeIs(1));
    EXPECT_EQ(icon()->qoDvConfig().idDv, 25);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PanelRedrawTest, ASceneKeepsItsViewAndItsPanelAndItsPlaceOnTheWheel)
{
    server.setDevices({device});
    server.setScenes({{.id = 7, .device = 1000, .actions = {{0, Doc::S(24, 1, 21)}}}});
    openSection(3);
    // Read before the long press, because opening the view takes the icon off the wheel.
    const QPointF placeOnWheel = icon()->pos();
    longPress();
    tap("Mostra dettaglio scenario");
    ASSERT_TRUE(ui::find<QoSceneDetailPanel>());

    // Only the label changes; the scene and its device keep their numbers, so the view can be
    // matched to the new entry.
    server.setScenes({{.id = 7, .device = 1000, .label = "Sera", .actions = {{0, Doc::S(24, 1, 21)}}}});
    reconnect();
    ASSERT_TRUE(view());
    EXPECT_TRUE(ui::find<QoSceneDetailPanel>());
    tap("CHIUDI");
    EXPECT_THAT(ui::shownTexts(view()), AllOf(Contains("Sera"), Not(Contains("Scena"))));
    tap(emptySpot);
    EXPECT_FALSE(view());
    ASSERT_THAT(icons(), SizeIs(1));
    EXPECT_EQ(icon()->pos(), placeOnWheel);
    EXPECT_THAT(ui::shownTexts(icon()), ElementsAre("Sera"));
    server.setState(1000, 0, 1);
    EXPECT_EQ(icon()->shownValue(), 1);
}

TEST_F(PanelRedrawTest, ADeviceRenamedMeanwhileShowsItsNewNameOnItsIconAndInItsView)
{
    Doc::Device text{
        .id = 25, .label = "Menu", .description = "Pranzo", .icon = "ico30000", .type = "qodText"};
    server.setZones({{.label = "Casa"}});
    server.setDevices({device, text});
    open(list({}));
    tap("AGGIUNGI AZIONE");
    tap(plus);

    Doc::Device renamed = device;
    renamed.label = "Termostato";
    renamed.description = "Cucina";
    server.setDevices({renamed, text});
    reconnect();
    ASSERT_TRUE(view());
    // Contains compares whole texts, so Term does not match Termostato, and finding it would mean
    // that the old label is still drawn.
    EXPECT_THAT(ui::shownTexts(view()), AllOf(Contains("Termostato"), Contains("Cucina"),
                                              Not(Contains("Term")), Not(Contains("Sala"))));
    EXPECT_THAT(rows(), ElementsAre("18.5 °C alle 09:10/solo oggi"));
    tap("ANNULLA");
    tap(emptySpot);
    ASSERT_FALSE(view());
    // The icon is looked up by its device number after each reload, as two are on show and a
    // pointer kept from before might be stale.
    EXPECT_THAT(ui::shownTexts(iconOf(24)), AllOf(Contains("Termostato"), Not(Contains("Term"))));

    // A text device also shows its description on the icon.
    ui::hold(ui::centreOf(iconOf(25)), 1200ms);
    settle();
    sent();
    ASSERT_TRUE(view());
    // The second round changes only device 25, whose view is the open one now.
    text.label = "Cena";
    text.description = "Sera";
    server.setDevices({renamed, text});
    reconnect();
    ASSERT_TRUE(view());
    EXPECT_THAT(ui::shownTexts(view()),
                AllOf(Contains("Cena"), Contains("Sera"), Not(Contains("Menu")), Not(Contains("Pranzo"))));
    tap(emptySpot);
    ASSERT_FALSE(view());
    EXPECT_THAT(ui::shownTexts(iconOf(25)),
                AllOf(Contains("Cena"), Contains("Sera"), Not(Contains("Menu")), Not(Contains("Pranzo"))));
}

TEST_F(PanelRedrawTest, ASceneGoneFromTheListAfterTheReloadClosesItsViewAndSendsNothing)
{
    const Doc::Scene other{.id = 8, .device = 1001, .label = "Giorno", .order = 1};
    server.setDevices({device});
    server.setScenes({{.id = 7, .device = 1000, .label = "Notte"}, other});
    openSection(3);
    settle();
    ui::hold(ui::centreOf(iconOf(1000)), 1200ms);
    settle();
    tap("Mostra dettaglio scenario");
    ASSERT_TRUE(ui::find<QoSceneDetailPanel>());

    // The chain asks for the scenes on the socket, and their list comes after the redraw.
    server.ignore("qoscene-ask");
    // With the request ignored, reconnect ends before any scene list has come, so the view must
    // still be open then. The pushed list lacks scene 7 and closes both the view and its panel.
    server.setScenes({other});
    reconnect();
    ASSERT_TRUE(view());
    server.push(Doc::scenes({other}));
    settle();
    EXPECT_FALSE(view());
    EXPECT_FALSE(ui::find<QoSceneDetailPanel>());
    tap(emptySpot);
    ui::tap(ui::centreOf(iconOf(1001)));
    // Waits for the command to arrive. The following check covers everything since the reload, so
    // neither the closing nor the tap on the empty spot may have sent a message.
    ASSERT_TRUE(server.waitFor(Doc::S(1001, 0, 1)));
    EXPECT_THAT(sent(), ElementsAre(Doc::S(1001, 0, 1)));
}
