#include "Apps/QoSection.h"
#include "CameraFixture.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "Platform/Store/Deployment.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/cameras/DoorThumbnail.h"
#include "UI/cameras/QoDoorPhone.h"
#include "UI/panels/QoPanel_Utility.h"
#include "UI/screens/QoLockedScreen.h"
#include "support/DropDown.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPoint mainView(512, 300);

class DoorPhoneTest : public CameraFixture {
protected:
    /// One camera and one lock more than the panel has room for.
    DoorPhoneTest()
    {
        QString cameras;
        QString locks;
        for (int i = 0; i < 4; ++i) {
            cameras +=
                QString(R"(<camera id="%1" desc="Camera %1" url="%2%1.jpg" urlSmall="%2small%1.jpg"/>)")
                    .arg(QString::number(i), camera.address("/"));
            locks += QString(R"(<lock id="%1" idDv="4%1" desc="Porta %1"/>)").arg(i);
        }
        server.setDocument("qoui-settings.c",
                           (R"(<qoui-settings><doorscom><sip sipserver="srv" sipint="101" psw="pw"/>)"
                            R"(<flat name="name"/><cameras>)" +
                            cameras + "</cameras><locks>" + locks + "</locks></doorscom></qoui-settings>")
                               .toUtf8());
    }

    void connectPanel()
    {
        usePanel().answer("volume", 55);
        connect();
        fakeHost->clear();
    }

    /// To the panel at rest, with nothing left in `commands`.
    void ring(const QString& caller = "Porta")
    {
        if (!fakeHost)
            connectPanel();
        fakeHost->callback("SIPCallReceived", caller);
        advance(400ms);
        fakeHost->clear();
    }

    QStringList commands()
    {
        fakeHost->settle();
        const QStringList all = fakeHost->commands();
        fakeHost->clear();
        return all;
    }

    static QoDoorPhone* panel() { return ui::find<QoDoorPhone>(); }
    static bool showsMuted() { return ui::find<QoDoubleStateButton>(panel())->selected(); }
};

TEST_F(DoorPhoneTest, ACallSlidesInAndClosesWhenNobodyComes)
{
    connectPanel();
    fakeHost->callback("SIPCallReceived", "<b>Porta</b>");
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->x(), 1025);
    EXPECT_THAT(fakeHost->calls(), ElementsAre("volume", "mute"));
    EXPECT_THAT(commands(), ElementsAre("SIPConfig name;-;101;-;pw;-;srv"));
    advance(350ms);
    EXPECT_GT(panel()->x(), 0);
    advance(50ms);
    EXPECT_EQ(panel()->x(), 0);
    EXPECT_EQ(ui::find<SkinnedSlider>()->value(), 55);
    EXPECT_FALSE(showsMuted());
    EXPECT_THAT(ui::shownTexts(panel()),
                testing::UnorderedElementsAre("CHIAMATA:", "<b>Porta</b>", "VOLUME", "RISPONDI", "CHIUDI",
                                              "Camera 0", "Camera 1", "Camera 2", "Porta 0", "Porta 1",
                                              "Porta 2", "APRI", "APRI", "APRI"));

    fakeHost->callback("SIPCallCancelled");
    advance(89'599ms);
    EXPECT_TRUE(panel());
    advance(1ms);
    EXPECT_FALSE(panel());
    EXPECT_THAT(commands(), ElementsAre("setVol 55", "closeVideo 0"));
    EXPECT_TRUE(camera.waitForWatchers({}));
    EXPECT_THAT(loggedLines().filter(";-;"), IsEmpty());
}

