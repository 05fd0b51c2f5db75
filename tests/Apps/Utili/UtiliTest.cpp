/*
 * Tests the schedule overview in the running application. Opening it asks the server for the list
 * of each device, and rows appear when the answers are in; every change writes a whole list back
 * and then asks for all of them again. Most tests compare exactly these messages, which traffic()
 * returns while it also lets the answers be drawn. A test that calls server.ignore() gets no
 * answers and pushes them by hand, to control their order and to leave some outstanding.
 */
#include "Apps/Utili/QoScheduleDisplay.h"
#include "Apps/Utili/QoScheduleFM.h"
#include "Info/language.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"
#include "UI/screens/Help.h"
#include "support/MapTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString ask24 = "<qodv-schedule-ask>24</qodv-schedule-ask>";
const QString ask25 = "<qodv-schedule-ask>25</qodv-schedule-ask>";
// The state value 21 matches the preset Comfort of device 24, so rows show that label instead of
// the number.
const Doc::Action morning{
    .date = "2024;03;05", .time = "07;30", .everyDay = true, .state = Doc::S(24, 1, 21)};
const Doc::Action once{.date = "2024;03;09", .time = "18;00"};

class Overview : public MapTest {
protected:
    Overview()
    {
        server.setZones({{.label = "Casa"}});
        server.setDevices({{.id = 24,
                            .label = "Term",
                            .description = "Sala",
                            .icon = "ico20000",
                            .type = "qodAnalogNumber",
                            .max = 30,
                            .uom = "°C",
                            .presets = {{"21", "Comfort"}}},
                           {.id = 25, .x = 300}});
        server.setSchedules({.device = 24, .actions = {morning}});
    }
    /// What was sent, once its answers have been drawn.
    QStringList traffic()
    {
        // The messages are taken first, because drawing the answers may cause new ones that belong
        // to the next call.
        const QStringList messages = sent();
        finishAnimations();
        advance(1ms);
        return messages;
    }
    QStringList open()
    {
        openSection(7);
        return traffic();
    }
    static QList<QoScheduleDisplay*> rows() { return ui::findAll<QoScheduleDisplay>(); }
    void choose(int row, const QString& button)
    {
        // The row is tapped first, and the button is looked up two frames later, when the row's
        // buttons can be found.
        ui::tap(rows().value(row));
        Clock::advanceFrames(2);
        ui::tap(ui::findNamed(button));
    }
    void answer(const QString& button)
    {
        // The popup has to come to rest before its button is tapped, and to be gone before the
        // test goes on.
        finishAnimations();
        ui::tapText(button, &QoPopup::instance());
        finishAnimations();
    }
};

} // namespace

TEST_F(Overview, ListsEachActionOnceHoweverTheAnswersOverlap)
{
    server.ignore("qodv-schedule-ask");
    EXPECT_THAT(open(), ElementsAre(ask24, ask25));
    push(server.schedules(24));
    // This starts a new round of questions. The answer already taken for 24 belongs to the old
    // round and must not be listed.
    ui::tapText("tutti i giorni");
    EXPECT_THAT(traffic(), ElementsAre(ask24, ask25));
    EXPECT_THAT(rows(), IsEmpty());

    // 25 answers twice and around 24. The repeat must neither stand in for a missing answer nor
    // add rows.
    for (const int device : {25, 24, 25})
        push(server.schedules(device));
    traffic();
    EXPECT_THAT(
        ui::shownTexts(ui::find<ScrollView>()),
        ElementsAre("Casa", "Comfort °C", "Term : Sala", "Comfort °C  alle 07:30 tutti i giorni, Casa"));

    ui::tapText("Zone");
    EXPECT_THAT(traffic(), IsEmpty());
    ui::tapText("Data e ora");
    traffic();
    ui::tapText("tutti i giorni", shownSection()->displayChildren().back());
    traffic();
    for (const int device : {24, 25})
        push(server.schedules(device));
    traffic();
    // The heading is the day of the action's next run: 07:30 on the 5th has passed, so it is the
    // 6th.
    EXPECT_EQ(ui::shownTexts(ui::find<ScrollView>()).value(0), "Mercoledì 6 Marzo");
}

