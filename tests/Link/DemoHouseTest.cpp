#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "Link/QoParser.h"
#include "Platform/Net/Address.h"
#include "Platform/Net/Http.h"
#include "support/HomeServer.h"
#include "support/HousePages.h"
#include "support/Testing.h"

#include <QFile>
#include <QImage>

#include <set>

namespace {

constexpr QSize planSize(799, 563);

QString shipped(const QString& name)
{
    return AppFolder::resolve("client", name).value_or(QString());
}

/// The home server's house where it differs from the demo's.
QString served(const QString& name)
{
    const QString own = ":/house/" + name;
    return QFile::exists(own) ? own : shipped(name);
}

eventOnPacket decoded(const QString& name, eventOnPacket::Type type, bool isServed = false)
{
    QFile file(isServed ? served(name) : shipped(name));
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(name);
    const auto event = QoParser().onDownloadArrived(file.readAll(), type);
    EXPECT_TRUE(event) << qPrintable(name);
    return event.value_or(eventOnPacket());
}

bool staysOnThisComputer(const QString& text)
{
    const qsizetype start = text.indexOf("http");
    return start >= 0 && Address::isLoopback(QUrl(text.mid(start)).host());
}

class DemoHouse : public testing::Test {
protected:
    const QoDvConfig* device(double id, bool isServed = false) const
    {
        const auto* icons = (isServed ? servedDevices : devices).find(id);
        return icons ? icons->front().get() : nullptr;
    }

    void expectDeviceAccepts(const QoDvState& state) const
    {
        const QoDvConfig* config = device(state.idDv);
        ASSERT_TRUE(config) << state.idDv;
        EXPECT_EQ(state.stateType, config->qoDvState->stateType) << state.idDv;
        if (config->dvType != "qodAnalogRGB" && config->minValue < config->maxValue) {
            EXPECT_GE(state.stateValue, config->minValue) << state.idDv;
            EXPECT_LE(state.stateValue, config->maxValue) << state.idDv;
        }
    }

    void expectFilledPlans(bool isServed) const;

    void collectTiles(const PreferitiList& level, std::set<QString>& types, int& unknown) const
    {
        for (const auto& node : level) {
            if (node->isFolderOrDevice == QoPreferito::RAMO) {
                EXPECT_FALSE(node->children.empty()) << qPrintable(node->shortLabel);
                collectTiles(node->children, types, unknown);
            } else if (const QoDvConfig* config = device(node->idDv, true)) {
                EXPECT_EQ(node->isLocked, config->isLocked) << node->idDv;
                EXPECT_EQ(node->presets.size(), config->presets.size()) << node->idDv;
                types.insert(node->dvType);
            } else {
                ++unknown;
            }
        }
    }

