// Walks every screen on the held clock, in each language, and saves a picture of it.

#include "Apps/Clock/ClockFace.h"
#include "Apps/Utili/QoScheduleDisplay.h"
#include "Art/Theme.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/Stage.h"
#include "QoDevices/QoDevice.h"
#include "UI/cameras/CameraView.h"
#include "UI/screens/QoPwCheck.h"
#include "server/DemoCameras.h"
#include "support/DropDown.h"
#include "support/FakeWebPage.h"
#include "support/MusicService.h"
#include "support/TestApp.h"

#include <QDir>
#include <QEventLoop>
#include <QLineF>
#include <QTextStream>

namespace {

constexpr quint16 demoCameraPort = 8081;

// The floors of the look, where a size is free.
constexpr qreal smallestText = 12;
// `save` allows both floors half a pixel: text of 11.5 px passes and 11.4 does not, and a target
// passes from 43.5 px on.
constexpr qreal smallestTarget = 44;

/// Where the product fixes a smaller size, or a cut: what lies within a class, when the rule holds.
struct Fixed {
    /// A class name, or the name of one object.
    const char* kind;
    /// Why the size is not free.
    const char* reason;
    // Asked of the ancestor that matches the kind, not of the text or target within it, so that a
    // rule can look at the ancestor's own scale or height.
    std::function<bool(const DisplayObject&)> holds;
};

// An entry exempts only while its rule holds: a wheel at scale 0.5 is let through, one at scale 1
// has to meet the floors like anything else.
const std::vector<Fixed> fixedSmall = {
    {"SceneWheel", "the wheels beside the front one stand at half size or less",
     [](const DisplayObject& wheel) { return wheel.scaleX() < 1; }},
    {"PresetSelector", "the preset wheel's labels are sized for its 40 px icon",
     [](const DisplayObject&) { return true; }},
    {"musicDevices", "the playback devices stand 32.5 px apart", [](const DisplayObject&) { return true; }},
};

// Ends with the one-line look: a panel at least two touch targets high must show its texts whole.
const std::vector<Fixed> fixedCut = {
    {"QoMsg", "the one-line look holds title and text on one line",
     [](const DisplayObject& panel) { return panel.stageBounds().height() < 2 * Theme::touchTarget; }},
};

bool isFixed(const std::vector<Fixed>& table, const DisplayObject* object)
{
    // Starts at the object itself and climbs, so an entry for a container covers everything inside
    // it. When a kind matches but its rule does not hold, the search goes on further up.
    for (; object; object = object->displayParent()) {
        for (const Fixed& fixed : table) {
            // The class name has to match exactly. A subclass with a meta-object of its own goes
            // by its own name and needs its own entry.
            const bool isKind = object->metaObject()->className() == QByteArray(fixed.kind) ||
                                object->name() == QLatin1String(fixed.kind);
            if (isKind && fixed.holds(*object))
                return true;
        }
    }
    return false;
}

bool isFixedSmall(const DisplayObject* object)
{
    return isFixed(fixedSmall, object);
}

// Devices of the demo house.
constexpr int dimmer = 1;
constexpr int colourLamp = 2;
constexpr int firstScene = 201;

// Takes one client in one language through all legs. A leg brings up a screen, `shoot` gives it
// time to settle, and `save` writes the picture and adds what breaks the rules to `flaws`. The
// inheritance is private, so that callers can only construct a tour, walk it and read its flaws.
class Tour : TestApp {
public:
    Tour(const QDir& folder, QString code) : m_folder(folder), m_code(std::move(code))
    {
        m_music.makeCurrent();
        server.services = {.google = 1, .alexa = 0, .telegram = 1, .ifttt = 0};
        server.setSchedules(
            {.device = dimmer,
             .actions = {
                 {.time = "18;30", .everyDay = true, .state = Doc::S(dimmer, 1, 60)},
                 {.time = "22;45", .weekly = "0;1;1;1;1;0;0", .state = Doc::S(dimmer, 1, 10)},
                 {.date = "2024;03;15", .time = "23;30", .monthly = true, .state = Doc::S(dimmer, 1, 0)}}});
        server.setSchedules(
            {.device = 11, .enabled = false, .actions = {{.time = "07;15", .everyDay = true}}});
        // No client runs yet, so this only saves the code. The first leg starts the client.
        chooseLanguage(m_code);
    }

