/*
 * Adds two groups to the schedule view when the device's configuration is a scene: a bar that
 * opens the scene's panel and a card of cloud permissions. Both groups are kept in m_groups,
 * through which the overrides move them in step with the base view. A tap on a permission only
 * sends a request; the ticks are redrawn from m_sceneConfig, which is replaced whenever a new
 * scene list holds the same scene.
 */
#include "UI/esploso/s3_QoEsploso.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"
#include "UI/esploso/QoSceneDetailPanel.h"
#include "UI/esploso/Widgets.h"

namespace {

constexpr double firstCloudVersion = 369;
constexpr qreal belowHeading = DetailLayout::headingHeight + 12;
constexpr qreal permissionPitch = 52;

constexpr std::array<std::pair<CloudService, const char*>, 4> services{
    {{CloudService::AmazonAlexa, "Amazon Alexa"},
     {CloudService::GoogleHome, "Google Home"},
     {CloudService::Telegram, "Telegram"},
     {CloudService::Ifttt, "IFTTT"}}};

DisplayObject* addGroup(DisplayObject* parent, const QRectF& rect, const QString& title)
{
    auto* group = parent->add();
    group->setPos(rect.topLeft());
    group->add<HeadingBar>(QRectF(0, 0, rect.width(), DetailLayout::headingHeight), title);
    keepTaps(group, {{}, rect.size()});
    return group;
}

// Compares the id of the first configuration in each entry only, so no entry may hold an empty
// list. Gives null when the scene is no longer stored.
std::shared_ptr<QoSceneConfig> storedScene(double idScene)
{
    for (const auto& [idDv, scenes] : qoSettings().sceneConfigList) {
        if (scenes.front()->idScene == idScene)
            return scenes.front();
    }
    return nullptr;
}

} // namespace

s3_QoEsploso::s3_QoEsploso(QoDevice* device)
    : QoEsploso(device), m_sceneConfig(std::dynamic_pointer_cast<QoSceneConfig>(device->sharedConfig()))
{
    // Without a scene no group is built and no signal is connected. The overrides then loop over
    // an empty m_groups, and the handlers that dereference m_sceneConfig are never attached.
    if (!m_sceneConfig)
        return;
    m_groups.emplace_back(addDetailsBar());
    if (qoSettings().kxStats.version >= firstCloudVersion)
        m_groups.emplace_back(addVocalGroup());
    // Comes after the groups, because it walks m_permissions, which addVocalGroup fills. Below the
    // required version that list is empty and nothing is drawn.
    drawIoTStates(m_sceneConfig->idScene);
    connect(&qoApp(), &QoApp::sceneListReceived, this, &s3_QoEsploso::onNewSceneListReceived);
}

DisplayObject* s3_QoEsploso::addDetailsBar()
{
    constexpr qreal buttonHeight = 72;
    const QRectF rect = layout().inEditor(DetailLayout::top, belowHeading + buttonHeight);
    DisplayObject* bar = addGroup(content(), rect, texts().dettaglio_scenario_title);
    auto* button = bar->add<QoSimpleButton>(QRectF(0, belowHeading, rect.width(), buttonHeight),
                                            texts().mostra_dettaglio_scena);
    button->setColor(Theme::funcColor());
    button->label_tf->setWordWrap(true);
    // The heading is a child of the bar too, so a tap on it opens the panel just as the button
    // does.
    for (DisplayObject* part : bar->displayChildren())
        part->onTap(this, &s3_QoEsploso::openPanel);
    return bar;
}

DisplayObject* s3_QoEsploso::addVocalGroup()
{
    constexpr qreal padding = 18;
    // Four services at 52 each and 12 more make a card 220 high.
    const qreal cardHeight = services.size() * permissionPitch + 12;
    const QRectF rect = layout().inEditor(222, belowHeading + cardHeight);
    DisplayObject* group = addGroup(content(), rect, texts().iot_long);
    Art::addCard(group, {0, belowHeading, rect.width(), cardHeight});

    QPointF pos(padding, belowHeading + 17);
    for (const auto& [service, name] : services) {
        auto* box = group->add<checkBox>(pos, Theme::funcColor());
        const Permission permission{service, box, box->addLabel(name, rect.width() - 80)};
        // The permission is captured by value. A reference into m_permissions would dangle once
        // the vector grows for the next service.
        box->onTap(this, [this, permission] { onPermissionTapped(permission); });
        m_permissions.push_back(permission);
        pos.ry() += permissionPitch;
    }
    return group;
}

void s3_QoEsploso::draw()
{
    QoEsploso::draw();
    for (const Movable& group : m_groups)
        group.dropIn(100ms);
}

void s3_QoEsploso::showEditPanes()
{
    QoEsploso::showEditPanes();
    for (const Movable& group : m_groups)
        group.fadeOut(Movable::tweenSpeed);
}

/// From where they are: after the week pane or the calendar that is a slide in from the left.
void s3_QoEsploso::closeEditMode()
{
    QoEsploso::closeEditMode();
    for (const Movable& group : m_groups)
        group.comeBack(300ms, {.ease = Movable::easingMode});
}

void s3_QoEsploso::hideAllForWeekOrCalendar()
{
    QoEsploso::hideAllForWeekOrCalendar();
    for (const Movable& group : m_groups)
        group.makeRoom();
}

void s3_QoEsploso::drawIoTStates(double id)
{
    // Callers may pass the id of another scene, which is ignored here, as is every id when there
    // is no scene.
    if (!m_sceneConfig || id != m_sceneConfig->idScene)
        return;
    for (const Permission& permission : m_permissions) {
        // The flag has three cases: 1 ticks the box, 0 clears it, and -1 clears it and dims the
        // label to 0.4.
        const int flag = m_sceneConfig->cloudFlag(permission.service);
        if (permission.box->valore() != (flag > 0))
            permission.box->setValore(flag > 0);
        permission.label->setAlpha(flag >= 0 ? 1 : 0.4);
    }
}

/// The box changes only with the server's answer.
void s3_QoEsploso::onPermissionTapped(const Permission& permission) const
{
    // Google Home alone is also checked against its service-wide setting, where exactly 0 stops
    // the request.
    const bool isSwitchedOff =
        permission.service == CloudService::GoogleHome && qoSettings().iotServices.GoogleHome == 0;
    QoManager* manager = qoApp().qoManager();
    // A negative flag sends nothing. Otherwise the opposite of the tick on screen is asked for: a
    // ticked box sends false.
    if (manager && !isSwitchedOff && m_sceneConfig->cloudFlag(permission.service) >= 0)
        manager->sendSceneIOTPermission(m_sceneConfig->idScene, permission.service,
                                        !permission.box->valore());
}

void s3_QoEsploso::openPanel()
{
    // One panel at a time: whichever is open goes first, even if another view opened it.
    if (auto* open = qoApp().findOpen<QoSceneDetailPanel>())
        open->dispose();
    m_panel = qoApp().open<QoSceneDetailPanel>(*m_sceneConfig);
}

void s3_QoEsploso::onNewSceneListReceived()
{
    if (isClosed() || !isAlive(this))
        return;
    // Has to be read before the panel is dropped, as it decides whether to open one again. The
    // panel was opened on the old configuration object, so it is closed before m_sceneConfig moves
    // on and reopened on the new one. If the scene has left the list, the panel stays closed.
    const bool hadPanel = isAlive(m_panel);
    drop(m_panel);
    if (const auto scene = storedScene(m_sceneConfig->idScene)) {
        m_sceneConfig = scene;
        drawIoTStates(scene->idScene);
        if (hadPanel)
            openPanel();
    }
}
