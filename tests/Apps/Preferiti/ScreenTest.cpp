/*
 * Checks the favourites screen as a whole: moving through folders, the layout and scrolling of the
 * tiles, what survives a reconnection, and the theme panel. The tests tap the stage as a user
 * would and then read titles, positions, stored settings and sent commands. A reconnection on a
 * panel replaces the screen object, so helpers wait for the old one to be destroyed and the new
 * one to exist before screen() is used again. Theme tests stay at the top level, since inside a
 * folder the corner button goes back instead of leading to the panel.
 */
#include "Apps/Preferiti/FavouritesTest.h"
#include "Apps/Preferiti/QoKnob.h"
#include "Apps/Preferiti/QoPanel_PrefSettings.h"
#include "Apps/Preferiti/Ramo.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "Platform/Store/LocalStore.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "Shell/ModuleLoader.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"

using namespace testing;

namespace {

// The same spot serves two purposes: at the top level it opens the drop-down that leads to the
// theme panel, and inside a folder it is the back button.
constexpr QPointF cornerButton(40, 40);

QList<Doc::Device> lamps(int count)
{
    QList<Doc::Device> devices;
    for (int id = 1; id <= count; ++id)
        devices.append(Doc::Device{.id = id});
    return devices;
}

class FavouritesScreenTest : public FavouritesTest {};

/// On a panel a closed link brings the tree anew, and with it a new screen.
class FavouritesPanelTest : public FavouritesTest {
protected:
    FavouritesPanelTest() { usePanel(); }

