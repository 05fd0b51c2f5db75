#include "Apps/QoSection.h"
#include "Connection/QoManager.h"
#include "DetailFixture.h"
#include "UI/esploso/PresetGrid.h"
#include "UI/esploso/Widgets.h"

using namespace testing;

namespace {

class DetailViewTest : public DetailFixture {
protected:
    static QString withoutId(QString document)
    {
        return document.replace("<iddv>24</iddv>", "<iddv></iddv>");
    }
};

} // namespace

TEST_F(DetailViewTest, ShowsOnlyItsOwnListSendsPresetsAndReturnsTheListOnClosing)
{
    openUnanswered();
    push(Doc::schedules({.device = 25, .actions = {daily("06;00", Doc::S(25, 1, 5))}}));
    settle();
    EXPECT_FALSE(ui::findText("AGGIUNGI AZIONE"));

    push(list({daily("07;30")}));
    push(list({daily("08;30")}));
    settle();
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 07:30/tutti i giorni"));
    EXPECT_THAT(ui::shownTexts(view()), IsSupersetOf({"Term", "Sala", "attuale"}));

    tap("Comfort");
    tap("Eco");
    tap("STATO");
    EXPECT_THAT(sent(), ElementsAre(Doc::S(24, 1, 21), Doc::S(24, 50, "Eco")));
    server.setState(24, 1, 21);
    EXPECT_THAT(selected(), ElementsAre("PROGRAMMAZIONE ATTIVA", "Comfort"));

    ui::tap(emptySpot);
    tap(emptySpot);
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30")})));
    EXPECT_FALSE(view());
}

TEST_F(DetailViewTest, TheEnlargedIconLeavesEveryPresetReadableAndItsCaptionsComeBackOnTheMap)
{
    device.value = "21";
    device.presets = {{"21", "Comfort"}, {"17", "Notte"}, {"Eco", "Eco"}};
    open(list({}));
    const QList<ChoiceButton*> presets = ui::findAll<ChoiceButton>(ui::find<PresetGrid>());
    ASSERT_THAT(presets, SizeIs(3));
    QStringList covering;
    for (const ChoiceButton* preset : presets) {
        // The unit's tag may touch the first button's edge.
        const QRectF caption = preset->label_tf->stageBounds().adjusted(1, 1, -1, -1);
        for (const TextField* text : ui::findAll<TextField>(icon())) {
            if (!text->text().isEmpty() && text->stageBounds().intersects(caption))
                covering.append(text->text() + " over " + preset->label());
        }
    }
    EXPECT_THAT(covering, IsEmpty());

    ui::tap(emptySpot);
    tap(emptySpot);
    ASSERT_FALSE(view());
    for (const TextField* caption : {icon()->nameLabel(), ui::findText("Comfort", icon())}) {
        ASSERT_TRUE(caption);
        EXPECT_TRUE(ui::isSeen(caption)) << caption->text().toStdString();
        EXPECT_EQ(caption->alpha(), 1);
    }
}

TEST_F(DetailViewTest, ClosedBeforeItsListHasComeItSendsNothing)
{
    openUnanswered();
    ui::tap(emptySpot);
    push(list({daily("07;30")}));
    settle();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(view());
}

TEST_F(DetailViewTest, AListWithoutAnIdGoesBackOnlyChangedAndThenNamesTheDevice)
{
    const QString anonymous = withoutId(list({daily("07;30"), daily("08;30")}));
    open(anonymous);
    tapRow(0);
    tap("TORNA ALLO STATO ATTUALE");
    tap("AGGIUNGI AZIONE");
    tap("ANNULLA");
    tap(emptySpot);
    EXPECT_THAT(sent(), IsEmpty());

    open(anonymous);
    tapRow(0);
    tap("ELIMINA");
    EXPECT_THAT(sent(), ElementsAre(list({daily("08;30")})));
}

TEST_F(DetailViewTest, TheDevicesOwnListReplacesOneWithoutAnIdAndKeepsTheActionBeingAdded)
{
    open(withoutId(list({})));
    tap("AGGIUNGI AZIONE");
    push(list({daily("07;30")}, false));
    tap("CONFERMA");
    EXPECT_THAT(
        sent(),
        ElementsAre(list(
            {daily("07;30"), {.date = "2024;03;05", .time = "09;09", .state = Doc::S(24, 1, 18.5)}}, false)));
}

TEST_F(DetailViewTest, ALateListEndsAnUnchangedEditButNotAChangedOne)
{
    open(withoutId(list({daily("07;30")})));
    tapRow(0);
    push(list({daily("05;00"), daily("06;00")}));
    settle();
    EXPECT_FALSE(view()->editMode());
    EXPECT_THAT(rows(), SizeIs(2));
    tap(emptySpot);
    sent();

    open(withoutId(list({daily("07;30")})));
    tapRow(0);
    tap(plus);
    push(list({}));
    tap("CONFERMA");
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;31")})));
}

