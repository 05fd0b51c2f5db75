#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <array>

/// Clips its children to a viewport and moves them under the finger, with a glide and elastic edges.
/// The offset is where the content's origin lies in the viewport: 0 down to viewport minus content.
/// All motions count frames, and frames tick only while something moves.
class ScrollView : public DisplayObject {
    Q_OBJECT

public:
    /// The view is placed at the top left of `viewport`.
    explicit ScrollView(const QRect& viewport = {});

    QSize viewportSize() const { return m_viewport; }
    void setViewportSize(QSize size);
    /// The viewport's size until one is set.
    QSize contentSize() const { return m_content.value_or(m_viewport); }
    /// Leaves the offset where it is.
    void setContentSize(QSize size) { m_content = size; }
    void setContentSizeWithAdjustment(QSize size, bool animated = true);

    QPoint contentOffset() const { return {m_axes[0].offset, m_axes[1].offset}; }
    void setContentOffset(QPoint offset);
    /// Ends any glide and goes to the nearest offset within the limits.
    void setContentOffsetWithAdjustment(QPoint offset, bool animated = true);

    bool scrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);

    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    void setCurrentPageWithAnimation(int page);

    double inertiaScrollDeceleration = 0.5;
    bool bounceVertical = true;
    bool bounceHorizontal = true;
    bool showVerticalScrollBar = true;
    /// A release snaps to whole viewport widths.
    bool pagingEnabled = false;

signals:
    void pageChanged();
    /// The offset has changed.
    void scrolled();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    struct Axis {
        Qt::Orientation orientation;
        int offset = 0;
        double velocity = 0;
        bool gliding = false;
        /// The frames done of a spring-back.
        std::optional<int> springStep;
        double springVelocity = 0;
    };
    struct Move {
        QPoint target;
        QPointF velocity;
        int step = 0;
    };

    bool bounces(const Axis& axis) const;
    int trailingLimit(const Axis& axis) const;
    int clamped(const Axis& axis, int offset) const;
    bool isBeyondEdge(const Axis& axis) const { return clamped(axis, axis.offset) != axis.offset; }
    bool isCoasting() const;
    int pageInRange(int page) const;

    void onPress(PointerEvent& event);
    void onMove(PointerEvent& event);
    void onRelease();
    void releaseToPage();

    void applyOffset();
    void stopCoasting();
    void wake();
    void onFrame();
    void stepMove();
    void stepGlide(Axis& axis);
    void stepSpring(Axis& axis);
    void stepBar();

    QSize m_viewport{0, 0};
    std::optional<QSize> m_content;
    std::array<Axis, 2> m_axes{Axis{Qt::Horizontal}, Axis{Qt::Vertical}};
    std::optional<Move> m_move;
    bool m_scrollEnabled = true;
    int m_currentPage = 0;

    bool m_pointerDown = false;
    QPointF m_pressPos;
    QPointF m_lastPos;
    Milliseconds m_lastTime{};

    bool m_barShown = false;
    /// The frames done of the bar's fade.
    std::optional<int> m_barFadeStep;
    Timer m_barDelay;
    Timer m_frames;
};
