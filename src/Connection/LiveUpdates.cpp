/*
 * Writes what the server pushes into the shared settings records, then calls the screen, which can
 * so read the new values at once. A device state goes to the device records first; once a scene
 * list has come, it also goes to the scenes with the same idDv and to the check for a calling
 * camera. One idDv can stand for several records, and a state reaches all of them.
 */
#include "Connection/LiveUpdates.h"

#include "Connection/QoManagerScreen.h"
#include "Connection/ServerClock.h"
#include "Info/QoSettings.h"
#include "Platform/Net/Address.h"

namespace {

constexpr Milliseconds textLifetime = 8000ms;
constexpr std::size_t mostMessages = 1000;

bool isAlert(double type)
{
    return type == QoDvState::stateTypeWarning || type == QoDvState::stateTypeMsgError ||
           type == QoDvState::stateTypeAlarm;
}

// Leaves the record's id, unit and message fields as they are.
void copyValue(const QoDvState& from, QoDvState& to)
{
    to.stateValue = from.stateValue;
    to.stateValueStr = from.stateValueStr;
    to.stateType = from.stateType;
}

void copyCloudFlags(const QoDvConfig& from, QoDvConfig& to)
{
    for (const CloudService service : cloudServices)
        to.cloudFlag(service) = from.cloudFlag(service);
}

void store(const QoDvState& state)
{
    QoSettings& settings = qoSettings();
    // Date and time arrive as two separate states, and each replaces its own half of curDate. They
    // return early, so no device record takes them as a value.
    if (state.stateType == QoDvState::stateTypeDate) {
        settings.curDate = ServerClock::withDate(settings.curDate, state.stateValueStr);
        settings.idDate = state.idDv;
        return;
    }
    if (state.stateType == QoDvState::stateTypeTime) {
        settings.curDate = ServerClock::withTime(settings.curDate, state.stateValueStr);
        settings.idTime = state.idDv;
        return;
    }
    for (const auto& config : settings.dvConfigList.value(state.idDv)) {
        // Texts and alerts go to the message fields, so the device keeps the value it had: a
        // warning on a dimmer at 40 leaves the 40 in place.
        if (state.stateType == QoDvState::stateTypeText || isAlert(state.stateType)) {
            config->qoDvState->messageString = state.stateValueStr;
            config->qoDvState->messageState = static_cast<int>(state.stateType);
        } else {
            copyValue(state, *config->qoDvState);
        }
    }
}

/// Icons and views hold on to a scene's record, so a scene that is still there is renewed in place. It
/// keeps what no list carries: its state and its place on the screen.
SceneTable inOldRecords(SceneTable scenes, const SceneTable& oldScenes)
{
    std::map<int, std::shared_ptr<QoSceneConfig>> known;
    // Keyed by scene id, since a scene's idDv can differ from one list to the next. Every slot
    // must hold at least one record, because front() is not checked.
    for (const auto& [idDv, slot] : oldScenes)
        known.emplace(Numbers::toInt32(slot.front()->idScene), slot.front());

    for (auto& [idDv, slot] : scenes) {
        std::shared_ptr<QoSceneConfig>& scene = slot.front();
        // Taking the entry out lets an old record serve one scene only; a second scene with the
        // same id keeps its own new record.
        const auto old = known.extract(Numbers::toInt32(scene->idScene));
        if (!old)
            continue;
        QoSceneConfig& record = *old.mapped();
        // What the list lacks must be copied into the new scene before the assignment below
        // overwrites the old record.
        scene->dvGeoZone = record.dvGeoZone;
        // Under another idDv the old state would belong to a different device, so the new scene's
        // state stands.
        if (scene->idDv == record.idDv)
            scene->qoDvState = record.qoDvState;
        record = *scene;
        // The table now points to the old object with the new contents, and pointers held
        // elsewhere see the change.
        scene = old.mapped();
    }
    return scenes;
}

} // namespace

void LiveUpdates::onQoDvStateReceived(const QoDvState& state)
{
    if (qoSettings().dvConfigList.contains(state.idDv))
        updateDevice(state);
    // A favourites system has no scene list, and there a state never opens the camera.
    if (!m_hasScenes)
        return;
    updateScenes(state);
    // The camera's stored record is passed on, not the pushed state, so value and unit are read
    // from there.
    if (const auto camera = qoSettings().camList.value(state.idDv))
        onFrontCameraCalled(*camera->qoDvState);
}

