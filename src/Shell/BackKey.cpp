/*
 * Turns two presses of the Back key into a request to exit. Each press first undoes the root's
 * zoom and offset. The hint itself is the only memory between presses: if it is still on the stage
 * the press asks for the exit, otherwise a new hint appears.
 */
#include "Shell/BackKey.h"

#include "Art/Shapes.h"
#include "Context/QoApp.h"
#include "Platform/Stage/Tween.h"

namespace {

constexpr Milliseconds fadeTime = 200ms;
constexpr Milliseconds hintTime = 3000ms;

DisplayObject* makeHint(DisplayObject* owner)
{
    constexpr QRectF pill{0, 0, 314, 48};
    auto* hint = owner->make();
    hint->setPos(355, 610);
    hint->setTouchable(false);
    hint->setLayer(QoApp::NoticeLayer);
    Art::addCard(hint, pill, {Theme::text, {}, pill.height() / 2});
    hint->add<TextField>(pill.adjusted(12, 0, -12, 0), Theme::button.sized(14).colored(Theme::textOnAccent),
                         "Premere ancora Back per chiudere l'App");
    return hint;
}

} // namespace

BackKey::BackKey(DisplayObject* root) : QObject(root), m_root(root) {}

void BackKey::press()
{
    m_root->setScale(1);
    m_root->setPos({});
    // A reset may have taken the hint off the display.
    if (m_popUpLight && m_popUpLight->isOnStage()) {
        emit exitRequested();
        return;
    }
    drop(m_popUpLight);
    m_popUpLight = makeHint(m_root);
    m_root->addChild(m_popUpLight);
    Tween::from(m_popUpLight, fadeTime, {.alpha = 0});
    // The hint stays on the stage while it fades, so a second press counts for about 3000 + 200 =
    // 3200 ms.
    Tween::to(m_popUpLight, fadeTime, {.alpha = 0}, {.delay = hintTime}).then(this, [this] {
        drop(m_popUpLight);
    });
}
