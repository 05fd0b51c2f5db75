#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class TextField;

/// The frame of a modal panel: a shade over the whole stage and a card with a title. It lies at the
/// stage's origin, so children are placed in stage coordinates. It hides web pages and keeps its taps.
class Panel : public DisplayObject {
    Q_OBJECT

public:
    static constexpr qreal padding = 32;
    static constexpr qreal buttonHeight = 56;

    Panel(const QRectF& card, const QString& title);

    /// A card of that size in the middle of the stage.
    static QRectF centred(QSizeF size);

    /// Below the title, within the padding.
    QRectF contentRect() const;
    /// A place for a button along the bottom: slot 0 at the right, 1 beside it; -1 at the far left.
    QRectF footerSlot(int slot, qreal width = 190) const;
    /// A round cross at the top right. The caller listens for its tap.
    QoSimpleButton* addCloseButton();

private:
    QRectF m_card;
    TextField* m_title;
};
