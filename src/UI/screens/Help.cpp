#include "UI/screens/Help.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"

#include <QPainter>

namespace {

constexpr int sectionsPage = 2;
constexpr int zonesPage = 3;
constexpr int lastPage = 12;

// Beside the title no section draws, so nothing hides the button and the map stays free to try.
constexpr QRectF band{312, 6, 700, 68};
constexpr QRectF welcomeCard{152, 20, 720, 160};
constexpr QSizeF nextSize{140, 52};
constexpr Art::Card cardLook{Theme::raisedCard, Theme::accent, 16};

struct Page {
    QString caption;
    /// On the stage; empty for nothing to point at.
    QRectF target;
};

QRectF onMap(qreal x, qreal y, qreal size = 84)
{
    return Art::squareAt({x, y + 118}, size);
}

Page pageAt(int number)
{
    const language& t = texts();
    const bool isHome = qoSettings().currentFuncZoneNum == 0;
    const std::array<Page, lastPage - 1> pages{{
        {t.demo_app, isHome ? QRectF(38, 190, 948, 476) : QRectF(92, 689, 736, 76)},
        {t.demo_zona, {803, 114, 218, 274}},
        {t.demo_filtri, {6, 76, 570, 42}},
        {t.demo_slider, onMap(155, 200)},
        {t.demo_rgb1, onMap(265, 76)},
        {t.demo_rgb2, onMap(265, 76)},
        {t.demo_rgb3, onMap(265, 76)},
        {t.demo_zoom, onMap(500, 110, 56)},
        {t.demo_pan, onMap(500, 110, 56)},
        {t.demo_schedule, onMap(357, 160)},
        {t.demo_utility, {718, 689, 104, 76}},
    }};
    return pages.at(number - sectionsPage);
}

/// A ring round `target`, on a line from the band.
DisplayObject* addPointer(DisplayObject* parent, const QRectF& target)
{
    const qreal corner = std::min({target.width() / 2, target.height() / 2, 24.0});
    const QPointF from(std::clamp(target.center().x(), band.left() + 24, band.right() - 24), band.bottom());
    QPainterPath path;
    path.addRoundedRect(target, corner, corner);
    path.moveTo(from);
    if (from.x() >= target.left() + corner && from.x() <= target.right() - corner) {
        path.lineTo(from.x(), target.top());
    } else {
        const QPointF to(from.x() < target.center().x() ? target.left() : target.right(),
                         target.center().y());
        path.quadTo({from.x(), to.y()}, to);
    }

    constexpr qreal glow = 9;
    const auto draw = [path](QPainter& painter) {
        painter.strokePath(path, QPen(Theme::withAlpha(Theme::accent, 0.22), glow));
        painter.strokePath(path, QPen(Theme::text, 2.5));
    };
    auto* pointer = parent->add<Shape>(path.boundingRect(), draw, glow);
    pointer->setTouchable(false);
    return pointer;
}

} // namespace

Help::Help()
    : m_content(add()), m_btnNext(add<QoSimpleButton>(QRectF({}, nextSize), texts().demo_avanti,
                                                      ButtonLook::Primary, Glyph::ArrowForward))
{
    setLayer(QoApp::TourLayer);
    m_btnNext->onTap(this, &Help::next);
    // Once the user tries something, the ring is in the way and its target may move.
    Stage::instance()->on(Pointer::Press, this, [this](PointerEvent& event) {
        if (m_pointer && !contains(event.target))
            Tween::to(m_pointer, 200ms, {.alpha = 0});
    });
    showWelcome();
}

void Help::next()
{
    if (m_page == lastPage) {
        dispose();
        qoApp().selectSection(0);
        return;
    }
    if (m_page == sectionsPage)
        qoApp().selectSection(Numbers::clampedInt(qoSettings().currentFuncZoneNum + 1));
    // From here on, what the user opens may lie over the tour.
    if (m_page == zonesPage)
        setLayer(0);
    qoApp().addChild(this);
    ++m_page;
    showPage();
}

void Help::showWelcome()
{
    const QRectF inner = welcomeCard.adjusted(28, 16, -28, -16);
    const qreal textWidth = inner.width() - nextSize.width() - 20;
    const auto addText = [&](qreal top, qreal height, const TextFormat& format, const QString& text) {
        m_content->add<TextField>(QRectF(inner.left(), inner.top() + top, textWidth, height), format, text)
            ->setWordWrap(true);
    };
    Art::addCard(m_content, welcomeCard, cardLook);
    addText(0, 68, Theme::heading.sized(26), texts().demo_welcome);
    addText(70, 38, Theme::body.sized(16), texts().demo_intro);
    addText(108, 20, Theme::caption.colored(Theme::accent), texts().demo_premi_avanti);
    m_btnNext->setPos(inner.right() - nextSize.width(), inner.center().y() - nextSize.height() / 2);
}

void Help::showPage()
{
    constexpr qreal counterWidth = 68;
    constexpr qreal inset = (band.height() - nextSize.height()) / 2;
    const Page page = pageAt(m_page);
    m_content->disposeChildren();
    m_pointer = page.target.isEmpty() ? nullptr : addPointer(m_content, page.target);

    Art::addCard(m_content, band, cardLook);
    m_content->add<TextField>(QRectF(band.topLeft(), QSizeF(counterWidth, band.height())),
                              Theme::caption.centered(), QString("%1 / %2").arg(m_page).arg(lastPage));
    m_content
        ->add<TextField>(band.adjusted(counterWidth, 2, -nextSize.width() - 2 * inset, -2),
                         Theme::body.sized(17), page.caption)
        ->setWordWrap(true);
    m_btnNext->setPos(band.right() - inset - nextSize.width(), band.top() + inset);
}
