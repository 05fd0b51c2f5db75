/*
 * Slides a sheet of settings in from the left, keeps its list of entries in step with the
 * connection and the kind of installation, and starts what a tapped entry stands for. Other code
 * reports the link and offers entries through the public methods, which end in showEntry() or
 * refreshStatus(). An entry's action either runs while the sheet leaves, by slideAway(), or waits
 * until it has gone, by closeWithFb(). Two flags guard the animations: one says the sheet is fully
 * open, the other that an action is still waiting.
 */
#include "UI/screens/QoPersistentMenu.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_ChangePin.h"
#include "UI/panels/QoPanel_IoT.h"
#include "UI/panels/QoPanel_SystemSettings.h"
#include "UI/panels/QoPanel_Utility.h"

namespace {

constexpr QRectF handle{12, 12, 56, 56};
constexpr qreal sheetWidth = 340;
// The sheet is 340 wide, so this leaves it 10 px clear of the stage's left edge.
constexpr qreal closedX = -350;
constexpr qreal margin = 12;
constexpr qreal rowPitch = 59;
constexpr qreal rowHeight = 53;
constexpr qreal logoGap = 62;
constexpr qreal logoHeight = 72;
constexpr qreal shadeAlpha = 0.7;

constexpr Milliseconds slideTime = 300ms;
constexpr Milliseconds fadeTime = 500ms;

constexpr QColor connectedColor{0x33, 0xCC, 0x33};
constexpr QColor disconnectedColor{0xFF, 0, 0};

/// For panels that show what was true as they opened: an older one must not wait underneath.
template <typename T, typename... Args>
T* openAfresh(Args&&... args)
{
    // The older panel goes before the new one opens, so the search cannot find the new one
    // instead.
    if (auto* older = qoApp().findOpen<T>())
        older->dispose();
    return qoApp().open<T>(std::forward<Args>(args)...);
}

} // namespace

// makeEntry() builds on `tendina`, which the header therefore declares before the buttons. It must
// not touch `m_entries`, which is declared after them and does not exist yet at that point.
QoPersistentMenu::QoPersistentMenu()
    : bgMask(add()), mainButton(add<QoSimpleButton>(handle, Glyph::Menu, ButtonLook::Plain)), tendina(add()),
      persistentLogo(tendina->add()), m_shade(Art::addShade(this)),
      m_btnImpianti(
          makeEntry(qoSettings().isOnPanel() ? Glyph::Settings : Glyph::Home, [this] { showImpianti(); })),
      m_btnUtili(makeEntry(Glyph::Widgets, [this] { showUtili(); })),
      m_btnReset(makeEntry(Glyph::RestartAlt, [this] { showResetChoice(); })),
      m_btnPassword(makeEntry(Glyph::Key, [this] { showPasswordPanel(); })),
      m_btnSetPreferiti(makeEntry(Glyph::Palette, [this] { emit themeRequested(); })),
      m_btnIoT(makeEntry(Glyph::Cloud, [this] { showIoTMenu(); }))
{
    setLayer(QoApp::DropDownLayer);
    // The shade was made after the handle and the sheet, so it is moved to the bottom to darken
    // neither of them.
    addChildAt(m_shade, 0);
    m_shade->setTouchable(false);
    m_shade->setAlpha(0);
    bgMask->setHitArea(Stage::rect);
    bgMask->setVisible(false);
    bgMask->onTap(this, &QoPersistentMenu::closeTendina);
    mainButton->onTap(this, &QoPersistentMenu::openTendina);

    tendina->setX(closedX);
    tendina->setAlpha(0);
    tendina->setVisible(false);
    tendina->setCoversWidgets(true);
    Art::addWordmark(persistentLogo, {sheetWidth / 2, logoHeight / 2 - 4})->setScale(0.66);
    // The status labels have to exist before refreshLanguage() writes to them further down.
    addStatusLine();

    const bool isCustomerBuild = qoSettings().glenvar;
    showEntry(m_btnImpianti, !isCustomerBuild);
    showEntry(m_btnUtili, true);
    showEntry(m_btnReset, qoSettings().isOnPanel() && !isCustomerBuild);
    refreshLanguage();

    connect(&qoApp(), &QoApp::languageLoaded, this, &QoPersistentMenu::refreshLanguage);
    // An open favourites folder hides the menu, and a reset ends the folder without closing it.
    connect(&qoApp(), &QoApp::resetting, this, [this] { setVisible(true); });
}

