#include "UI/panels/QoPanel_Utility.h"

#include "Platform/Stage/SkinnedSlider.h"
#include "Platform/Store/LocalStore.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/checkBox.h"
#include "UI/panels/QoPanel_Languages.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

namespace {

constexpr QPointF sizeTool{594, 194};

class UtilityPanel : public AppTest {
protected:
    void open() { DropDown::choose(*this, texts().utili); }
    void tapNamed(const QString& name)
    {
        ui::tap(ui::findNamed(name));
        finishAnimations();
    }
    void press(const QString& button)
    {
        ui::tapText(button);
        finishAnimations();
    }
};

TEST_F(UtilityPanel, ShowsTheBestSerialAndNoSliderWithoutAMap)
{
    start();
    open();
    EXPECT_TRUE(ui::findText("Non connesso"));
    ui::tap(sizeTool);
    EXPECT_FALSE(ui::find<SkinnedSlider>());

    connect();
    qoSettings().serial = "from the states";
    open();
    EXPECT_TRUE(ui::findText("TS-000123"));
    qoSettings().kxStats.serial.clear();
    open();
    EXPECT_TRUE(ui::findText("from the states"));
}

TEST_F(UtilityPanel, OneGestureOnTheSliderSetsTheIconSize)
{
    openSection(1);
    qoSettings().icosize = 1.1;
    open();
    EXPECT_TRUE(ui::findText("110"));
    ui::tap(sizeTool);
    ASSERT_TRUE(ui::find<SkinnedSlider>());
    ui::tap(QPointF(300, 600));
    EXPECT_FALSE(ui::find<SkinnedSlider>());
    EXPECT_EQ(qoSettings().icosize, 1.1);

    for (const auto& [endY, size, caption] : {std::tuple{700.0, 0.7, "70"}, {100.0, 2.0, "200"}}) {
        ui::tap(sizeTool);
        ui::drag({747, 300}, {747, endY});
        EXPECT_FALSE(ui::find<SkinnedSlider>());
        EXPECT_EQ(qoSettings().icosize, size);
        EXPECT_TRUE(ui::findText(caption));
        EXPECT_EQ(ui::find<QoDevice>()->scaleX(), size);
    }
}

TEST_F(UtilityPanel, NewLanguageIsStoredAndComesWithTheReset)
{
    saveSystems({server.address()}, true);
    connect();
    open();
    tapNamed("flags");
    tapNamed("flagRUS");
    tapNamed("flagITA");
    press("CONFERMA");
    EXPECT_FALSE(app().findOpen<QoPanel_Languages>());
    EXPECT_FALSE(ui::findText("RESET"));

    tapNamed("flags");
    tapNamed("flagENG");
    press("CONFERMA");
    EXPECT_TRUE(ui::findText("Serve un riavvio per rendere effettiva la modifica"));
    EXPECT_EQ(localStore().text("chosenLanguage"), "ENG");
    press("RESET");
    EXPECT_EQ(texts().conferma_upper, "CONFIRM");
    EXPECT_FALSE(app().qoManager());
    EXPECT_FALSE(localStore().flag("autoConnect"));

    open();
    tapNamed("flags");
    EXPECT_TRUE(ui::findText("English"));
}

TEST_F(UtilityPanel, NoToolOrNeighbouringPanelCutsATextInAnyLanguage)
{
    const auto expectWhole = [] {
        for (const TextField* field : ui::findAll<TextField>())
            EXPECT_FALSE(field->isElided()) << field->text().toStdString();
    };
    for (const char* code : {"ITA", "ENG", "RUS"}) {
        chooseLanguage(code);
        // The board keeps the language of its first opening.
        restart();
        connect();
        for (const QString& entry : {texts().iot, texts().pannello_pin}) {
            DropDown::choose(*this, entry);
            sent();
            expectWhole();
        }
        for (const char* tool : {"flags", "icoPaint", "icoClean"}) {
            open();
            tapNamed(tool);
            expectWhole();
        }
    }
}

TEST_F(UtilityPanel, CustomerBuildSwitchesSeasonAndLocksWithoutPin)
{
    qoSettings().glenvar = true;
    connectToFavourites();
    open();
    tapNamed("icoClean");
    EXPECT_FALSE(ui::find<checkBox>());
    advance(20'000ms);
    finishAnimations();

    const QPointer<QObject> panel = app().findOpen<QoPanel_Utility>();
    press("CAMBIA STAGIONE");
    EXPECT_EQ(localStore().text("glenvarClient"), "2");
    EXPECT_FALSE(DisplayObject::isAlive(panel));
}

} // namespace
