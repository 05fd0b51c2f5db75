/*
 * Exercises the detail view of a scene: its boxes for cloud services, the list of its actions in a
 * separate panel, and the schedule editor that takes their place for a while. openScene hands the
 * scene field to the server, opens its icon and clears the messages, so a test that needs another
 * scene must change the field first. Answers are played by hand with push and pushCloud, which
 * lets the tests tell a request from the change that its answer brings. The pointer sceneIcon and
 * placeOnWheel are kept to check that the icon returns.
 */
#include "UI/esploso/SceneDetail.h"

#include "Apps/QoSection.h"
#include "DetailFixture.h"
#include "Toolkit/ScrollView.h"
#include "Toolkit/checkBox.h"
#include "UI/esploso/QoSceneDetailPanel.h"

using namespace testing;

namespace {

class SceneDetailTest : public DetailFixture {
protected:
    // Alexa is on, Google and IFTTT are off, and Telegram's -1 makes a box that cannot be used.
    // The actions are out of order, and device 99 is not among the server's devices.
    Doc::Scene scene{
        .id = 7,
        .device = 1000,
        .cloud = {.google = 0, .alexa = 1, .telegram = -1, .ifttt = 0},
        .actions = {{5, Doc::S(24, 1, 21)}, {0, Doc::S(99, 0, 1)}, {2, Doc::S(24, 50, "Notte")}}};
    QoDevice* sceneIcon = nullptr;
    QPointF placeOnWheel;

    void openScene(int serverVersion = 369)
    {
        server.pinList = "1234;2222;3333";
        server.status.version = serverVersion;
        server.setDevices({device});
        server.setScenes({scene});
        openSection(3);
        sceneIcon = icon();
        // Must be read before the long press, which moves the icon into the view.
        placeOnWheel = sceneIcon->pos();
        longPress();
        sent();
    }
    void pushCloud(int idScene, const Doc::Cloud& cloud) { push(Doc::sceneCloud(idScene, cloud)); }
    static QoSceneDetailPanel* panel() { return ui::find<QoSceneDetailPanel>(); }
    /// Without the title, the column names and the buttons.
    static QStringList actions() { return ui::shownTexts(ui::find<ScrollView>(panel())); }
    // The caption must be on show and sit directly inside its checkBox, as neither the lookup nor
    // the cast is checked.
    static bool isTicked(const QString& service)
    {
        return static_cast<checkBox*>(ui::findText(service)->displayParent())->valore();
    }
};

} // namespace

TEST_F(SceneDetailTest, ABoxAsksForTheOppositeAndChangesOnlyWithTheAnswer)
{
    openScene();
    // Without an answer the boxes have to stay as they were, which the checks on the first push
    // rely on.
    server.ignore("qoscene-iot-manage");
    for (const char* service : {"Amazon Alexa", "Google Home", "Telegram", "IFTTT"})
        tap(service);
    const QString manage = R"(<qoscene-iot-manage id="7" pin="1234">%1</qoscene-iot-manage>)";
    // Four taps give two requests, each with the opposite of the present value and the first PIN
    // of the list. Telegram is barred by its -1, and Google sends nothing until the services
    // message below enables it.
    EXPECT_THAT(sent(), ElementsAre(manage.arg("<isalexa>0</isalexa>"), manage.arg("<isifttt>1</isifttt>")));
    EXPECT_EQ(ui::findText("Telegram")->alpha(), 0.4);

    // An answer for scene 8 must not touch the boxes of scene 7.
    pushCloud(8, {});
    EXPECT_TRUE(isTicked("Amazon Alexa"));
    pushCloud(7, {.ifttt = 1});
    EXPECT_FALSE(isTicked("Amazon Alexa"));
    EXPECT_TRUE(isTicked("IFTTT"));

    push(Doc::services({.google = 1}));
    tap("Google Home");
    EXPECT_THAT(sent(), ElementsAre(manage.arg("<isghome>1</isghome>")));
}