void LiveUpdates::updateDevice(const QoDvState& state)
{
    store(state);
    if (state.stateType == QoDvState::stateTypeText)
        clearTextLater(state.idDv);
    if (state.stateType == QoDvState::readNewSerialType || state.stateType == QoDvState::oldSerialType)
        qoSettings().serial = state.stateValueStr;
    // An empty answer to the new kind of request is followed by one of the old kind. An empty
    // answer to that one asks nothing more, so the exchange ends after two tries.
    if (state.stateType == QoDvState::readNewSerialType && state.stateValueStr.isEmpty())
        readSerial(state.idDv, QoDvState::oldSerialType);
    m_screen.qoDvStateReceived(state.idDv);
}

void LiveUpdates::clearTextLater(double idDv)
{
    // There is one timer for each idDv, and a newer text puts its own in that place. The callback
    // keeps just the id and looks the records up when it fires, so it does not touch records
    // dropped in the meantime.
    m_textClears[idDv] = Clock::after(this, textLifetime, [idDv] {
        for (const auto& config : qoSettings().dvConfigList.value(idDv)) {
            // An alarm that has replaced the text stays.
            if (config->qoDvState->messageState == QoDvState::stateTypeText) {
                config->qoDvState->messageState = 0;
                config->qoDvState->messageString.clear();
            }
        }
    });
}

void LiveUpdates::readSerial(double idDv, int type)
{
    // QoManager connects this signal to its sendDvState, which takes the command from here.
    emit commandIssued(
        {.stateType = static_cast<double>(type), .idDv = idDv, .timeFleeting = 0, .speed = 0, .endValue = 0});
}

void LiveUpdates::updateScenes(const QoDvState& state)
{
    for (const auto& scene : qoSettings().sceneConfigList.value(state.idDv)) {
        // An alert brings its text and type but must not change the value. A scene at 1 that gets
        // an alarm with value 5 still has 1 afterwards.
        const double value = scene->qoDvState->stateValue;
        copyValue(state, *scene->qoDvState);
        if (isAlert(state.stateType))
            scene->qoDvState->stateValue = value;
        m_screen.qoDvStateReceived(state.idDv);
        // Emptied by a reset from inside that call.
        if (qoSettings().sceneConfigList.isEmpty())
            return;
    }
}

void LiveUpdates::onFrontCameraCalled(const QoDvState& camera)
{
    constexpr QStringView snapshotMode = u"jpg";
    if (camera.stateValue == 0 || !camera.uom.startsWith(snapshotMode))
        return;
    // One separator follows the mode.
    const QString source = camera.uom.mid(snapshotMode.size() + 1);
    // By the scheme alone: a login is written unencoded, so the rest need not parse as it stands.
    const auto isWeb = [](const QString& address) {
        return address.startsWith("http://", Qt::CaseInsensitive) ||
               address.startsWith("https://", Qt::CaseInsensitive);
    };
    // One web address in the list is enough, and then the whole source is handed over, with its
    // other entries.
    if (std::ranges::any_of(Address::splitList(source), isWeb))
        m_screen.showFrontCamera(source);
}

void LiveUpdates::onQoSceneConfigList(const SceneTable& scenes)
{
    qoSettings().sceneConfigList = inOldRecords(scenes, qoSettings().sceneConfigList);
    // From here on states also reach scenes and cameras.
    m_hasScenes = true;
    m_screen.qoSceneListReceived();
}

void LiveUpdates::onQoMsgReceived(const QoMessage& message)
{
    std::vector<QoMessage>& messages = qoSettings().messageList;
    messages.insert(messages.begin(), message);
    // The newest message is at the front, so cutting the 1001st drops the oldest.
    if (messages.size() > mostMessages)
        messages.resize(mostMessages);
    m_screen.popUpTheMessage();
}

void LiveUpdates::onIOTsceneReceived(const QoSceneConfig& received)
{
    // The table is keyed by idDv but the answer names the scene id, hence the walk through all
    // slots. The screen is told even if none matches.
    for (const auto& [id, scenes] : qoSettings().sceneConfigList) {
        if (scenes.front()->idScene == received.idScene)
            copyCloudFlags(received, *scenes.front());
    }
    m_screen.qoIoTStateReceived(Numbers::toInt32(received.idScene));
}

void LiveUpdates::onIOTdeviceReceived(const QoDvConfig& received)
{
    if (const auto* configs = qoSettings().dvConfigList.find(received.idDv))
        copyCloudFlags(received, *configs->front());
    m_screen.qoIoTStateReceived(Numbers::toInt32(received.idDv));
}
