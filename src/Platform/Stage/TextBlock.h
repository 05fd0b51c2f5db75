#pragma once

#include "Platform/Stage/TextFormat.h"

#include <QTextLayout>

#include <memory>

/// Plain text set into a box. What does not fit is first shrunk, then elided.
class TextBlock {
public:
    struct Range {
        int start;
        int length;
        TextFormat format;
    };
    struct Content {
        QString text;
        TextFormat format;
        QList<Range> ranges;
        QSizeF box;
        bool wrap = false;
        /// False lets the text grow out of the box (in height only, when it wraps).
        bool fit = true;
        int smallestSize = 12;
    };

    /// How far a backing reaches beyond either end of its line.
    static constexpr qreal backingPadding = 5;

    explicit TextBlock(const Content& content);

    QSizeF size() const { return m_size; }
    int lineCount() const { return m_lineCount; }
    int fontSize() const { return m_format.size; }
    bool isElided() const { return m_elided; }

    void draw(QPainter& painter, const QRectF& box) const;

private:
    void layOut(const Content& content, const QString& text);
    bool fits(const Content& content) const;
    void elide(const Content& content, const QString& text);

    QTextLayout m_layout;
    TextFormat m_format;
    QSizeF m_size;
    int m_lineCount = 0;
    bool m_elided = false;
};
