/*
 * Builds an input field from two siblings on the panel: a Well that draws the background and a
 * TextField that takes text and pointer. The field's press and release events switch the well's
 * outline. The field is also the well's QObject parent, which is how wellOf() finds it again by
 * name to read or change the entry title.
 */
#include "Toolkit/InputField.h"

#include "Art/Shapes.h"

namespace Toolkit {

namespace {

constexpr qreal textPadding = 16;
constexpr qreal captionHeight = 24;

/// What lies beneath a field and above it. The field owns it; the panel shows it.
class Well final : public Shape {
public:
    explicit Well(const QRectF& rect)
        : Shape(rect, [this, rect](QPainter& painter) {
              Art::drawCard(painter, rect,
                            {Theme::backdropBottom, m_down ? Theme::accent : Theme::offOutline});
          })
    {
    }

    void setDown(bool down)
    {
        // Redraws only on a change, as Release and Out may both follow one press.
        if (std::exchange(m_down, down) != down)
            redraw();
    }

    QString entryTitle;

private:
    bool m_down = false;
};

Well* wellOf(const TextField* field)
{
    // Null for a field without a well; setEntryTitle() then does nothing and entryTitleOf() gives
    // an empty string.
    return dynamic_cast<Well*>(field->findChild<DisplayObject*>("well", Qt::FindDirectChildrenOnly));
}

} // namespace

TextField* addInputField(DisplayObject* panel, const QRectF& rect, EntryKind kind, const QString& text)
{
    auto* field = panel->make<TextField>(rect.adjusted(textPadding, 0, -textPadding, 0), Theme::body, text);
    field->setName("input" + QString::number(static_cast<int>(kind)));
    field->setMasked(kind == EntryKind::PASSWORD);
    field->setEditable(true);
    // Relative to the field, which starts 16 px inside the well. For a well 300 wide the text has
    // 268, and the target runs from -16 to 284.
    field->setHitArea(QRectF({-textPadding, 0}, rect.size()));

    auto* well = field->make<Well>(rect);
    well->setName("well");
    field->on(Pointer::Press, well, [well] { well->setDown(true); });
    // Out counts as an end too, or the outline would stay lit when the pointer leaves before its
    // release.
    for (const Pointer end : {Pointer::Release, Pointer::Out})
        field->on(end, well, [well] { well->setDown(false); });
    // The well goes in first, so that the field lies above it.
    panel->addChild(well);
    panel->addChild(field);
    return field;
}

TextField* addInputField(DisplayObject* panel, const QString& caption, const QRectF& rect, EntryKind kind)
{
    TextField* field = addInputField(panel, rect, kind);
    // The strip is 22 px high and ends 2 px above the well.
    const QRectF above(rect.left() + 4, rect.top() - captionHeight, rect.width() - 4, captionHeight - 2);
    Well* well = wellOf(field);
    well->entryTitle = caption;
    well->add<TextField>(above, Theme::caption, caption);
    return field;
}

void setEntryTitle(TextField* field, const QString& title)
{
    if (Well* well = wellOf(field))
        well->entryTitle = title;
}

QString entryTitleOf(const TextField* field)
{
    const Well* well = wellOf(field);
    return well ? well->entryTitle : QString();
}

} // namespace Toolkit