    void walk()
    {
        // The order matters at the front: `startScreens` needs a store without systems for its
        // first picture, and it starts the client that `app()` below asks for.
        for (const auto leg :
             {&Tour::startScreens, &Tour::maps, &Tour::detailView, &Tour::modules, &Tour::music,
              &Tour::panels, &Tour::overlays, &Tour::favourites, &Tour::demo}) {
            (this->*leg)();
            // Takes down what the leg left open, so that the next one begins without it. The pump
            // then carries out the deletions that were put off.
            app().resetSystem();
            pumpEvents();
        }
    }

    /// Texts that were cut short, parts left unpainted, and pictures that could not be saved.
    QStringList flaws;

private:
    void shoot(const QString& name)
    {
        sent();
        // Time for animations to run, taken as 1000 and 500 ms with the server settled after each.
        advance(1500ms);
        save(name);
    }

    // Does not move the held clock, so that a passing state can be caught. Flaws are noted rather
    // than thrown, and the walk goes on to the remaining screens.
    void save(const QString& name)
    {
        // The number is padded to two digits, so that the files sort in the order of the walk: the
        // first Italian picture is `ITA-01-first-start.png`. Each language counts from 1, as it
        // has its own tour.
        const QString file = QString("%1-%2-%3.png").arg(m_code).arg(++m_count, 2, 10, QChar('0')).arg(name);
        // A camera's picture may change between the two grabs that are compared, so differences do
        // not count while one is seen.
        if (const QRect stale = ui::stalePixels(); !stale.isEmpty() && !ui::find<CameraView>())
            flaws << file + ": not repainted: " + QDebug::toString(stale);
        if (!ui::screenshot().save(m_folder.filePath(file)))
            flaws << file + ": cannot be written";
        for (const TextField* field : ui::findAll<TextField>()) {
            if (field->isElided() && !isFixed(fixedCut, field))
                flaws << file + ": elided: " + field->text();
            // The size as it appears on the stage: text shown at 24 px inside an object at scale
            // 0.5 counts as 12 px and passes.
            const qreal size = field->shownSize() * stageScale(field);
            if (size < smallestText - 0.5 && !field->text().trimmed().isEmpty() && !isFixedSmall(field))
                flaws << file + QString(": text of %1 px: ").arg(size, 0, 'f', 1) +
                             field->text().simplified();
        }
        for (const DisplayObject* target : targets()) {
            // Measured whole: a tile that the screen's edge cuts is scrolled into view before it is touched.
            const QRectF hit = target->stageHitBounds();
            // The shorter side decides: a target of 200 x 40 px is noted, as 40 lies below 43.5.
            if (std::min(hit.width(), hit.height()) < smallestTarget - 0.5 && !isFixedSmall(target))
                flaws << file + QString(": target of %1 x %2 px: ").arg(hit.width()).arg(hit.height()) +
                             describe(target);
        }
    }

    /// What a finger can reach: shown, listening, and not covered at its middle.
    static QList<const DisplayObject*> targets()
    {
        QList<const DisplayObject*> found;
        const PointerRouter& pointer = Stage::instance()->pointer();
        for (const DisplayObject* object : ui::seenObjects()) {
            // An object marked `keepsTaps` is left out even when it listens.
            if (!object->isPointerEnabled() || object->property("keepsTaps").toBool() ||
                !(object->listensTo(Pointer::Click) || object->listensTo(Pointer::Press)))
                continue;
            // Cut to the stage, so that the middle of the part on the stage is probed: of an
            // object half beyond the right edge, the middle of its left half.
            const QRectF hit = object->stageHitBounds() & Stage::rect;
            // The router may name a child of the object as the target, so `contains` is asked
            // instead of comparing the two. When something else lies on top, the target is foreign
            // and the object is skipped.
            if (!hit.isEmpty() && object->contains(pointer.targetAt(hit.center())))
                found << object;
        }
        return found;
    }

