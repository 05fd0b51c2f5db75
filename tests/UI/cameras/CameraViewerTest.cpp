#include "Apps/QoSection.h"
#include "CameraFixture.h"
#include "Platform/Store/Deployment.h"
#include "QoDevices/QoDevice.h"
#include "UI/cameras/CameraRequests.h"
#include "UI/cameras/MJPEG.h"
#include "UI/cameras/QoDoorPhone.h"
#include "UI/cameras/QoVideoCam.h"
#include "UI/cameras/QoVideoCamBS.h"

#include <QProcess>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPoint middle(512, 374);
/// Within a small stream picture in the one-camera slot.
constexpr QPoint corner(140, 100);

class CameraViewerTest : public CameraFixture {
protected:
    void show(CameraKind kind, const QString& source, bool canBeControlled = false)
    {
        start();
        app().showCamera(kind, source, canBeControlled);
    }
    bool isOpen() const { return app().findOpen<QoVideoCam>() != nullptr; }

    static QList<QRectF> places()
    {
        QList<QRectF> rects;
        for (const CameraView* view : ui::findAll<CameraView>())
            rects.append(view->stageBounds());
        return rects;
    }

    static void press(const QString& name)
    {
        const DisplayObject* key = ui::findNamed(name);
        ASSERT_TRUE(key);
        ui::press(ui::centreOf(key));
    }

    /// The query of the one pan/tilt request that has come since the last look.
    QString nextMove()
    {
        EXPECT_TRUE(waitUntil([this] { return !camera.moves().isEmpty(); }));
        const QString query = camera.moves().join(" and ");
        camera.web.clearRequests();
        return query;
    }
    static QString move(int command) { return QString("command=%1&user=admin&pwd=").arg(command); }
};

TEST_F(CameraViewerTest, AStateOpensThreeSnapshotsThatRefreshUntilAPress)
{
    const QStringList paths{"/a.jpg", "/b.jpg", "/c.jpg"};
    const QString list = '[' + camera.address("/a.jpg?pwd=1") + "][" + camera.address("/b.jpg") + "][" +
                         camera.address("/c.jpg") + ']';
    server.setDevices({{.id = 5, .type = "qodPopup", .uom = "jpg:" + list}});
    connect();
    push(Doc::S(5, 0, 1));
    EXPECT_THAT(places(),
                ElementsAre(QRectF(6, 73, 500, 300), QRectF(518, 73, 500, 300), QRectF(6, 375, 500, 300)));

    ASSERT_TRUE(camera.waitForWatchers(paths));
    camera.shoot(
        [](const QString& path) { return LoopbackCamera::jpeg(path == "/b.jpg" ? Qt::red : Qt::blue); });
    EXPECT_TRUE(comesToShow({768, 223}, Qt::red));
    EXPECT_TRUE(comesToShow({256, 525}, Qt::blue));
    ASSERT_TRUE(camera.waitForWatchers(paths));
    camera.shoot(LoopbackCamera::jpeg(Qt::green));
    EXPECT_TRUE(comesToShow({768, 223}, Qt::green));
    ASSERT_TRUE(camera.waitForWatchers(paths));
    EXPECT_EQ(camera.web.requestLines().count("GET /a.jpg?pwd=1"), 3);
    EXPECT_EQ(camera.web.requests().last().header("Cache-Control"), "no-cache");

    ui::press({256, 223});
    EXPECT_FALSE(isOpen());
    ui::release();
    advance(20'000ms);
    EXPECT_TRUE(camera.waitForWatchers({}));
    EXPECT_EQ(camera.web.requests().size(), 9);
}

TEST_F(CameraViewerTest, AFailingSnapshotKeepsItsPictureAndIsAskedAgainAfterAPause)
{
    show(CameraKind::JPG, camera.address("/s.jpg?pwd=secret", "me:secret"));
    advance(2000ms);
    EXPECT_TRUE(ui::findText("Nessuna immagine"));
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red));
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    EXPECT_FALSE(ui::findText("Nessuna immagine"));

    camera.shoot("<html>");
    ASSERT_TRUE(comesToLog("error occured with"));
    EXPECT_TRUE(ui::isSeen(ui::findNamed("notLive")));
    advance(999ms);
    EXPECT_THAT(camera.watched(), IsEmpty());
    advance(1ms);
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));

    // Each failure in a row waits twice as long, up to 10 s.
    advance(10'000ms);
    ASSERT_TRUE(comesToLog("error occured with", 2));
    ASSERT_TRUE(camera.waitForWatchers({}));
    EXPECT_TRUE(shows(middle, Qt::red));
    advance(1999ms);
    EXPECT_THAT(camera.watched(), IsEmpty());
    advance(1ms);
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::blue));
    EXPECT_TRUE(comesToShow(middle, Qt::blue));
    EXPECT_FALSE(ui::findNamed("notLive"));
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    camera.shoot("<html>");
    ASSERT_TRUE(comesToLog("error occured with", 3));
    advance(1000ms);
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    EXPECT_THAT(loggedLines().filter("secret"), IsEmpty());
}

