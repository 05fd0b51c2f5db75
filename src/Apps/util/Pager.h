#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class TextField;

/// Two arrows with the page number between them. While it is on the stage, a sideways swipe anywhere
/// turns the page too. It wraps around at both ends.
class Pager : public DisplayObject {
    Q_OBJECT

public:
    static constexpr QSizeF size{216, 56};

    /// Starts at `page`, or at the first when there is no such page.
    Pager(int count, int page, const QColor& color);

    int page() const { return m_page; }
    int pageAt(int step) const;
    /// A tap on `area` turns by `step`.
    void addTarget(DisplayObject* area, int step);

    /// While it answers true, swipes are somebody else's.
    std::function<bool()> isSwipeTaken;

    QoSimpleButton* const butSX;
    QoSimpleButton* const butDX;

signals:
    /// 1 is forward, -1 back.
    void turned(int step);

private:
    void onUp(PointerEvent& event);
    void turn(int step);
    void showNumber();

    TextField* m_number;
    int m_count;
    int m_page;
    std::optional<qreal> m_mousePoint;
};