TEST_F(SceneDetailTest, TheGroupsComeBackInPlaceOrFromTheLeftAfterAPane)
{
    openScene();
    // The caption lies in its box, and the box in the group that moves.
    const DisplayObject* group = ui::findText("Amazon Alexa")->displayParent()->displayParent();
    const qreal rest = group->x();
    for (const bool withPane : {false, true}) {
        tap("AGGIUNGI AZIONE");
        EXPECT_FALSE(ui::isSeen(group));
        if (withPane) {
            tap("SETTIMANALE");
            tap("ANNULLA");
        }
        // Here the clock is advanced by hand to catch the group 60 ms into its return: already at
        // its resting x without a pane, still over 100 to the left after one.
        ui::tapText("ANNULLA");
        advance(60ms);
        EXPECT_GT(group->alpha(), 0);
        if (withPane)
            EXPECT_LT(group->x(), rest - 100);
        else
            EXPECT_EQ(group->x(), rest);
        settle();
        EXPECT_EQ(group->x(), rest);
        EXPECT_EQ(group->alpha(), 1);
    }
}

TEST_F(SceneDetailTest, AnOlderServerGetsNoCloudGroupAndTheEditorHidesTheRest)
{
    // Must be set before openScene. The last check expects no overwrite button for such a scene.
    scene.readOnly = true;
    openScene(368);
    tap("AGGIUNGI AZIONE");
    EXPECT_FALSE(ui::findText("DETTAGLIIO SCENARIO"));
    tap("SETTIMANALE");
    tap("ANNULLA");
    tap("ANNULLA");
    EXPECT_FALSE(ui::findText("Amazon Alexa"));
    tap("Mostra dettaglio scenario");
    ASSERT_TRUE(panel());
    EXPECT_FALSE(ui::findText(texts().sovrascrivere_scene));
}

TEST_F(SceneDetailTest, AfterAnOverwritePanelBoxesAndIconFollowTheNewList)
{
    openScene();
    tap("Mostra dettaglio scenario");
    // The rows come by rising number, 0, 2, 5, and a 0 is not printed. Device 99 appears only as
    // Device Tecnico, and 21 is shown by its preset name, Comfort.
    EXPECT_THAT(actions(), ElementsAre("Device Tecnico", "2", "Term - Sala", "Notte", "18.5 °C", "5",
                                       "Term - Sala", "Comfort", "18.5 °C"));

    scene.actions = {{0, Doc::S(24, 1, 18.5)}};
    // The new list has to be in place before the confirmation, because the scenes are asked for
    // again right after the overwrite.
    server.setScenes({scene});
    tap(texts().sovrascrivere_scene);
    tap("ANNULLA");
    tap(texts().sovrascrivere_scene);
    tap("CONFERMA");
    EXPECT_THAT(sent(), ElementsAre("<freezescene>7</freezescene>",
                                    R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)"));
    EXPECT_THAT(actions(), ElementsAre("Term - Sala", "18.5 °C", "18.5 °C"));
    tap("CHIUDI");
    // A further list must not bring back a panel that was closed.
    push(Doc::scenes({scene}));
    EXPECT_FALSE(panel());

    // The list has replaced the scene behind the open view, and the boxes must still follow it.
    pushCloud(7, {});
    EXPECT_FALSE(isTicked("Amazon Alexa"));
    tap("Mostra dettaglio scenario");
    EXPECT_THAT(actions(), SizeIs(3));
    tap("CHIUDI");

    push(Doc::scenes({scene}));
    tap(emptySpot);
    EXPECT_EQ(sceneIcon->pos(), placeOnWheel);
    server.setState(1000, 0, 1);
    EXPECT_EQ(sceneIcon->shownValue(), 1);
}

TEST_F(SceneDetailTest, ThePanelOutlivesItsViewButNotItsSceneOrAReset)
{
    openScene();
    tap("Mostra dettaglio scenario");
    push(Doc::scenes({{.id = 8}}));
    EXPECT_FALSE(panel());
    settle();

    // The view has stayed, so its button can open the panel a second time.
    tap("Mostra dettaglio scenario");
    tap(emptySpot);
    EXPECT_FALSE(view());
    EXPECT_TRUE(SceneDetail::isOpen());
    app().resetSystem();
    EXPECT_FALSE(SceneDetail::isOpen());
}
