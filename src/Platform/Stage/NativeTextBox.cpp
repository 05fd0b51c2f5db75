#include "Platform/Stage/NativeTextBox.h"

#include "Platform/Stage/InputMethod.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>

#include <dlfcn.h>

#include <optional>

namespace {

/// Tells an on-screen keyboard to label its return key as Done.
class DoneLineEdit final : public QLineEdit {
public:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        return query == Qt::ImEnterKeyType ? QVariant(Qt::EnterKeyDone) : QLineEdit::inputMethodQuery(query);
    }
};

Qt::InputMethodHints hintsFor(NativeTextBox::Keyboard keyboard)
{
    using Keyboard = NativeTextBox::Keyboard;
    switch (keyboard) {
    case Keyboard::Text: return Qt::ImhNone;
    case Keyboard::Number: return Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText;
    case Keyboard::MaskedNumber:
        return Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
               Qt::ImhNoAutoUppercase;
    case Keyboard::Address: return Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    }
    return Qt::ImhNone;
}

struct KeyboardLanguages {
    QString locale;
    QStringList offered;
};

std::optional<KeyboardLanguages>& keyboardLanguages()
{
    static std::optional<KeyboardLanguages> languages;
    return languages;
}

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
    m_edit->setInputMethodHints(m_edit->inputMethodHints() | hintsFor(keyboard));

    connect(m_edit, &QLineEdit::textEdited, this, &NativeTextBox::edited);
    // Only a tap beside the box confirms; its return key puts the keyboard away, and a tap on the box
    // brings it back.
    connect(
        m_edit, &QLineEdit::returnPressed, this, [] { QGuiApplication::inputMethod()->hide(); },
        Qt::QueuedConnection);
    setWidget(m_edit);
}

void NativeTextBox::setKeyboardLanguages(const QString& locale, const QStringList& offered)
{
    keyboardLanguages() = KeyboardLanguages{locale, offered};
    reapplyKeyboardLanguages();
}

// Its layout follows its own settings, not QLocale. They are no public interface outside QML, so they are
// reached through its library, which is loaded with the input method or not at all.
void NativeTextBox::reapplyKeyboardLanguages()
{
    if (!keyboardLanguages())
        return;
    void* library = dlopen("libQt6VirtualKeyboard.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Instance = void* (*)();
    using SetLocale = void (*)(void*, const QString&);
    using SetLocales = void (*)(void*, const QStringList&);
    const auto instance =
        reinterpret_cast<Instance>(dlsym(library, "_ZN17QtVirtualKeyboard8Settings8instanceEv"));
    const auto setLocale =
        reinterpret_cast<SetLocale>(dlsym(library, "_ZN17QtVirtualKeyboard8Settings9setLocaleERK7QString"));
    const auto setActiveLocales = reinterpret_cast<SetLocales>(
        dlsym(library, "_ZN17QtVirtualKeyboard8Settings16setActiveLocalesERK5QListI7QStringE"));
    if (instance && setLocale && setActiveLocales) {
        setActiveLocales(instance(), keyboardLanguages()->offered);
        setLocale(instance(), keyboardLanguages()->locale);
    }
    dlclose(library);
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
    // The keyboard is asked for before the box has the focus, so it must be there.
    InputMethod::bringInNow();
    m_edit->installEventFilter(this);
    focus();
    QGuiApplication::inputMethod()->show();
}

void NativeTextBox::focus()
{
    // Qt's keyboard turns to digits and symbols only as that hint comes, and it may be left from the entry
    // before, where letters were chosen since.
    const Qt::InputMethodHints hints = m_edit->inputMethodHints();
    m_edit->setInputMethodHints(hints & ~Qt::ImhPreferNumbers);
    m_edit->setFocus();
    m_edit->setInputMethodHints(hints);
}

void NativeTextBox::onWidgetScaled(qreal scale)
{
    m_edit->setFont(m_format.sized(qRound(m_format.size * scale)).font());
}

bool NativeTextBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        focus();
    return false;
}
