/*
 * Builds an overlay for one scene: a dimmed background, a card with headings, a scrolling list of
 * rows and the buttons beneath. All of it is laid out once in the constructor from the scene
 * passed in, and afterwards just the scene's id is kept, for the overwrite request. Each row finds
 * its device in the settings by id and writes out both the scene's state and the device's own, so
 * the texts are those of the moment when the panel was built. Overwriting passes through a popup
 * before it reaches the manager.
 */
#include "UI/esploso/QoSceneDetailPanel.h"

#include "Art/Shapes.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/StateText.h"
#include "Info/language.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QPointF origin(118, 80);
constexpr QRect viewport(0, 27, 824, 537);
// Relative to the panel, so the card starts above its origin: with the origin at y 80, the card
// spans 6 to 762 in the parent.
constexpr QRectF frame(0, -74, viewport.width(), 756);
constexpr int firstRowY = 15;
constexpr int sizeY = 75;
constexpr qreal rowX = 30;
constexpr QSizeF rowSize(viewport.width() - 2 * rowX, 67);

// The columns of a row.
constexpr qreal delayX = 18;
constexpr qreal deviceX = 130;
constexpr qreal presentX = 560;
// The last column takes what is left of the row: 764 - 560 - 16 = 188.
constexpr qreal presentWidth = rowSize.width() - presentX - 16;

/// One action: its delay, its device with the state that the scene sets, and the device's state now.
class QoSceneDetail : public DisplayObject {
public:
    explicit QoSceneDetail(const QoSceneAction& action)
    {
        const qreal height = rowSize.height();
        Art::addCard(this, {{}, rowSize});
        // An action without a delay leaves the first column empty instead of showing a zero.
        if (action.timer > 0) {
            Art::addGlyph(this, Glyph::Schedule, {delayX, 0, 22, height}, Theme::mutedText);
            add<TextField>(QRectF(delayX + 30, 0, 74, height), Theme::body, Numbers::toText(action.timer));
        }

        const qreal deviceWidth = presentX - deviceX - 16;
        const auto* configs = qoSettings().dvConfigList.find(action.qoDvState.idDv);
        // The scene may name a device that the settings do not list. Its row then gets a fixed
        // caption and no states, since both texts need the device's configuration.
        if (!configs) {
            add<TextField>(QRectF(deviceX, 0, deviceWidth, height), Theme::strong, "Device Tecnico");
            return;
        }
        const QoDvConfig& device = *configs->front();
        add<TextField>(QRectF(deviceX, 10, deviceWidth, 24), Theme::strong,
                       device.shortLabel + " - " + device.description);
        add<TextField>(QRectF(deviceX, 34, deviceWidth, 24),
                       Theme::strong.colored(Theme::mix(Theme::funcColor(), Theme::text, 0.35)),
                       StateText::forScene(device, action.qoDvState));
        add<TextField>(QRectF(presentX, 0, presentWidth, height),
                       Theme::body.sized(16).colored(Theme::mutedText),
                       StateText::forScene(device, *device.qoDvState));
    }
};

} // namespace

QoSceneDetailPanel::QoSceneDetailPanel(const QoSceneConfig& scene) : m_idScene(scene.idScene)
{
    setPos(origin);
    setCoversWidgets(true);
    addFrame();
    addRows(scene);
    addButtons(scene.isReadOnly);
}

void QoSceneDetailPanel::addFrame()
{
    // It only dims: what lies beside the panel still takes taps.
    DisplayObject* shade = Art::addShade(this);
    // Cancels the panel's own offset, so that the shade starts at the parent's corner and not at
    // the panel's.
    shade->setPos(-origin);
    shade->setTouchable(false);

    Art::addCard(this, frame, {Theme::backdropTop, Theme::outline, Theme::largeCorner});
    add<TextField>(QRectF(rowX, frame.top() + 20, rowSize.width(), 44), Theme::heading,
                   texts().dettaglio_scenario_upper);
    add<TextField>(QRectF(rowX + delayX, 0, deviceX - delayX, viewport.y()), Theme::overline, texts().delay);
    add<TextField>(QRectF(rowX + presentX, 0, presentWidth, viewport.y()), Theme::overline,
                   texts().stato_attuale);
}

void QoSceneDetailPanel::addRows(const QoSceneConfig& scene)
{
    // Sorts a copy, as the scene is const. The sort is stable, so actions with equal delays keep
    // the scene's order: delays 5, 0, 5 become 0, then the first 5, then the second.
    std::vector<QoSceneAction> actions = scene.actions;
    std::ranges::stable_sort(actions, Numbers::comesBefore, &QoSceneAction::timer);

    auto* scroller = add<ScrollView>(viewport);
    scroller->bounceHorizontal = false;
    int y = firstRowY;
    for (const QoSceneAction& action : actions) {
        scroller->add<QoSceneDetail>(action)->setPos(rowX, y);
        y += sizeY;
    }
    // After the loop y is the bottom of the last row's slot. Six rows give 15 + 6 * 75 = 465,
    // which fits the 537 of the viewport; seven give 540, a little more than it shows.
    scroller->setContentSize({viewport.width(), y});
}

void QoSceneDetailPanel::addButtons(bool isReadOnly)
{
    constexpr qreal top = 596;
    constexpr qreal height = 56;
    constexpr qreal closeWidth = 190;
    // Set from the right edge of the rows: 30 + 764 - 190 puts it at x 604.
    auto* bChiudi = add<QoSimpleButton>(QRectF(rowX + rowSize.width() - closeWidth, top, closeWidth, height),
                                        texts().chiudi_upper, ButtonLook::Primary);
    bChiudi->setColor(Theme::funcColor());
    bChiudi->onTap(this, &QoSceneDetailPanel::dispose);
    // A read-only scene gets the close button alone, which leaves no way to askToOverwrite().
    if (isReadOnly)
        return;
    auto* bSalva = add<QoSimpleButton>(QRectF(rowX, top, 460, height), texts().sovrascrivere_scene,
                                       ButtonLook::Plain, Glyph::Save);
    bSalva->setColor(Theme::funcColor());
    bSalva->onTap(this, &QoSceneDetailPanel::askToOverwrite);
}

void QoSceneDetailPanel::askToOverwrite()
{
    QoPopup::instance().show(texts().sicuro_sovrascrivere_scene, QoPopup::OK_CANCEL, this, [this] {
        // The manager is looked up when the popup calls back, not when the question is put, and
        // may be absent by then; nothing is requested in that case.
        if (QoManager* manager = qoApp().qoManager())
            manager->requestFreeze(m_idScene);
    });
}