    void reconnect()
    {
        // The QPointer turns null when the old screen is destroyed. Waiting for that as well as
        // for a new screen keeps a test from reading the old one by mistake.
        const QPointer<QoPreferiti> before = &screen();
        server.hangUp();
        advance(3000ms);
        ASSERT_TRUE(waitUntil([&] { return before.isNull() && app().preferitiApp(); }));
        finishAnimations();
    }
    /// The link's own reconnection is refused, and the rebuild that follows brings a new screen.
    void loseLink()
    {
        const QPointer<QoPreferiti> before = &screen();
        // Refusal has to be in force before the link drops, or the link's own reconnection would
        // succeed and this would be no different from reconnect().
        server.refuse();
        server.hangUp();
        failRebuild();
        server.refuse(false);
        ASSERT_TRUE(waitUntil([&] {
            // Time has to move on inside the wait, as the clock of the test does not run by
            // itself.
            advance(500ms);
            return before.isNull() && app().preferitiApp();
        }));
        finishAnimations();
    }
    QString title() const
    {
        for (const TextField* field : ui::findAll<TextField>(&screen())) {
            if (field->text().startsWith(qoSettings().kxName))
                return field->text();
        }
        return {};
    }
    void scrollToTheEnd()
    {
        // The drag of 750 px is longer than the 606 px that five columns can scroll, so it reaches
        // the end whatever the starting offset.
        ui::drag({800, 300}, {50, 300});
        finishAnimations();
    }
};

class FavouritesThemeTest : public FavouritesTest {
protected:
    void openPanel()
    {
        ui::tap(cornerButton);
        finishAnimations();
        ui::tapText(texts().tema);
        advance(1000ms);
    }
    void closePanel()
    {
        for (QoSimpleButton* button : ui::findAll<QoSimpleButton>(ui::find<QoPanel_PrefSettings>())) {
            if (button->glyph() == Glyph::Close) {
                ui::tap(button);
                break;
            }
        }
        finishAnimations();
    }
};

TEST_F(FavouritesScreenTest, FoldersExtendTheTitleAndTradeTheDropDownForBack)
{
    // The sub-folder's name contains the title's own separator, so going back must drop a whole
    // level and not just the text after the last " - ".
    server.setFavourites({{.label = "Luci", .folders = {{.label = "Su - giù"}}}});
    QoAddress system = server.address();
    system.descrizione = "Casa";
    system.isPreferiti = true;
    connect(system);
    const auto expectLevel = [this](const QString& title, bool isTop) {
        advance(600ms);
        EXPECT_TRUE(ui::findText(title, &screen())) << qPrintable(title);
        EXPECT_EQ(app().persistentMenu()->isVisible(), isTop);
        EXPECT_EQ(ui::find<QoSimpleButton>(&screen()) == nullptr, isTop);
    };

    expectLevel("Casa", true);
    ui::tapText("Luci");
    expectLevel("Casa - Luci", false);
    ui::tapText("Su - giù");
    expectLevel("Casa - Luci - Su - giù", false);
    // An empty level is only its 10 px margin wide, and (1024 - 10) / 2 = 507.
    EXPECT_EQ(grid().x(), 507);
    ui::tap(cornerButton);
    expectLevel("Casa - Luci", false);
    ui::tap(cornerButton);
    expectLevel("Casa", true);

    openFolder("Luci");
    app().resetSystem();
    EXPECT_TRUE(app().persistentMenu()->isShown());
}

TEST_F(FavouritesScreenTest, AShortLevelIsCentredColumnByColumn)
{
    openWith(lamps(3));
    // Tiles fill columns of two, 324 px apart. Three tiles make two columns, 2 * 324 + 10 = 658 px
    // wide, so the grid starts at 183 and the first tile 10 px further in.
    EXPECT_EQ(tile(1)->localToGlobal({}), QPointF(193, 104));
    EXPECT_EQ(tile(2)->localToGlobal({}), QPointF(193, 428));
    EXPECT_EQ(tile(3)->localToGlobal({}), QPointF(517, 104));
}

TEST_F(FavouritesScreenTest, ALongLevelScrollsSidewaysAndADragIsNoTap)
{
    openWith(lamps(9));
    const QPointF from = ui::centreOf(tile(5)->picture());
    ui::drag(from, from + QPointF(-750, 100));
    finishAnimations();
    // Nine tiles need five columns, 1630 px in all, so the offset stops at -606 although the
    // finger went 750 px.
    EXPECT_EQ(grid().contentOffset(), QPoint(1024 - 5 * 324 - 10, 0));
    EXPECT_THAT(sent(), IsEmpty());

    ui::tap(cornerButton);
    finishAnimations();
    EXPECT_EQ(ui::find<Ramo>()->localToGlobal({}), QPointF(355, 104));
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(FavouritesPanelTest, TheOpenFolderAndItsScrollOutliveTheReload)
{
    const QList<Doc::Device> devices = lamps(9);
    QList<Doc::Favourite> tiles;
    for (const Doc::Device& device : devices)
        tiles.append(favouriteOf(device));
    const Doc::SubFolder su{.id = 3, .label = "Su", .devices = tiles};
    const Doc::Folder luci{.id = 2, .label = "Luci", .devices = tiles, .folders = {su}};
    const QPoint end(1024 - 5 * 324 - 10, 0);
    struct Case {
        QStringList opened;
        QList<Doc::Folder> after;
        QString title;
        QPoint scroll;
    };
    // Each case opens a path, swaps the favourites for "after" and reconnects. A vanished
    // sub-folder falls back to its parent, and a folder with the same id but another label is not
    // taken for the old one. In both cases the scroll starts afresh. The last case needs ten
    // folders so that the top level itself can scroll.
    const QList<Case> cases = {
        {{"Luci"}, {luci}, " - Luci", end},
        {{"Luci", "Su"}, {luci}, " - Luci - Su", end},
        {{"Luci", "Su"}, {{.id = 2, .label = "Luci", .devices = tiles}}, " - Luci", {}},
        {{"Luci"}, {{.id = 2, .label = "Buio", .devices = tiles}}, "", {}},
        {{},
         {{.label = "A"},
          {.label = "B"},
          {.label = "C"},
          {.label = "D"},
          {.label = "E"},
          {.label = "F"},
          {.label = "G"},
          {.label = "H"},
          {.label = "I"},
          {.label = "J"}},
         "",
         end},
    };
    server.setDevices(devices);
    for (const Case& example : cases) {
        SCOPED_TRACE(example.title.toStdString());
        server.setFavourites(example.opened.isEmpty() ? example.after : QList{luci});
        connectToFavourites();
        // Each folder's sub-folders come after its devices.
        for (const QString& label : example.opened) {
            // The sub-folder is the tenth item, in the fifth column at x = 1306, beyond the right
            // edge of the stage until the grid is scrolled.
            if (label != example.opened.first())
                scrollToTheEnd();
            openFolder(label);
        }
        scrollToTheEnd();
        server.setFavourites(example.after);

        reconnect();
        EXPECT_EQ(title(), qoSettings().kxName + example.title);
        EXPECT_EQ(grid().contentOffset(), example.scroll);
        EXPECT_EQ(app().persistentMenu()->isVisible(), example.title.isEmpty());
        app().resetSystem();
    }
}

TEST_F(FavouritesPanelTest, ALostLinkStartsAtTheTopAndEveryLaterCloseKeepsThePlace)
{
    connectWith(lamps(9));
    openFolder("Luci");
    scrollToTheEnd();
    loseLink();
    EXPECT_EQ(title(), qoSettings().kxName);
    EXPECT_EQ(grid().contentOffset(), QPoint());

    openFolder("Luci");
    scrollToTheEnd();
    // The second round shows that a place which was itself restored is kept again at the next
    // close.
    for (int close = 1; close <= 2; ++close) {
        SCOPED_TRACE(close);
        reconnect();
        EXPECT_EQ(title(), qoSettings().kxName + " - Luci");
        EXPECT_EQ(grid().contentOffset(), QPoint(1024 - 5 * 324 - 10, 0));
    }
}

TEST_F(FavouritesPanelTest, AnOpenPresetOverlayOutlivesTheReloadOnItsOwnTile)
{
    const Doc::Device text{
        .id = 7, .icon = "ico30000", .type = "qodText", .max = 20, .presets = {{"0", "P0"}, {"2", "P2"}}};
    // Two tiles show the same device, so the id cannot tell which one had its overlay open. The
    // second is tapped, and its place at the end, y = 10 + 324, proves that it was the one
    // restored.
    openWith({text}, {favouriteOf(text)});
    ui::tap(ui::findAll<QoPrefDevice>().at(1));
    advance(400ms);

    reconnect();
    QList<QoPrefDevice*> lifted = ui::findAll<QoPrefDevice>();
    lifted.removeIf([](const QoPrefDevice* tile) { return !tile->isLifted(); });
    ASSERT_THAT(lifted, SizeIs(1));
    EXPECT_EQ(lifted[0]->localToGlobal({200, 200}), QPointF(512, 384));
    // Discards whatever was sent up to here, so that only the preset's command is compared.
    sent();
    ui::tapText("P2");
    EXPECT_THAT(sent(), ElementsAre(Doc::S(7, 1, 2)));
    ui::tap(QPointF(512, 740));
    finishAnimations();
    EXPECT_FALSE(lifted[0]->isLifted());
    EXPECT_EQ(lifted[0]->pos(), QPointF(10, 334));
}

TEST_F(FavouritesThemeTest, ClosingStoresTheDerivedColoursButBlackDoesNotComeBack)
{
    connectWith(lamps(1));
    openPanel();
    openPanel();
    ASSERT_EQ(ui::findAll<QoPanel_PrefSettings>().size(), 1);
    closePanel();

    EXPECT_FALSE(ui::find<QoPanel_PrefSettings>());
    // The light and dark colours are the main one with 180 added to or taken from each component,
    // kept within 0 to 255: 0x2C + 0xB4 = 0xE0, 0x70 + 0xB4 is capped at 0xFF, and every
    // subtraction ends at 0.
    EXPECT_EQ(localStore().number("prefMainColor"), 0x2C4870);
    EXPECT_EQ(localStore().number("prefLightColor"), 0xE0FCFF);
    EXPECT_EQ(localStore().number("prefDarkColor"), 0);
    EXPECT_EQ(localStore().text("prefKnobType"), "Circolare");
    EXPECT_EQ(ui::findText("Luci")->textColor(), QColor(Qt::black));

    // Clears the theme held in memory, so the colours after the restart can only be defaults or
    // come from the store. The stored 0 is not taken up and the default dark colour returns, while
    // the light one is restored.
    prefTheme() = {};
    restart();
    connectToFavourites();
    EXPECT_EQ(ui::findText("Luci")->textColor(), QColor(0x020E21));
    EXPECT_EQ(ui::findText(qoSettings().kxName, &screen())->textColor(), QColor(0xE0FCFF));
}

TEST_F(FavouritesThemeTest, AChosenColourAndMovementReachTheKnobs)
{
    connectWith({{.type = "qodAnalogSlider", .max = 100}});
    openPanel();
    ui::tapText(texts().verticale);
    const QList<checkBox*> boxes = ui::findAll<checkBox>();
    EXPECT_EQ(std::ranges::count_if(boxes, &checkBox::valore), 1);

    ui::tap(ui::findNamed("colorPicker"));
    auto* chooser = ui::find<rgbChooser>();
    ui::tap(chooser->sldColors[0]->stageBounds().topLeft() + QPointF(chooser->sldColors[0]->width() / 2, 2));
    // Moving a slider leaves the theme as it was; the new colour counts only once the chooser is
    // confirmed.
    EXPECT_EQ(prefTheme().mainColor, QColor(0x2C4870));
    ui::tap(chooser->barEnd);
    closePanel();

    EXPECT_EQ(localStore().number("prefLightColor"), 0xFFB4B4);
    EXPECT_EQ(localStore().number("prefDarkColor"), 0x4B0000);
    EXPECT_EQ(localStore().text("prefKnobType"), "Verticale");
    openFolder("Luci");
    EXPECT_EQ(ui::find<QoKnob>()->color(), QColor(0xFF0000));
    EXPECT_EQ(ui::find<QoKnob>()->mode, KnobMode::VERTICAL);
}

TEST_F(FavouritesThemeTest, ThePanelRedrawsTheScreenThatAReloadHasPutBeneathIt)
{
    connectWith(lamps(1));
    openPanel();
    const QPointer<QoPreferiti> first = &screen();
    app().findChild<ModuleLoader*>()->loadPreferiti();
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    // Set after the new screen was drawn, so the label can turn blue only if closing the panel
    // redraws that screen and not the one it was opened over.
    prefTheme().darkColor = Qt::blue;
    closePanel();
    EXPECT_EQ(ui::findText("Luci")->textColor(), QColor(Qt::blue));
}

TEST_F(FavouritesThemeTest, AResetEndsThePanelAndItsChooserAndItOpensAgain)
{
    connectWith(lamps(1));
    openPanel();
    ui::tap(ui::findNamed("colorPicker"));
    // The reset comes while the chooser is still open over the panel. Opening the panel again
    // afterwards shows that nothing of the old one blocks it.
    app().resetSystem();
    EXPECT_FALSE(ui::find<rgbChooser>());

    connectToFavourites();
    openPanel();
    EXPECT_TRUE(ui::find<QoPanel_PrefSettings>());
}

} // namespace
