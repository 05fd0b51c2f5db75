/*
 * Drives the app with random taps, pushed states and broken links, and throws when a screen cannot
 * be left. run() works in visits: begin() repairs the server, the saved systems and the
 * connection, step() makes one random action at a time, and findWayOut() must then get back to a
 * free screen. The choices come from below(), directly or through anyOf(), so the order of the
 * draws is part of what a seed means: a draw that is added or moved changes the runs of existing
 * seeds. somethingShown() serves the pointer actions and also gathers the class names for
 * reached().
 */
#include "Shell/monkey/Monkey.h"

#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/PointerRouter.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/Button.h"
#include "UI/screens/QoMenu.h"
#include "UI/screens/QoPwCheck.h"
#include "UI/screens/StartScreen.h"
#include "support/FakeWebPage.h"

#include <QFile>
#include <QWidget>

namespace {

// run() counts in whole visits and rounds up: 2000 steps are five visits, and 401 would be two, or
// 800 steps.
constexpr int stepsPerVisit = 400;
constexpr int triesToLeave = 400;
constexpr int lastDemoDevice = 215;

const QString loopback = "127.0.0.1";
const QString pinList = "1111;2222;3333";
/// Also the only new PINs that the monkey can set.
const QStringList pins{"3333", "1111", "2222"};

/// A document of the demo house whose cameras are on a port where nothing ever listens.
QByteArray withoutCameras(const QString& name)
{
    // A file that resolves but cannot be opened gives an empty document, not an error.
    QFile file(AppFolder::resolve("client", name).value());
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace(":8081", ":9") : QByteArray();
}

} // namespace

Monkey::Monkey(Setting setting, unsigned seed) : m_setting(setting), m_random(seed)
{
    m_music.makeCurrent();
    for (const QString name : {"qodv-config-list.s", "qoui-settings.c"}) {
        const QByteArray document = withoutCameras(name);
        // The server and the client's own folder get the same bytes, so the two copies of a
        // document agree from the start.
        server.setDocument(name, document);
        setAppFile("client/" + name, document);
    }
    if (setting == Setting::Panel)
        usePanel().answer("volume", 55);
    // With updates off the steps cost no painting; paint() turns them on for a moment.
    stage.window()->setUpdatesEnabled(false);
}

QStringList Monkey::reached() const
{
    // The set is ordered by the addresses of the class names, which say nothing to a reader and
    // can change from run to run, hence the sort by text.
    QStringList names(m_reached.begin(), m_reached.end());
    names.sort();
    return names;
}

void Monkey::run(int steps)
{
    for (int done = 0; done < steps; done += stepsPerVisit) {
        SCOPED_TRACE("from step " + std::to_string(done));
        begin();
        for (int i = 0; i < stepsPerVisit; ++i)
            step();
        findWayOut();
    }
}

// The one address a visit should use: begin() saves it and, outside the demo, connects to it;
// findWayOut() saves it again and compares the client's ports with it.
QoAddress Monkey::system() const
{
    QoAddress address = server.address();
    address.isPreferiti = m_setting == Setting::Favourites;
    return address;
}

/// Puts right what the last visit has broken, without a restart, and connects.
void Monkey::begin()
{
    // Back to the values in pins, so that a PIN question can still be answered by a random choice.
    server.pinList = pinList;
    server.forget();
    m_music.web.clearRequests();
    loggedLines().clear();
    if (fakeHost)
        fakeHost->clear();

    saveSystems({system()});
    start();
    app().resetSystem();
    if (m_setting == Setting::Demo)
        startDemo();
    else
        connect(system());
    // Section 1 is listed three times in ten, so it opens in 30% of the visits and each other one
    // in 10%.
    if (m_setting != Setting::Favourites)
        app().selectSection(anyOf<int>({1, 1, 1, 2, 3, 4, 5, 6, 7, 8}));
}