void QoPersistentMenu::addStatusLine()
{
    constexpr qreal textLeft = 62;
    constexpr qreal textWidth = sheetWidth - textLeft - margin;
    m_connectionDot = Art::addCard(tendina, Art::squareAt({42, 30}, 14), {Qt::white, {}});
    m_connectionDot->setName("connectionDot");
    m_lblStatoConnessione =
        tendina->add<TextField>(QRectF(textLeft, 9, textWidth, 18), Theme::caption.sized(13));
    m_lblConnesso = tendina->add<TextField>(QRectF(textLeft, 27, textWidth, 24), Theme::strong);
}

QoSimpleButton* QoPersistentMenu::makeEntry(Glyph glyph, std::function<void()> action)
{
    // An entry starts without a label and outside `m_entries`; refreshLanguage() names it, and
    // showEntry() lists it.
    auto* entry = tendina->make<QoSimpleButton>(QRectF(margin, 0, sheetWidth - 2 * margin, rowHeight),
                                                QString(), ButtonLook::Plain, glyph);
    entry->setLabelFormat({.size = 18, .weight = QFont::Medium});
    entry->onTap(this, std::move(action));
    return entry;
}

void QoPersistentMenu::showEntry(QoSimpleButton* entry, bool show)
{
    // Taking the entry out first prevents a duplicate, but an entry that is shown again moves to
    // the end of the list.
    m_entries.removeOne(entry);
    if (show) {
        m_entries.append(entry);
        tendina->addChild(entry);
    } else {
        entry->removeFromParent();
    }

    // Rows start one pitch down, below the status line. Three entries stand at 59, 118 and 177,
    // the logo at 239, and the sheet ends at 311; the sheet is redrawn to follow.
    qreal y = 0;
    for (QoSimpleButton* listed : m_entries)
        listed->setY(y += rowPitch);
    persistentLogo->setY(y + logoGap);
    // Three of the corners lie off the stage.
    const QRectF sheet(QPointF(-Theme::largeCorner, -Theme::largeCorner),
                       QPointF(sheetWidth, persistentLogo->y() + logoHeight));
    tendina->setArt(sheet, [sheet](QPainter& painter) {
        Art::drawCard(painter, sheet, {Theme::backdropTop, Theme::outline, Theme::largeCorner});
    });
}

void QoPersistentMenu::connesso()
{
    const QoSettings& settings = qoSettings();
    // Setting a value, even an empty name, is what marks the link as up.
    m_connectedTo = settings.isDemo ? "DEMO" : settings.kxName;
    refreshStatus();

    // Three outcomes are possible: the entry is withdrawn, offered, or left as it was when neither
    // test holds. The check for a listed entry keeps a repeated call from moving it to the end.
    const QoKXStats& stats = settings.kxStats;
    // No status, or one without cloud services, means another server than the one that offered the entry.
    // Its panel would send that server switches it does not know and show a binding as made. The demo
    // sends nothing, and keeps the entry.
    if (!settings.isDemo && stats.version <= QoKXStats::lastVersionWithoutCloud)
        showEntry(m_btnIoT, false);
    else if (stats.model > 2 && stats.version > 370 && !m_entries.contains(m_btnIoT))
        showEntry(m_btnIoT, true);
}

void QoPersistentMenu::nonConnesso()
{
    // Only the status changes here; the listed entries stay.
    m_connectedTo.reset();
    refreshStatus();
}

void QoPersistentMenu::showPasswordItem(bool show)
{
    showEntry(m_btnPassword, show && !qoSettings().isDemo && !qoSettings().isOnPanel());
}

void QoPersistentMenu::showSettingsPref(bool show)
{
    showEntry(m_btnSetPreferiti, show && !qoSettings().isDemo && !qoSettings().glenvar);
}

void QoPersistentMenu::showIotOptions(bool show)
{
    showEntry(m_btnIoT, show && !qoSettings().isDemo);
}

void QoPersistentMenu::refreshLanguage()
{
    m_lblStatoConnessione->setText(texts().stato_connessione);
    m_btnImpianti->setLabel(qoSettings().isOnPanel() ? texts().impostazioni : texts().impianti);
    m_btnUtili->setLabel(texts().utili);
    m_btnReset->setLabel(texts().reset);
    m_btnPassword->setLabel(texts().pannello_pin);
    m_btnSetPreferiti->setLabel(texts().tema);
    m_btnIoT->setLabel(texts().iot);
    refreshStatus();
}

void QoPersistentMenu::refreshStatus()
{
    m_lblConnesso->setText(m_connectedTo ? texts().connesso_a + *m_connectedTo : texts().non_connesso);
    tintClip(m_connectionDot, m_connectedTo ? connectedColor : disconnectedColor);
}

