/*
 * Shows one level of the favourites tree as tiles in a sideways scroller. m_actualPreferiti is the
 * level on show, m_tiles its tiles in the same order, and m_preferitiPath the folders opened to
 * get there, each with the level it lies in. Moving up or down changes the path and goes through
 * drawPreferiti(), which rebuilds the tiles; showPath() then brings the title, the back button and
 * the drop-down into line. place() and goTo() save and restore the position, including an open
 * preset overlay, and dvStateChanged() has the matching tiles redraw.
 */
#include "Apps/Preferiti/QoPreferiti.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoPanel_PrefSettings.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/Ramo.h"
#include "Info/QoSettings.h"
#include "Platform/Stage/Tween.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"

namespace {

constexpr int margin = 10;
constexpr int toolbarMargin = 10;
/// This leaves room for the edge of a fourth column, which shows that the level scrolls.
constexpr int toolbarHeight = 84;
// (762 - 20 - 84 - 10) / 2 = 324, so three columns end at 10 + 972 = 982 and 42 of the 1024 are
// left for the fourth.
constexpr int buttonSize = (762 - 2 * margin - toolbarHeight - toolbarMargin) / 2;
constexpr QSize viewport(1024, 768);

/// In the place of the drop-down's handle, which is hidden whenever this is shown.
constexpr QRectF backButton(12, 12, 56, 56);
constexpr QRectF titleBox(88, backButton.top(), viewport.width() - 88 - 2 * margin, backButton.height());

void showDropDown(bool shown)
{
    if (DisplayObject* menu = qoApp().persistentMenu())
        menu->setVisible(shown);
}

} // namespace

QoPreferiti::QoPreferiti()
    : m_scroller(add<ScrollView>(QRect({0, toolbarHeight + toolbarMargin}, viewport))),
      m_label(add<TextField>(titleBox, Theme::title)),
      m_btnBack(add<QoSimpleButton>(backButton, Glyph::ArrowBack, ButtonLook::Primary))
{
    m_scroller->bounceHorizontal = m_scroller->bounceVertical = false;
    m_scroller->showVerticalScrollBar = false;
    m_btnBack->onTap(this, &QoPreferiti::goBack);
}

void QoPreferiti::_init(const StoredPrefTheme& theme)
{
    prefTheme().restore(theme);
}

void QoPreferiti::startApp()
{
    setPos(0, 0);
    m_preferitiPath.clear();
    drawToolBar();
    drawPreferiti(qoSettings().preferitiList);
}

void QoPreferiti::onRemovedFromStage()
{
    showDropDown(true);
}

DisplayObject* QoPreferiti::showSettingPreferiti()
{
    return qoApp().findOpen<QoPanel_PrefSettings>() ? nullptr : qoApp().open<QoPanel_PrefSettings>();
}

void QoPreferiti::drawToolBar()
{
    m_label->setTextColor(prefTheme().lightColor);
    m_btnBack->setColor(prefTheme().mainColor);
    showPath();
}

void QoPreferiti::showPath()
{
    QString title = qoSettings().kxName;
    for (const Descent& descent : m_preferitiPath)
        title += " - " + descent.folder.label;
    m_label->setText(title);
    m_btnBack->setVisible(!m_preferitiPath.empty());
    showDropDown(m_preferitiPath.empty());
}