TEST_F(CameraViewerTest, ATileFetchesOnlyDuringItsFirstStayOnTheStage)
{
    auto* tile = stage.make<QoVideoCamBS>(camera.address("/first.jpg"), QSizeF(100, 75));
    tile->setUrl(camera.address("/s.jpg"));
    stage.addChild(tile);
    ASSERT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    tile->removeFromParent();
    stage.addChild(tile);
    stage.add<QoVideoCamBS>(camera.address("/other.jpg"), QSizeF(100, 75));
    ASSERT_TRUE(camera.waitForWatchers({"/other.jpg"}));
    EXPECT_EQ(camera.web.requests().size(), 2);
}

TEST_F(CameraViewerTest, EachCountHasItsGridAndReplacesTheLastShow)
{
    const std::vector<std::pair<int, QRectF>> lastSlots{
        {9, {690, 482, 320, 180}}, {1, {118, 78, 788, 591}},  {2, {518, 176, 500, 375}},
        {4, {518, 375, 500, 300}}, {5, {367, 495, 300, 180}}, {6, {6, 495, 300, 180}},
        {7, {8, 482, 320, 192}},   {8, {349, 482, 320, 192}}, {10, {118, 78, 788, 591}}};
    for (const auto& [count, slot] : lastSlots) {
        show(CameraKind::JPG, QString("[]").repeated(count), true);
        ASSERT_EQ(places().size(), count);
        EXPECT_EQ(places().last(), slot) << count;
        EXPECT_EQ(ui::findNamed("barraPTZ") != nullptr, count == 1) << count;
    }
    show(CameraKind::JPG, QString("[]").repeated(1000), false);
    EXPECT_EQ(places().size(), 16);
}

TEST_F(CameraViewerTest, AStreamShowsSplitFramesAndEndsWithItsShow)
{
    const QString address = camera.address("/v", "u:p");
    show(CameraKind::MJPG, address);
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    EXPECT_EQ(camera.web.requests().first().head,
              "GET /v HTTP/1.1\r\nHost: localhost:80\r\n"
              "Authorization: Basic dTpw\r\nConnection: keep-alive\r\n\r\n");
    for (const char byte : LoopbackCamera::part(LoopbackCamera::jpeg(Qt::red))) {
        camera.stream(QByteArray(1, byte));
        pumpEvents();
    }
    EXPECT_TRUE(comesToShow(corner, Qt::red));
    EXPECT_THAT(places(), ElementsAre(QRectF(118, 78, 64, 48)));

    show(CameraKind::MJPG, camera.address("/replacing"));
    EXPECT_TRUE(camera.waitForWatchers({"/replacing"}));
    ui::tap(middle);
    EXPECT_TRUE(camera.waitForWatchers({}));

    show(CameraKind::MJPG, address);
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    app().resetSystem();
    EXPECT_FALSE(isOpen());
    show(CameraKind::MJPG, camera.address("/after-reset"));
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(camera.waitForWatchers({"/after-reset"}));
}

