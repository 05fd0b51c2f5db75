/*
 * Asks for a PIN in a dialog, calls back when the entry matches, and lets the user replace the
 * PIN. It waits for the manager's PIN list; if the stored PIN already matches the user's entry
 * there, it passes without asking, otherwise it opens the field. A change runs through old PIN,
 * new PIN, repetition and sending, then returns to plain entry. `m_step` decides what a submit, a
 * tap on the change button or a tap elsewhere means, and goTo() sets the controls to suit it.
 * `m_pinStr` holds the last known list, in which `m_pinKey` picks the user's place.
 */
#include "UI/screens/QoPwCheck.h"

#include "Connection/QoManager.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/QoTextField.h"
#include "UI/screens/PinList.h"

namespace {

// The box starts 260 px above its resting place and slides down while the dialog fades in.
constexpr QPointF hiddenPos(190, -230);
constexpr qreal shownY = 30;
constexpr Milliseconds slideTime = 300ms;
constexpr Milliseconds confirmationTime = 10'000ms;
constexpr qreal sendingAlpha = 0.2;
constexpr QColor changeGrey{0x88, 0x88, 0x88};

constexpr QRectF card(0, 0, 644, 332);
constexpr QRectF emblem(294, 24, 56, 56);
constexpr QRectF promptBox(32, 88, 580, 64);
constexpr QRectF fieldBox(96, 160, 452, 64);
constexpr QRectF changeButton(96, 244, 220, 56);
constexpr QRectF okButton(328, 244, 220, 56);
/// Beneath the card, where a tap counts as one beside it.
constexpr QRectF leaveButton(card.center().x() - 26, card.bottom() + 14, 52, 52);

QColor colorOf(PinMode mode)
{
    return mode == PinMode::SECURITY ? Theme::danger : Theme::accent;
}

Glyph glyphOf(PinMode mode)
{
    if (mode == PinMode::SECURITY)
        return Glyph::Shield;
    return mode == PinMode::LOGIN ? Glyph::Person : Glyph::Lock;
}

DisplayObject* addBox(DisplayObject* dialog, PinMode mode)
{
    Art::addShade(dialog);
    auto* box = dialog->add();
    box->setPos(hiddenPos);
    Art::addCard(box, card, {Theme::raisedCard, Theme::offOutline, Theme::largeCorner});
    Art::addCard(box, emblem, {Theme::wash(colorOf(mode)), colorOf(mode), emblem.width()});
    Art::addGlyph(box, glyphOf(mode), Art::squareAt(emblem.center(), 30), colorOf(mode));
    return box;
}

} // namespace

// The security PIN has a fixed key of its own, so `key` counts only in the other modes. Without a
// usable integer `m_pinKey` stays empty, and onPin() then disables the change button.
QoPwCheck::QoPwCheck(std::function<void()> passed, const QString& key, PinMode mode)
    : box(addBox(this, mode)), txtLabel(box->add<TextField>(promptBox, Theme::body.sized(20).centered())),
      pinField(Toolkit::addInputField(box, fieldBox, EntryKind::PASSWORD, "in attesa di autenticazione...")),
      btnChange(box->add<QoSimpleButton>(changeButton, texts().cambia_pin)),
      btnOk(box->add<QoSimpleButton>(okButton, texts().conferma_upper, ButtonLook::Primary, Glyph::Check)),
      m_passed(std::move(passed)), m_mode(mode),
      m_pinKey(mode == PinMode::SECURITY ? PinList::securityKey : Numbers::exactInt(Numbers::toNumber(key)))
{
    setAlpha(0);
    setCoversWidgets(true);
    txtLabel->setWordWrap(true);
    txtLabel->setText(openingPrompt());
    // Until the list arrives the field only carries the waiting notice, which masking would make
    // unreadable.
    pinField->setEditable(false);
    pinField->setMasked(false);
    pinField->setFormat(Theme::body.centered().colored(Theme::mutedText));
    btnChange->setColor(changeGrey);
    onTap(this, &QoPwCheck::onOtherTap);
    // Shows the way out that a tap beside the card always was.
    m_leave = box->add();
    m_leave->setName("leave");
    Art::addCard(m_leave, leaveButton, {Theme::card, Theme::offOutline, leaveButton.width() / 2});
    Art::addGlyph(m_leave, Glyph::Close, Art::squareAt(leaveButton.center(), 28), Theme::mutedText);
    m_leave->setVisible(mode != PinMode::LOCKED);
}

