/*
 * Slides a single message box down from above the stage, over a shade, and back up once it is
 * answered. show() fills the box through setMessage() and setButtonsType(), finds its place among
 * the root's children and starts the slide; the buttons lead to confirmed() or chiudiPopup(),
 * which both end in slideOut(), where the callback runs after the slide. `m_shownCount` tells a
 * finished slide-out whether its callback showed another message, and `m_liftedOver` marks the
 * place the root's messages return to. The constructor must have run before instance() is used.
 */
#include "Toolkit/QoPopup.h"

#include "Info/language.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr QRectF card(0, 0, 644, 230);
constexpr qreal boxX = 190;
constexpr qreal shownY = 30;
// Minus the card's height, so the hidden card ends exactly at the stage's top edge.
constexpr qreal hiddenY = -230;
constexpr Milliseconds slideTime = 300ms;

constexpr QRectF textBox(32, 16, 580, 122);
constexpr QRectF singleButton(212, 150, 220, 56);
// The pair is centred with a gap of 12: 96 + 220 + 12 + 220 + 96 = 644, the card's width.
constexpr QRectF leftButton(96, 150, 220, 56);
constexpr QRectF rightButton(328, 150, 220, 56);

QoPopup* thePopup = nullptr;

DisplayObject* addBox(DisplayObject* parent)
{
    auto* box = parent->add();
    Art::addCard(box, card, {Theme::raisedCard, Theme::offOutline, Theme::largeCorner});
    return box;
}

} // namespace

QoPopup::QoPopup(DisplayObject* root)
    : box(addBox(this)), txtLabel(box->add<TextField>(textBox, Theme::body.sized(20).centered())),
      btnOk(box->add<QoSimpleButton>(singleButton, QString(), ButtonLook::Primary)),
      btnCancel(box->add<QoSimpleButton>(leftButton, QString())),
      btnConfirm(box->add<QoSimpleButton>(rightButton, QString(), ButtonLook::Primary)), m_root(root),
      m_shade(Art::addShade(this))
{
    Q_ASSERT(!thePopup);
    thePopup = this;
    // The members are made in the order of their declaration, the shade after the box. Adding the
    // box again brings it in front.
    addChild(box);
    setOverlay(true);
    setCoversWidgets(true);
    txtLabel->setWordWrap(true);
    onTap(this, [] {});
    btnOk->onTap(this, &QoPopup::confirmed);
    btnConfirm->onTap(this, &QoPopup::confirmed);
    btnCancel->onTap(this, &QoPopup::chiudiPopup);
}

QoPopup::~QoPopup()
{
    thePopup = nullptr;
}

QoPopup& QoPopup::instance()
{
    Q_ASSERT(thePopup);
    return *thePopup;
}

void QoPopup::show(const QString& text, Type type, const QObject* owner, Callback onConfirm,
                   Callback onCancel)
{
    ++m_shownCount;
    m_asksRestart = false;
    setMessage(text);
    setButtonsType(type, owner, std::move(onConfirm), std::move(onCancel));

    box->setPos(boxX, hiddenY);
    box->setAlpha(0);
    // Only a box that was off the display starts with a clear shade. When one message replaces
    // another the shade carries on from its present alpha and does not blink.
    if (!displayParent()) {
        m_shade->setAlpha(0);
        m_root->addChild(this);
    } else if (const DisplayObject* lifted = comeAbove(owner); lifted && !m_liftedOver) {
        // The first lift is the one remembered. A later one starts from a place that is already
        // not the root's own.
        m_liftedOver = lifted;
    }
    // Back where the root's messages lay, also once the panel's has been answered.
    if (owner == m_root && m_liftedOver) {
        // With children A, box, P a lift gives A, P, box; inserting at P's index restores A, box,
        // P. If P has left the root meanwhile, the box stays where it is and the mark is dropped.
        if (m_liftedOver->displayParent() == m_root)
            m_root->addChildAt(this, m_root->childIndex(m_liftedOver));
        m_liftedOver = nullptr;
    }
    slide(shownY, 1);
}