TEST_F(CameraViewerTest, AStreamThatEndsOrStallsIsDialledAgainWhileItIsShown)
{
    constexpr QPoint besideTheSign(124, 120);
    const auto notLive = [] { return ui::isSeen(ui::findNamed("notLive")); };
    const auto connections = [this] { return camera.web.requestLines().count("GET /v"); };
    show(CameraKind::MJPG, camera.address("/v"));
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red));
    ASSERT_TRUE(comesToShow(corner, Qt::red));
    EXPECT_FALSE(notLive());

    // The camera reboots in the middle of a frame and refuses connections for 7 s.
    camera.stream(LoopbackCamera::part(LoopbackCamera::jpeg(Qt::green)).first(300));
    camera.web.close();
    ASSERT_TRUE(waitUntil(notLive));
    EXPECT_TRUE(shows(besideTheSign, Qt::red));
    for (const Milliseconds wait : {1000ms, 2000ms, 4000ms})
        advance(wait);
    ASSERT_TRUE(camera.web.listenAgain());
    advance(7999ms);
    EXPECT_THAT(camera.watched(), IsEmpty());
    advance(1ms);
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    EXPECT_TRUE(notLive());
    camera.shoot(LoopbackCamera::jpeg(Qt::blue));
    EXPECT_TRUE(comesToShow(besideTheSign, Qt::blue));
    EXPECT_FALSE(notLive());

    // Connected but silent: after a frame, the first wait is the shortest again.
    advance(MJPEG::stallTime);
    EXPECT_TRUE(notLive());
    ASSERT_TRUE(camera.waitForWatchers({}));
    advance(1000ms);
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));

    // Closing the viewer ends the stream and every later attempt.
    camera.web.close();
    ASSERT_TRUE(waitUntil(notLive));
    ui::tap(middle);
    ASSERT_TRUE(camera.web.listenAgain());
    const int before = connections();
    advance(30'000ms);
    EXPECT_EQ(connections(), before);
    EXPECT_EQ(camera.web.openConnections(), 0);
}

TEST_F(CameraViewerTest, ASlowStreamKeepsItsConnectionUntilItFallsSilent)
{
    const auto connections = [this] { return camera.web.requestLines().count("GET /v"); };
    show(CameraKind::MJPG, camera.address("/v"));
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));

    // A busy camera: a frame every 8 s for 40 s.
    for (const Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}) {
        camera.shoot(LoopbackCamera::jpeg(colour));
        EXPECT_TRUE(comesToShow(corner, colour));
        advance(8000ms);
    }
    // A frame that takes 15 s to come through, a piece every 5 s.
    const QByteArray slow = LoopbackCamera::part(LoopbackCamera::jpeg(Qt::magenta));
    for (qsizetype from = 0; from < slow.size(); from += slow.size() / 4 + 1) {
        advance(from == 0 ? 0ms : 5000ms);
        camera.stream(slow.mid(from, slow.size() / 4 + 1));
    }
    EXPECT_TRUE(comesToShow(corner, Qt::magenta));
    advance(14'000ms);
    EXPECT_EQ(connections(), 1);
    EXPECT_THAT(camera.watched(), ElementsAre("/v"));
    EXPECT_FALSE(ui::findNamed("notLive"));

    // Then nothing at all: after 15 s it is given up and dialled again.
    advance(6000ms);
    ASSERT_TRUE(waitUntil([&] { return connections() == 2; }));
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red));
    EXPECT_TRUE(comesToShow(corner, Qt::red));
}

TEST_F(CameraViewerTest, OfFramesThatComeTooFastOnlyTheNewestIsDecoded)
{
    show(CameraKind::MJPG, camera.address("/v"));
    int frames = 0;
    QObject::connect(ui::find<MJPEG>(), &MJPEG::videoReady, [&] { ++frames; });
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red));
    ASSERT_TRUE(comesToShow(corner, Qt::red));

    // Decoding the empty frame would raise a warning.
    camera.stream("\xFF\xD8\xFF\xD9");
    camera.shoot(LoopbackCamera::jpeg(Qt::green));
    camera.shoot(LoopbackCamera::jpeg(Qt::blue));
    ASSERT_TRUE(waitUntil([&] { return frames == 4; }));
    EXPECT_TRUE(shows(corner, Qt::red));
    Clock::advanceFrames(1);
    EXPECT_TRUE(shows(corner, Qt::blue));

    const ExpectedWarning empty("contains no image");
    camera.stream("\xFF\xD8\xFF\xD9");
    ASSERT_TRUE(waitUntil([&] { return frames == 5; }));
    Clock::advanceFrames(1);
    EXPECT_TRUE(shows(corner, Qt::blue));
}