    const DeviceTable devices = decoded("qodv-config-list.s", eventOnPacket::DVCFGLST).dvConfigList;
    const DeviceTable servedDevices =
        decoded("qodv-config-list.s", eventOnPacket::DVCFGLST, true).dvConfigList;
};

TEST_F(DemoHouse, EveryIconIsOnAPlanAndNoTabIsEmpty)
{
    for (const bool isServed : {false, true})
        expectFilledPlans(isServed);
}

void DemoHouse::expectFilledPlans(bool isServed) const
{
    SCOPED_TRACE(isServed ? "served" : "demo");
    const GeoZoneTable zones = decoded("qogeo-map.c", eventOnPacket::GEOMAP).geoZones;
    const FuncZoneTable sections = decoded("qofunction-map.c", eventOnPacket::FUNCMAP, isServed).funcZones;
    ASSERT_EQ(zones.count(), 4);

    using View = std::tuple<double, double, double>; // section, tab, zone
    std::set<View> offered;
    for (const auto& [zoneId, zone] : zones) {
        EXPECT_EQ(QImage(shipped(zone.mapFile)).size(), planSize) << qPrintable(zone.mapFile);
        for (const int section : {1, 2, 4, 5}) {
            // Counters show whatever their zone.
            for (const auto& tab : sections.value(section).subZones)
                offered.emplace(section, tab.first, section == 4 ? 1 : zoneId);
        }
    }

    std::set<View> filled;
    for (const auto& [id, icons] : isServed ? servedDevices : devices) {
        for (const auto& icon : icons) {
            const QoDvGeoZone& place = icon->dvGeoZone;
            EXPECT_TRUE(QRectF({}, planSize).contains(QRectF(place.xPos, place.yPos, 40, 40))) << id;
            EXPECT_EQ(icon->shortLabel, icons.front()->shortLabel) << "two devices share the id " << id;
            for (const QoDvFuncZone& section : icon->dvFuncZones) {
                for (const auto& tab : section.subZones)
                    filled.emplace(section.nIdFuncZone, tab.first, place.idGeoZone);
            }
        }
    }
    EXPECT_EQ(filled, offered);
}

TEST_F(DemoHouse, StatesScenesAndSchedulesFitTheirDevices)
{
    for (const auto& entry : devices)
        expectDeviceAccepts(*entry.second.front()->qoDvState);

    const SceneTable scenes = decoded("qoscene-config-list.s", eventOnPacket::SCNCFGLST).sceneConfigList;
    EXPECT_GE(scenes.count(), 9);
    for (const auto& [id, scene] : scenes) {
        EXPECT_FALSE(scene.front()->actions.empty()) << id;
        EXPECT_TRUE(!device(id) || device(id)->shortLabel == scene.front()->shortLabel) << id;
        for (const QoSceneAction& action : scene.front()->actions)
            expectDeviceAccepts(action.qoDvState);
    }

    const auto schedules = decoded("qodv-schedule-list.c", eventOnPacket::DVSCHEDLST).qoDvSchedConfig;
    ASSERT_TRUE(schedules);
    EXPECT_EQ(schedules->qoSchedules.count(), 2);
    for (const auto& entry : schedules->qoSchedules)
        expectDeviceAccepts(entry.second.qoDvStates.front());
}

TEST_F(DemoHouse, NeedsNothingBeyondThisComputer)
{
    decoded("client-settings.sc", eventOnPacket::SETTINGS);
    EXPECT_EQ(qoSettings().kxIp, "");
    EXPECT_FALSE(qoSettings().workOffLine);

    decoded("qoui-settings.c", eventOnPacket::UI_SETTINGS);
    ASSERT_FALSE(qoSettings().doorPhone.video.empty());
    for (const QoDoorCamera& camera : qoSettings().doorPhone.video)
        EXPECT_TRUE(staysOnThisComputer(camera.url) && staysOnThisComputer(camera.urlSmall)) << camera.id;

    QStringList files{"message.mp3", "alarm.mp3", "screenDemoRisparmio.jpg", "screenDemoPreferiti.jpg",
                      "screenDemoEnergy.jpg"};
    for (const auto& [id, icons] : devices) {
        const QString& type = icons.front()->dvType;
        if (type == "qodAnalogMusic")
            files << icons.front()->qoDvState->uom;
        // Without a server a camera or a page would show nothing.
        EXPECT_TRUE(type != "qodPopup" && type != "qodMediaCat") << id;
        EXPECT_TRUE(device(id, true)) << "the served house lacks " << id;
    }
    for (const auto& [id, icons] : servedDevices) {
        const QString& type = icons.front()->dvType;
        const QString& unit = icons.front()->qoDvState->uom;
        if (type == "qodPopup" || type == "qodMediaCat") {
            EXPECT_TRUE(unit == "videocitofono" || staysOnThisComputer(unit)) << id;
        }
    }
    for (const QString& name : files)
        EXPECT_TRUE(QFile::exists(shipped(name))) << qPrintable(name);
}

TEST_F(DemoHouse, EveryPageThatTheHouseNamesIsServed)
{
    HomeServer server;
    const HousePages pages(0);
    server.moveHost(HousePages::houseHost, pages.host());
    QObject owner;
    const auto fetch = [&owner](const QUrl& url) {
        std::optional<Response> response;
        Http::get(&owner, url, [&response](const Response& answer) { response = answer; });
        EXPECT_TRUE(waitUntil([&response] { return response.has_value(); }));
        return response.value_or(Response());
    };

    const Response list =
        fetch(QUrl(QString("http://127.0.0.1:%1/client/1/qodv-config-list.s").arg(server.webPort())));
    const auto event = QoParser().onDownloadArrived(list.body, eventOnPacket::DVCFGLST);
    ASSERT_TRUE(event);
    QStringList shown;
    for (const auto& [id, icons] : event->dvConfigList) {
        const QString& unit = icons.front()->qoDvState->uom;
        if (!unit.startsWith("http"))
            continue;
        const Response page = fetch(QUrl(unit));
        EXPECT_TRUE(page.ok()) << qPrintable(unit);
        EXPECT_TRUE(page.body.contains("<title>" + icons.front()->shortLabel.toUtf8() + "</title>")) << id;
        shown << icons.front()->shortLabel;
    }
    EXPECT_THAT(shown,
                testing::UnorderedElementsAre("TV soggiorno", "Ricette", "TV camera", "Proiettore", "Meteo"));
}

TEST_F(DemoHouse, FavouritesShowEveryControlAndOneErrorTile)
{
    std::set<QString> types;
    int unknown = 0;
    collectTiles(decoded("qo-preferiti.s", eventOnPacket::PRFT).preferitiList, types, unknown);

    EXPECT_THAT(types, testing::UnorderedElementsAre("qodDigital", "qodScene", "qodText", "qodAnalogNumber",
                                                     "qodAnalogButtons", "qodAnalogSlider", "qodAnalogMusic",
                                                     "qodAnalogRGB", "qodPopup", "qodMediaCat"));
    EXPECT_EQ(unknown, 1);
}

} // namespace
