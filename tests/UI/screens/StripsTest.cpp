/*
 * Checks the two strips of a section, the vertical zone list and the horizontal tab bar, both of
 * which keep their buttons in a DragStrip. Zones and sections are given to the server before a
 * section is opened, then taps and drags show which button is selected, what is requested and how
 * far the strip has scrolled. Positions are exact pixels, so a changed row height or gap shows up
 * here.
 */
#include "Apps/QoSection.h"
#include "UI/screens/DragStrip.h"
#include "UI/screens/QoMenuZone.h"
#include "UI/screens/QoSubFunctionMenu.h"
#include "support/AppTest.h"

#include <QSignalSpy>

using namespace testing;

namespace {

class Strips : public AppTest {
protected:
    void serveZones(int count)
    {
        QList<Doc::Zone> zones;
        for (int id = 1; id <= count; ++id)
            zones.append({.id = id, .label = "Zona " + QString::number(id)});
        server.setZones(zones);
    }

    static DragStrip& rows() { return *ui::find<QoMenuZone>()->buttonsContainer; }
    static DragStrip& tabs() { return *ui::find<QoSubFunctionMenu>()->buttonsContainer; }

    static QStringList selected(const DragStrip& strip)
    {
        QStringList labels;
        for (const QoDoubleStateButton* button : strip.buttons()) {
            if (button->selected())
                labels.append(button->label());
        }
        return labels;
    }

