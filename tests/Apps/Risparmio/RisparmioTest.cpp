/*
 * Checks how consumption counters are spread over pages and how the two logger buttons open web
 * pages from the same section. The layout rules are tested directly on layOutCounters() with a
 * device table made by hand; the rest runs through the whole application against a test server.
 * FakeWebPage stands in for the browser, records the addresses asked for and lets a test emit its
 * load signals.
 */
#include "Apps/Risparmio/QoEnergyPage.h"
#include "Apps/util/Pager.h"
#include "Platform/Stage/Picture.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/screens/Help.h"
#include "support/FakeWebPage.h"
#include "support/MapTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EnergySection : public MapTest {
protected:
    // Counter n has id n and z order n, so the counters appear in id order. The server must hold
    // sections and devices before openSection() shows them. Passing {} for tabs means no tabs at
    // all, not the default pair.
    void openWith(int counters, const QStringList& tabs = {"Luce", "Acqua"})
    {
        QList<Doc::Device> devices;
        for (int id = 1; id <= counters; ++id)
            devices.append({.id = id, .max = 1000, .z = double(id), .section = 4, .uom = "W"});
        server.setSections({{.id = 4, .tabs = tabs}});
        server.setDevices(devices);
        openSection(4);
    }
};

} // namespace

TEST(EnergyPages, DescriptionsTakeRoomAndOddTabsAndOrdersAreHarmless)
{
    DeviceTable devices;
    for (int id = 1; id <= 13; ++id) {
        auto config = std::make_shared<QoDvConfig>();
        config->idDv = id;
        config->description = "Cucina";
        // NaN compares false with every number and could upset a sort. The layout has to put such
        // a counter behind the others.
        config->dvGeoZone.zPos = id == 1 ? Numbers::NaN : id;
        // The tab key is huge and sparse, so tabs must be looked up by key; using it as an index
        // or a count would fail here.
        config->dvFuncZones = {{4, {{2000000000, "x"}}}};
        devices.set(id, {config});
    }
    const auto pages =
        layOutCounters({.subZones = {{3, {3, "Vuota"}}, {2000000000, {0, "Piena"}}}}, 4, devices);

    // The empty tab still gets a page. The 13 counters fill a page of 12, in two columns of six,
    // and leave one over: device 1, which its NaN order puts last.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].counters.empty());
    EXPECT_EQ(pages[1].counters[5].pos, QPointF(126, 381));
    EXPECT_EQ(pages[1].counters[6].pos, QPointF(574, -20));
    EXPECT_EQ(pages[2].label, "Piena");
    EXPECT_EQ(pages[2].counters.at(0).config->idDv, 1);
}

TEST_F(EnergySection, CountersOverflowOntoPagesThatWrapAndFollowStates)
{
    openWith(23);
    EXPECT_EQ(icon(1)->pos(), QPointF(126, -19));
    EXPECT_THAT(iconsOf(23), IsEmpty());
    // Device 23 is not drawn on the first page. Its state must be kept and shown once its page is
    // turned up.
    push(Doc::S(23, 1, 553));

    ui::drag({600, 300}, {560, 300});
    finishAnimations();
    EXPECT_EQ(icon(23)->localToGlobal({}), QPointF(126, 98));
    EXPECT_THAT(ui::shownTexts(icon(23)), testing::Contains("553 W "));
    EXPECT_EQ(app().header()->text(), "Luce");

    // There are three pages: two for Luce and one for Acqua. Right leads from the second to Acqua,
    // right again wraps to the first, and left wraps back to Acqua.
    ui::tap(ui::find<Pager>()->butDX);
    EXPECT_EQ(app().header()->text(), "Acqua");
    ui::tap(ui::find<Pager>()->butDX);
    ui::tap(ui::find<Pager>()->butSX);
    EXPECT_EQ(app().header()->text(), "Acqua");

    // The page on show is gone from the next configuration.
    app().resetSystem();
    openWith(1, {"Gas"});
    EXPECT_EQ(app().header()->text(), "Gas");
    EXPECT_FALSE(ui::find<Pager>());
}

TEST_F(EnergySection, TheLoggerOpensOncePerTapAndEndsWithTheSection)
{
    openWith(0, {});
    // A drag that starts on the button and ends 60 to its left is no tap and must not open the
    // page.
    const QPointF dashboard = ui::centreOf(ui::findText(texts().cruscotto));
    ui::drag(dashboard, dashboard - QPointF(60, 0));
    EXPECT_THAT(FakeWebPage::requested(), IsEmpty());

    ui::tapText(texts().storico_consumi);
    ui::tap({512, 15});
    ui::tapText(texts().storico_consumi);
    ui::tapText(texts().cruscotto);
    EXPECT_THAT(FakeWebPage::requested(),
                ElementsAre("http://127.0.0.1:8080/Logger/logger.do?username=1",
                            "http://127.0.0.1:8080/Logger/logger.do?azione=dashboard&username=1"));
    ASSERT_EQ(FakeWebPage::open().size(), 1);
    // The page leaves a strip of 35 free at the top and fills the rest of the stage: 35 + 733 =
    // 768.
    EXPECT_EQ(FakeWebPage::open().first()->geometry(), QRect(0, 35, 1024, 733));

    app().selectSection(1);
    pumpEvents();
    EXPECT_THAT(FakeWebPage::open(), IsEmpty());
}

TEST_F(EnergySection, OnlyAFirstPageThatFailsGivesWayToANotice)
{
    openWith(0);
    ui::tapText(texts().cruscotto);
    // A page that has loaded once stays open when a later load fails. Further down the failure
    // comes with no load before it, and the page is replaced by the notice.
    emit FakeWebPage::open().first()->loaded();
    emit FakeWebPage::open().first()->loadFailed();
    advance(1ms);
    EXPECT_EQ(FakeWebPage::open().size(), 1);
    ui::tap({512, 15});

    ui::tapText(texts().storico_consumi);
    emit FakeWebPage::open().first()->loadFailed();
    advance(1ms);
    EXPECT_THAT(FakeWebPage::open(), IsEmpty());
    EXPECT_TRUE(ui::findText("Pagina non disponibile"));
}

TEST_F(EnergySection, TheDemoShowsPicturesInstead)
{
    startDemo();
    const QoSection* section = openSection(4);
    ASSERT_TRUE(waitUntil([&] { return !ui::find<Picture>(section)->image().isNull(); }));
    EXPECT_EQ(app().header()->text(), "RISPARMIO");
    // The demo starts with the help screen open; it is removed so that the taps below reach the
    // section.
    app().findOpen<Help>()->dispose();
    pumpEvents();

    ui::tapText(texts().cruscotto);
    EXPECT_EQ(ui::find<Picture>(section)->y(), -115);
    ui::tap({512, 300});
    // The tap has closed the dashboard picture, and the section's own is the one left.
    EXPECT_EQ(ui::findAll<Picture>(section).size(), 1);
    EXPECT_THAT(FakeWebPage::requested(), IsEmpty());
}
