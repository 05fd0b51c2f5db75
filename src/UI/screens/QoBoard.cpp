/*
 * Lets the user draw freehand with a chosen ink and line width. A press on the black area starts a
 * piece under `m_strokes`, moves extend it, and a release on the stage lets go of it but leaves it
 * drawn. The tool rows set `m_lastColor` and `m_lastThik`, which `extendStroke` reads at the next
 * move. Erasing is drawing in black, so it hides earlier strokes and later ones go over it.
 */
#include "UI/screens/QoBoard.h"

#include "Context/QoApp.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoSimpleButton.h"

#include <QPainter>

namespace {

constexpr QRectF area{12, 80, 1000, 564};
constexpr qreal headingTop = 652;
constexpr qreal headingHeight = 32;
constexpr qreal toolTop = 696;
constexpr qreal toolSize = 60;
constexpr qreal toolPitch = 68;
constexpr qreal widthsLeft = 368;
constexpr qreal erasersLeft = 588;
constexpr qreal erasersRight = 852;
/// Down with the tools: a message or the tour may lie along the top.
constexpr QRectF exitButton{876, toolTop, 136, toolSize};
/// A stroke is kept in short pieces, so that a move repaints little however long the stroke grows.
constexpr qsizetype pointsPerPiece = 16;

QRectF toolRect(qreal left, int position)
{
    return {left + position * toolPitch, toolTop, toolSize, toolSize};
}

void addHeading(DisplayObject* board, qreal left, qreal right, const QString& text)
{
    Art::addGroupHeading(board, {left, headingTop, right - left, headingHeight}, text, Theme::accent);
}

QoDoubleStateButton* addTool(DisplayObject* board, const QString& name, const QRectF& rect)
{
    auto* tool = board->add<QoDoubleStateButton>(rect, QString(), ToggleLook::Filled, Theme::accent);
    tool->setName(name);
    return tool;
}

void addDot(DisplayObject* tool, qreal size, const QColor& color)
{
    // The rim keeps a light dot visible on a chosen tool.
    Art::addCard(tool, Art::squareAt({toolSize / 2, toolSize / 2}, size + 2),
                 {color, Theme::backdropBottom, size});
}

void addEraser(DisplayObject* tool)
{
    auto* eraser = tool->add<Shape>(QRectF(-18, -9, 36, 18), [](QPainter& painter) {
        Art::drawCard(painter, {-18, -9, 36, 18}, {Theme::text, Theme::backdropBottom, 4});
        Art::drawCard(painter, {-5, -9, 23, 18}, {Theme::offOutline, Theme::backdropBottom, 3});
    });
    eraser->setPos(toolSize / 2, toolSize / 2);
    eraser->setRotation(-45);
}

/// Exactly one is chosen, at first the first.
void makeExclusive(const QList<QoDoubleStateButton*>& tools)
{
    tools.first()->setSelected(true);
    for (QoDoubleStateButton* tapped : tools) {
        // The handler keeps its own copy of the list and sets the state of the whole group, so a
        // second tap on the chosen tool leaves it chosen. It comes in addition to the handler that
        // sets the ink or the width.
        tapped->onTap(tapped, [tools, tapped] {
            for (QoDoubleStateButton* tool : tools)
                tool->setSelected(tool == tapped);
        });
    }
}

} // namespace

void QoBoard::open()
{
    // A closed board has left the display but is still a child object of the app, so it is found
    // here with its strokes.
    auto* board = qoApp().findChild<QoBoard*>({}, Qt::FindDirectChildrenOnly);
    qoApp().addChild(board ? board : qoApp().make<QoBoard>());
}