    static QList<QPointF> places(const DragStrip& strip)
    {
        QList<QPointF> found;
        for (const QoDoubleStateButton* button : strip.buttons())
            found.append(button->pos());
        return found;
    }
};

TEST_F(Strips, ZonesArePackedInIdOrderAndOnlyAnotherZoneIsRequested)
{
    server.setZones({{.id = 9, .label = "Nove"}, {.id = 2, .label = "Due"}, {.id = 5, .label = "Cinque"}});
    openSection(1);
    const QoMenuZone* list = ui::find<QoMenuZone>();
    // Attached after the section has opened, so only requests caused by the taps below are
    // counted.
    const QSignalSpy requests(list, &QoMenuZone::geoChangeRequested);
    EXPECT_EQ(list->pos(), QPointF(802, 120));
    EXPECT_THAT(ui::shownTexts(&rows()), ElementsAre("Due", "Cinque", "Nove"));
    // Rows follow each other every 67 px, in the order of their ids and not in that of the
    // server's list.
    EXPECT_THAT(places(rows()), ElementsAre(QPointF(0, 0), QPointF(0, 67), QPointF(0, 134)));

    ui::tapText("Due", list);
    EXPECT_THAT(selected(rows()), ElementsAre("Due"));
    // The zone was already selected, so tapping it again requests nothing.
    EXPECT_EQ(requests.count(), 0);

    ui::tapText("Nove", list);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(qoSettings().currentGeoZone, 9);
    EXPECT_THAT(selected(rows()), ElementsAre("Nove"));

    // Set before the next section opens, whose rows then start at (2, 1) and follow every 65 px:
    // 1, 66, 131.
    qoSettings().isIOS = true;
    openSection(2);
    EXPECT_THAT(selected(rows()), ElementsAre("Nove"));
    EXPECT_THAT(places(rows()), ElementsAre(QPointF(2, 1), QPointF(2, 66), QPointF(2, 131)));
    EXPECT_EQ(rows().buttons().first()->color(), Theme::sectionColor(2));
}

TEST_F(Strips, RowsFadeInOneAfterAnother)
{
    serveZones(5);
    openSection(3);
    app().selectSection(1);
    // At 590 ms the third row is opaque while the fifth has not begun; 230 ms later, at 820, the
    // fifth is opaque too.
    advance(590ms);
    EXPECT_EQ(rows().buttons()[2]->alpha(), 1);
    EXPECT_EQ(rows().buttons()[4]->alpha(), 0);
    advance(230ms);
    EXPECT_EQ(rows().buttons()[4]->alpha(), 1);
}

TEST_F(Strips, EightZonesStandStill)
{
    serveZones(8);
    openSection(1);
    ui::drag({900, 500}, {900, 300});
    EXPECT_EQ(rows().scrollP()->y(), 0);
}

TEST_F(Strips, NineZonesFollowADragWithinTheirEndsAndTheDragChoosesNothing)
{
    serveZones(9);
    openSection(1);

    // The first 9 px only turn the press into a drag. Scrolling counts from there, so 201 - 221
    // gives -20 and not -29.
    ui::press({900, 230});
    ui::moveTo({900, 221});
    ui::moveTo({900, 201});
    ui::release();
    EXPECT_EQ(rows().scrollP()->pos(), QPointF(0, -20));

    // A drag that ends where it starts, and one that ends outside.
    ui::press({900, 210});
    ui::moveTo({900, 201});
    ui::release();
    // The 500 px pull is held at the lower end, 532 - 603 = -71.
    ui::drag({900, 600}, {700, 100}, 40);
    EXPECT_EQ(rows().scrollP()->pos(), QPointF(0, 532 - 9 * 67));
    EXPECT_THAT(selected(rows()), ElementsAre("Zona 1"));

    // A move of 8 px is still a tap, where 9 px above made a drag, so this one chooses the zone
    // under the finger.
    ui::press({900, 620});
    ui::moveTo({900, 612});
    ui::release();
    EXPECT_EQ(qoSettings().currentGeoZone, 9);

    ui::drag({900, 200}, {900, 600});
    EXPECT_EQ(rows().scrollP()->y(), 0);
}

TEST_F(Strips, EachSectionKeepsItsOwnTab)
{
    // Captions whose pads are 100, 80 and 120 px wide in the button type.
    server.setSections({{.id = 1, .tabs = {"Tende Clima", "Camera 2", "Sala Soggiorno"}},
                        {.id = 2, .tabs = {"D", "E", "Un nome piuttosto lungo"}}});
    const QoSection* first = openSection(1);
    const QList<MyTab*> shown = ui::findAll<MyTab>();
    ASSERT_EQ(shown.size(), 3);
    QList<qreal> widths;
    QList<qreal> pads;
    for (const MyTab* tab : shown) {
        widths.append(tab->size().width());
        // Measured in the scrolled content's own coordinates. Each pad starts 1 px after the one
        // before it ends: -2 + 100 + 1 = 99, and 99 + 80 + 1 = 180.
        pads.append(tabs().scrollP()->globalToLocal(tab->localToGlobal({})).x());
    }
    ASSERT_THAT(widths, ElementsAre(100, 80, 120));
    EXPECT_THAT(pads, ElementsAre(-2, 99, 180));

    const QSignalSpy requests(ui::find<QoSubFunctionMenu>(), &QoSubFunctionMenu::subFuncChangeRequested);
    ui::tapText("Tende Clima", &tabs());
    EXPECT_THAT(selected(tabs()), ElementsAre("Tende Clima"));
    EXPECT_EQ(requests.count(), 0);
    // Above the pad, but within a fingertip's height.
    ui::tap(ui::centreOf(shown[2]) - QPointF(0, Theme::touchTarget / 2 - 2));
    EXPECT_EQ(first->curSubFunction(), 2);
    EXPECT_EQ(qoSettings().currentSubFuncZoneNum, 2);

    const QoSection* second = openSection(2);
    EXPECT_THAT(selected(tabs()), ElementsAre("D"));
    for (const MyTab* tab : ui::findAll<MyTab>()) {
        // A tab is as wide as its text plus 10 px, give or take one, so even a long caption is not
        // cut off.
        EXPECT_NEAR(tab->size().width(), tab->label_tf->textWidth() + 10, 1);
        EXPECT_FALSE(tab->label_tf->isElided());
    }
    ui::tapText("Un nome piuttosto lungo", &tabs());
    EXPECT_EQ(second->curSubFunction(), 2);
    ui::tapText("E", &tabs());

    // Section 2 was left on another tab, which must not change the one chosen here before.
    openSection(1);
    EXPECT_THAT(selected(tabs()), ElementsAre("Sala Soggiorno"));
}

TEST_F(Strips, TabsScrollOnlyWhenTheyOverflow)
{
    server.setSections(
        {{.id = 1, .tabs = {"A", "B"}}, {.id = 2, .tabs = QStringList(14, "Stanza") << "Ultima"}});
    openSection(1);
    ui::drag({260, 97}, {110, 97});
    EXPECT_EQ(tabs().scrollP()->x(), 0);

    const QoSection* section = openSection(2);
    ui::drag({780, 97}, {110, 97}, 30);
    EXPECT_EQ(section->curSubFunction(), 0);
    // After the drag to the end, the last tab lies under this point.
    ui::tap({760, 97});
    EXPECT_THAT(selected(tabs()), ElementsAre("Ultima"));

    auto* bar = ui::find<QoSubFunctionMenu>();
    const qreal end = tabs().scrollP()->x();
    // The strip moves 30 px in 100 ms and stands still after goStop(). Back at that pace, 500 ms
    // would cover 150 px, but the end holds it after 30.
    bar->goLeftStart();
    advance(100ms);
    bar->goStop();
    advance(100ms);
    EXPECT_EQ(tabs().scrollP()->pos(), QPointF(end + 30, 0));
    bar->goRightStart();
    advance(500ms);
    EXPECT_EQ(tabs().scrollP()->pos(), QPointF(end, 0));
}

TEST_F(Strips, AnEmptyZoneMapAndASectionWithoutARecordGiveEmptyStrips)
{
    // Section 5 is opened although the only record is for section 1. With no zone to select, the
    // current zone is NaN, which equals nothing, itself included, and therefore needs isnan().
    server.setZones({});
    server.setSections({{.id = 1}});
    openSection(5);
    EXPECT_THAT(rows().buttons(), IsEmpty());
    EXPECT_THAT(tabs().buttons(), IsEmpty());
    EXPECT_TRUE(std::isnan(qoSettings().currentGeoZone));
    EXPECT_TRUE(ui::findText(texts().visualizza));
}

} // namespace
