#include "UI/screens/QoLockedScreen.h"

#include "Art/Shapes.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/checkBox.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr QRectF dial{372, 140, 280, 280};
constexpr qreal ringWidth = 10;

} // namespace

QoLockedScreen::QoLockedScreen(int seconds, bool canBeLocked) : m_seconds(seconds), m_timeout(seconds)
{
    setCoversWidgets(true);
    Art::addBackdrop(this);
    m_dial = add<Shape>(
        dial, [this](QPainter& painter) { paintDial(painter); }, ringWidth);
    m_timer =
        add<TextField>(dial.adjusted(30, 100, -30, -50), Theme::figures.sized(104), QString::number(seconds));
    add<TextField>(QRectF(112, 456, 800, 100), Theme::body.sized(22).centered(), texts().schermoBloccato)
        ->setWordWrap(true);
    if (canBeLocked && qoApp().qoManager())
        addPinOption();
    m_countdown = Clock::every(this, 1000ms, [this] { tick(); });
}

void QoLockedScreen::onAddedToStage()
{
    // The drop-down stays drawn on top, but wiping the glass must not open it, nor pass the PIN.
    m_menu = qoApp().persistentMenu();
    if (m_menu)
        m_menu->setChildrenPointerEnabled(false);
    // Nor must a wipe answer what comes meanwhile, such as the notice of a lost link: it waits beneath.
    if (m_timeout > 0)
        qoApp().setCeiling(this);
}

void QoLockedScreen::onRemovedFromStage()
{
    if (const QPointer<DisplayObject> menu = std::exchange(m_menu, nullptr))
        menu->setChildrenPointerEnabled(true);
}

void QoLockedScreen::addPinOption()
{
    auto* chkAskPin = add<checkBox>();
    // No wider than its text, or the cloth would tick it.
    const qreal width = QFontMetricsF(Theme::body.font()).horizontalAdvance(texts().chiedi_pwd);
    const TextField* label = chkAskPin->addLabel(texts().chiedi_pwd, width);
    chkAskPin->setPos(std::round((Stage::rect.width() - label->x() - label->textWidth()) / 2), 600);
    chkAskPin->onTap(this, [this, chkAskPin] {
        m_willLock = !m_willLock;
        chkAskPin->setValore(m_willLock);
    });
}

void QoLockedScreen::paintDial(QPainter& painter) const
{
    constexpr int fullTurn = 360 * 16;
    painter.setPen(QPen(Theme::raisedCard, ringWidth));
    painter.drawEllipse(dial);
    painter.setPen(QPen(Theme::accent, ringWidth, Qt::SolidLine, Qt::RoundCap));
    if (m_timeout > 0)
        painter.drawArc(dial, fullTurn / 4, fullTurn * m_timeout / m_seconds);
    Art::drawGlyph(painter, Glyph::CleaningServices, Art::squareAt(dial.center() - QPointF(0, 68), 48),
                   Theme::accent);
}

void QoLockedScreen::tick()
{
    m_timer->setText(QString::number(--m_timeout));
    m_dial->redraw();
    if (m_timeout > 0)
        return;
    m_countdown.stop();
    // The PIN dialog comes on top, and the wiping is over.
    qoApp().endCeiling(this);
    if (!m_willLock || qoSettings().isDemo) {
        dispose();
        return;
    }
    // The stored PIN no longer passes unasked, here or at the next login.
    qoSettings().kxPin.clear();
    qoApp().checkSecur(qoSettings().cliKey(), PinMode::LOCKED, this, [this] { unlockIt(); });
}

void QoLockedScreen::unlockIt()
{
    qoApp().removeSecure();
    dispose();
}
