/*
 * Keeps a text with its settings and gives the display object artwork that paints it. A setter
 * that changes something calls invalidate(), which discards the TextBlock and works out the area
 * anew; block() builds the next one when painting or a measurement asks for it. Editing lays a
 * NativeTextBox over the field, whose edits come back through enterText(), and the field paints
 * nothing itself while that box is open.
 */
#include "Platform/Stage/TextField.h"

#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextBlock.h"

namespace {
constexpr int smallestReadableSize = 12;
constexpr QChar maskCharacter = u'•';
} // namespace

/// Text is set only when it is painted or measured.
struct TextField::Layout {
    QList<TextBlock::Range> ranges;
    std::optional<TextBlock> block;
};

TextField::TextField(const QRectF& box, const TextFormat& format, const QString& text)
    : m_text(text), m_format(format), m_box(box.size()), m_layout(std::make_unique<Layout>())
{
    setPassive();
    setPos(box.topLeft());
    invalidate();
}

TextField::~TextField() = default;

void TextField::setText(const QString& text)
{
    // The same text still goes through when ranges are set, because they have to be dropped.
    if (text == m_text && m_layout->ranges.isEmpty())
        return;
    m_text = text;
    m_layout->ranges.clear();
    invalidate();
}

void TextField::setFormat(const TextFormat& format)
{
    if (std::exchange(m_format, format) != format)
        invalidate();
}

void TextField::setRangeFormat(int start, int length, const TextFormat& format)
{
    m_layout->ranges.append({start, length, format});
    invalidate();
}

void TextField::setBoxSize(QSizeF size)
{
    if (std::exchange(m_box, size) != size)
        invalidate();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (std::exchange(m_autoSize, autoSize) != autoSize)
        invalidate();
}

void TextField::setWordWrap(bool wrap)
{
    if (std::exchange(m_wrap, wrap) != wrap)
        invalidate();
}

void TextField::setSmallestSize(int pixels)
{
    m_smallestSize = std::max(pixels, 1);
    invalidate();
}

void TextField::setMasked(bool masked)
{
    if (std::exchange(m_masked, masked) != masked)
        invalidate();
}

qreal TextField::textWidth() const
{
    return block().size().width();
}

qreal TextField::textHeight() const
{
    return block().size().height();
}

int TextField::numLines() const
{
    return block().lineCount();
}

int TextField::shownSize() const
{
    return block().fontSize();
}

bool TextField::isElided() const
{
    return block().isElided();
}

const TextBlock& TextField::block() const
{
    std::optional<TextBlock>& block = m_layout->block;
    if (!block) {
        // The size limit defaults to two thirds: 16 for a size of 24, but 12 for a size of 15. A
        // format already below 12 is not shrunk at all, only elided. The mask has one character
        // per code unit, so range positions still match.
        block.emplace(TextBlock::Content{
            .text = m_masked ? QString(m_text.size(), maskCharacter) : m_text,
            .format = m_format,
            .ranges = m_layout->ranges,
            .box = m_box,
            .wrap = m_wrap,
            .fit = m_autoSize == AutoSize::None,
            .smallestSize = m_smallestSize.value_or(std::max(smallestReadableSize, m_format.size * 2 / 3)),
        });
    }
    return *block;
}

void TextField::invalidate()
{
    // This comes first, because the measurements below must be taken from a block built with the
    // new settings.
    m_layout->block.reset();
    QRectF area({}, m_box);
    if (m_autoSize != AutoSize::None) {
        area.setHeight(textHeight());
        if (!m_wrap) {
            // The anchor shares out the width left over: text 80 wide in a box of 200 starts at 0,
            // 60 or 120. Text wider than the box gives a negative start and grows out on the side
            // away from the anchor, or on both when centred.
            const qreal anchor = m_autoSize == AutoSize::Left ? 0 : m_autoSize == AutoSize::Center ? 0.5 : 1;
            area.setRect((m_box.width() - textWidth()) * anchor, 0, textWidth(), textHeight());
        }
    }

    // Room for a line taller than its box, for overhangs and for the outline or backing.
    const qreal rim = m_format.backing.isValid() ? TextBlock::backingPadding : 2;
    // At size 20 a line is reckoned as 25 high, so a box of 18 gets 7 more, plus 2 for the rim or
    // 5 for a backing.
    const qreal bleed = rim + std::max(0.0, m_format.size * 1.25 - area.height());
    const bool isBlank = m_text.isEmpty() || m_editor;
    // The block is fetched when painting happens, not captured here, so the artwork never holds on
    // to a discarded one.
    setArt(
        area, isBlank ? Draw() : [this](QPainter& painter) { block().draw(painter, artBounds()); }, bleed);
}

void TextField::setEditable(bool editable)
{
    m_editable = editable;
    if (editable) {
        on(Pointer::Click, this, &TextField::startEditing);
    } else {
        off(Pointer::Click, this, &TextField::startEditing);
        stopEditing();
    }
}

// The signal comes even when the text is unchanged; setText() alone never raises it.
void TextField::enterText(const QString& text)
{
    setText(text);
    emit changed();
}

void TextField::startEditing()
{
    // A further click while the box is open must not add a second one.
    if (m_editor)
        return;
    using Keyboard = NativeTextBox::Keyboard;
    m_editor = add<NativeTextBox>(artBounds(), m_format, m_masked ? Keyboard::MaskedNumber : Keyboard::Text);
    m_editor->setText(m_text);
    m_editor->takeFocus();
    // Connected only after the present text has been filled in, so that this cannot come back as
    // the user's input.
    connect(m_editor, &NativeTextBox::edited, this, &TextField::enterText);
    Stage::instance()->on(Pointer::Press, m_editor.get(), [this] { stopEditing(); });
    // With m_editor set, this blanks the field's own artwork, which would otherwise show behind
    // the box.
    invalidate();
}

void TextField::stopEditing()
{
    // The box has to go first, since invalidate() looks at m_editor to decide whether the text is
    // painted again.
    drop(m_editor);
    invalidate();
}
