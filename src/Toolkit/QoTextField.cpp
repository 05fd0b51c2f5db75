/*
 * Moves typing from a panel's fields into an overlay near the top of the stage. autoFill() makes
 * the fields read-only and has a click on one open the overlay, which starts with the field's text
 * in a native box. Edits are mirrored into the hidden `inputText`, and confirmed() hands that text
 * to the field and disposes of the overlay.
 */
#include "Toolkit/QoTextField.h"

#include "Info/QoSettings.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

// High up, because the keyboard takes the lower half of the screen.
constexpr QRectF card(132, 84, 760, 176);
constexpr QRectF captionBox(164, 100, 696, 40);
constexpr QRectF well(164, 148, 604, 80);
constexpr QRectF entryBox(180, 156, 572, 64);
constexpr QRectF doneButton(780, 148, 80, 80);
constexpr TextFormat entryFormat{.size = 36, .color = Theme::text, .align = Qt::AlignHCenter};
constexpr Milliseconds fadeTime = 300ms;

EntryKind kindOf(const TextField& field)
{
    // The last character of the field's name chooses the kind: a name ending in 3 gives the kind
    // whose value is 3. The digit is cast directly, so the names depend on the enumeration's
    // values. An empty name or another ending means text.
    const QChar last = field.name().isEmpty() ? QChar() : field.name().back();
    if (last < u'1' || last > u'4')
        return EntryKind::TEXT;
    return static_cast<EntryKind>(last.digitValue());
}

NativeTextBox::Keyboard keyboardFor(EntryKind kind)
{
    using Keyboard = NativeTextBox::Keyboard;
    switch (kind) {
    case EntryKind::TEXT: return Keyboard::Text;
    case EntryKind::NUMBER: return Keyboard::Number;
    case EntryKind::PASSWORD: return Keyboard::MaskedNumber;
    case EntryKind::ADDRESS: return Keyboard::Address;
    }
    return Keyboard::Text;
}

DisplayObject* rootOf(DisplayObject* object)
{
    // Stops one step below the stage; for an object off the stage it gives the top of its tree.
    while (object->displayParent() && object->displayParent() != Stage::instance())
        object = object->displayParent();
    return object;
}

void handleFocusIn(TextField* field)
{
    DisplayObject* root = rootOf(field);
    auto* overlay = field->make<QoTextField>(field, kindOf(*field));
    // The stage's origin in the root's coordinates, so the card and the shade fit the stage even
    // if the root is moved.
    overlay->setPos(root->globalToLocal({}));
    root->addChild(overlay);
}

} // namespace

QoTextField::QoTextField(TextField* caller, EntryKind kind)
    : inputText(add<TextField>(entryBox, entryFormat, caller->text())), m_caller(caller)
{
    // The native box shows the text, so this field only carries it. It was filled at its creation,
    // and a confirm without an edit returns the old text.
    inputText->setVisible(false);
    auto* artwork = add();
    Art::addShade(artwork);
    Art::addCard(artwork, card, {Theme::raisedCard, Theme::offOutline, Theme::largeCorner});
    artwork->add<TextField>(captionBox, Theme::body.colored(Theme::mutedText), Toolkit::entryTitleOf(caller));
    Art::addCard(artwork, well, {Theme::backdropBottom, Theme::accent});
    // Only a hint of what to do: its tap confirms as any other does.
    artwork->add<QoSimpleButton>(doneButton, Glyph::Check, ButtonLook::Primary);

    m_box = add<NativeTextBox>(entryBox, entryFormat, keyboardFor(kind));
    m_box->setText(caller->text());
    m_box->takeFocus();
    connect(m_box, &NativeTextBox::edited, inputText, &TextField::setText);
    // The overlay hangs on the root and holds a plain pointer to the field, so it must go when the
    // field leaves the stage.
    connect(caller, &DisplayObject::removedFromStage, this, &DisplayObject::dispose);
    onTap(this, &QoTextField::confirmed);

    setCoversWidgets(true);
    // Only the artwork fades in; the native box lies outside it and is there at once.
    Tween::from(artwork, fadeTime, {.alpha = 0});
}

bool QoTextField::autoFill(DisplayObject* panel)
{
    if (qoSettings().osVersion == "win" && qoSettings().containerVersion == 0)
        return false;
    for (DisplayObject* child : panel->displayChildren()) {
        auto* field = qobject_cast<TextField*>(child);
        if (!field || !field->isEditable())
            continue;
        // This keeps typing out of the field itself. It also makes a second call on the same panel
        // skip the field, so it does not get two listeners.
        field->setEditable(false);
        field->on(Pointer::Click, field, [field](PointerEvent& event) {
            event.stopImmediatePropagation();
            handleFocusIn(field);
        });
    }
    return true;
}

void QoTextField::confirmed()
{
    m_caller->enterText(inputText->text());
    dispose();
}
