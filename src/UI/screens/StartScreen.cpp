/*
 * Shows the saved systems and a demo button, then follows a connection with a logo, texts and a
 * progress bar. The constructor places the parts; the first arrival on the stage either connects
 * at once or brings the icons in. The automatic start, a chosen system and the demo button all end
 * in `connectTo`, which clears the choices away before it starts the connection. From then on the
 * owner feeds in the progress and calls `showLinkUp`.
 */
#include "UI/screens/StartScreen.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Clip.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_SystemIcons.h"
#include "UI/panels/QoPanel_SystemSettings.h"
#include "UI/screens/StartScreenArt.h"

namespace {

constexpr QPointF screenPos(10, 10);

// On the stage.
constexpr QPointF wordmarkCentre(512, 86);
constexpr QPointF logoCentre(512, 330);
constexpr QRectF statusBox(112, 528, 800, 56);
constexpr QRectF downloadBox(112, 582, 800, 36);
constexpr QRectF barBox(312, 620, 400, 6);
constexpr QRectF demoButton(402, 656, 220, 64);
constexpr QRectF linkUpCaption(352, 656, 320, 64);

constexpr Milliseconds entryTime = 500ms;
constexpr qreal entryRise = 200;
constexpr qreal entrySlide = 1200;

void enter(DisplayObject* part, const TweenValues& start, Milliseconds delay)
{
    Tween::from(part, entryTime, start, {.delay = delay, .ease = QEasingCurve::OutCubic});
}

} // namespace

StartScreen::StartScreen()
{
    setPos(screenPos);
    auto* parts = add();
    // Undoes the screen's own offset, so that the parts can use the stage coordinates above.
    parts->setPos(-screenPos);

    m_btnStart = Art::addWordmark(parts, wordmarkCentre);
    m_logo = StartScreenArt::addLogo(parts, logoCentre);
    m_logo->setVisible(false);
    m_iconsContainer = parts->add();

    m_infoDisp = parts->add();
    m_infoDisp->setTouchable(false);
    statusLine = m_infoDisp->add<TextField>(statusBox, Theme::body.sized(20).centered());
    downloadLine = m_infoDisp->add<TextField>(downloadBox, Theme::caption.centered());
    progressBar = StartScreenArt::addProgressBar(m_infoDisp, barBox);
    progressBar->setVisible(false);

    btnDemo = parts->add<QoSimpleButton>(demoButton, texts().avvia_demo, ButtonLook::Plain, Glyph::PlayArrow);
    btnDemo->setCorner(demoButton.height() / 2);
    btnDemo->onTap(this, [this] { connectTo("DEMO", true); });
    connect(&qoApp(), &QoApp::languageLoaded, this, &StartScreen::relabel);
}

void StartScreen::onAddedToStage()
{
    // Coming back to the stage must not start a second connection or add a second icon panel.
    if (std::exchange(m_started, true))
        return;
    QoSettings& settings = qoSettings();
    if (settings.autoConnect && !settings.autoConnectFail && !settings.systemsArray.empty()) {
        startConnect();
        // Rules out another automatic attempt while the flag stands: a later start screen then
        // shows the icons instead.
        settings.autoConnectFail = true;
        // Has to follow `startConnect`, which writes its own text to the same line.
        statusLine->setText(texts().autoconnessione_in_corso);
        return;
    }
    drawIcons();
    statusLine->setText(settings.kxIp.isEmpty() ? texts().configura_la_tua_app : texts().scegli_un_impianto);
}

void StartScreen::startConnect()
{
    connectTo(qoSettings().kxName, false);
}

void StartScreen::enableDemo(bool enabled)
{
    btnDemo->setEnabled(enabled);
    btnDemo->setTouchable(enabled);
}

void StartScreen::showLinkUp()
{
    // The entry animation may still be moving the button's y for up to a second, and would
    // overwrite the position set below.
    Tween::kill(btnDemo);
    btnDemo->setTouchable(false);
    // `connectTo` disabled the button. It is enabled again but stays untouchable, so a tap on the
    // caption starts no demo.
    btnDemo->setEnabled(true);
    btnDemo->setButtonLook(ButtonLook::Quiet);
    btnDemo->setGlyph(Glyph::None);
    btnDemo->setPos(linkUpCaption.topLeft());
    btnDemo->setSize(linkUpCaption.size());
    btnDemo->setLabel(texts().collegamento_ok);
}

void StartScreen::setDownloadingText(const QString& text)
{
    downloadLine->setText(text);
}

void StartScreen::setDownloadingProgress(int percent)
{
    // Frames count from 1: 0 percent is frame 1, 37 is frame 38, and 130 is cut to 100, frame 101.
    progressBar->gotoAndStop(std::clamp(percent, 0, 100) + 1);
}

void StartScreen::drawIcons()
{
    if (qoSettings().isSimulator)
        qoApp().open<QoPanel_SystemSettings>(0);

    systemPanel = m_iconsContainer->add<QoPanel_SystemIcons>();
    // Once a system is chosen, the demo can no longer be started beside it; `readyToConnect` then
    // makes the connection.
    connect(systemPanel, &QoPanel_SystemIcons::systemChosen, this, [this] { enableDemo(false); });
    connect(systemPanel, &QoPanel_SystemIcons::readyToConnect, this, &StartScreen::startConnect);

    // The values are where each part starts; it ends where it stands now. The info group and the
    // icon panel rest at 0, so their offset alone is enough. The last part arrives after 1250 ms.
    enter(m_btnStart, {.y = m_btnStart->y() + entryRise, .alpha = 0}, 0ms);
    enter(m_infoDisp, {.y = entryRise, .alpha = 0}, 250ms);
    enter(btnDemo, {.y = btnDemo->y() + entryRise}, 500ms);
    enter(systemPanel, {.x = entrySlide}, 750ms);
}

void StartScreen::relabel()
{
    btnDemo->setLabel(texts().avvia_demo);
    statusLine->setText(qoSettings().autoConnect ? texts().connessione_avvio : texts().scegli_un_impianto);
    // Null before the icons are drawn and again after a connection has started.
    if (systemPanel)
        systemPanel->setNewButtonLabel(texts().aggiungi_impianto);
}

void StartScreen::connectTo(const QString& name, bool demo)
{
    enableDemo(false);
    drop(systemPanel);
    // The name is just shown here; the connection itself is given the demo flag and nothing else.
    statusLine->setText(texts().in_collegamento_con + name);
    progressBar->setVisible(true);
    m_logo->setVisible(true);
    m_logo->gotoAndPlay(1);
    if (DisplayObject* menu = qoApp().persistentMenu())
        menu->setPointerEnabled(false);
    qoApp().startConnection(demo);
}