TEST_F(CameraViewerTest, ALargeStreamStaysInItsSlotBesideADeadOne)
{
    show(CameraKind::MJPG, '[' + camera.address("/v") + "][http://me:secret@127.0.0.1:9/dead?pwd=secret]");
    ASSERT_TRUE(camera.waitForWatchers({"/v"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red, {1600, 1200}));
    ASSERT_TRUE(comesToShow({490, 540}, Qt::red));
    EXPECT_FALSE(shows({512, 360}, Qt::red));
    EXPECT_FALSE(shows({250, 556}, Qt::red));
    EXPECT_EQ(ui::find<MJPEG>()->picture().size(), QSize(800, 600));

    EXPECT_TRUE(comesToLog("127.0.0.1:9/dead"));
    EXPECT_THAT(loggedLines().filter("secret"), IsEmpty());
}

TEST_F(CameraViewerTest, ShowsTheStreamOfARealServer)
{
    const QString address = "http://127.0.0.1:" + QString::number(HttpServer().port()) + "/feed";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-loglevel", "quiet", "-re", "-f", "lavfi", "-i",
                            "color=red:size=320x240:rate=15,drawbox=color=blue:t=fill:enable='gte(n,5)'",
                            "-t", "60", "-f", "mpjpeg", "-listen", "1", address});
    ASSERT_TRUE(ffmpeg.waitForStarted()) << "ffmpeg is not installed";
    const auto stop = qScopeGuard([&] {
        ffmpeg.kill();
        ffmpeg.waitForFinished();
    });

    // It serves one client only, so the viewer itself has to knock until it listens. The clock moves a
    // screen frame for each frame that came, so that a slow start is never taken for a stalled stream.
    bool refused = true;
    int frames = 0;
    int painted = 0;
    const bool shown = waitUntil([&] {
        if (std::exchange(refused, false)) {
            show(CameraKind::MJPG, address);
            const MJPEG* stream = ui::find<MJPEG>();
            QObject::connect(stream, &MJPEG::videoError, [&] { refused = true; });
            QObject::connect(stream, &MJPEG::videoReady, [&] { ++frames; });
        }
        if (std::exchange(painted, frames) != frames)
            Clock::advanceFrames(1);
        return !ui::find<MJPEG>()->picture().isNull() && shows({430, 300}, Qt::blue);
    });
    EXPECT_TRUE(shown);
    EXPECT_THAT(places(), ElementsAre(QRectF(118, 78, 320, 240)));
    ui::tap(middle);
}

TEST_F(CameraViewerTest, TheBarMovesTheCameraFromPressToRelease)
{
    useHost();
    show(CameraKind::JPG, camera.address("/s.jpg"), true);
    EXPECT_FALSE(ui::findNamed("barraPTZ")->stageBounds().intersects({118, 78, 788, 591}));
    for (const bool reversed : {false, true}) {
        for (const auto& [key, plain] :
             {std::pair("ptzUp", 0), {"ptzDown", 2}, {"ptzLeft", 4}, {"ptzRight", 6}}) {
            const int code = reversed ? plain ^ 2 : plain;
            fakeHost->clear();
            press(key);
            EXPECT_EQ(nextMove(), move(code));
            if (reversed)
                ui::release(middle);
            else
                ui::release();
            EXPECT_EQ(nextMove(), move(code + 1));
            EXPECT_THAT(fakeHost->commands(),
                        ElementsAre("urlReq " + camera.address("/decoder_control.cgi?" + move(code))));
        }
        ui::tap(ui::findNamed("ptzRevert"));
        ASSERT_TRUE(isOpen());
        // The switch outlives the show.
        ui::tap(middle);
        show(CameraKind::JPG, camera.address("/s.jpg"), true);
    }

    deployment().ptzUser = "a b";
    deployment().ptzPwd = "x&y+";
    ui::tap(ui::findNamed("ptzZoomIn"));
    EXPECT_EQ(nextMove(), "&user=a%20b&pwd=x%26y%2B");
    press("ptzDown");
    EXPECT_EQ(nextMove(), "command=2&user=a%20b&pwd=x%26y%2B");
}