void QoPersistentMenu::openTendina()
{
    // The handle is already back while a chosen action waits for the sheet to leave. Opening the
    // sheet again in that time would cross the slide that is to start the action.
    if (m_isActionDue)
        return;
    showAsOpen(true, slideTime);
    tendina->setVisible(true);
    // The flag is set only when the slide ends, so an early tap on the mask cannot turn the sheet
    // round halfway.
    Tween::to(tendina, slideTime, {.x = 0, .alpha = 1}).then(this, [this] { m_isTendinaOpen = true; });
}

void QoPersistentMenu::closeTendina()
{
    if (m_isTendinaOpen)
        slideAway();
}

void QoPersistentMenu::slideAway()
{
    showAsOpen(false, fadeTime);
    Tween::to(tendina, fadeTime, {.x = closedX, .alpha = 0}).then(this, [this] {
        m_isTendinaOpen = false;
        tendina->setVisible(false);
    });
}

void QoPersistentMenu::closeWithFb(std::function<void()> action)
{
    // Clearing the flag at once makes closeTendina() do nothing, so it cannot start a second slide
    // over this one.
    m_isTendinaOpen = false;
    m_isActionDue = true;
    showAsOpen(false, slideTime);
    Tween::to(tendina, slideTime, {.x = closedX, .alpha = 1}).then(this, [this, action = std::move(action)] {
        // The menu is put in its closed state before the action runs, because the action may reset
        // the whole app.
        m_isActionDue = false;
        tendina->setVisible(false);
        action();
    });
}

void QoPersistentMenu::showAsOpen(bool open, Milliseconds fade)
{
    // Handle and mask switch at once, and only the shade takes time, so taps follow the new state
    // from the first moment of the slide.
    mainButton->setVisible(!open);
    bgMask->setVisible(open);
    // A sheet on its way out must not take a second tap, nor one meant for the handle beneath.
    tendina->setTouchable(open);
    Tween::to(m_shade, fade, {.alpha = open ? shadeAlpha : 0});
}

void QoPersistentMenu::reveal(DisplayObject* panel)
{
    if (panel) {
        panel->setAlpha(0);
        // The second tap of a double tap on the entry would press a button that is not seen yet.
        panel->setChildrenPointerEnabled(false);
    }
    // The panel can be closed during the slide, so a guarded pointer is kept and tested before
    // use.
    closeWithFb([panel = QPointer(panel)] {
        if (!isAlive(panel))
            return;
        panel->setChildrenPointerEnabled(true);
        Tween::to(panel, fadeTime, {.alpha = 1});
    });
}

void QoPersistentMenu::showImpianti()
{
    // On a wall panel this entry means the settings; elsewhere it leaves the current system and
    // goes back through a reset.
    if (qoSettings().isOnPanel()) {
        openAfresh<QoPanel_SystemSettings>(0);
        slideAway();
        return;
    }
    // The reset reads this back, so the start screen waits for a choice.
    qoApp().disableAutoConnect();
    qoSettings().isDemo = false;
    closeWithFb([] { qoApp().resetSystem(); });
}

void QoPersistentMenu::showUtili()
{
    reveal(openAfresh<QoPanel_Utility>());
}

void QoPersistentMenu::showResetChoice()
{
    slideAway();
    QoPopup& popup = QoPopup::instance();
    // Asked by the menu, which lies above every overlay: the box comes above a door call too.
    popup.show(
        texts().war_soft_hard_reset, QoPopup::CUSTOM2, this,
        [] {
            // Either answer ends a door call before the host is told to reboot or close.
            qoApp().endDoorCall();
            host().send(Host::Command::reboot, "ewf");
        },
        [] {
            qoApp().endDoorCall();
            host().send(Host::Command::close);
        });
    popup.markRestartQuestion();
}

void QoPersistentMenu::showPasswordPanel()
{
    slideAway();
    QoManager* manager = qoApp().qoManager();
    // Without a manager there is no one to ask for the PIN list, and the entry only closes the
    // sheet.
    if (!manager)
        return;
    // The panel opens when the list arrives, not on the tap. The request is then withdrawn, so a
    // later list does not open a second panel.
    manager->askPwd(this, [this, manager](const QString& pinList) {
        openAfresh<QoPanel_ChangePin>(pinList);
        manager->askPwdRemoveEvent(this);
    });
}

void QoPersistentMenu::showIoTMenu()
{
    // Unlike the panels opened afresh, an open one is kept and lifted one layer above this menu.
    if (auto* iotPanel = qoApp().findOpen<QoPanel_IoT>())
        iotPanel->setLayer(QoApp::DropDownLayer + 1);
    else
        reveal(qoApp().open<QoPanel_IoT>());
}
