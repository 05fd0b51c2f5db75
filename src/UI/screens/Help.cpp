/*
 * Steps through a guided tour while the app below stays usable. The button calls next, which
 * changes the section or layer where a page needs it, counts up and rebuilds the page; a timer
 * then has point measure the target and draw the ring and line. Page 1 is the welcome card and has
 * no entry in the page table. What m_content holds is replaced for each page, while the button
 * sits beside it and stays for the whole tour.
 */
#include "UI/screens/Help.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/screens/HelpPointer.h"
#include "UI/screens/QoMenu.h"

namespace {

constexpr int sectionsPage = 2;
constexpr int zonesPage = 3;
constexpr int lastPage = 12;
constexpr int schedulesSection = 7;
constexpr Milliseconds fadeTime = 200ms;

// Beside the title no section draws, so nothing hides the button and the map stays free to try.
constexpr QRectF band{312, 6, 700, 68};
constexpr QSizeF nextSize{140, 52};
constexpr qreal nextInset = (band.height() - nextSize.height()) / 2;
/// The same on every page, so that tapping on and on at one spot goes through the tour.
constexpr QPointF nextPos{band.right() - nextInset - nextSize.width(), band.top() + nextInset};
constexpr QRectF welcomeCard{band.right() - 720, band.top(), 720, 160};
constexpr Art::Card cardLook{Theme::raisedCard, Theme::accent, 16};

struct Page {
    QString language::*caption;
    std::function<QRectF()> target;
};

const Page& pageAt(int number)
{
    using namespace HelpPointer;
    const auto icon = [](const char* dvType) { return [dvType] { return iconOfType(dvType); }; };
    // The targets are functions, as the table is built once but the places must be measured when a
    // page is shown.
    static const std::array<Page, lastPage - 1> pages{{
        {&language::demo_app, [] { return menuButtons(1, QoMenu::clockSection); }},
        {&language::demo_zona, zoneList},
        {&language::demo_filtri, tabs},
        {&language::demo_slider, icon("qodAnalogSlider")},
        {&language::demo_rgb1, icon("qodAnalogRGB")},
        {&language::demo_rgb2, icon("qodAnalogRGB")},
        {&language::demo_rgb3, icon("qodAnalogRGB")},
        {&language::demo_zoom, emptySpot},
        {&language::demo_pan, emptySpot},
        {&language::demo_schedule, icon("qodDigital")},
        {&language::demo_utility, [] { return menuButtons(schedulesSection, schedulesSection); }},
    }};
    // The table starts at page 2, so that page reads entry 0 and page 12 entry 10; page 1 would
    // throw.
    return pages.at(number - sectionsPage);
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
        // A press on the tour itself, such as on the button, leaves the ring alone.
        if (m_pointer && !contains(event.target))
            Tween::to(m_pointer, fadeTime, {.alpha = 0});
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
    // Runs while the old page number still holds: leaving page 2 opens the section after the
    // current one, which page 3 then points into.
    if (m_page == sectionsPage)
        qoApp().selectSection(Numbers::clampedInt(qoSettings().currentFuncZoneNum + 1));
    // From here on, what the user opens may lie over the tour.
    if (m_page == zonesPage)
        setLayer(0);
    // Adding the tour again brings it to the front, over what was opened meanwhile in its layer.
    qoApp().addChild(this);
    ++m_page;
    showPage();
}

void Help::showWelcome()
{
    const QRectF inner = welcomeCard.adjusted(28, 16, -28, -16);
    // Leaves room for the button: 664 - 140 - 20 = 504, so the text ends at 824 and the button
    // starts at 864.
    const qreal textWidth = inner.width() - nextSize.width() - 20;
    const auto addText = [&](qreal top, qreal height, const TextFormat& format, const QString& text) {
        m_content->add<TextField>(QRectF(inner.left(), inner.top() + top, textWidth, height), format, text)
            ->setWordWrap(true);
    };
    Art::addCard(m_content, welcomeCard, cardLook);
    addText(0, 68, Theme::heading.sized(26), texts().demo_welcome);
    addText(70, 38, Theme::body.sized(16), texts().demo_intro);
    addText(108, 20, Theme::caption.colored(Theme::accent), texts().demo_premi_avanti);
    m_btnNext->setPos(nextPos);
}

void Help::showPage()
{
    constexpr qreal counterWidth = 68;
    // Takes the old ring away too, as the pointer is added to m_content.
    m_content->disposeChildren();
    // The section that the last page opened comes only after the menu's flight.
    m_pointing = Clock::after(this, m_page == zonesPage ? 2 * QoMenu::flightTime : 0ms, [this] { point(); });

    Art::addCard(m_content, band, cardLook);
    m_content->add<TextField>(QRectF(band.topLeft(), QSizeF(counterWidth, band.height())),
                              Theme::caption.centered(), QString("%1 / %2").arg(m_page).arg(lastPage));
    m_content
        ->add<TextField>(band.adjusted(counterWidth, 2, -nextSize.width() - 2 * nextInset, -2),
                         Theme::body.sized(17), texts().*pageAt(m_page).caption)
        ->setWordWrap(true);
    m_btnNext->setPos(nextPos);
}

void Help::point()
{
    // An empty target means that nothing on the screen fits, and the page then shows its caption
    // alone.
    const QRectF target = pageAt(m_page).target();
    if (target.isEmpty())
        return;
    m_pointer = HelpPointer::add(m_content, band, target);
    Tween::from(m_pointer, fadeTime, {.alpha = 0});
}
