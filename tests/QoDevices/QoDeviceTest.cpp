/*
 * Feeds device states to icons on a map and checks what they show: label, error badge, message
 * bubble, and the flight to the detail view and back. A test places devices with show, sends
 * updates with push and moves time on with advance, so time limits can be checked to the
 * millisecond. Several tests redraw the map in between, because a new icon must pick up the stored
 * state while the old one's timer must no longer count.
 */
#include "Apps/MapViewport.h"
#include "QoDevices/ToolTipUp.h"
#include "support/MapTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Doc::Device lamp{.id = 24, .label = "Lampada", .x = 300, .y = 200};

class QoDeviceTest : public MapTest {
protected:
    static QStringList toolTips()
    {
        QStringList texts;
        for (const ToolTipUp* tip : ui::findAll<ToolTipUp>())
            texts.append(tip->text());
        return texts;
    }
    void redraw()
    {
        shownSection()->redrawApp();
        finishAnimations();
    }
};

TEST_F(QoDeviceTest, EveryPlacementFollowsTheStateExceptInTransition)
{
    show({lamp, {.id = 24, .x = 500}});
    const auto looks = [] {
        QStringList frames;
        for (const QoDevice* icon : iconsOf(24))
            frames.append(icon->currentLabel() + (icon->iconaErrore() ? "!" : ""));
        return frames;
    };
    push(Doc::S(24, 0, 1));
    EXPECT_THAT(looks(), ElementsAre("On", "On"));
    // Type 2 leaves the label alone: value 0 still reads On here, whereas type 0 with value 0
    // reads Off further down. Type -1 adds the badge, which the next ordinary state takes away.
    push(Doc::S(24, 2, 0));
    EXPECT_THAT(looks(), ElementsAre("On", "On"));
    push(Doc::S(24, -1, 0));
    EXPECT_THAT(looks(), ElementsAre("Off!", "Off!"));
    push(Doc::S(24, 0, 0));
    EXPECT_THAT(looks(), ElementsAre("Off", "Off"));

    push(Doc::S(24, 2, 1));
    redraw();
    EXPECT_THAT(looks(), ElementsAre("On", "On")) << "a new icon draws once whatever the type";
}

TEST_F(QoDeviceTest, ATextShowsForSevenSecondsFromTheLastUpdate)
{
    show({lamp});
    push(Doc::S(24, 10, "Ciao"));
    advance(5000ms);
    // An update of another type restarts the seven seconds: the text is still up 11,999 ms after
    // it came, which is 6,999 ms after this push, and goes one millisecond later.
    push(Doc::S(24, 0, 1));
    advance(6999ms);
    EXPECT_THAT(toolTips(), ElementsAre("Ciao"));
    advance(1ms);
    EXPECT_THAT(toolTips(), IsEmpty());
}

