/*
 * Draws the pages of counters, or the main picture in the demo, with two buttons that open the
 * logger's sheets. Each drawing hangs from m_container; redrawApp() drops it and builds anew, so
 * pages, layers and pager share one lifetime. _init() starts loading the pictures without waiting,
 * and both the main view and openSheet() cope with one that has not come yet. A turn of the pager
 * reaches turnPage(), which slides two layers and updates m_actualPage.
 */
#include "Apps/Risparmio/Risparmio.h"

#include "Apps/MapPictures.h"
#include "Apps/util/Pager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Picture.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "Platform/Store/Deployment.h"
#include "QoDevices/controls/util/QoWebBrowser.h"
#include "QoDevices/controls/util/TapGuard.h"
#include "QoDevices/visual/Energy.h"
#include "Toolkit/EmptyNotice.h"
#include "Toolkit/QoSimpleButton.h"

#include <QUrlQuery>

namespace {

constexpr int loggerPort = 8080;
constexpr Milliseconds turnTime = 1000ms;

constexpr qreal footerY = 498;
constexpr QRectF loggerButton(574, footerY, 209, 56);
constexpr QRectF dashboardButton(795, footerY, 209, 56);
constexpr QPointF pagerPos(126, footerY);
constexpr QPointF emblemCentre(62, 18);
constexpr qreal sheetY = -115;

// The simulator shows pictures only behind the two buttons; its main view has the counter pages,
// since redrawApp() tests isDemo alone.
bool showsPictures()
{
    return qoSettings().isDemo || qoSettings().isSimulator;
}

QUrl loggerAddress(bool dashboard)
{
    QUrlQuery query;
    // Only the dashboard is asked for by an action; for the logger sheet the query carries the
    // user alone.
    if (dashboard)
        query.addQueryItem("azione", "dashboard");
    query.addQueryItem("username", deployment().loggerUser);
    QUrl url;
    url.setScheme("http");
    url.setHost(qoSettings().kxIp);
    url.setPort(loggerPort);
    url.setPath("/Logger/logger.do");
    url.setQuery(query);
    return url;
}

} // namespace

void Risparmio::_init()
{
    m_pictures.clear();
    // Replacing the object destroys the one that the earlier loads were given.
    m_pictureLoading = std::make_unique<QObject>();
    if (!showsPictures())
        return;
    for (const auto& file : {std::pair(Sheet::Main, "screenDemoRisparmio.jpg"),
                             std::pair(Sheet::Logger, "screenDemoPreferiti.jpg"),
                             std::pair(Sheet::Dashboard, "screenDemoEnergy.jpg")}) {
        Pictures::load(m_pictureLoading.get(), MapPictures::sourceOf(file.second),
                       [this, sheet = file.first](const QImage& picture, const QString&) {
                           m_pictures[sheet] = picture;
                           // Whichever picture arrives, the main view is refreshed from the Main
                           // entry; until that one is loaded, operator[] makes a null image for
                           // it.
                           if (m_mainPicture)
                               m_mainPicture->setImage(m_pictures[Sheet::Main]);
                       });
    }
}

void Risparmio::startApp()
{
    slideIn();
    redrawApp();
}

void Risparmio::onRemovedFromStage()
{
    Tween::kill(this);
    clear();
}

void Risparmio::clear()
{
    // The layers and the pager belong to the container, so the raw pointers to them are cleared
    // along with it. m_actualPage stays, so that a redraw can return to the same page.
    forgetIcons();
    m_pages.clear();
    m_pageLayers.clear();
    m_pager = nullptr;
    drop(m_container);
}

void Risparmio::redrawApp()
{
    clear();
    m_container = add();
    if (qoSettings().isDemo) {
        m_mainPicture = m_container->add<Picture>(m_pictures[Sheet::Main]);
        qoApp().header()->setText(texts().risparmio);
    } else {
        drawPages();
    }
    addSheetButton(Sheet::Logger, loggerButton);
    addSheetButton(Sheet::Dashboard, dashboardButton);
}