QoBoard::QoBoard()
{
    setOverlay(true);
    setCoversWidgets(true);
    Art::addBackdrop(this);
    add<TextField>(QRectF(88, 12, 600, 56), Theme::title.colored(Theme::accent), texts().lavagna);

    // Black, as the eraser's ink is.
    Shape* lavagna = Art::addCard(this, area, {Qt::black, Theme::outline});
    const QRectF inside = QRectF({}, area.size()).adjusted(4, 4, -4, -4);
    m_strokes = lavagna->add();
    m_strokes->setPos(inside.topLeft());
    m_strokes->setScrollRect(inside);
    m_strokes->setTouchable(false);
    lavagna->on(Pointer::Press, this, &QoBoard::startStroke);
    lavagna->on(Pointer::Move, this, &QoBoard::extendStroke);
    // Listened for on the stage, because the finger may be lifted outside the drawing area.
    Stage::instance()->on(Pointer::Release, this, [this] { m_piece = nullptr; });

    addInks();
    addWidths();
    const qreal clearLeft = erasersLeft + toolPitch;
    add<QoSimpleButton>(QRectF(clearLeft, toolTop, erasersRight - clearLeft, toolSize),
                        texts().cancella_tutto, ButtonLook::Danger, Glyph::Delete)
        ->onTap(this, [this] { m_strokes->disposeChildren(); });
    add<QoSimpleButton>(exitButton, texts().chiudi_upper, ButtonLook::Plain, Glyph::Close)
        ->onTap(this, &DisplayObject::removeFromParent);
}

void QoBoard::addInks()
{
    const std::array<std::pair<const char*, QColor>, 5> inks{{{"whiteInk", Qt::white},
                                                              {"blueInk", Qt::blue},
                                                              {"yellowInk", Qt::yellow},
                                                              {"redInk", Qt::red},
                                                              {"greenInk", Qt::green}}};
    QList<QoDoubleStateButton*> tools;
    const auto addInk = [&](const QString& name, const QRectF& rect, const QColor& ink) {
        tools.append(addTool(this, name, rect));
        tools.last()->onTap(this, [this, ink] { changeInk(ink); });
        return tools.last();
    };
    // The rectangle is worked out before `addInk` appends, so `tools.size()` is the position of
    // the new tool: 0 for white, 4 for green.
    for (const auto& [name, ink] : inks)
        addDot(addInk(name, toolRect(area.left(), int(tools.size())), ink), 32, ink);
    // Must come before the eraser joins `tools`: the last tool is still the green one, so the
    // heading ends at 284 + 60 = 344.
    addHeading(this, area.left(), tools.last()->x() + toolSize, texts().colore);

    addEraser(addInk("eraseInk", toolRect(erasersLeft, 0), Qt::black));
    addHeading(this, erasersLeft, erasersRight, texts().cancella);
    // The eraser is in the same list as the inks, so choosing it clears the chosen ink. White is
    // first, to match the initial `m_lastColor`.
    makeExclusive(tools);
}

void QoBoard::addWidths()
{
    const std::array<std::pair<const char*, qreal>, 3> widths{
        {{"smallLine", 3}, {"mediumLine", 9}, {"bigLine", 15}}};
    QList<QoDoubleStateButton*> tools;
    // A line of 3 gets a box of (3 + 3) * 1.2 = 7.2 and so a disc of 6; a line of 15 gets a disc
    // of 18.
    for (const auto& [name, thickness] : widths) {
        tools.append(addTool(this, name, toolRect(widthsLeft, int(tools.size()))));
        // The glyph's disc is five sixths of its box.
        tools.last()->setGlyph(Glyph::Circle, (thickness + 3) * 1.2);
        tools.last()->onTap(this, [this, chosen = thickness] { changeThik(chosen); });
    }
    addHeading(this, widthsLeft, tools.last()->x() + toolSize, texts().spessore);
    makeExclusive(tools);
}

void QoBoard::startStroke()
{
    startPiece(m_strokes->pointerPos());
}

void QoBoard::startPiece(QPointF from)
{
    m_piece = m_strokes->add();
    m_points = {from};
}

void QoBoard::extendStroke()
{
    if (!m_piece)
        return;
    // The new piece starts at the last point of the full one, so the line has no gap. The press
    // gives point 1 and fifteen moves fill the piece; the sixteenth move opens a new one, which
    // then holds points 16 and 17.
    if (m_points.size() == pointsPerPiece)
        startPiece(m_points.last());
    m_points.append(m_strokes->pointerPos());

    const QPen pen(m_lastColor, m_lastThik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Pen and points are copied, so a finished piece keeps its look when the ink or width changes
    // later.
    const auto draw = [pen, points = m_points](QPainter& painter) {
        painter.setPen(pen);
        painter.drawPolyline(points);
    };
    // The bounding box covers the points alone, so the line's width is passed along with it.
    m_piece->setArt(m_points.boundingRect(), draw, m_lastThik);
}