void Monkey::step()
{
    const int die = below(1000);
    // Each call adds its share to limit, so the chain below cuts 0 to 999 into ranges: a die of
    // 500 is past tap (below 470) and falls to hold (below 540). The shares add up to 990, which
    // leaves 10 in 1000 to paint(). A new share shifts the ranges of those after it, and the sum
    // must stay within 1000.
    auto chance = [die, limit = 0](int perMille) mutable { return die < (limit += perMille); };
    // Half the steps go to a text box while there is one, and the die is then unused. Without a
    // box the second draw is not made at all.
    if (ui::find<NativeTextBox>() && below(2) == 0)
        type(pins + QStringList{"", "12a", "Città <b>", "70000"});
    else if (chance(470))
        tap();
    else if (chance(70))
        hold();
    else if (chance(90))
        drag();
    else if (chance(30))
        leaveFingerDown();
    else if (chance(15))
        pinch();
    else if (chance(200))
        wait(below(40) == 0 ? 30'000 : 1200);
    else if (chance(80))
        pushState();
    else if (chance(10))
        pushDocument();
    else if (chance(3))
        ring();
    else if (chance(3))
        troubleLink();
    else if (chance(1))
        app().resetSystem();
    else if (chance(3))
        ui::pressBack();
    else if (chance(15))
        actInWebPage();
    else
        paint();

    // Checked after each step, so that the run stops at the very step that changed the address.
    if (qoSettings().kxIp != loopback)
        throw std::runtime_error("The monkey has left loopback");
    // Zero to three frames pass, so the next action can fall in the middle of an animation.
    Clock::advanceFrames(below(4));
    finishDownloads();
}

void Monkey::wait(int longestMs)
{
    advance(Milliseconds(below(longestMs)));
}

QPointF Monkey::anywhere()
{
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open:
    // with both draws in one call, a seed could give other points with another compiler.
    const int x = below(1024);
    return QPointF(x, below(768));
}

// Asks the router what a tap on the object's centre would hit. A hit on the object's parent counts
// too, as the parent may take taps for its child. The app itself does not count as such a parent,
// or its direct children would seem reachable whenever a tap falls through to the app.
bool Monkey::isReachable(const DisplayObject* object) const
{
    const DisplayObject* target = stage.pointer().targetAt(ui::centreOf(object));
    return object->contains(target) || (target == object->displayParent() && target != &app());
}

// Half the time only the last third of what is seen is searched: of 30 objects, those from index
// 20 on. The class names are recorded before that cut, so reached() also lists what was seen but
// never tapped.
QPointF Monkey::somethingShown()
{
    QList<DisplayObject*> seen = ui::seenObjects();
    for (const DisplayObject* object : std::as_const(seen))
        m_reached.insert(object->metaObject()->className());
    // What was opened last is drawn last, and is where the monkey gets deeper.
    seen = seen.mid(below(2) * seen.size() * 2 / 3);
    // A covered object fails isReachable() and costs a try; after twelve misses any point will do.
    for (int tries = 0; tries < 12; ++tries) {
        if (const DisplayObject* object = anyOf(seen); isReachable(object))
            return ui::centreOf(object);
    }
    return anywhere();
}

void Monkey::tap()
{
    // A double tap keeps to its first point, even if the first tap has changed what lies there.
    const QPointF point = below(10) == 0 ? anywhere() : somethingShown();
    for (int taps = below(12) == 0 ? 2 : 1; taps > 0; --taps)
        ui::tap(point);
}

void Monkey::hold()
{
    const QList<QoDevice*> icons = ui::findAll<QoDevice>();
    // The icon is not tested with isReachable(), so the press may land on whatever covers it.
    const QPointF point = icons.isEmpty() ? somethingShown() : anyOf(icons)->localToGlobal({20, 20});
    ui::hold(point, Milliseconds(500 + below(1200)));
}

void Monkey::drag()
{
    const QPointF from = somethingShown();
    // The way from the centre of the stage to a random point, cut by 1 to 8: a point 400 to the
    // right gives a drag of 400 down to 50.
    const QPointF to = from + (anywhere() - Stage::rect.center()) / (1 + below(8));
    ui::drag(from, to, 1 + below(5));
}

/// The steps that follow then fall in mid-press, until one of them uses the pointer.
void Monkey::leaveFingerDown()
{
    if (stage.isPointerDown()) {
        ui::release();
        return;
    }
    const QPointF from = somethingShown();
    ui::press(from);
    for (int moves = below(3); moves > 0; --moves)
        ui::moveTo(stage.pointerPos() - QPointF(0, 20));
}

void Monkey::pinch()
{
    // Halving and shifting keeps the centre in the middle half of the stage: x from 256 to 767.5,
    // y from 192 to 575.5.
    const QPointF centre = anywhere() / 2 + QPointF(256, 192);
    const int from = 20 + below(300);
    if (below(2) == 0)
        ui::pinch(centre, from, 20 + below(300));
    else
        ui::wheel(centre, below(9) - 4);
}

void Monkey::type(const QStringList& choices)
{
    // An address field starts as loopback and is never typed into, so no run can dial out.
    if (const auto* box = ui::find<NativeTextBox>(); box->isExposed() && box->text() != loopback)
        ui::type(anyOf(choices));
}

void Monkey::pushState()
{
    const QList<QoDevice*> icons = ui::findAll<QoDevice>();
    // Shown icons get about two thirds of the states; the rest go to any id, often a device that
    // is not on the screen.
    const double id =
        icons.isEmpty() || below(3) == 0 ? below(lastDemoDevice) : anyOf(icons)->qoDvConfig().idDv;
    const int stateType =
        anyOf<int>({-1, 0, 0, 0, 1, 1, 1, 2, 10, 11, 12, 13, 20, 50, 110, 111, 150, 151, 152, 249, 9999});
    // Type and text are drawn apart, so any text can come with any type.
    push(Doc::S(id, stateType,
                anyOf<QString>({"0", "1", "2", "50", "21.5", "-32768", "1e308", "-1e308", "", "NaN", "Fumo",
                                "255;128;0", "1;2", "2024;02;31", "99999999999;1;1", "/v/film.mp4",
                                QString("lungo ").repeated(400)})));
}

void Monkey::pushDocument()
{
    const Doc::Cloud cloud{below(3) - 1, below(3) - 1, below(3) - 1, below(3) - 1};
    const int device = below(30);
    const QString list =
        Doc::schedules({.device = device,
                        .locked = below(5) == 0,
                        .actions = {{.everyDay = true},
                                    {.date = "x", .time = "y", .state = Doc::S(device, 50, "Eco")},
                                    {.weekly = "1;0;1;0;0;0;1"},
                                    {.monthly = true}}});
    // Set whichever document is pushed below, so the server's schedules for this device change
    // even when the client is not told.
    server.setSchedules(device, list);
    // All candidates are built before one is picked, so the number of draws is the same whichever
    // is sent.
    push(anyOf<QString>({Doc::message({.id = below(9)}), Doc::message({.date = "1", .time = ""}), list,
                         Doc::services(cloud), Doc::sceneCloud(1 + below(12), cloud),
                         Doc::scenes({{.device = 201}, {.id = 2, .device = 300}}),
                         Doc::status({.version = 360 + below(40)}), "<pw-ko/>", "<pw-ok/>", "<qodv-state",
                         "<iot-activity/>"}));
}

void Monkey::ring()
{
    if (fakeHost)
        fakeHost->callback("SIPCallReceived", "Porta");
    else
        app().SIPCallReceived("Porta");
}

void Monkey::troubleLink()
{
    // Refused, the client's own reconnection fails too and the link is rebuilt.
    const bool refuses = below(2) == 0;
    // Set before hanging up, so that the first reconnection already meets it, and lifted at the
    // end, or the following steps would run without a server.
    server.refuse(refuses);
    server.hangUp();
    wait(4000);
    finishDownloads();
    server.refuse(false);
}

void Monkey::actInWebPage()
{
    FakeWebPage* page = FakeWebPage::open().value(0);
    if (!page)
        return;
    // A page with a profile folder is taken for the music sign-in and sent on to its redirect; any
    // other page just reports that it has loaded.
    if (!page->profileFolder().isEmpty())
        page->navigate(MusicService::redirectFor(page->url()));
    else
        emit page->loaded();
}

void Monkey::paint()
{
    stage.window()->setUpdatesEnabled(true);
    pumpEvents();
    stage.window()->setUpdatesEnabled(false);
}

/// The start screen, the main menu or the favourites take taps, with nothing over them.
bool Monkey::isFree() const
{
    // A layer over the point would be hit instead of the screen, which then does not count. For
    // the menu one free spot of the two is enough.
    const auto takesTapAt = [this](const DisplayObject* screen, QPointF point) {
        return screen && screen->contains(stage.pointer().targetAt(point));
    };
    const auto* menu = app().findOpen<QoMenu>();
    const DisplayObject* favourites = app().preferitiApp();
    return takesTapAt(menu, {158, 310}) || takesTapAt(menu, {50, 726}) ||
           takesTapAt(favourites, {200, 300}) || takesTapAt(app().findOpen<StartScreen>(), {512, 688});
}

/// As a user would, but never through the drop-down, which could reset anything away.
void Monkey::tryWayOut()
{
    const QStringList exits{texts().annulla_upper, texts().chiudi_upper, texts().esci_u, "OK",
                            texts().reset,         texts().demo_avanti};
    QList<Button*> buttons = ui::findAll<Button>();
    // What remains both looks like an exit, by its label or its glyph, and can be tapped now.
    buttons.removeIf([&](const Button* button) {
        return !(exits.contains(button->label()) || button->glyph() == Glyph::Close) || !isReachable(button);
    });
    const auto* pinDialog = app().findOpen<QoPwCheck>();

    // The order matters: an exposed text box is served before any button. The draws in the later
    // cases leave some turns to other taps, so that a button which leads nowhere cannot use up all
    // the tries.
    if (const auto* box = ui::find<NativeTextBox>(); box && box->isExposed()) {
        type(pins);
        ui::tap({1000, 750});
    } else if (pinDialog && below(2) == 0) {
        ui::tap(ui::centreOf(pinDialog->pinField));
    } else if (!buttons.isEmpty() && below(4) != 0) {
        ui::tap(buttons.last());
    } else if (const QPointF point = below(2) == 0 ? anywhere() : somethingShown();
               !app().persistentMenu()->contains(stage.pointer().targetAt(point))) {
        ui::tap(point);
    } else {
        app().pushPersistent();
    }
}

void Monkey::findWayOut()
{
    // leaveFingerDown() may have left a press open, which would spoil the taps to come.
    ui::release();
    // With a port that the monkey has spoilt, the client rightly waits for its server for ever.
    saveSystems({system()});
    // Only for spoilt ports: a reset on every visit would clear the very screens that have to be
    // left by tapping.
    if (qoSettings().kxPort != system().port1 || qoSettings().kxHttpPort != system().port2)
        app().resetSystem();
    for (int tries = 0; tries < triesToLeave; ++tries) {
        // Time passes before each look, so that slides and timeouts can end: 400 tries are 440
        // seconds on the app's clock.
        advance(1100ms);
        finishDownloads();
        if (isFree())
            return;
        tryWayOut();
    }
    QStringList layers;
    for (const DisplayObject* layer : app().displayChildren())
        layers << layer->metaObject()->className();
    const DisplayObject* middle = stage.pointer().targetAt(Stage::rect.center());
    // Climbs to the app's direct child, so that the message names a layer that is also in the list
    // and not some inner part.
    while (middle->displayParent() && middle->displayParent() != &app())
        middle = middle->displayParent();
    throw std::runtime_error(
        QString("No way out of %1, with taps going to %2: %3")
            .arg(layers.join(' '), middle->metaObject()->className(), ui::shownTexts().join(" | "))
            .toStdString());
}