/// What covers the asker covers its box too.
const DisplayObject* QoPopup::comeAbove(const QObject* asker)
{
    const auto* shown = qobject_cast<const DisplayObject*>(asker);
    // Climbs to the root's direct child that holds the asker, as only siblings can be compared
    // with the box by index. It ends in null if the asker is the root itself or lies outside it.
    while (shown && shown->displayParent() != m_root)
        shown = shown->displayParent();
    const int before = m_root->childIndex(this);
    if (m_root->childIndex(shown) <= before)
        return nullptr;
    const DisplayObject* above = m_root->displayChildren()[before + 1];
    // The box leaves its lower place, which moves the asker down by one, so the asker's old index
    // is now the place just above it.
    m_root->addChildAt(this, m_root->childIndex(shown));
    return m_root->childIndex(this) > before ? above : nullptr;
}

void QoPopup::hide()
{
    m_liftedOver = nullptr;
    removeFromParent();
}

void QoPopup::reset()
{
    // Ended before the box is taken away, as the pending callback hangs on the end of the slide.
    Tween::kill(box);
    Tween::kill(m_shade);
    hide();
}

void QoPopup::onRemovedFromStage()
{
    m_asksRestart = false;
}

void QoPopup::setMessage(const QString& text)
{
    txtLabel->setText(text);
}

void QoPopup::setButtonsType(Type type, const QObject* owner, Callback onConfirm, Callback onCancel)
{
    m_owner = owner;
    m_onConfirm = std::move(onConfirm);
    m_onCancel = std::move(onCancel);
    m_confirmRefused = false;

    const bool isChoice = type == CUSTOM2;
    btnOk->setLabel(type == RESTART ? "RESET" : "OK");
    btnConfirm->setLabel(isChoice ? texts().terminale : texts().conferma_upper);
    btnCancel->setLabel(isChoice ? "Tesmora" : texts().annulla_upper);
    btnConfirm->setButtonLook(isChoice ? ButtonLook::Plain : ButtonLook::Primary);

    btnOk->setVisible(type == OK || type == RESTART);
    btnConfirm->setVisible(type == OK_CANCEL || isChoice);
    btnCancel->setVisible(btnConfirm->isVisible());
    // Without buttons the text may use the whole card but for equal margins: 230 - 2 * 16 = 198
    // instead of 122.
    txtLabel->setBoxSize(
        {textBox.width(), type == NO_BUTTON ? card.height() - 2 * textBox.top() : textBox.height()});
}

void QoPopup::confirmed()
{
    if (!m_confirmRefused)
        slideOut(m_onConfirm);
}

void QoPopup::chiudiPopup()
{
    // Once a cancel with a callback has been tapped, a confirm tapped during the slide-out is
    // ignored. Without such a callback the confirm still counts and starts the slide-out anew.
    m_confirmRefused = bool(m_onCancel);
    slideOut(m_onCancel);
}

void QoPopup::slideOut(Callback callback)
{
    // The slide carries its own owner and callback, so setButtonsType() may replace the members
    // before it ends.
    slide(hiddenY, 0, [this, owner = m_owner, callback = std::move(callback)] {
        const int shownBefore = m_shownCount;
        if (callback && isAlive(owner))
            callback();
        // The callback may have shown the next message.
        if (m_shownCount == shownBefore)
            removeFromParent();
    });
}

void QoPopup::slide(qreal y, qreal alpha, Callback done)
{
    // An earlier slide-out must not reach its end, where it would remove the box from under the
    // new message.
    Tween::kill(box);
    Tween::to(m_shade, slideTime, {.alpha = alpha});
    Tween& tween = Tween::to(box, slideTime, {.y = y, .alpha = alpha}, {.ease = QEasingCurve::OutCubic});
    if (done)
        tween.then(this, std::move(done));
}
