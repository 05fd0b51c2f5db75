#include "Toolkit/VirtualKeyboard.h"

#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/QoTextField.h"

namespace {

constexpr int columns = 3;
constexpr QSizeF keySize(96, 64);
constexpr qreal gap = 8;

QRectF keyRect(int place)
{
    const QPoint cell(place % columns, place / columns);
    return {QPointF(cell.x() * (keySize.width() + gap), cell.y() * (keySize.height() + gap)), keySize};
}

} // namespace

VirtualKeyboard::VirtualKeyboard(QoTextField* overlay)
{
    TextField* target = overlay->inputText;
    int place = 0;
    for (const QChar character : QStringLiteral("123456789.0")) {
        auto* key = add<QoSimpleButton>(keyRect(place++), character);
        key->setName(character == '.' ? "bPoint" : QString("b") + character);
        key->setLabelFormat(Theme::title.centered());
        key->onTap(target, [target, character] { target->setText(target->text() + character); });
    }

    auto* back = add<QoSimpleButton>(keyRect(place), Glyph::Backspace, ButtonLook::Plain);
    back->setName("bBack");
    back->onTap(target, [target] { target->setText(target->text().left(target->text().size() - 1)); });

    auto* enter = add<QoSimpleButton>(keyRect(place + 1) | keyRect(place + columns), Glyph::KeyboardReturn,
                                      ButtonLook::Primary);
    enter->setName("bEnter");
    enter->onTap(overlay, &QoTextField::confirmed);
}