void QoPreferiti::drawPreferiti(PreferitiList list)
{
    // The list comes by value, since callers pass m_actualPreferiti itself or a level owned by the
    // path.
    m_actualPreferiti = std::move(list);
    // m_tiles is emptied before the first tile is disposed, so nothing that runs meanwhile finds a
    // dying tile in it.
    for (DisplayObject* tile : std::exchange(m_tiles, {}))
        tile->dispose();
    enableScrolling();

    int count = 0;
    for (const auto& node : m_actualPreferiti) {
        DisplayObject* tile = m_tiles.emplace_back(addTile(*node));
        // Tiles fill one column before the next: the sixth, with count 5, goes to column 2, lower
        // row, at x = 10 + 2 * 324 = 658.
        const int column = count / 2;
        tile->setPos(margin + column * buttonSize, margin + count % 2 * buttonSize);
        tile->setScale(buttonSize / PrefArt::tileSize);
        ++count;
    }

    const int width = (count + 1) / 2 * buttonSize + toolbarMargin;
    m_scroller->setContentSizeWithAdjustment({width, viewport.height()});
    // A short level is centred: five tiles take 3 * 324 + 10 = 982, which puts the scroller at x =
    // 21. A level wider than the viewport starts at 0.
    m_scroller->setX(std::max(viewport.width() - width, 0) / 2.0);
    m_scroller->setAlpha(0);
    Tween::to(m_scroller, 500ms, {.alpha = 1});
    qoApp().pushPersistent();
}

DisplayObject* QoPreferiti::addTile(const QoPreferito& node)
{
    if (node.isFolderOrDevice == QoPreferito::FOGLIA)
        return m_scroller->add<QoPrefDevice>(*this, node);
    return m_scroller->add<Ramo>(*this, node);
}

void QoPreferiti::goDeeper(const QoPreferito& folder)
{
    // Saved first, because drawPreferiti() overwrites m_actualPreferiti.
    m_preferitiPath.push_back({{folder.idDv, folder.shortLabel}, m_actualPreferiti});
    drawPreferiti(folder.children);
    showPath();
}

void QoPreferiti::goBack()
{
    // The path must not be empty here, which holds because showPath() hides the back button at the
    // top level. The level is drawn before pop_back() destroys the entry that owns it.
    drawPreferiti(m_preferitiPath.back().above);
    m_preferitiPath.pop_back();
    showPath();
}

FavouritesScreen::Place QoPreferiti::place() const
{
    Place place{.scroll = m_scroller->contentOffset()};
    for (const Descent& descent : m_preferitiPath)
        place.folders.push_back(descent.folder);
    for (size_t index = 0; index < m_tiles.size(); ++index) {
        // The index goes along with the id because one device may have several tiles in a level.
        if (auto* device = qobject_cast<QoPrefDevice*>(m_tiles[index]); device && device->isLifted())
            place.lifted = {index, device->qoDvConfig().idDv};
    }
    return place;
}

void QoPreferiti::goTo(const Place& place)
{
    for (const Place::Folder& folder : place.folders) {
        const auto found = std::ranges::find_if(m_actualPreferiti, [&folder](const auto& node) {
            return node->isFolderOrDevice != QoPreferito::FOGLIA && node->idDv == folder.id &&
                   node->shortLabel == folder.label;
        });
        // A folder that has gone or been renamed ends the walk at the deepest level reached,
        // without scrolling or lifting.
        if (found == m_actualPreferiti.end())
            return;
        goDeeper(**found);
    }
    // The offset belongs to the innermost level, so it waits until that level is drawn.
    m_scroller->setContentOffsetWithAdjustment(place.scroll, false);
    if (place.lifted) {
        if (QoPrefDevice* device = deviceTile(place.lifted->first, place.lifted->second))
            device->startEsploso();
    }
}

QoPrefDevice* QoPreferiti::deviceTile(size_t index, double idDv) const
{
    QoPrefDevice* first = nullptr;
    for (size_t at = 0; at < m_tiles.size(); ++at) {
        auto* device = qobject_cast<QoPrefDevice*>(m_tiles[at]);
        if (!device || device->qoDvConfig().idDv != idDv)
            continue;
        if (at == index)
            return device;
        if (!first)
            first = device;
    }
    return first;
}

void QoPreferiti::dvStateChanged(double idDv)
{
    for (DisplayObject* tile : m_tiles) {
        if (auto* device = qobject_cast<QoPrefDevice*>(tile); device && device->qoDvConfig().idDv == idDv)
            device->setDvState();
    }
}

void QoPreferiti::enableScrolling()
{
    m_scroller->setScrollEnabled(true);
}

void QoPreferiti::disableScrolling()
{
    m_scroller->setScrollEnabled(false);
}