TEST_F(CameraViewerTest, EachRequestToACameraWaitsForTheOneBeforeToBeAnsweredOrToTimeOut)
{
    camera.web.stall("/decoder_control.cgi");
    show(CameraKind::JPG, camera.address("/s.jpg"), true);
    press("ptzLeft");
    ui::release();
    press("ptzRight");
    ui::release();
    const QStringList order{move(4), move(5), move(6), move(7)};
    for (qsizetype i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(waitUntil([&] { return camera.moves().size() == i + 1; }));
        advance(100ms);
        EXPECT_EQ(camera.moves(), order.first(i + 1));
        if (i % 2 == 0) {
            for (const HttpServer::Exchange& exchange : camera.web.exchanges()) {
                if (exchange.isOpen() && exchange.request().path.startsWith("/decoder"))
                    exchange.answer({.body = "ok."});
            }
        } else {
            advance(CameraRequests::answerTimeout);
        }
    }
}

TEST_F(CameraViewerTest, ACameraThatAnswersNothingIsStillLeftAtRestByTheLastRelease)
{
    camera.web.stall("/decoder_control.cgi");
    show(CameraKind::JPG, camera.address("/s.jpg"), true);
    // More presses than may wait: the oldest waiting go, never the last stop.
    for (size_t i = 0; i < CameraRequests::mostWaiting; ++i) {
        press("ptzLeft");
        ui::release();
    }
    ASSERT_TRUE(waitUntil([&] { return camera.moves().size() == 1; }));
    for (size_t i = 1; i <= CameraRequests::mostWaiting; ++i) {
        advance(CameraRequests::answerTimeout);
        ASSERT_TRUE(waitUntil([&] { return std::cmp_equal(camera.moves().size(), i + 1); })) << i;
    }
    advance(CameraRequests::answerTimeout);
    pumpEvents();
    EXPECT_EQ(camera.moves().size(), CameraRequests::mostWaiting + 1);
    EXPECT_EQ(camera.moves().back(), move(5));
}

TEST_F(CameraViewerTest, ACameraThatIsMovingStopsWhenItsShowEnds)
{
    const std::vector<std::function<void()>> endings{
        [&] { show(CameraKind::JPG, "http://127.0.0.1:9/other.jpg", true); },
        [&] { app().findOpen<QoVideoCam>()->removeFromParent(); }, [&] { app().resetSystem(); }};
    for (const auto& end : endings) {
        show(CameraKind::MJPG, camera.address("/v").remove("http://"), true);
        press("ptzLeft");
        EXPECT_EQ(nextMove(), move(4));
        end();
        EXPECT_EQ(nextMove(), move(5));
        ui::release();
        finishAnimations();
    }
}

TEST_F(CameraViewerTest, TheIconsOfAMapOpenTheirViewers)
{
    const auto icon = [](int id, const QString& picture, const QString& unit) {
        return Doc::Device{
            .id = id, .icon = picture, .type = "qodPopup", .x = 100.0 * id, .section = 5, .uom = unit};
    };
    server.setDevices({icon(1, "ico15001", "jpg:" + camera.address("/s.jpg")),
                       icon(2, "ico15001", "mjpg:" + camera.address("/v")),
                       icon(3, "ico15002", "videocitofono")});
    const QList<QoDevice*> icons = ui::findAll<QoDevice>(openSection(5));
    ASSERT_EQ(icons.size(), 3);
    const auto tapIcon = [&](int index) {
        advance(2100ms);
        ui::tap(icons[index]->localToGlobal({20, 20}));
        finishAnimations();
    };

    tapIcon(0);
    EXPECT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    EXPECT_TRUE(ui::findNamed("barraPTZ"));
    // The press that closes the viewer does not work the icon beneath it.
    tapIcon(1);
    EXPECT_FALSE(isOpen());

    tapIcon(1);
    EXPECT_TRUE(camera.waitForWatchers({"/v"}));
    EXPECT_FALSE(ui::findNamed("barraPTZ"));
    ui::tap(middle);

    qoSettings().doorPhone.video = {{.url = camera.address("/door.jpg")}};
    tapIcon(2);
    EXPECT_TRUE(ui::find<QoDoorPhone>());
    EXPECT_TRUE(camera.waitForWatchers({"/door.jpg"}));
}

} // namespace
