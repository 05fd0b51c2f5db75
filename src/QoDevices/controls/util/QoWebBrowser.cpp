/*
 * Covers the stage with a web view below a strip that shows the host name and a closing label. The
 * constructor connects the view's signals before it loads the address; a tap, a lost focus or a
 * reset disposes of the whole object. While it is on the stage it hides the persistent menu, and
 * brings it back on removal.
 */
#include "QoDevices/controls/util/QoWebBrowser.h"

#include "Art/Shapes.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Web/WebView.h"
#include "Toolkit/EmptyNotice.h"

namespace {
constexpr qreal stripHeight = 35;
}

void QoWebBrowser::open(DisplayObject* owner, const QUrl& address)
{
    // The new page is made through its owner but shown under the application root, so it can cover
    // everything.
    if (!qoApp().findOpen<QoWebBrowser>())
        qoApp().addChild(owner->make<QoWebBrowser>(address));
}

QoWebBrowser::QoWebBrowser(const QUrl& address)
{
    Art::addBackdrop(this);
    addStrip(address.host());
    onTap(this, &QoWebBrowser::dispose);
    connect(&qoApp(), &QoApp::resetting, this, &QoWebBrowser::dispose);

    auto* view = add<WebView>(Stage::rect.adjusted(0, stripHeight, 0, 0));
    connect(view, &WebView::loaded, view, &WebView::takeFocus);
    connect(view, &WebView::focusLost, this, &QoWebBrowser::dispose);
    // Only for the first page: later on, a failed link must not take a working site away.
    const auto failure = connect(view, &WebView::loadFailed, this, [this, view] {
        // Cuts the focusLost connection first, since losing the view would otherwise close the
        // browser before the notice can be read.
        view->disconnect(this);
        view->dispose();
        Toolkit::addEmptyNotice(this, Stage::rect.center(), Glyph::Public, texts().pagina_non_disponibile);
    });
    // The first successful load removes the failure handler for good.
    connect(view, &WebView::loaded, this, [failure] { disconnect(failure); });
    view->load(address);
}

void QoWebBrowser::addStrip(const QString& title)
{
    const QColor accent = Theme::sectionColor(qoSettings().currentFuncZoneNum);
    const QRectF strip(0, 0, Stage::rect.width(), stripHeight);
    Art::addCard(this, strip, {Theme::raisedCard, {}, 0});
    Shape* pressed = Art::addCard(this, strip, {Theme::withAlpha(accent, 0.3), {}, 0});
    pressed->setVisible(false);
    on(Pointer::Press, this, [pressed] { pressed->setVisible(true); });
    // A release inside needs no reset of the highlight, because that tap closes the browser.
    on(Pointer::ReleaseOutside, this, [pressed] { pressed->setVisible(false); });

    Art::addGlyph(this, Glyph::Public, {14, 8, 19, 19}, Theme::mutedText);
    add<TextField>(QRectF(42, 0, 400, stripHeight), Theme::caption, title);
    Art::addGlyph(this, Glyph::Close, {466, 6, 23, 23}, accent);
    add<TextField>(QRectF(496, 0, 200, stripHeight), Theme::strong.colored(accent), texts().chiudi_upper);
}

void QoWebBrowser::onAddedToStage()
{
    // The page would cut the drop-down's handle in half.
    if (DisplayObject* menu = qoApp().persistentMenu(); menu && menu->isVisible()) {
        // Remembered only if it was visible, so a menu that was already hidden is not shown on
        // removal.
        m_hiddenMenu = menu;
        menu->setVisible(false);
    }
}

void QoWebBrowser::onRemovedFromStage()
{
    // The guarded pointer is null if the menu was destroyed meanwhile, and clearing it keeps a
    // second removal from showing the menu again.
    if (DisplayObject* menu = std::exchange(m_hiddenMenu, nullptr))
        menu->setVisible(true);
}
