/*
 * Lays out the scenes in their order on wheels of eight and moves the wheels between the front,
 * the two sides and a parked place in the middle. Every drawing goes through draw(), which may
 * carry one icon with its open view from the old wheels to the new. Turns of the pager then call
 * viewScrollWheel(). After a reload the kept icon waits in m_keptForList until sceneListReceived()
 * settles whether its scene still exists.
 */
#include "Apps/Scenari/Scenari.h"

#include "Apps/Scenari/SceneWheel.h"
#include "Apps/util/Pager.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/EmptyNotice.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/SceneDetail.h"

namespace {

constexpr Milliseconds slideTime = 1100ms;
// About 1833 ms, so a wheel bound for the front or a side goes on changing height, size and
// opacity after its sideways move has ended at 1100.
constexpr Milliseconds settleTime = slideTime * 5 / 3;

/// Where a wheel stands on the stage, and how it looks there.
struct Place {
    QPointF pos;
    qreal scale;
    qreal alpha;
    Milliseconds time;
};
constexpr Place front{{412, 308}, 1, 1, settleTime};
constexpr Place left{{-30, 293}, 0.5, 0.3, settleTime};
constexpr Place right{{Stage::rect.width() + 30, 293}, 0.5, 0.3, settleTime};
constexpr Place parked{front.pos, 0.1, 0.2, slideTime};

// On the stage.
constexpr QRectF maskSX(0, 140, 130, 360);
constexpr QRectF maskDX(Stage::rect.width() - 130, 140, 130, 360);
constexpr QPointF pagerPos(776, 605);

constexpr int headerColorEntry = 5;
constexpr qreal idleArrowAlpha = 0.3;

std::vector<std::shared_ptr<QoSceneConfig>> scenesInOrder()
{
    std::vector<std::shared_ptr<QoSceneConfig>> scenes;
    // A slot is represented by its first record, so it must hold at least one.
    for (const auto& slot : qoSettings().sceneConfigList)
        scenes.push_back(slot.second.front());
    std::ranges::stable_sort(scenes, Numbers::comesBefore, &QoSceneConfig::zOrder);
    return scenes;
}

} // namespace

void Scenari::startApp()
{
    redrawApp();
}

void Scenari::onRemovedFromStage()
{
    clear();
}

void Scenari::reloadApp()
{
    QoDevice* open = openIcon();
    draw(open);
    // The chain draws without waiting for the new scene list, so the kept scene has its old record.
    m_keptForList = open;
}

/// As for a device that has left its map, the view of a scene that has gone closes, sending nothing. A
/// scene that is still there has been renewed in place.
void Scenari::sceneListReceived()
{
    // Taken out at once, so a list that arrives without a reload before it changes nothing.
    QoDevice* icon = std::exchange(m_keptForList, nullptr);
    if (!isAlive(icon) || !icon->isEsploso())
        return;
    // The records are compared by address, which works because a scene that remains keeps its
    // record object.
    const auto isItsScene = [icon](const auto& slot) { return slot.second.front() == icon->sharedConfig(); };
    if (std::ranges::any_of(qoSettings().sceneConfigList, isItsScene))
        icon->relabel();
    else
        icon->dispose();
}

void Scenari::ioTStateChanged(int id)
{
    SceneDetail::cloudStateChanged(id);
}

void Scenari::clear()
{
    forgetIcons();
    m_wheels.clear();
    m_pager = nullptr;
    drop(m_container);
}

void Scenari::draw(QoDevice* kept)
{
    // The order matters: keep() must have the icon before clear() drops the old container, and
    // addWheels() must offer it a record before endKeeping() disposes of an icon that took none.
    keep(kept);
    clear();
    m_container = add();
    addWheels();
    endKeeping();
    setHeader(m_wheels.empty() ? texts().war_no_scenari : texts().scenari_lowerCase,
              Theme::sectionColor(headerColorEntry));
    if (m_wheels.empty()) {
        Toolkit::addEmptyNotice(m_container, globalToLocal({512, 360}), Glyph::AutoAwesome, {});
        return;
    }
    // The pager comes first, because viewScrollWheel() reads from it which wheel is in front.
    addPager();
    viewScrollWheel();
}

void Scenari::addWheels()
{
    const std::vector<std::shared_ptr<QoSceneConfig>> scenes = scenesInOrder();
    const std::shared_ptr<QoDvConfig> kept = placementFor({scenes.begin(), scenes.end()});
    for (const auto& scene : scenes) {
        // Twenty scenes with usable icons fill wheels of 8, 8 and 4. A scene without one takes no
        // place, as addScene() counts only the icons it makes.
        if (m_wheels.empty() || m_wheels.back()->isFull()) {
            SceneWheel* wheel = m_wheels.emplace_back(m_container->add<SceneWheel>());
            wheel->setPos(globalToLocal(front.pos));
            wheel->setAlpha(0.1);
        }
        // The kept icon uses up a place in its turn like the others, but is neither made anew nor
        // flown in.
        if (scene == kept) {
            m_wheels.back()->placeKept(*scene);
            rehomeKept(m_wheels.back(), scene);
        } else if (QoDevice* icon = m_wheels.back()->addScene(scene, functionID())) {
            fileIcon(icon);
        }
    }
}

void Scenari::addPager()
{
    m_pager = m_container->add<Pager>(static_cast<int>(m_wheels.size()), m_currWheelNum,
                                      Theme::sectionColor(functionID()));
    m_pager->setPos(globalToLocal(pagerPos));
    m_pager->isSwipeTaken = SceneDetail::isOpen;
    connect(m_pager, &Pager::turned, this, &Scenari::viewScrollWheel);

    for (const auto& mask : {std::pair(maskSX, -1), std::pair(maskDX, 1)}) {
        DisplayObject* area = m_container->add();
        // The strips are given in stage coordinates, so the section's own position is taken off.
        area->setHitArea(mask.first.translated(-pos()));
        m_pager->addTarget(area, mask.second);
    }
    // A lone wheel has nowhere to turn to, so its arrows stay in view but dimmed and disabled.
    if (m_wheels.size() == 1) {
        for (QoSimpleButton* arrow : {m_pager->butSX, m_pager->butDX}) {
            arrow->setEnabled(false);
            arrow->setAlpha(idleArrowAlpha);
        }
    }
}

void Scenari::viewScrollWheel()
{
    m_currWheelNum = m_pager->page();
    for (int i = 0; i < std::ssize(m_wheels); ++i) {
        // The tests run in this order, so if one wheel is both the next and the previous, it
        // stands on the right.
        const Place& place = i == m_currWheelNum        ? front
                             : i == m_pager->pageAt(1)  ? right
                             : i == m_pager->pageAt(-1) ? left
                                                        : parked;
        const QPointF target = globalToLocal(place.pos);
        constexpr TweenOptions ease{.ease = QEasingCurve::OutQuart};
        Tween::to(m_wheels[i], slideTime, {.x = target.x()}, ease);
        Tween::to(m_wheels[i], place.time, {.y = target.y(), .scale = place.scale, .alpha = place.alpha},
                  ease);
        // The parked wheels lie, tiny, in the middle of the front one.
        m_wheels[i]->setTouchable(i == m_currWheelNum);
    }
}