TEST_F(DetailViewTest, TheSwitchSuspendsTheListAndDeletingRenumbersIt)
{
    open(list({daily("07;30"), daily("08;30"), daily("09;30")})
             .replace("idpos=\"2\"", "idpos=\"2147483647\"")
             .replace("idpos=\"1\"", "idpos=\"5\"")
             .replace("idpos=\"0\"", "idpos=\"2\""));
    // The rows' right ends, where a suspended row shows its mark.
    const auto marks = [] { return ui::screenshot().copy(640, 240, 60, 190); };
    const QImage active = marks();
    tap("PROGRAMMAZIONE ATTIVA");
    EXPECT_TRUE(ui::findText("PROGRAMMAZIONE DISATTIVATA"));
    EXPECT_NE(marks(), active);
    tap("PROGRAMMAZIONE DISATTIVATA");
    EXPECT_EQ(marks(), active);
    tap("PROGRAMMAZIONE ATTIVA");
    tapRow(0);
    EXPECT_FALSE(ui::findText("PROGRAMMAZIONE DISATTIVATA"));
    tap("ELIMINA");
    tapRow(1);
    tap(plus);
    tap("CONFERMA");
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30"), daily("08;30"), daily("09;30")}, false),
                                    list({daily("07;30"), daily("08;30"), daily("09;30")}),
                                    list({daily("07;30"), daily("08;30"), daily("09;30")}, false),
                                    list({daily("08;30"), daily("09;30")}, false),
                                    list({daily("08;30"), daily("09;31")}, false)));
}

TEST_F(DetailViewTest, TheSwitchIsItsColourFaintlySeenOnOrOffAndAPressThrowsIt)
{
    open(list({daily("07;30")}));
    auto* schEn = static_cast<Button*>(ui::findText("PROGRAMMAZIONE ATTIVA")->displayParent());
    const QRectF bounds = schEn->stageBounds();
    // Clear of the switch at the left and of the caption.
    const QPoint onPad(static_cast<int>(bounds.right()) - 20, static_cast<int>(bounds.center().y()));
    schEn->setVisible(false);
    const QColor under = ui::pixelAt(onPad);
    schEn->setVisible(true);
    const QColor color = Theme::funcColor();
    const QColor pad = Theme::mix(under, color, 0.4);

    struct Look {
        QString caption;
        QColor ink;
        Glyph frame;
    };
    for (const auto& [caption, ink, frame] :
         {Look{"PROGRAMMAZIONE ATTIVA", QColor(0xDDDDDD), Glyph::ToggleOn},
          {"PROGRAMMAZIONE DISATTIVATA", color, Glyph::ToggleOff}}) {
        SCOPED_TRACE(caption.toStdString());
        ASSERT_EQ(schEn->label(), caption);
        EXPECT_EQ(schEn->glyph(), frame);
        for (const auto& [shown, expected] : {std::pair{ui::pixelAt(onPad).red(), pad.red()},
                                              {ui::pixelAt(onPad).green(), pad.green()},
                                              {ui::pixelAt(onPad).blue(), pad.blue()}})
            EXPECT_NEAR(shown, expected, 2);
        EXPECT_EQ(schEn->label_tf->textColor(), ink);

        const QColor resting = ui::pixelAt(onPad);
        ui::press(onPad);
        EXPECT_EQ(schEn->glyph(), Glyph::ToggleOn);
        EXPECT_EQ(ui::pixelAt(onPad), resting);
        EXPECT_EQ(schEn->label_tf->textColor(), ink);
        ui::release();
        settle();
    }
    EXPECT_EQ(schEn->label(), "PROGRAMMAZIONE ATTIVA");
}

TEST_F(DetailViewTest, ALockedListIsDimmedAndCannotBeChanged)
{
    const QString locked = Doc::schedules({.device = 24, .locked = true, .actions = {daily("07;30")}});
    open(locked);
    EXPECT_EQ(view()->content()->alpha(), 0.5);
    tapRow(0);
    tap("AGGIUNGI AZIONE");
    tap("PROGRAMMAZIONE ATTIVA");
    EXPECT_FALSE(view()->editMode());
    EXPECT_THAT(selected(), ElementsAre("PROGRAMMAZIONE ATTIVA"));

    tap("Comfort");
    tap(emptySpot);
    EXPECT_THAT(sent(), ElementsAre(Doc::S(24, 1, 21), locked));
}