void Risparmio::drawPages()
{
    const QColor color = Theme::sectionColor(functionID());
    m_pages =
        layOutCounters(qoSettings().funcZones.value(functionID()), functionID(), qoSettings().dvConfigList);
    // Without tabs, one empty page gives showTitle() and the layer lookup below something to
    // index.
    if (m_pages.empty())
        m_pages.push_back({texts().risparmio});
    for (const QoEnergyPage& page : m_pages)
        addPage(page);

    m_pager = m_container->add<Pager>(static_cast<int>(m_pages.size()), m_actualPage, color);
    m_pager->setPos(pagerPos);
    m_pager->setVisible(m_pages.size() > 1);
    connect(m_pager, &Pager::turned, this, &Risparmio::turnPage);
    // Read back from the pager, since the old number comes from a drawing that may have had more
    // pages.
    m_actualPage = m_pager->page();
    m_pageLayers[m_actualPage]->setVisible(true);
    showTitle();
}

void Risparmio::addPage(const QoEnergyPage& page)
{
    DisplayObject* layer = m_pageLayers.emplace_back(m_container->add());
    layer->setVisible(false);
    if (page.counters.empty()) {
        Toolkit::addEmptyNotice(layer, {Stage::rect.width() / 2, footerY / 2}, Glyph::Eco, {});
        return;
    }
    const QColor color = Theme::sectionColor(functionID());
    Art::addCard(layer, Art::squareAt(emblemCentre, 76), {Theme::wash(color), {}, 38});
    Art::addGlyph(layer, Glyph::Eco, Art::squareAt(emblemCentre, 44), color);
    for (const QoEnergyPage::Counter& placed : page.counters) {
        auto* counter = layer->add<Energy>(placed.config, placed.config->dvType == u"qodAnalogSlider");
        counter->setPos(placed.pos);
        fileIcon(counter);
    }
}

void Risparmio::showTitle()
{
    setHeader(m_pages[m_actualPage].label, Theme::sectionColor(functionID()));
}

void Risparmio::turnPage(int step)
{
    // Taken before m_actualPage changes: the pager has already moved on when it signals the turn.
    DisplayObject* leaving = m_pageLayers[m_actualPage];
    // A turn can come while the last one is still moving. Stopping every layer and hiding all but
    // the leaving one keeps a third page from sliding along.
    for (DisplayObject* layer : m_pageLayers) {
        Tween::kill(layer);
        layer->setVisible(layer == leaving);
    }
    // For step 1 the old page leaves to minus one stage width and the new one comes in from plus
    // one; step -1 mirrors this.
    const qreal travel = step * Stage::rect.width();
    Tween::to(leaving, turnTime, {.x = -travel, .alpha = 0});

    m_actualPage = m_pager->page();
    showTitle();
    DisplayObject* entering = m_pageLayers[m_actualPage];
    // An earlier turn may have left this layer shifted and transparent, so both are set afresh.
    entering->setX(travel);
    entering->setAlpha(0);
    entering->setVisible(true);
    Tween::to(entering, turnTime, {.x = 0, .alpha = 1});
}

void Risparmio::addSheetButton(Sheet sheet, const QRectF& rect)
{
    const bool isLogger = sheet == Sheet::Logger;
    auto* button =
        m_container->add<QoSimpleButton>(rect, isLogger ? texts().storico_consumi : texts().cruscotto,
                                         ButtonLook::Plain, isLogger ? Glyph::ShowChart : Glyph::Dashboard);
    button->setColor(Theme::sectionColor(functionID()));
    // Each button carries its own guard inside the lambda, which is mutable so that the guard can
    // change from tap to tap.
    button->onTap(this, [this, sheet, guard = TapGuard()]() mutable {
        if (guard.accept())
            openSheet(sheet);
    });
}

void Risparmio::openSheet(Sheet sheet)
{
    // A picture that has not loaded yet leaves the tap without effect. One that opens lies in the
    // container, so a redraw removes it too.
    if (!showsPictures()) {
        QoWebBrowser::open(m_container, loggerAddress(sheet == Sheet::Dashboard));
    } else if (!m_pictures[sheet].isNull()) {
        auto* picture = m_container->add<Picture>(m_pictures[sheet]);
        picture->setY(sheetY);
        picture->onTap(picture, &Picture::dispose);
    }
}