TEST_F(DoorPhoneTest, HangsUpTakesASecondCallAndExits)
{
    ring();
    ui::tapText("CHIUDI");
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer true", "SIPAnswer false"));

    fakeHost->callback("SIPCallReceived", "Garage");
    EXPECT_EQ(ui::findAll<QoDoorPhone>().size(), 1);
    EXPECT_TRUE(ui::findText("Garage"));
    EXPECT_FALSE(ui::findText("ESCI"));
    EXPECT_THAT(fakeHost->lines(), IsEmpty());

    ui::tapText("CHIUDI");
    ui::tapText("ESCI");
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer true", "SIPAnswer false", "SIPAnswer false",
                                        "closeVideo 0", "setVol 55", "closeVideo 0"));
    EXPECT_FALSE(panel());
}

TEST_F(DoorPhoneTest, ANewCallRingsUntilItsOwnAnswer)
{
    // Answered, then ended by the caller: the next call starts without a time.
    const auto ringAgain = [this] {
        ring();
        ui::tapText("RISPONDI");
        advance(65'000ms);
        EXPECT_TRUE(ui::findText("1:05", panel()));
        fakeHost->callback("SIPCallCancelled");
        fakeHost->callback("SIPCallReceived", "Garage");
        commands();
    };
    ringAgain();
    const auto* callTime = panel()->findChild<DisplayObject*>("txtDurata");
    ASSERT_TRUE(callTime);
    EXPECT_FALSE(callTime->isShown());
    advance(20'000ms);
    EXPECT_FALSE(callTime->isShown());
    ui::tapText("RISPONDI");
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer true"));
    EXPECT_TRUE(callTime->isShown());
    EXPECT_TRUE(ui::findText("0:00", panel()));
    advance(7000ms);
    EXPECT_TRUE(ui::findText("0:07", panel()));
    ui::tapText("CHIUDI");
    ui::tapText("ESCI");
    commands();

    // Nothing was taken, so a reset has nothing to end.
    ringAgain();
    app().resetSystem();
    EXPECT_THAT(commands(), ElementsAre("setVol 55", "closeVideo 0"));
    EXPECT_FALSE(panel());
}

TEST_F(DoorPhoneTest, TheCallTimeRunsOnlyWhileACallIsLive)
{
    server.setDevices(
        {{.id = 54, .icon = "ico15002", .type = "qodPopup", .section = 5, .uom = "videocitofono"}});
    connectPanel();
    const auto* icon = ui::find<QoDevice>(openSection(5));
    ASSERT_TRUE(icon);

    enum class Ending { none, byTheCaller, hungUp };
    struct Way {
        const char* name;
        bool fromTheIcon;
        bool answered;
        Ending ending;
    };
    // However the panel comes to have no call, an answer then takes none, though it still keeps the panel.
    for (const auto& [name, fromTheIcon, answered, ending] :
         {Way{"left after the answer", false, true, Ending::byTheCaller},
          Way{"hung up", false, true, Ending::hungUp},
          Way{"left while ringing", false, false, Ending::byTheCaller},
          Way{"opened from its icon", true, false, Ending::none}}) {
        SCOPED_TRACE(name);
        if (fromTheIcon) {
            ui::tap(icon->localToGlobal({20, 20}));
            advance(400ms);
        } else {
            ring();
        }
        ASSERT_TRUE(panel());
        const auto* callTime = panel()->findChild<DisplayObject*>("txtDurata");
        ASSERT_TRUE(callTime);
        if (answered) {
            ui::tapText("RISPONDI");
            advance(5000ms);
            EXPECT_TRUE(ui::findText("0:05", panel()));
        }
        if (ending == Ending::byTheCaller)
            fakeHost->callback("SIPCallCancelled");
        else if (ending == Ending::hungUp)
            ui::tapText("CHIUDI");
        EXPECT_FALSE(callTime->isShown());
        // The caller's leaving changes nothing else: the panel waits for the user as it did.
        if (ending == Ending::byTheCaller) {
            advance(answered ? 100'000ms : 80'000ms);
            ASSERT_TRUE(panel());
            EXPECT_TRUE(ui::findText("CHIUDI", panel()));
            EXPECT_FALSE(ui::findText("ESCI", panel()));
        }
        commands();

        ui::tapText("RISPONDI");
        EXPECT_THAT(commands(), ElementsAre("SIPAnswer true"));
        advance(100'000ms);
        ASSERT_TRUE(panel());
        EXPECT_FALSE(callTime->isShown());

        // A call that rings next is timed from its own answer; the icon rings nothing, so it leaves it so.
        fakeHost->callback("SIPCallReceived", "Garage");
        ui::tapText("RISPONDI");
        advance(3000ms);
        EXPECT_TRUE(callTime->isShown());
        EXPECT_TRUE(ui::findText("0:03", panel()));
        app().openDoorPhone();
        advance(1000ms);
        EXPECT_TRUE(ui::findText("0:04", panel()));
        EXPECT_FALSE(ui::findText("Garage", panel()));

        ui::tapText("CHIUDI");
        ui::tapText("ESCI");
        ASSERT_FALSE(panel());
        commands();
        advance(2000ms);
    }
}

TEST_F(DoorPhoneTest, TheResetQuestionComesAboveACallWithoutALink)
{
    ring();
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([] { return QoPopup::instance().isShown(); }));
    // The notice of the link stays beneath the call.
    const auto below = [this](const DisplayObject* one, const DisplayObject* other) {
        return app().childIndex(one) < app().childIndex(other);
    };
    EXPECT_TRUE(below(&QoPopup::instance(), panel()));

    DropDown::choose(*this, "RESET");
    EXPECT_TRUE(below(panel(), &QoPopup::instance()));
    EXPECT_TRUE(below(&QoPopup::instance(), app().persistentMenu()));
    // Both answers restart, so a failed rebuild must not take the question's place.
    failRebuild();
    EXPECT_EQ(QoPopup::instance().txtLabel->text(), texts().war_soft_hard_reset);
    EXPECT_TRUE(below(panel(), &QoPopup::instance()));
    ui::tapText("Tesmora");
    advance(350ms);
    EXPECT_THAT(commands(), ElementsAre("setVol 55", "closeVideo 0", "close"));
}

TEST_F(DoorPhoneTest, ALostLinkKeepsTheCallBeneathWhatWasOpenedAfterIt)
{
    ring();
    ui::tapText("RISPONDI");
    DropDown::choose(*this, "Utili");
    const DisplayObject* utility = app().findOpen<QoPanel_Utility>();
    ASSERT_TRUE(utility);
    const auto below = [this](const DisplayObject* one, const DisplayObject* other) {
        return app().childIndex(one) < app().childIndex(other);
    };

    // The closed link's notice, the refused reconnection's and a failed rebuild's.
    QoPopup& notice = QoPopup::instance();
    server.refuse();
    server.hangUp();
    EXPECT_TRUE(below(panel(), utility));
    advance(3000ms);
    ASSERT_TRUE(waitUntil([&] { return notice.txtLabel->text() == texts().war_connessione_persa; }));
    EXPECT_TRUE(below(panel(), utility));
    EXPECT_TRUE(below(&notice, panel()));
    failRebuild();
    EXPECT_TRUE(below(panel(), utility));
    EXPECT_TRUE(below(&notice, panel()));
}

TEST_F(DoorPhoneTest, AWipeUnderTheLockReachesNoCallWhileTheLinkFails)
{
    ring();
    ui::tapText("RISPONDI");
    const QPointF thumbnail = ui::centreOf(ui::findNamed("thumbObj1"));
    const QPointF hangUp = ui::centreOf(ui::findText("CHIUDI", panel()));
    commands();
    const DisplayObject* lock = app().open<QoLockedScreen>(20);

    QoPopup& notice = QoPopup::instance();
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([&] { return notice.txtLabel->text() == texts().war_connessione_persa; }));
    const int shown = notice.shownCount();
    advance(5000ms);
    ASSERT_TRUE(waitUntil([&] { return notice.shownCount() > shown; }));
    finishAnimations();
    for (const QPointF wipe : {thumbnail, hangUp, ui::centreOf(notice.btnOk)})
        ui::tap(wipe);
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_TRUE(app().qoManager());
    EXPECT_LT(app().childIndex(panel()), app().childIndex(lock));
}

TEST_F(DoorPhoneTest, AnAnswerStopsTheTimerAndTheNextActionStartsItAgain)
{
    const std::vector<std::function<void()>> actions{
        [] { ui::tapText("APRI"); }, [] { ui::tapText("Camera 0"); }, [] { ui::tapText("CHIUDI"); },
        [this] { fakeHost->callback("SIPCallReceived"); }};
    for (const auto& act : actions) {
        ring();
        ui::tapText("RISPONDI");
        EXPECT_THAT(commands(), ElementsAre("SIPAnswer true"));
        advance(100'000ms);
        ASSERT_TRUE(panel());
        act();
        advance(89'000ms);
        ASSERT_TRUE(panel());
        ui::tap(ui::findNamed("sldOut"));
        ui::tap(ui::findNamed("btnMute"));
        advance(1000ms);
        EXPECT_FALSE(panel());
        finishAnimations();
    }
}

TEST_F(DoorPhoneTest, EachLockButtonOpensItsOwnLock)
{
    ring();
    const DisplayObject* first = ui::findNamed("btnOpen0");
    ui::tapText("APRI", first);
    ui::tap(first->localToGlobal({4, 20}));
    ui::tap(ui::findNamed("btnOpen2"));
    EXPECT_THAT(sent(), ElementsAre(Doc::S(40, 0, 2), Doc::S(40, 0, 2), Doc::S(42, 0, 2)));
    EXPECT_THAT(commands(), IsEmpty());

    deployment().doorToneCode = "123456";
    ui::findNamed("btnOpen1")->setName("btnOther");
    ui::tap(ui::findNamed("btnOther"));
    EXPECT_THAT(commands(), ElementsAre("SIP_DTMFSend 123456"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DoorPhoneTest, ALockWithoutADeviceHasNoOpenButton)
{
    // A camera of the loopback one, or the panel would look for its built-in door camera.
    const QString door = QString(R"(<camera id="0" url="%1"/>)").arg(camera.address("/0.jpg"));
    server.setDocument(
        "qoui-settings.c",
        (R"(<qoui-settings><doorscom><sip/><flat/><cameras>)" + door +
         R"(</cameras><locks><lock id="0" desc="Cancello"/><lock id="1" idDv="41" desc="Porta"/>)"
         R"(</locks></doorscom></qoui-settings>)")
            .toUtf8());
    ring();
    EXPECT_TRUE(ui::findText("Cancello"));
    EXPECT_FALSE(ui::findNamed("btnOpen0"));
    ui::tap(ui::findNamed("btnOpen1"));
    EXPECT_THAT(sent(), ElementsAre(Doc::S(41, 0, 2)));
}

TEST_F(DoorPhoneTest, ThumbnailsLoadOnceAndChooseTheCamera)
{
    camera.web.serve("/small1.jpg", LoopbackCamera::jpeg(Qt::green));
    ring();
    ASSERT_TRUE(camera.waitForWatchers({"/0.jpg", "/small0.jpg", "/small2.jpg"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::red));
    const QList<DoorThumbnail*> thumbnails = ui::findAll<DoorThumbnail>();
    EXPECT_TRUE(comesToShow(mainView, Qt::red));
    EXPECT_TRUE(comesToShow(ui::centreOf(thumbnails[1]).toPoint(), Qt::green));
    EXPECT_TRUE(comesToShow(ui::centreOf(thumbnails[2]).toPoint(), Qt::red));

    ui::tap(thumbnails[0]);
    EXPECT_TRUE(thumbnails[0]->selected());
    EXPECT_TRUE(shows(mainView, Qt::red));
    ui::tap(thumbnails[2]);
    ui::tap(thumbnails[2]);
    EXPECT_THAT(commands(), ElementsAre("currVideo 2"));
    EXPECT_TRUE(thumbnails[2]->selected() && !thumbnails[0]->selected());
    EXPECT_FALSE(shows(mainView, Qt::red));
    ASSERT_TRUE(camera.waitForWatchers({"/2.jpg"}));
    camera.shoot(LoopbackCamera::jpeg(Qt::blue));
    EXPECT_TRUE(comesToShow(mainView, Qt::blue));
    advance(30'000ms);
    EXPECT_EQ(camera.web.requestLines().filter("small").size(), 3);

    qoSettings().doorPhone.video.clear();
    ui::tap(thumbnails[1]);
    EXPECT_TRUE(camera.waitForWatchers({}));
}

TEST_F(DoorPhoneTest, AThumbnailThatHadNoPictureIsTriedUntilItsCameraIsBack)
{
    // The first camera is away when the call comes.
    camera.web.serve("/small0.jpg", {}, 500);
    ring();
    const QPoint away = ui::centreOf(ui::findAll<DoorThumbnail>()[0]).toPoint();
    ASSERT_TRUE(comesToLog("small0.jpg"));

    // As long as a snapshot tile waits: about 1 s, twice that after each failure, at most 10 s.
    int failures = 1;
    for (const Milliseconds wait : {1000ms, 2000ms, 4000ms, 8000ms, 10'000ms, 10'000ms}) {
        advance(wait - 1ms);
        EXPECT_EQ(camera.web.requestLines().filter("small0").size(), failures);
        advance(1ms);
        ASSERT_TRUE(comesToLog("small0.jpg", ++failures));
    }
    EXPECT_FALSE(shows(away, Qt::green));

    camera.web.serve("/small0.jpg", LoopbackCamera::jpeg(Qt::green));
    advance(10'000ms);
    EXPECT_TRUE(comesToShow(away, Qt::green));
    advance(30'000ms);
    EXPECT_EQ(camera.web.requestLines().filter("small0").size(), failures + 1);
}

TEST_F(DoorPhoneTest, TheVolumeOfTheOpeningComesBackAtTheEnd)
{
    connectPanel();
    const std::vector<std::pair<QJsonValue, QStringList>> cases{{"42.5", {"setVol 42.5", "closeVideo 0"}},
                                                                {0, {"closeVideo 0"}},
                                                                {"loud", {"closeVideo 0"}},
                                                                {{}, {"closeVideo 0"}}};
    for (const auto& [answer, closing] : cases) {
        fakeHost->answer("volume", answer);
        ring();
        const QRectF slider = ui::findNamed("sldOut")->stageBounds();
        ui::drag(slider.center() + QPointF(0, 50), slider.topLeft() - QPointF(0, 50));
        const QStringList sliding = commands();
        EXPECT_THAT(sliding,
                    testing::Each(testing::Truly([](const QString& line) { return !line.contains('.'); })));
        EXPECT_EQ(sliding.value(sliding.size() - 1), "setVol 100");
        advance(90'000ms);
        EXPECT_EQ(commands(), closing);
    }
}

TEST_F(DoorPhoneTest, MuteSendsTheOldStateAndShowsTheHostsAnswer)
{
    ring();
    bool muted = false;
    const std::vector<std::pair<QJsonValue, bool>> answers{{false, false}, {true, true},     {"false", true},
                                                           {0, false},     {"0", false},     {1, true},
                                                           {"", false},    {"False", false}, {{}, true}};
    for (const auto& [answer, meansMuted] : answers) {
        fakeHost->answer("mute", answer);
        ui::tap(ui::findNamed("btnMute"));
        EXPECT_THAT(commands(), ElementsAre(muted ? "setMute true" : "setMute false"));
        muted = meansMuted;
        EXPECT_EQ(showsMuted(), muted) << answer.toVariant().toString().toStdString();
    }
}

TEST_F(DoorPhoneTest, AResetEndsTheCallAndAnotherSystemInheritsNothing)
{
    HomeServer other;
    other.setDocument("qoui-settings.c", "<qoui-settings/>");
    deployment().doorCameraHost = "127.0.0.1:" + QString::number(camera.web.port());
    ring();
    ui::tapText("RISPONDI");
    fakeHost->clear();
    app().saveSystemDefault(other.address(), true);
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer false", "closeVideo 0", "setVol 55", "closeVideo 0"));
    EXPECT_FALSE(panel());

    connect(other.address());
    fakeHost->callback("SIPCallReceived", "Porta");
    finishAnimations();
    EXPECT_THAT(ui::shownTexts(panel()), testing::UnorderedElementsAre("CHIAMATA:", "Porta", "VOLUME",
                                                                       "RISPONDI", "CHIUDI", "Cancello"));
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_TRUE(camera.waitForWatchers({"/enu/camera640x480.jpg", "/enu/camera320x240.jpg"}));
}

TEST_F(DoorPhoneTest, ALostLinkLeavesAnAnsweredCallUpAndAUserResetEndsIt)
{
    ring();
    ui::tapText("RISPONDI");
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer true"));
    EXPECT_TRUE(ui::findNamed("txtDurata")->isShown());
    advance(65'000ms);
    EXPECT_TRUE(ui::findText("1:05", panel()));

    // The reconnection is refused, so the link is rebuilt and the screens are cleared and drawn again.
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([] { return QoPopup::instance().isShown(); }));
    const auto* lock = static_cast<const QoSimpleButton*>(ui::findNamed("btnOpen1"));
    ui::tap(lock);
    EXPECT_TRUE(ui::findText(texts().war_connessione_persa, panel()));
    advance(2000ms);
    EXPECT_FALSE(ui::findText(texts().war_connessione_persa, panel()));

    server.refuse(false);
    advance(5000ms);
    finishConnecting();
    ASSERT_TRUE(panel());
    EXPECT_TRUE(ui::isSeen(panel()));
    ui::tap(lock);
    EXPECT_THAT(sent(), Contains(Doc::S(41, 0, 2)));
    EXPECT_EQ(lock->glyph(), Glyph::Check);
    EXPECT_TRUE(commands().filter("SIPAnswer").isEmpty());

    chooseLanguage("ENG");
    EXPECT_THAT(commands(), ElementsAre("SIPAnswer false", "closeVideo 0", "setVol 55", "closeVideo 0"));
    EXPECT_FALSE(panel());

    // A call that was never answered is only closed.
    ring();
    app().resetSystem();
    EXPECT_THAT(commands(), ElementsAre("setVol 55", "closeVideo 0"));

    // Nor does the host keep the call when it is asked to restart the program.
    connect();
    ring();
    ui::tapText(texts().rispondi_u);
    commands();
    DropDown::choose(*this, "RESET");
    ui::tapText("Tesmora");
    advance(350ms);
    EXPECT_THAT(commands(),
                ElementsAre("SIPAnswer false", "closeVideo 0", "setVol 55", "closeVideo 0", "close"));
}

TEST_F(DoorPhoneTest, WorksWithoutAHostAndWithoutAConnection)
{
    connect();
    app().resetSystem();
    app().openDoorPhone();
    finishAnimations();
    EXPECT_EQ(ui::find<SkinnedSlider>()->value(), 30);
    for (const bool muted : {true, false}) {
        ui::tap(ui::findNamed("btnMute"));
        advance(500ms);
        EXPECT_EQ(showsMuted(), muted);
    }
    ui::tapText("APRI");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DoorPhoneTest, OnlyAWallPanelsHostGetsTheAccount)
{
    useHost().answer("containerVersion", 0);
    connect();
    fakeHost->callback("SIPCallReceived", "Porta");
    EXPECT_TRUE(panel());
    EXPECT_THAT(commands(), IsEmpty());
}

} // namespace
