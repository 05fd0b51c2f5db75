#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// The speech bubble of a device's message. It lies above every icon of its layer.
class ToolTipUp : public DisplayObject {
    Q_OBJECT

public:
    ToolTipUp();

    QString text() const;
    void setText(const QString& text);
    /// Takes the position of `icon` (in the parent's coordinates) and shows the bubble over it, or
    /// beside and beneath as far as it would otherwise be cut off.
    void pointAt(const QRectF& icon);

private:
    QRectF visibleArea() const;

    DisplayObject* m_bubble;
    TextField* m_testo;
};
