#include "Platform/Stage/NativeTextBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

/// Tells an on-screen keyboard to label its return key as Done.
class DoneLineEdit final : public QLineEdit {
public:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        return query == Qt::ImEnterKeyType ? QVariant(Qt::EnterKeyDone) : QLineEdit::inputMethodQuery(query);
    }
};

} // namespace

NativeTextBox::NativeTextBox(const QRectF& area, const TextFormat& format, Keyboard keyboard)
    : WidgetHost(area), m_edit(new DoneLineEdit), m_format(format), m_keyboard(keyboard)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, format.color);
    m_edit->setPalette(palette);
    m_edit->setFrame(false);
    m_edit->setAlignment(format.align & Qt::AlignHorizontal_Mask);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    if (keyboard == Keyboard::MaskedNumber)
        m_edit->setEchoMode(QLineEdit::Password);
    if (keyboard != Keyboard::Text)
        m_edit->setInputMethodHints(m_edit->inputMethodHints() | Qt::ImhFormattedNumbersOnly);

    connect(m_edit, &QLineEdit::textEdited, this, &NativeTextBox::edited);
    setWidget(m_edit);
}

QString NativeTextBox::text() const
{
    return m_edit->text();
}

void NativeTextBox::setText(const QString& text)
{
    m_edit->setText(text);
}

void NativeTextBox::takeFocus()
{
    m_edit->installEventFilter(this);
    m_edit->setFocus();
    QGuiApplication::inputMethod()->show();
}

void NativeTextBox::onWidgetScaled(qreal scale)
{
    m_edit->setFont(m_format.sized(qRound(m_format.size * scale)).font());
}

bool NativeTextBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        m_edit->setFocus();
    return false;
}
