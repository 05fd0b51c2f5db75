/*
 * Shows one message from the settings' list as a full card or as a single line, and lets the user
 * page, delete and switch between the two looks. Paging and deleting both go through select(),
 * which settles the index, copies the message and calls display(). A tap on the panel flips the
 * look and calls display() alone, so it works on the copy without reading the list.
 */
#include "UI/screens/QoMsg.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Info/language.h"
#include "Platform/Sound/Sound.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

// The panel's origin lies 168 px left of the stage; this is the line beside the screen's title.
constexpr QRectF topLine{168 + 372, 12, 640, 56};
constexpr qreal padding = 20;
constexpr qreal arrowSize = Theme::touchTarget;
/// The one-line look may stay for days, so it leaves room for the title.
constexpr QRectF shortLine = topLine.adjusted(200, 0, 0, 0);
constexpr qreal innerLeft = topLine.left() + padding;
constexpr qreal innerWidth = topLine.width() - 2 * padding;
constexpr qreal tallestText = 480;
constexpr QSizeF deleteSize{170, 48};

/// Between the envelope and the arrows.
QRectF textRect(const QRectF& line)
{
    return line.adjusted(56, 0, -112, 0);
}

// Slot 0 is centred 30 px inside the line's right end; each further slot lies one arrow and a 6 px
// gap to its left.
QRectF arrowRect(int fromRight)
{
    return Art::squareAt({topLine.right() - 30 - fromRight * (arrowSize + 6), topLine.center().y()},
                         arrowSize);
}

} // namespace

QoMsg::QoMsg()
    : btnLeft(add<QoSimpleButton>(arrowRect(1), Glyph::ChevronLeft)),
      btnRight(add<QoSimpleButton>(arrowRect(0), Glyph::ChevronRight)),
      btnEliminaMsg(add<QoSimpleButton>(QRectF({}, deleteSize), texts().elimina_upper_case,
                                        ButtonLook::Danger, Glyph::Delete)),
      m_titolo(add<TextField>(textRect(topLine), Theme::heading)),
      m_testo(add<TextField>(QRectF(), Theme::body)),
      m_dataora(add<TextField>(QRectF(0, 0, innerWidth - deleteSize.width() - padding, deleteSize.height()),
                               Theme::caption)),
      m_audio(new Sound(this, "message.mp3"))
{
    setPos(QoUiPosition::getMessageCoord());
    m_testo->setSmallestSize(15);
    m_audio->setVolume(0.9);

    // The newest message has index 0, so the left arrow, which counts up, leads to older ones.
    btnLeft->onTap(this, [this] { select(m_index + 1); });
    btnRight->onTap(this, [this] { select(m_index - 1); });
    btnEliminaMsg->onTap(this, &QoMsg::deleteShown);
    m_dataora->onTap(this, [] {});
    onTap(this, [this] {
        m_bigMsg = !m_bigMsg;
        display();
    });
}

void QoMsg::popUpTheMessage()
{
    m_bigMsg = true;
    select(0);
    m_audio->play();
}

QString QoMsg::dateLine(const QoMessage& message)
{
    // The record's placeholders are no date to show.
    const QoMessage unsent;
    if (message.msgDate == unsent.msgDate)
        return {};
    // Fields come as year;month;day and hour;minute: "2024;5;17" with "9;7" gives "17/5/2024 9.7".
    // Nothing is padded, and further fields are dropped.
    const QStringList date = message.msgDate.split(';');
    const QStringList time = message.msgTime.split(';');
    QString line = date.size() < 3 ? message.msgDate : date[2] + '/' + date[1] + '/' + date[0];
    if (message.msgTime != unsent.msgTime)
        line += ' ' + (time.size() < 2 ? message.msgTime : time[0] + '.' + time[1]);
    return line;
}

/// One past either end wraps round.
void QoMsg::select(qsizetype index)
{
    const std::vector<QoMessage>& messages = qoSettings().messageList;
    const qsizetype count = std::ssize(messages);
    // An empty list leaves the panel as it is, and must not reach the division below.
    if (count == 0)
        return;
    // Adding the count first keeps -1 from giving a negative remainder: of three messages, -1
    // leads to 2 and 3 leads to 0.
    m_index = (index + count) % count;
    m_msg = messages[m_index];
    display();
}

void QoMsg::deleteShown()
{
    std::vector<QoMessage>& messages = qoSettings().messageList;
    // The list may have shrunk since the copy was taken; then nothing is erased, and the panel
    // just moves on or closes.
    if (m_index < std::ssize(messages))
        messages.erase(messages.begin() + m_index);
    if (messages.empty())
        dispose();
    else
        select(m_index);
}

void QoMsg::display()
{
    qoApp().addChild(this);
    setCoversWidgets(m_bigMsg);
    m_titolo->setVisible(m_bigMsg);
    m_dataora->setVisible(m_bigMsg);
    btnEliminaMsg->setVisible(m_bigMsg);
    m_testo->setWordWrap(m_bigMsg);

    // The layout runs before the art is set, because the full card's height follows from its text.
    const QRectF card = m_bigMsg ? layOutBig() : layOutSmall();
    // In full the panel shades the screen: a tap beside it shrinks it and operates nothing beneath.
    const QRectF stage = Stage::rect.translated(-pos());
    const bool big = m_bigMsg;
    // The painter holds copies of the card and the look, so it does not depend on this call's
    // locals.
    setArt(big ? stage : card, [card, stage, big](QPainter& painter) {
        if (big) {
            painter.fillRect(stage, Theme::shade);
            Art::drawGlyph(painter, Glyph::ExpandLess,
                           Art::squareAt({card.center().x(), card.bottom() + 28}, 40), Theme::text);
        }
        Art::drawCard(painter, card, {Theme::card, Theme::accent});
        Art::drawGlyph(painter, Glyph::Mail, Art::squareAt({card.left() + 32, topLine.center().y()}, 26),
                       Theme::accent);
    });
}

/// Both layouts return their card.
QRectF QoMsg::layOutBig()
{
    m_titolo->setText(m_msg.msgTitle);
    m_testo->setText(m_msg.msgText);
    m_testo->setPos(innerLeft, topLine.bottom() + 8);
    // The text is first given its full width and greatest height to be measured, then a box that
    // fits it, never lower than a touch target. The footer and the card's bottom edge follow from
    // that second box.
    m_testo->setBoxSize({innerWidth, tallestText});
    m_testo->setBoxSize({innerWidth, std::max(m_testo->textHeight() + 2, Theme::touchTarget)});

    const qreal footer = m_testo->y() + m_testo->boxSize().height() + 12;
    const QString date = dateLine(m_msg);
    m_dataora->setText(date.isEmpty() ? QString() : "Messaggio del " + date);
    m_dataora->setPos(innerLeft, footer);
    btnEliminaMsg->setPos(innerLeft + innerWidth - deleteSize.width(), footer);
    return {topLine.topLeft(), QPointF(topLine.right(), footer + deleteSize.height() + padding)};
}

QRectF QoMsg::layOutSmall()
{
    // Line breaks and runs of spaces become single spaces, so that title and text can share one
    // line.
    m_testo->setText((m_msg.msgTitle + ": " + m_msg.msgText).simplified());
    m_testo->setPos(textRect(shortLine).topLeft());
    m_testo->setBoxSize(textRect(shortLine).size());
    return shortLine;
}
