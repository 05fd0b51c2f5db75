/*
 * Shows an old and a new PIN field for each row of the list, in two blocks side by side.
 * Confirming collects all rows and lets PinListEdit::apply judge them against the list given at
 * construction. A refusal names the row and leaves the panel open for another try; an accepted
 * change goes to the manager, and the panel closes once the server has agreed.
 */
#include "UI/panels/QoPanel_ChangePin.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/language.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/QoTextField.h"

using PinListEdit::rowCount;

namespace {

constexpr int rowsPerBlock = 10;
constexpr qreal rowPitch = 48;
constexpr qreal headingHeight = 28;
constexpr qreal userWidth = 112;
constexpr qreal fieldWidth = 132;
constexpr qreal fieldGap = 8;
// Comes to 112 + 2 * 132 + 8 = 384, so the two blocks take 768 of the panel's 864.
constexpr qreal blockWidth = userWidth + 2 * fieldWidth + fieldGap;

// Rows 1 to 16 are plain numbers. The last two cases follow rowCount, but the numbers in their
// texts are fixed and must be changed along with it.
QString userOf(int row)
{
    switch (row) {
    case 0: return "0  Master";
    case rowCount - 2: return "17  Web";
    case rowCount - 1: return "18  Mobile";
    default: return QString::number(row);
    }
}

} // namespace

QoPanel_ChangePin::QoPanel_ChangePin(QString pwdString)
    : Panel(centred({864, 704}), texts().pannello_pin), m_pwdString(std::move(pwdString))
{
    // The end row is not included: the left block holds rows 0 to 9, the right one 10 to 18.
    addBlock(contentRect().left(), 0, rowsPerBlock);
    addBlock(contentRect().right() - blockWidth, rowsPerBlock, rowCount);
    add<QoSimpleButton>(footerSlot(1), texts().annulla_upper)->onTap(this, &QoPanel_ChangePin::close);
    add<QoSimpleButton>(footerSlot(0), texts().conferma_upper, ButtonLook::Primary, Glyph::Check)
        ->onTap(this, &QoPanel_ChangePin::confirm);
    QoTextField::autoFill(this);
}

void QoPanel_ChangePin::addBlock(qreal left, int firstRow, int endRow)
{
    const qreal oldLeft = left + userWidth;
    const qreal newLeft = oldLeft + fieldWidth + fieldGap;
    qreal top = contentRect().top() - 4;
    const auto addHeading = [&](qreal x, qreal width, const QString& text) {
        Art::addGroupHeading(this, {x, top, width, headingHeight}, text, Theme::accent)
            ->setFormat(Theme::strong.sized(14).colored(Theme::mutedText));
    };
    addHeading(left, userWidth, texts().utente);
    addHeading(oldLeft, fieldWidth + fieldGap, texts().vecchio_pin);
    addHeading(newLeft, fieldWidth, texts().nuovo_pin);

    top += headingHeight + 10;
    // Captures `top` by reference, so each call places its field on the row the loop below has
    // reached.
    const auto addField = [&](qreal x) {
        return Toolkit::addInputField(this, {x, top, fieldWidth, Theme::touchTarget}, EntryKind::PASSWORD);
    };
    for (int row = firstRow; row < endRow; ++row, top += rowPitch) {
        add<TextField>(QRectF(left + 4, top, userWidth - 8, Theme::touchTarget), Theme::strong, userOf(row));
        oldPin[row] = addField(oldLeft);
        newPin[row] = addField(newLeft);
        // simplified() reduces the double space of "0  Master" to one for the entry's title.
        const QString whose = texts().utente + ' ' + userOf(row).simplified() + ": ";
        Toolkit::setEntryTitle(oldPin[row], whose + texts().vecchio_pin);
        Toolkit::setEntryTitle(newPin[row], whose + texts().nuovo_pin);
    }
}

void QoPanel_ChangePin::confirm()
{
    PinListEdit::Rows rows;
    // Untouched rows are passed on too; apply takes a row with both fields empty as unchanged.
    for (int row = 0; row < rowCount; ++row)
        rows[row] = {oldPin[row]->text(), newPin[row]->text()};

    const auto outcome = PinListEdit::apply(m_pwdString, rows);
    if (const auto* refused = std::get_if<PinListEdit::Refused>(&outcome)) {
        const bool isOldPin = refused->reason == PinListEdit::Refused::WrongOldPin;
        // The row number matches the first column: 0 is the master, 17 Web.
        QoPopup::instance().show((isOldPin ? texts().war_pin_errato_usr : texts().war_nuovo_pin_errato) +
                                     QString::number(refused->row),
                                 QoPopup::OK, this);
        return;
    }
    send(std::get<PinListEdit::Accepted>(outcome));
}

void QoPanel_ChangePin::send(const PinListEdit::Accepted& change)
{
    QoManager* manager = qoApp().qoManager();
    if (!manager)
        return;
    // The count is copied into the callback because `change` refers to a local of confirm(), which
    // is gone when the answer comes. If the server declines, nothing happens here and the typed
    // PINs stay.
    manager->setPwd(change.pinList, this, [this, count = change.changedRows](bool accepted) {
        if (accepted)
            pwdChanged(count);
    });
}

void QoPanel_ChangePin::pwdChanged(int pwdCounter)
{
    QoPopup::instance().show(
        texts().modificati_con_successo + QString::number(pwdCounter) + ' ' + texts().PIN, QoPopup::OK, this);
    close();
}

void QoPanel_ChangePin::close()
{
    // Cancelling and success both end here, so the manager is told about this panel before it is
    // disposed of.
    if (QoManager* manager = qoApp().qoManager())
        manager->setPwdRemoveEvent(this);
    dispose();
}
