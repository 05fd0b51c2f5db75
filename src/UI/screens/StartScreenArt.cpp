/*
 * Draws the start screen's pictures as vector art: a logo that plays, a progress bar and a still
 * welcome picture. The two clips hand over painters that read the clip's current frame, so moving
 * the clip to another frame is what changes the picture. Shapes are drawn around the origin and
 * the clip or shape is then placed at its centre; the bar instead draws in its parent's
 * coordinates.
 */
#include "UI/screens/StartScreenArt.h"

#include "Art/Shapes.h"
#include "Platform/Stage/Clip.h"

#include <QEasingCurve>
#include <QLineF>
#include <QPainter>

namespace StartScreenArt {

namespace {

constexpr int logoFrames = 72;
constexpr qreal logoRadius = 160;
// One more than 100, because 0 percent needs a frame too.
constexpr int percentFrames = 101;

void drawHouse(QPainter& painter, qreal size)
{
    const QRectF disc = Art::squareAt({}, size);
    Art::drawHalo(painter, disc, size / 4, Theme::accent);
    Art::drawCard(painter, disc, {Theme::accent, {}, size});
    Art::drawGlyph(painter, Glyph::Cottage, Art::squareAt({}, size * 0.56), Theme::textOnAccent);
}

void drawRing(QPainter& painter, qreal radius, const QColor& color)
{
    painter.setPen(QPen(color, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(), radius, radius);
}

void drawLogo(QPainter& painter, qreal progress)
{
    constexpr qreal houseSize = 128;
    constexpr int rings = 3;
    const QEasingCurve ease(QEasingCurve::OutCubic);
    for (int ring = 1; ring <= rings; ++ring) {
        // All rings start at the house's edge, radius 64, and spread at different speeds. At the
        // end they rest at 96, 128 and 160, and the widest has faded to an opacity of 0.1.
        const qreal reach = ease.valueForProgress(progress) * ring / rings;
        drawRing(painter, std::lerp(houseSize / 2, logoRadius, reach),
                 Theme::withAlpha(Theme::accent, 0.5 - 0.4 * reach));
    }
    // Three times as fast as the rings: the house is at full size by frame 24 of 72, and the curve
    // holds its end value from there.
    drawHouse(painter, houseSize * std::lerp(0.6, 1.0, ease.valueForProgress(progress * 3)));
}

void drawWelcome(QPainter& painter)
{
    constexpr qreal orbit = 122;
    constexpr qreal satelliteSize = 56;
    constexpr std::array<std::pair<Glyph, int>, 6> satellites{{{Glyph::Lightbulb, 1},
                                                               {Glyph::Shield, 2},
                                                               {Glyph::AutoAwesome, 3},
                                                               {Glyph::Eco, 4},
                                                               {Glyph::Videocam, 5},
                                                               {Glyph::MusicNote, 6}}};
    drawRing(painter, orbit, Theme::outline);
    drawHouse(painter, 108);
    qreal angle = 90;
    for (const auto& [glyph, section] : satellites) {
        // Polar angles run anticlockwise with 90 at the top, so the first disc sits at (0, -122),
        // and taking off 60 degrees a time goes clockwise.
        const QPointF centre = QLineF::fromPolar(orbit, angle).p2();
        Art::drawCard(painter, Art::squareAt(centre, satelliteSize), {.corner = satelliteSize});
        Art::drawGlyph(painter, glyph, Art::squareAt(centre, satelliteSize / 2),
                       Theme::sectionColor(section));
        angle -= 360.0 / satellites.size();
    }
}

} // namespace

Clip* addLogo(DisplayObject* parent, QPointF centre)
{
    // The stop on the last frame keeps the clip from starting over.
    auto* logo = parent->add<Clip>(Clip::Timeline{.totalFrames = logoFrames, .stops = {logoFrames}});
    logo->setPos(centre);
    logo->setArt(Art::squareAt({}, 2 * logoRadius),
                 [logo](QPainter& painter) { drawLogo(painter, qreal(logo->currentFrame()) / logoFrames); });
    return logo;
}

Clip* addProgressBar(DisplayObject* parent, const QRectF& rect)
{
    auto* bar = parent->add<Clip>(Clip::Timeline{.totalFrames = percentFrames});
    // `rect` is captured as a copy, since the painter runs long after the caller's reference may
    // have ended.
    bar->setArt(rect, [bar, rect](QPainter& painter) {
        // With a bar 400 wide, frame 51 fills 400 * 50 / 100 = 200. Frame 1 gives 0, and the fill
        // is left out.
        const qreal filled = rect.width() * (bar->currentFrame() - 1) / (percentFrames - 1);
        Art::drawCard(painter, rect, {Theme::raisedCard, {}});
        if (filled > 0)
            Art::drawCard(painter, {rect.topLeft(), QSizeF(filled, rect.height())}, {Theme::accent, {}});
    });
    return bar;
}

DisplayObject* addWelcome(DisplayObject* parent, QPointF centre)
{
    // The discs reach 122 + 28 = 150 from the centre, so a side of 304 leaves 2 to spare all
    // round.
    auto* welcome = parent->add<Shape>(Art::squareAt({}, 304), drawWelcome);
    welcome->setPos(centre);
    return welcome;
}

} // namespace StartScreenArt