void QoPwCheck::onAddedToStage()
{
    Tween::to(this, slideTime, {.alpha = 1});
    Tween::to(box, slideTime, {.y = shownY}, {.ease = QEasingCurve::OutCubic});
    // The demo passes at once, without a manager or a list.
    if (qoSettings().isDemo) {
        pass();
        return;
    }
    m_manager = qoApp().qoManager();
    // At a new link the manager itself opens the login dialog anew.
    if (m_manager && m_mode != PinMode::LOGIN)
        connect(m_manager, &QoManager::connected, this, &QoPwCheck::askList);
    // Without a manager nothing is asked and the dialog stays in its waiting step, where a tap can
    // still leave it unless it is locked.
    askList();
}

void QoPwCheck::onRemovedFromStage()
{
    m_answerTimeout.stop();
    // The member is cleared first, then the signal and both kinds of request are withdrawn, so no
    // answer reaches a dialog that has left the stage.
    if (QoManager* manager = std::exchange(m_manager, nullptr)) {
        manager->disconnect(this);
        manager->askPwdRemoveEvent(this);
        manager->setPwdRemoveEvent(this);
    }
}

QString QoPwCheck::openingPrompt() const
{
    return m_mode == PinMode::SECURITY ? texts().inserisci_pin + ' ' + texts().sicurezza
                                       : texts().inserisci_pin_per_user + qoSettings().cliNum;
}

QString QoPwCheck::storedPin() const
{
    switch (m_mode) {
    case PinMode::SECURITY: return qoSettings().kxSecurePin;
    // The lock's dialog passes on no stored PIN, whatever a panel has stored again meanwhile: it asks,
    // unless the server's PIN for this user is empty.
    case PinMode::LOCKED: return {};
    case PinMode::LOGIN: break;
    }
    return qoSettings().kxPin;
}

QString QoPwCheck::entry() const
{
    return PinList::entry(m_pinStr, m_pinKey);
}

void QoPwCheck::pass()
{
    if (m_passed)
        m_passed();
}

void QoPwCheck::askList()
{
    // A new link asks again only while the list is still awaited; later it would wipe out what the
    // user is typing.
    if (m_manager && m_step == Step::Waiting)
        m_manager->askPwd(this, [this](const QString& list) { onPin(list); });
}

void QoPwCheck::onPin(const QString& list)
{
    // One list is enough. The request is withdrawn before pass(), whose callback may close the
    // dialog.
    m_manager->askPwdRemoveEvent(this);
    m_pinStr = list;
    if (entry() == storedPin()) {
        pass();
        return;
    }

    // From here the field takes input, so the look of the waiting notice is undone. The buttons
    // get their handlers only now, since there was nothing to compare with before.
    pinField->setMasked(true);
    pinField->setFormat(Theme::title.centered());
    pinField->setEditable(true);
    if (QoTextField::autoFill(box))
        connect(pinField, &TextField::changed, this, &QoPwCheck::submit);
    btnOk->onTap(this, &QoPwCheck::submit);
    btnChange->onTap(this, &QoPwCheck::changePin);
    // The written list would have no place for this user's PIN.
    btnChange->setEnabled(m_pinKey && *m_pinKey >= 0 && *m_pinKey < PinList::writtenFields);
    goTo(Step::Entering, openingPrompt());
}

void QoPwCheck::goTo(Step step, const QString& prompt)
{
    // The step is set first because the controls below are derived from it. Each change of step
    // empties the field, except the one to sending.
    m_step = step;
    const bool isSending = step == Step::Sending;
    txtLabel->setText(prompt);
    Toolkit::setEntryTitle(pinField, prompt);
    txtLabel->setTextColor(Theme::text);
    if (!isSending)
        pinField->setText({});
    // While a new PIN is on its way nothing can be typed or pressed, so `m_tmpPin` and the list
    // stay as they were sent.
    pinField->setTouchable(!isSending);
    // Outside plain entry the same button cancels the change.
    btnChange->setLabel(step == Step::Entering ? texts().cambia_pin : texts().annulla_upper);
    for (QoSimpleButton* button : {btnOk, btnChange}) {
        button->setTouchable(!isSending);
        button->setAlpha(isSending ? sendingAlpha : 1);
    }
    m_leave->setVisible(m_mode != PinMode::LOCKED && step == Step::Entering);
}

