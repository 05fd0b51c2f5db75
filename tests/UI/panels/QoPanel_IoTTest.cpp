/*
 * Tests the cloud services panel against a server whose service states are set before connecting.
 * Presses only send requests, and a row changes when the server pushes new states. The remaining
 * tests open the panel a second time, after a reset and in the demo, where the same presses must
 * send nothing.
 */
#include "UI/panels/QoPanel_IoT.h"

#include "Toolkit/QoSimpleButton.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CloudPanel : public AppTest {
protected:
    void SetUp() override
    {
        // The states have to be in place before connect, as the panel opened below shows them.
        server.services = {.google = -1, .alexa = 0, .telegram = 1, .ifttt = 0};
        connect();
        DropDown::choose(*this, "IoT");
    }
    // Joins the texts of a service's row except the first, and adds " covered" if the row holds a
    // blocker. An active service gives "Attiva SOSPENDI".
    static QString row(const QString& service)
    {
        const DisplayObject* shown = ui::findNamed(service);
        return ui::shownTexts(shown).mid(1).join(' ') + (ui::findNamed("blocker", shown) ? " covered" : "");
    }
    static void toggle(const QString& service) { ui::tap(ui::find<QoSimpleButton>(ui::findNamed(service))); }
    static QString request(const QString& element)
    {
        return R"(<services-iot-manage pin="1111">)" + element + "</services-iot-manage>";
    }
};

TEST_F(CloudPanel, PressesAskAndOnlyTheServerChangesTheRows)
{
    EXPECT_TRUE(ui::findText("Serial: TS-000123"));
    // Without answers from the server, any change in a row would have to come from the press
    // itself.
    server.ignore("services-iot-manage");
    for (const char* service : {"Google Home", "Alexa", "Telegram", "IFTTT"})
        toggle(service);
    ui::tapText("ASSOCIA");
    // A press asks for the opposite of the state shown: Telegram at 1 sends 0, while Google Home
    // at -1 and Alexa at 0 send 1.
    EXPECT_THAT(sent(), ElementsAre(request("<isghome>1</isghome>"), request("<isalexa>1</isalexa>"),
                                    request("<istelegram>0</istelegram>"), request("<isifttt>1</isifttt>"),
                                    "<iotbinding>180</iotbinding>"));
    EXPECT_EQ(dynamic_cast<QoSimpleButton&>(*ui::findNamed("btnBinding")).glyph(), Glyph::Check);
    EXPECT_EQ(row("Google Home"), "Disattiva ABILITA covered");
    EXPECT_EQ(row("Telegram"), "Attiva SOSPENDI");

    // A state of 2 counts as active. Google Home was covered when the panel opened at -1, yet
    // Alexa is not covered when -1 arrives by a push.
    push(Doc::services({.google = 2, .alexa = -1, .telegram = 0}));
    EXPECT_EQ(row("Google Home"), "Attiva SOSPENDI");
    EXPECT_EQ(row("Alexa"), "Disattiva ABILITA");
    EXPECT_EQ(row("Telegram"), "Disattiva ABILITA");
}

TEST_F(CloudPanel, SecondRequestRaisesItOverTheOpenSheet)
{
    DropDown::choose(*this, "IoT");
    // The second request must not create another panel, so one CHIUDI is enough to get back to the
    // sheet.
    EXPECT_EQ(ui::findAll<QoPanel_IoT>().size(), 1);
    ui::tapText("CHIUDI");
    EXPECT_FALSE(app().findOpen<QoPanel_IoT>());
    EXPECT_TRUE(ui::findText("Stato connessione"));
}

TEST_F(CloudPanel, ResetClosesItAndWithoutAConnectionItSendsNothing)
{
    app().resetSystem();
    EXPECT_FALSE(app().findOpen<QoPanel_IoT>());
    finishAnimations();
    DropDown::choose(*this, "IoT");
    toggle("Telegram");
    ui::tapText("ASSOCIA");
    EXPECT_THAT(sent(), IsEmpty());
    // The binding button keeps its link glyph, as it turns to the check mark only when the request
    // can go out.
    EXPECT_EQ(dynamic_cast<QoSimpleButton&>(*ui::findNamed("btnBinding")).glyph(), Glyph::Link);
}

TEST_F(CloudPanel, ADemoAfterwardsOpensItAndSendsNothing)
{
    app().resetSystem();
    finishAnimations();
    startDemo();
    DropDown::choose(*this, "IoT");
    ASSERT_TRUE(app().findOpen<QoPanel_IoT>());
    EXPECT_FALSE(ui::findText("Serial: TS-000123"));
    toggle("Telegram");
    ui::tapText("ASSOCIA");
    finishAnimations();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(dynamic_cast<QoSimpleButton&>(*ui::findNamed("btnBinding")).glyph(), Glyph::Link);
}

} // namespace