TEST_F(QoDeviceTest, AnAlarmOutlastsAnEarlierTextAndARedrawUntilItIsTapped)
{
    show({lamp, {.id = 24, .zone = 2}});
    push(Doc::S(24, 10, "Ciao"));
    advance(3000ms);
    push(Doc::S(24, 13, "Fumo"));
    // The earlier text's limit passes 4,000 ms into this wait and must not take the alarm with it.
    advance(10'000ms);
    EXPECT_THAT(toolTips(), ElementsAre("Fumo"));
    redraw();
    ui::tapText("Fumo");
    EXPECT_THAT(toolTips(), IsEmpty());
    // The tap only dismisses the bubble: no command goes out, and the message is cleared in both
    // placements, not just the one that was tapped.
    EXPECT_THAT(sent(), IsEmpty());
    for (const auto& placement : qoSettings().dvConfigList.value(24))
        EXPECT_EQ(placement->qoDvState->messageState, 0);
}

TEST_F(QoDeviceTest, ADroppedIconsTimerClearsNoLaterMessage)
{
    show({lamp});
    push(Doc::S(24, 10, "Ciao"));
    redraw();
    push(Doc::S(24, 11, "Attenzione"));
    // Long enough for the dropped icon's seven seconds to run out. The redraw that follows builds
    // an icon from the stored state, so the warning shows only if the old timer left that state
    // alone.
    advance(10'000ms);
    redraw();
    EXPECT_THAT(toolTips(), ElementsAre("Attenzione"));
}

TEST_F(QoDeviceTest, EveryVisualShowsAStoredErrorAtOnceAndKeepsTheBadgePastTheTap)
{
    QList<Doc::Device> devices;
    for (const char* id : {"ico1000", "ico3000", "ico5000", "ico16000", "ico20000", "ico21000", "ico30000"})
        devices.append({.id = int(devices.size()) + 1, .icon = id, .x = 100.0 * double(devices.size())});
    server.setDevices(devices);
    connect();
    // The errors arrive before the section opens, so each icon meets its error while being built.
    // The icon id serves as the text, which lets the loop below tap the right bubble.
    for (const Doc::Device& device : devices)
        push(Doc::S(device.id, 12, device.icon));
    openSection(1);

    for (const Doc::Device& device : devices) {
        ui::tapText(device.icon);
        EXPECT_EQ(icon(device.id)->iconaToolTip(), nullptr);
        EXPECT_TRUE(ui::isSeen(icon(device.id)->iconaErrore()));
        push(Doc::S(device.id, 0, 0));
        EXPECT_EQ(icon(device.id)->iconaErrore(), nullptr);
    }
}

TEST_F(QoDeviceTest, AToolTipInACornerStaysOnTheMapAndOffItsIcon)
{
    show({{.id = 1, .x = 2, .y = 2}, {.id = 2, .x = 757, .y = 500}});
    for (const int id : {1, 2}) {
        push(Doc::S(id, 11, QString("Un avviso molto lungo. ").repeated(20)));
        finishAnimations();
        const QRectF bubble = icon(id)->iconaToolTip()->stageBounds();
        EXPECT_TRUE(ui::find<MapViewport>()->stageBounds().contains(bubble));
        EXPECT_FALSE(bubble.contains(middleOf(icon(id))));
    }
}

TEST_F(QoDeviceTest, FliesToItsDetailViewAndBack)
{
    show({lamp});
    QoDevice* flying = icon(24);
    flying->startEsploso();
    // Leaving the map must not make the icon jump: its map position (300, 200) lies at (300, 318)
    // on the stage.
    EXPECT_EQ(flying->localToGlobal({}), QPointF(300, 318));
    push(Doc::S(24, 11, "Attenzione"));
    advance(300ms);
    EXPECT_EQ(flying->pos(), QPointF(120, 80));
    EXPECT_EQ(flying->scaleX(), 3.8);
    ASSERT_TRUE(ui::isSeen(flying->esploso()));
    EXPECT_EQ(app().childIndex(flying), app().childIndex(flying->esploso()) + 1);
    EXPECT_FALSE(flying->nameLabel()->isVisible());
    // The message that came during the flight is held back, not lost: its bubble shows once the
    // icon has landed.
    EXPECT_THAT(toolTips(), IsEmpty());

    finishAnimations();
    const QPointF bareView(30, 600);
    flying->disableCloseListener();
    ui::tap(bareView);
    advance(500ms);
    ASSERT_TRUE(flying->isEsploso());

    flying->enableCloseListener();
    ui::tap(bareView);
    advance(100ms);
    // A second tap during the way back must neither reopen the view nor disturb the landing.
    ui::tap(bareView);
    advance(100ms);
    EXPECT_FALSE(flying->isEsploso());
    EXPECT_EQ(app().findOpen<DetailView>(), nullptr);
    advance(300ms);
    EXPECT_EQ(flying->displayParent(), flying->contenitore());
    EXPECT_EQ(flying->pos(), QPointF(300, 200));
    EXPECT_EQ(flying->scaleX(), 1);
    EXPECT_TRUE(ui::isSeen(flying->nameLabel()));
    EXPECT_THAT(toolTips(), ElementsAre("Attenzione"));
}

TEST_F(QoDeviceTest, ATextLabelOpensSmallerAndFurtherLeft)
{
    show({{.id = 1, .icon = "ico30000", .type = "qodText"}});
    icon(1)->startEsploso();
    advance(300ms);
    EXPECT_EQ(icon(1)->pos(), QPointF(8, 80));
    EXPECT_EQ(icon(1)->scaleX(), 2.5);
    EXPECT_EQ(app().findOpen<DetailView>()->pos(), QPointF(80, 0));
}

TEST_F(QoDeviceTest, AnIconAwayFromItsMapEndsWithIt)
{
    const std::function<void()> endings[] = {[this] { shownSection()->redrawApp(); },
                                             [this] { app().selectSection(2); },
                                             [this] { app().resetSystem(); }};
    // The flight out is over after 300 ms, so 150 ms catches the icon in mid-air and 1000 ms
    // catches it at its detail view.
    for (const Milliseconds away : {150ms, 1000ms}) {
        for (const auto& end : endings) {
            show({lamp});
            const QPointer<QoDevice> flying = icon(24);
            flying->startEsploso();
            const QPointer<DetailView> view = flying->esploso();
            ASSERT_TRUE(view);
            advance(away);
            end();
            EXPECT_EQ(app().findOpen<QoDevice>(), nullptr);
            advance(1000ms);
            EXPECT_EQ(app().findOpen<DetailView>(), nullptr);
            // A QPointer turns null once its object is destroyed, so this checks that both are
            // deleted and not merely off the stage.
            EXPECT_FALSE(flying || view);
        }
    }
}

} // namespace
