#pragma once

#include <QRectF>

/// Where the parts of a detail view stand, in its own coordinates: the icon and the presets on the left,
/// the actions in the middle, the editor on the right.
struct DetailLayout {
    static constexpr qreal top = 80;
    static constexpr qreal headingHeight = 40;
    static constexpr qreal listLeft = 330;
    static constexpr qreal listWidth = 377;
    static constexpr qreal listTop = 238;
    static constexpr qreal footerTop = 672;
    /// The calendar waits here, and the week pane leaves this way.
    static constexpr qreal paneParking = 934.5;
    /// How far the editor moves aside for either.
    static constexpr qreal paneTravel = 659.5;

    /// A text label is a wide icon. Its view stands further right and so has less room.
    bool isTextLabel = false;

    constexpr qreal editorLeft() const { return isTextLabel ? 722 : 735; }
    constexpr qreal right() const { return isTextLabel ? 932 : 1000; }

    static constexpr QRectF inList(qreal y, qreal height) { return {listLeft, y, listWidth, height}; }
    constexpr QRectF inEditor(qreal y, qreal height) const
    {
        return {editorLeft(), y, right() - editorLeft(), height};
    }
    static constexpr QRectF inFooter(qreal from, qreal to) { return {from, footerTop + 16, to - from, 60}; }
};