void QoPwCheck::refuse(const QString& prompt)
{
    // Going to the same step again empties the field. The colour has to follow, since goTo()
    // resets it.
    goTo(m_step, prompt);
    txtLabel->setTextColor(Theme::mix(Theme::danger, Theme::text, 0.3));
}

void QoPwCheck::submit()
{
    const QString typed = pinField->text();
    if (m_step == Step::Entering)
        checkPin(typed);
    else
        confirmChange(typed);
}

void QoPwCheck::checkPin(const QString& typed)
{
    if (typed == entry())
        pass();
    else
        refuse(texts().errato_e + openingPrompt());
}

void QoPwCheck::confirmChange(const QString& typed)
{
    switch (m_step) {
    case Step::OldPin:
        if (typed == entry())
            goTo(Step::NewPin, texts().inserisci_il_nuovo_pin);
        else
            refuse(texts().errato_e + texts().inserisci_vecchio_pin);
        break;
    case Step::NewPin:
        // The PIN is kept before it is tested, but only a number leads on to the repetition; a
        // refused one is overwritten by the next try.
        m_tmpPin = typed;
        if (Numbers::isNumber(typed))
            goTo(Step::Repeat, texts().reinserisci_il_nuovo_pin);
        else
            refuse(texts().err_nan_password + "! ");
        break;
    case Step::Repeat:
        // A mismatch stays in this step and is compared with the same new PIN again; choosing
        // another one means cancelling.
        if (typed == m_tmpPin)
            sendNewPin();
        else
            refuse(texts().i_pin_non_corrispondono + "! " + texts().inserire_nuovamente);
        break;
    // Nothing to confirm here: submit() sends plain entry to checkPin(), and the other two steps
    // take no input.
    case Step::Waiting:
    case Step::Entering:
    case Step::Sending: break;
    }
}

void QoPwCheck::changePin()
{
    if (m_step == Step::Entering)
        goTo(Step::OldPin, texts().inserisci_vecchio_pin);
    else
        goTo(Step::Entering, texts().inserisci_pin);
}

void QoPwCheck::sendNewPin()
{
    goTo(Step::Sending, texts().in_attesa_di_conferma);
    // The timer is set before the request, so an immediate answer can stop it. It also brings the
    // dialog back after 10 seconds when there is no manager to ask.
    m_answerTimeout = Clock::after(this, confirmationTime, [this] { finishSending(false); });
    if (m_manager) {
        m_manager->setPwd(PinList::withEntry(m_pinStr, m_pinKey.value_or(0), m_tmpPin), this,
                          [this](bool accepted) { finishSending(accepted); });
    }
}

void QoPwCheck::finishSending(bool accepted)
{
    m_answerTimeout.stop();
    // Whichever comes first, answer or timeout, withdraws the request, so a late answer cannot end
    // the sending twice.
    if (m_manager)
        m_manager->setPwdRemoveEvent(this);
    // The local list takes over the new PIN, because the user still has to enter it and is checked
    // against this list. After a refusal or a timeout the old PIN stays in force here.
    if (accepted)
        m_pinStr = PinList::withEntry(m_pinStr, m_pinKey.value_or(0), m_tmpPin);
    goTo(Step::Entering, accepted ? texts().cambio_pin_ok : openingPrompt());
}

void QoPwCheck::onOtherTap(const PointerEvent& event)
{
    // While waiting, a tap anywhere leaves; during entry only one beside the card or on the leave
    // button, which is a child of the box and so needs its own test. In the middle of a change
    // such taps are ignored.
    const bool dismisses =
        m_step == Step::Waiting ||
        (m_step == Step::Entering && (!box->contains(event.target) || m_leave->contains(event.target)));
    if (!dismisses || m_mode == PinMode::LOCKED)
        return;
    if (m_mode == PinMode::LOGIN) {
        // Automatic connection is switched off before the reset, or the start screen would not
        // wait for a choice.
        qoApp().disableAutoConnect();
        qoApp().resetSystem();
    } else {
        qoApp().removeSecure();
    }
}