TEST_F(Overview, TabsNarrowTheListWithoutAskingAndOneStaysSelected)
{
    server.setSchedules({.device = 25, .enabled = false, .actions = {once, once}});
    open();
    ui::tapText("Inattive");
    // A second tap on a selected tab must not clear it, as one tab of a group has to stay
    // selected.
    ui::tapText("Inattive");
    EXPECT_EQ(rows().size(), 2);
    EXPECT_THAT(traffic(), IsEmpty());

    goHome();
    open();
    // Away from the panel the chosen tabs survive leaving the section.
    QStringList selected;
    for (const auto* tab : ui::findAll<QoDoubleStateButton>(shownSection())) {
        if (tab->selected())
            selected << tab->label();
    }
    EXPECT_THAT(selected, ElementsAre("Inattive", "Disp."));
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(Overview, DeleteAsksFirstAndWritesTheRestToTheDeviceEvenOfANamelessList)
{
    // Takes the device out of the list and gives the second action a huge position, so the list is
    // known only by its actions and positions cannot serve as indexes.
    server.setSchedules(24, Doc::schedules({.device = 24, .actions = {morning, {.state = Doc::S(24, 1, 5)}}})
                                .replace("<iddv>24</iddv>", "<iddv></iddv>")
                                .replace("idpos=\"1\"", "idpos=\"2000000000\""));
    open();
    choose(1, "btnElimina");
    answer("ANNULLA");
    EXPECT_THAT(traffic(), IsEmpty());
    EXPECT_FALSE(ui::find<QoScheduleFM>());

    choose(1, "btnElimina");
    answer("CONFERMA");
    // The message names device 24 again, although the list arrived without it, and holds the
    // action that was not deleted.
    EXPECT_THAT(traffic(), ElementsAre(Doc::schedules({.device = 24, .actions = {morning}}), ask24, ask25));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(Overview, AConfirmationIsDroppedWhenItsListHasBeenReplaced)
{
    open();
    choose(0, "btnElimina");
    // The new list has another action in first place. Deleting by the old position would hit the
    // wrong one, so the confirmation has to be dropped.
    push(Doc::schedules({.device = 24, .actions = {once, morning}}));
    answer("CONFERMA");
    EXPECT_THAT(traffic(), IsEmpty());
}

TEST_F(Overview, SwitchingOneListOrAllSparesALockedOne)
{
    server.setSchedules({.device = 25, .locked = true, .actions = {once}});
    open();
    // Row 1 belongs to the locked list: neither button writes anything, and deleting does not even
    // bring up the question.
    for (const char* button : {"btnToggle", "btnElimina"})
        choose(1, button);
    EXPECT_THAT(traffic(), IsEmpty());
    EXPECT_FALSE(QoPopup::instance().isOnStage());

    const QString suspended = Doc::schedules({.device = 24, .enabled = false, .actions = {morning}});
    choose(0, "btnToggle");
    // Switching a single list writes at once; the popup that follows is just a notice to be closed
    // with OK.
    EXPECT_THAT(traffic(), ElementsAre(suspended, ask24, ask25));
    answer("OK");

    ui::tapText("Attiva");
    EXPECT_EQ(QoPopup::instance().txtLabel->text(), "Abilita tutte le schedulazioni?");
    answer("CONFERMA");
    // One list is written, followed by the usual questions. The locked list of 25 is not among the
    // messages.
    EXPECT_THAT(traffic(), ElementsAre(Doc::schedules({.device = 24, .actions = {morning}}), ask24, ask25));

    ui::tapText("Sospendi");
    EXPECT_EQ(QoPopup::instance().txtLabel->text(), "Sospendi tutte le schedulazioni?");
    answer("CONFERMA");
    EXPECT_THAT(traffic(), ElementsAre(suspended, ask24, ask25));
}

TEST_F(Overview, SuspendingAllWritesNothingWhileAnAnswerIsOutstanding)
{
    open();
    server.ignore("qodv-schedule-ask");
    ui::tapText("Data e ora");
    traffic();
    push(server.schedules(24));
    ui::tapText("Inattive");
    // With 25 still outstanding it is not known whether there are no inactive actions, so the
    // empty notice must not appear.
    EXPECT_FALSE(ui::findText(texts().nessuna_azione));
    ui::tapText("Sospendi");
    answer("CONFERMA");
    // The confirmation leads to fresh questions and no write, because the lists are not complete.
    EXPECT_THAT(traffic(), ElementsAre(ask24, ask25));

    // The lists come back suspended while the question is open: it must not turn into "enable all".
    const QString suspended = Doc::schedules({.device = 24, .enabled = false, .actions = {morning}});
    ui::tapText("Sospendi");
    push(suspended);
    push(server.schedules(25));
    answer("CONFERMA");
    EXPECT_THAT(traffic(), ElementsAre(suspended, ask24, ask25));
}

TEST_F(Overview, TheDemoListsItsActionsAndKeepsThem)
{
    startDemo();
    app().findOpen<Help>()->dispose();
    open();
    // The comma operator moves the test clock by 1 ms on each try and then returns the comparison,
    // so timed steps go on while waiting.
    ASSERT_TRUE(waitUntil([&] { return advance(1ms), rows().size() == 2; }));
    choose(0, "btnElimina");
    answer("CONFERMA");
    EXPECT_TRUE(waitUntil([&] { return advance(1ms), rows().size() == 2; }));
}

TEST_F(Overview, ADeviceWithoutIconOrSectionIsListedAndItsEyeDoesNothing)
{
    server.setDevices({{.id = 24, .icon = "nothing", .type = "qodUnheardOf"}});
    connect();
    // This has to come after connect(), which brings the configuration in. Without zones the
    // device belongs to no section, so the eye has nowhere to go.
    qoSettings().dvConfigList.value(24).front()->dvFuncZones.clear();
    open();
    choose(0, "btnEye");
    advance(1500ms);
    EXPECT_EQ(shownSection()->functionID(), 7);
    EXPECT_EQ(QoSection::deviceToGlow, 0);
}

TEST_F(Overview, TheEyeShowsTheDeviceGlowingOnItsMap)
{
    open();
    choose(0, "btnEye");
    advance(1500ms);
    EXPECT_EQ(shownSection()->functionID(), 1);
    EXPECT_TRUE(icon(24)->hasGlow());
    EXPECT_FALSE(icon(25)->hasGlow());
}

TEST_F(Overview, TheEyeOpensATabThatHoldsTheDevice)
{
    server.setSections({{.id = 1, .tabs = {"Luci", "Clima", "Altro"}}, {.id = 7}});
    server.setDevices({{.id = 24, .tabs = {1, 2}}, {.id = 25, .x = 300}});
    openSection(1); // on its first tab, which does not hold the device
    open();
    choose(0, "btnEye");
    advance(1500ms);
    // The device is on tabs 1 and 2, and the first of the two is opened.
    EXPECT_EQ(shownSection()->curSubFunction(), 1);
    EXPECT_TRUE(icon(24)->hasGlow());
    EXPECT_EQ(ui::findAll<QoDevice>().size(), 1); // 25 is on the first tab only
}

TEST_F(Overview, ALongListScrollsToItsLastRow)
{
    QList<Doc::Action> actions(200, once);
    actions.last().time = "23;59";
    server.setSchedules({.device = 25, .actions = actions});
    open();
    // Rows exist only near the visible part: of about 200 actions fewer than ten are built at a
    // time.
    EXPECT_LT(rows().size(), 10);

    // An offset far beyond the end is pulled back to the last row, which must then end above 685.
    ui::find<ScrollView>()->setContentOffsetWithAdjustment({0, -1000000});
    finishAnimations();
    EXPECT_THAT(ui::shownTexts(rows().last()).last().toStdString(), testing::HasSubstr("alle 23:59"));
    EXPECT_LT(rows().last()->stageBounds().bottom(), 685);
}

TEST_F(Overview, OnThePanelTheFiltersOutliveAReconnectionButNotALaterShowing)
{
    usePanel();
    server.setSchedules({.device = 25, .actions = {once}});
    open();
    ui::tapText("Data e ora");
    ui::tapText("tutti i giorni", shownSection()->displayChildren().back());
    traffic();
    const auto shown = [] { return ui::shownTexts(ui::find<ScrollView>()); };
    const QStringList filtered{"tutti i giorni", "Comfort °C", "Term : Sala",
                               "Comfort °C  alle 07:30 tutti i giorni, tutti i giorni"};
    ASSERT_EQ(shown(), filtered);

    // Holding the old configuration keeps its address from being used again, so a different
    // pointer below proves that a new one has arrived.
    const auto before = qoSettings().dvConfigList.value(24).front();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([&] {
        const auto configs = qoSettings().dvConfigList.value(24);
        return !configs.empty() && configs.front() != before;
    }));
    // Waits until the new link has got as far as asking for the states; checking earlier might see
    // the page from before the break.
    ASSERT_TRUE(waitUntil([&] {
        advance(100ms);
        return server.messages().contains("<qosynch-ask></qosynch-ask>");
    }));
    server.settle();
    traffic();
    EXPECT_EQ(shown(), filtered);

    goHome();
    open();
    // On a panel a new showing starts without filters, grouped by zone again.
    EXPECT_EQ(shown().value(0), "Casa");
}

namespace {

/// The server closes the link while the overview waits for its answers, on a desktop and on a panel.
class OverviewOnAClosedLink : public Overview, public testing::WithParamInterface<bool> {
protected:
    OverviewOnAClosedLink()
    {
        // The panel mode is set in the constructor, before the test body opens the first page.
        if (GetParam())
            usePanel();
    }
};

} // namespace

TEST_P(OverviewOnAClosedLink, AsksOnceMoreForWhatIsOutstandingOnceTheLinkIsBack)
{
    server.ignore("qodv-schedule-ask");
    EXPECT_THAT(open(), ElementsAre(ask24, ask25));
    push(server.schedules(25));
    server.hangUp();
    // From here on the server answers again, so the questions asked over the new link can be
    // settled.
    server.ignore("qodv-schedule-ask", false);
    ASSERT_TRUE(waitUntil([&] {
        advance(100ms);
        return server.messages().contains("<qosynch-ask></qosynch-ask>");
    }));
    server.settle();
    const QStringList messages = traffic();
    EXPECT_EQ(messages.count(ask24), 1);
    // A panel asks for both lists again, while a desktop leaves out 25, which had answered before
    // the break.
    EXPECT_EQ(messages.count(ask25), GetParam() ? 1 : 0);
    EXPECT_EQ(ui::shownTexts(ui::find<ScrollView>()).value(3), "Comfort °C  alle 07:30 tutti i giorni, Casa");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPanel, OverviewOnAClosedLink, testing::Bool(),
                         [](const auto& info) { return info.param ? "Panel" : "Desktop"; });
