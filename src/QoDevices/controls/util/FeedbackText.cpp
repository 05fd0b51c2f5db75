/*
 * Shows a short text by the pointer, lets it rise, grow and fade, and then disposes of it. show
 * first removes a label that is still open, then opens the new one, whose constructor starts both
 * animations.
 */
#include "QoDevices/controls/util/FeedbackText.h"

#include "Context/QoApp.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"

namespace {

constexpr TextFormat look{.size = 20,
                          .weight = QFont::DemiBold,
                          .color = QColor(0xCC, 0xCC, 0xCC),
                          .letterSpacing = -0.5,
                          .leading = 2,
                          .outline = QColor(0, 0, 0)};
constexpr qreal growth = 1.5;
constexpr qreal rise = 20;
constexpr Milliseconds lifetime = 500ms;

} // namespace

void FeedbackText::show(const QString& text, QPointF offset)
{
    if (auto* previous = qoApp().findOpen<FeedbackText>())
        previous->dispose();
    qoApp().open<FeedbackText>(text, qoApp().pointerPos() + offset);
}

FeedbackText::FeedbackText(const QString& text, QPointF point) : TextField({0, 0, 100, 28}, look, text)
{
    setAutoSize(AutoSize::Left);
    setTouchable(false);
    // Room is kept for the label at full growth: 80 wide needs 120. It is measured after
    // auto-sizing is set.
    const qreal rightmost = Stage::rect.right() - width() * growth;
    // The limit of 0 is applied last, so a text too wide for the stage keeps its beginning
    // visible.
    setPos(std::max(std::min(point.x(), rightmost), 0.0), std::max(point.y(), 0.0));
    Tween::to(this, lifetime, {.y = y() - rise, .scale = growth});
    // It fades late, so that the value can be read for most of its short life.
    Tween::to(this, lifetime, {.alpha = 0}, {.ease = QEasingCurve::InCubic}).then(this, [this] {
        dispose();
    });
}