    static qreal stageScale(const DisplayObject* object)
    {
        // The length on the stage of one unit inside the object. It takes in the scales of all
        // parents and holds for a turned object too: 0.5 within 0.5 gives 0.25.
        return QLineF(object->localToGlobal({0, 0}), object->localToGlobal({0, 1})).length();
    }

    static QString describe(const DisplayObject* object)
    {
        const QStringList texts = ui::shownTexts(object);
        const QString text = texts.isEmpty() ? QString() : " \"" + texts.first().simplified() + '"';
        QStringList path;
        // Keeps the nearest three levels, the outermost first, and leaves out the stage itself.
        // The text was read before, because the loop moves `object` upwards.
        for (; object && object != Stage::instance(); object = object->displayParent()) {
            const QString name = object->name();
            path.prepend(QString(object->metaObject()->className()) + (name.isEmpty() ? "" : "/" + name));
            if (path.size() == 3)
                break;
        }
        return path.join(" > ") + text;
    }

    void tapAndShoot(const QString& text, const QString& name)
    {
        ui::tapText(text);
        shoot(name);
    }

    /// Pictures come in real time, whatever the clock does.
    static void awaitPictures()
    {
        // The timer ends this inner loop after 400 ms. Events are handled all the while, which a
        // plain sleep would prevent.
        QEventLoop loop;
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QPointF iconOf(int id)
    {
        // Searches only the icons that are seen, so the section with the device must be open.
        // Throwing ends the leg at once, where a made-up point would tap on something else.
        for (const QoDevice* icon : ui::findAll<QoDevice>()) {
            if (icon->qoDvConfig().idDv == id)
                return icon->localToGlobal(icon->face().center());
        }
        throw std::runtime_error("no icon of device " + std::to_string(id));
    }

    void startScreens()
    {
        start();
        shoot("first-start");
        QoAddress home = server.address();
        home.descrizione = "Casa";
        // With no password stored for "Casa", the tap on it further down is expected to bring up
        // `QoPwCheck`.
        home.userPwd = QString();
        saveSystems({home, {.descrizione = "Mare", .icon = 5}});
        // `restart` keeps the store, so the new run begins with the two systems just saved.
        restart();
        shoot("start");
        // A fixed point on the stage, which has to follow when the layout of the start screen
        // changes.
        ui::tap({464, 226});
        shoot("system-editor");
        ui::tapText("127.0.0.1");
        shoot("text-entry");
        // Leaves the editor and its entry box behind in one go.
        restart();
        advance(1500ms);
        ui::tapText("Casa");
        advance(600ms);
        if (waitUntil([this] { return app().findOpen<QoPwCheck>(); }))
            shoot("pin");
    }

    void maps()
    {
        connect();
        awaitPictures();
        shoot("home");
        openSection(1);
        shoot("lights");
        push(Doc::S(3, 11, "Timer 10 minuti"));
        push(Doc::S(4, -1, 0));
        ui::press(iconOf(dimmer));
        // Each step is taken from where the pointer is by then, so the finger ends 13 + 26 = 39 px
        // above the press. It stays down for the picture and is lifted only afterwards.
        for (const qreal rise : {13, 26})
            ui::moveTo(stage.pointerPos() - QPointF(0, rise));
        shoot("slide");
        ui::release();
        advance(1500ms);
        ui::drag(iconOf(colourLamp), iconOf(colourLamp) - QPointF(0, 30));
        shoot("colour-chooser");
        // Starts again from a fresh connection, so that the chooser does not lie over the maps.
        app().resetSystem();
        connect();
        awaitPictures();
        for (const int section : {1, 2, 5}) {
            openSection(section);
            for (const auto& [id, tab] : qoSettings().funcZones.value(section).subZones) {
                // The picture `lights` already shows section 1 as it opens, so its tab 0 is left
                // out. The others are named by section and tab, such as `map-2-1`.
                if (section != 1 || id != 0)
                    tapAndShoot(tab.subZoneLabel, QString("map-%1-%2").arg(section).arg(id));
            }
        }
        openSection(1);
        ui::tapText("Luci");
        tapAndShoot("Giardino", "garden");
    }

    void detailView()
    {
        openSection(1);
        // `hold` moves the clock without settling the server. The `advance` after it lets the
        // traffic catch up.
        ui::hold(iconOf(dimmer), 1500ms);
        advance(2000ms);
        shoot("detail");
        ui::tap({500, 270});
        shoot("detail-editor");
        tapAndShoot(texts().settimanale, "week");
        // Cancels the week view and gives it time to go before the calendar is tapped.
        ui::tapText(texts().annulla_upper);
        advance(1500ms);
        tapAndShoot(texts().calendario_upper, "calendar");
    }

    void modules()
    {
        openSection(3);
        shoot("scenes");
        ui::hold(iconOf(firstScene), 1500ms);
        shoot("scene-detail");
        tapAndShoot(texts().mostra_dettaglio_scena, "scene-actions");
        app().resetSystem();
        openSection(4);
        shoot("energy");
        openSection(7);
        shoot("overview");
        ui::tapText(texts().data_e_ora);
        sent();
        advance(500ms);
        // The second schedule on the screen. With fewer, `value` gives null, which `ui::tap`
        // reports as a failed assertion.
        ui::tap(ui::findAll<QoScheduleDisplay>().value(1));
        shoot("agenda");
        tapAndShoot(texts().sospendi_lower, "popup");
        ui::tapText(texts().annulla_upper);
        advance(500ms);
        openSection(8);
        shoot("clock");
        ui::tap(ui::find<ClockFace>());
        shoot("clock-setting");
    }

    void music()
    {
        openSection(6);
        shoot("music-link");
        ui::tap(ui::findNamed("btnLinkToAccount"));
        shoot("music-sign-in");
        // `first` needs an open page, which the tap on the link button must have brought up.
        FakeWebPage* page = FakeWebPage::open().first();
        // Plays the service's part and sends the page on to the redirect that belongs to its own
        // URL, as a finished sign-in would.
        page->navigate(MusicService::redirectFor(page->url()));
        awaitPictures();
        shoot("music");
        ui::tap(ui::findNamed("musicBtn_Forward"));
        // `Clock::advance` and `save` stand here instead of `advance` and `shoot`, as settling the
        // server and moving the clock further could end the busy state before the picture.
        Clock::advance(500ms);
        save("music-busy");
    }

    void panels()
    {
        for (const auto& [entry, name] : {std::pair(texts().pannello_pin, "pin-list"),
                                          {texts().iot, "cloud"},
                                          {texts().utili, "utilities"}}) {
            // Each entry is chosen from a freshly opened section, so that the panel before it is
            // gone.
            app().resetSystem();
            openSection(1);
            DropDown::choose(*this, entry);
            shoot(name);
        }
        for (const auto& [tool, name] :
             {std::pair("flags", "language"), {"icoPaint", "board"}, {"icoClean", "cleaning-lock"}}) {
            app().resetSystem();
            connect();
            DropDown::choose(*this, texts().utili);
            ui::tap(ui::findNamed(tool));
            shoot(name);
        }
        ui::tapText(texts().chiedi_pwd);
        // Twenty steps of 1000 ms on the held clock, not a real wait of that length.
        advance(20'000ms);
        shoot("cleaning-lock-pin");
        app().resetSystem();
        openSection(1);
        DropDown::choose(*this, texts().utili);
        ui::tap(ui::findNamed("icoSize"));
        shoot("icon-size");
        ui::tap({512, 700});
        ui::tap(ui::findNamed("flags"));
        advance(1000ms);
        // Picks a language other than the tour's own, so that there is a change to confirm:
        // `flagITA` in the Russian tour, `flagRUS` in the other two.
        ui::tap(ui::findNamed(QString("flag") + (m_code == "RUS" ? "ITA" : "RUS")));
        tapAndShoot(texts().conferma_upper, "restart");
        // The new language is stored by now: back to the tour's own.
        chooseLanguage(m_code);
    }

    void overlays()
    {
        openSection(1);
        DropDown::open(*this);
        shoot("drop-down");
        app().pushPersistent();
        push(Doc::message({.id = 1, .title = "Lavatrice", .text = "Il ciclo è terminato."}));
        push(Doc::message({.id = 2, .title = "Garage", .text = "La porta è aperta da più di dieci minuti."}));
        shoot("messages");
        ui::tap({512, 700});
        shoot("messages-small");
        app().showCamera(CameraKind::MJPG, QString("http://127.0.0.1:%1/cancello").arg(demoCameraPort), true);
        // The camera's picture arrives over a socket in real time, which moving the held clock
        // would not bring nearer.
        awaitPictures();
        save("camera");
        app().SIPCallReceived("Cancello");
        advance(1000ms);
        awaitPictures();
        save("door-phone");
    }

    void favourites()
    {
        connectToFavourites();
        shoot("favourites");
        DropDown::choose(*this, texts().tema);
        shoot("favourites-theme");
        // Labels of the house and not entries of `texts()`, so they read the same in every
        // language. In lower case they name the pictures, such as `favourites-luci`.
        for (const char* folder : {"Luci", "Aperture", "Clima", "Sicurezza"}) {
            app().resetSystem();
            connectToFavourites();
            advance(1500ms);
            tapAndShoot(folder, "favourites-" + QString(folder).toLower());
        }
    }

    void demo()
    {
        startDemo();
        awaitPictures();
        shoot("demo");
        // The picture `demo` stands for page 1, so eleven taps lead to pages 2 to 12. The tap
        // after the loop goes on past the last of them.
        for (int page = 2; page <= 12; ++page) {
            ui::tapText(texts().demo_avanti);
            advance(1000ms);
            shoot(QString("demo-tour-%1").arg(page));
        }
        ui::tapText(texts().demo_avanti);
        advance(1000ms);
        tapAndShoot(texts().risparmio, "demo-energy");
    }

    MusicService m_music;
    QDir m_folder;
    QString m_code;
    int m_count = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const TestEnvironment environment(argc, argv);
    // `QApplication` has removed Qt's own options from `argv`, so the first argument left is the
    // folder. Without one, the pictures go to `tour` in the working directory.
    const QDir folder(argc > 1 ? argv[1] : "tour");
    folder.mkpath(".");
    // Made outside the loop, so that it serves every tour: the `overlays` leg opens a camera on
    // this port.
    const DemoCameras cameras(demoCameraPort, [](const QString&) {});

    QStringList flaws;
    for (const char* code : {"ITA", "ENG", "RUS"}) {
        // No test listener runs here, so each language has to ask for its fresh start itself. The
        // former tour has been destroyed by then.
        TestEnvironment::reset();
        Tour tour(folder, code);
        tour.walk();
        flaws += tour.flaws;
    }
    QTextStream(stdout) << (flaws + QStringList{"The pictures are in " + folder.absolutePath()}).join('\n')
                        << Qt::endl;
    // The `ui` helpers report a missing text or object as a failed assertion, which does not
    // appear in `flaws`. Either kind makes the run fail.
    return flaws.isEmpty() && !testing::UnitTest::GetInstance()->Failed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
