/*
 * Lays out a row of tabs for the sub-zones of the current function zone and reports the one
 * tapped. `draw` empties the strip, fills it again from the settings and selects the requested
 * tab. A tap goes to `zoneSelected`, which stores the id in the settings before it emits the
 * signal, so a receiver can already read it there. A held arrow moves the strip on a repeating
 * timer until `goStop`.
 */
#include "UI/screens/QoSubFunctionMenu.h"

#include "Info/QoSettings.h"
#include "Info/language.h"
#include "UI/screens/DragStrip.h"

namespace {

constexpr QSizeF window{697, 87.5};
constexpr qreal titleWidth = 102;
constexpr qreal firstTabX = -2;
constexpr qreal menuItemGap = 1;
// Ten units every 50 ms make 200 units a second.
constexpr qreal arrowStep = 10;
constexpr Milliseconds arrowRepeat = 50ms;
constexpr qreal padHeight = 34;
/// Free space that belongs to a tab: it makes the target a fingertip high. The pads themselves abut,
/// one pixel apart.
constexpr QMarginsF aroundPad{0, (Theme::touchTarget - padHeight) / 2, 0,
                              (Theme::touchTarget - padHeight) / 2};

} // namespace

MyTab::MyTab(const QoFuncSubZone& tab, const QColor& color)
    : QoDoubleStateButton({0, 0, 0, padHeight}, {}, ToggleLook::Pill, color)
{
    idItem = tab.idSubZone;
    configure(true, tab.subZoneLabel, color);
    setScrollRect(QRectF({}, size()) + aroundPad);
}

QoSubFunctionMenu::QoSubFunctionMenu()
    : buttonsContainer(add<DragStrip>(window, Qt::Horizontal)), m_title(add())
{
    buttonsContainer->setPos(titleWidth, -aroundPad.top());
    // The rest of the window lies behind the map.
    buttonsContainer->setHitArea(QRectF(0, 0, window.width(), Theme::touchTarget));
}

void QoSubFunctionMenu::draw(double selectedTab)
{
    const QoSettings& settings = qoSettings();
    const QColor color = Theme::funcColor();
    drawTitle(color);

    buttonsContainer->clear();
    const QoFuncZone section = settings.funcZones.value(settings.currentFuncZoneNum);
    qreal x = firstTabX;
    for (const auto& entry : section.subZones) {
        auto* tab = buttonsContainer->append<MyTab>(entry.second, color);
        tab->setX(x);
        tab->onTap(this, [this, tab] { zoneSelected(tab->subFuncZoneId()); });
        x += tab->outerWidth() + menuItemGap;
    }
    // Takes off the gap after the last tab and the start at -2: eight tabs of 100 take up 807,
    // which is 110 more than the window of 697. A row that fits gives a negative number.
    buttonsContainer->setOverflow(x - menuItemGap - firstTabX - window.width());
    m_shownTab = selectedTab;
    buttonsContainer->select(m_shownTab);
}

void QoSubFunctionMenu::goLeftStart()
{
    movePanel(arrowStep);
}

void QoSubFunctionMenu::goRightStart()
{
    movePanel(-arrowStep);
}

void QoSubFunctionMenu::movePanel(qreal step)
{
    // The first step comes at once, so even a press shorter than 50 ms moves the row.
    buttonsContainer->moveBy(step);
    m_stepping = Clock::every(this, arrowRepeat, [this, step] { buttonsContainer->moveBy(step); });
}

void QoSubFunctionMenu::drawTitle(const QColor& color)
{
    m_title->disposeChildren();
    Art::addCard(m_title, {12, 9, 3, padHeight - 18}, {color, {}});
    m_title->add<TextField>(QRectF(22, 0, titleWidth - 24, padHeight), Theme::caption, texts().visualizza);
}

void QoSubFunctionMenu::zoneSelected(double tabId)
{
    buttonsContainer->select(tabId);
    // `draw` sets `m_shownTab` too, so a tap on the tab already on show emits nothing.
    if (std::exchange(m_shownTab, tabId) == tabId)
        return;
    qoSettings().currentSubFuncZoneNum = tabId;
    emit subFuncChangeRequested(tabId);
}