TEST_F(DetailViewTest, ALockedDeviceShowsFivePresetsThatSendNothing)
{
    device.locked = true;
    device.presets.clear();
    for (int value = 11; value <= 16; ++value)
        device.presets.append({QString::number(value), "P" + QString::number(value)});
    showMap();
    longPress();
    EXPECT_THAT(ui::shownTexts(view()), ElementsAre("Term", "Sala", "P11", "P12", "P13", "P14", "P15"));
    tap("P12");
    EXPECT_THAT(selected(), ElementsAre("P12"));
    tap(emptySpot);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DetailViewTest, ALongListScrollsAndComesBackWhenItFitsAgain)
{
    QList<Doc::Action> actions;
    for (int hour = 10; hour < 17; ++hour)
        actions.append(daily(QString::number(hour) + ";00"));
    open(list(actions));

    ui::drag({650, 580}, {650, 300});
    EXPECT_FALSE(view()->editMode());
    ui::drag({650, 580}, {650, 572});
    settle();
    tap("ELIMINA");
    actions.removeLast();
    EXPECT_THAT(sent(), ElementsAre(list(actions)));

    tapRow(0);
    tap("ELIMINA");
    EXPECT_THAT(sent(), ElementsAre(list(actions.mid(1))));
}

TEST_F(DetailViewTest, TheViewOfATextLabelStillCoversTheWholeStage)
{
    device.icon = "ico30000";
    open(list({daily("07;30")}));
    ASSERT_EQ(view()->x(), 80);
    tap("Comfort alle 07:30");
    tap(QPointF(1000, 720));
    EXPECT_FALSE(view()->editMode());

    tap(QPointF(20, 740));
    EXPECT_FALSE(view());
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 1);
}

TEST_F(DetailViewTest, AResetOrARebuiltLinkMidEditEndsTheViewAndSendsNothing)
{
    const std::function<void()> endings[] = {[this] {
                                                 server.refuse();
                                                 server.hangUp();
                                                 advance(4000ms);
                                                 server.refuse(false);
                                                 advance(6000ms);
                                                 EXPECT_TRUE(server.waitFor("qoscene-ask"));
                                                 advance(100ms);
                                             },
                                             [this] { app().resetSystem(); }};
    usePanel();
    for (const auto& end : endings) {
        open(list({daily("07;30")}));
        tap("AGGIUNGI AZIONE");
        const QPointer<QoEsploso> opened = view();
        ui::press(plus);
        advance(300ms);
        end();
        settle();
        ui::release();
        pumpEvents();
        EXPECT_FALSE(opened);
        EXPECT_THAT(sent(), Each(Not(Truly([](const QString& m) { return m.contains("schedule"); }))));
    }
}

TEST_F(DetailViewTest, InTheDemoEachDeviceShowsOnlyItsOwnActions)
{
    startDemo();
    QoSection* section = openSection(1);
    const auto open = [this](double idDv) {
        const QList<QoDevice*> icons = ui::findAll<QoDevice>();
        (*std::find_if(icons.begin(), icons.end(), [idDv](auto* i) {
            return i->qoDvConfig().idDv == idDv;
        }))->startEsploso();
        settle();
        settle();
        return rows();
    };
    EXPECT_THAT(open(3), IsEmpty()); // Tavolo
    tap(emptySpot);
    section->funcZoneChanged(2); // Clima
    settle();
    EXPECT_THAT(open(24), SizeIs(2)); // Zona giorno, whose list the demo ships
}

namespace {

/// A long press that began just before the server closed the link, on a desktop and on a panel.
class ClosedLinkDetailTest : public DetailFixture, public WithParamInterface<bool> {
protected:
    ClosedLinkDetailTest()
    {
        if (GetParam())
            usePanel();
    }
};

} // namespace

TEST_P(ClosedLinkDetailTest, AViewOpenedWhileTheLinkIsClosedAsksOnceItIsBack)
{
    server.setSchedules(24, list({daily("07;30")}));
    showMap();
    ui::press(icon()->localToGlobal(icon()->face().center()));
    advance(50ms);
    server.hangUp();
    ASSERT_TRUE(waitUntil([] { return !qoApp().qoManager()->isLinkUp(); }));
    advance(1450ms);
    ui::release();
    settle();
    ASSERT_TRUE(view());
    EXPECT_FALSE(ui::findText("AGGIUNGI AZIONE"));

    ASSERT_TRUE(waitUntil([&] {
        advance(100ms);
        return server.messages().contains("<qosynch-ask></qosynch-ask>");
    }));
    settle();
    const QStringList messages = sent();
    EXPECT_EQ(messages.count(ask), 1);
    ASSERT_TRUE(view());
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 07:30/tutti i giorni"));
    EXPECT_TRUE(ui::findText("AGGIUNGI AZIONE"));
    EXPECT_THAT(messages,
                Each(Not(Truly([](const QString& m) { return m.contains("qodv-schedule-list"); }))));

    tap(emptySpot);
    EXPECT_FALSE(view());
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30")})));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPanel, ClosedLinkDetailTest, Bool(),
                         [](const auto& info) { return info.param ? "Panel" : "Desktop"; });
