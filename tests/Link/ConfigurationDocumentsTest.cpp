#include "Link/Decoding.h"
#include "Link/Documents.h"

using testing::ElementsAre;

namespace {

bool applyClientSettings(const QByteArray& keys)
{
    return QoParser()
        .onDownloadArrived("<qoclient-settings>" + keys + "</qoclient-settings>", eventOnPacket::SETTINGS)
        .has_value();
}

QString deviceList(const QString& entries)
{
    return "<qodv-config-list>" + entries + "</qodv-config-list>";
}

QString sceneList(const QString& fields)
{
    return "<qoscene-config-list><scene id='4'>" + fields + "</scene></qoscene-config-list>";
}

QString favourite(const QString& fields)
{
    return "<qo-preferiti><p><device>" + fields + "</device></p></qo-preferiti>";
}

} // namespace

TEST(ClientSettings, AddressAndPortAreOnlyFallbacks)
{
    const QoSettings& settings = qoSettings();
    EXPECT_TRUE(
        applyClientSettings("<kxip>a</kxip><kxip>b</kxip><kxport>1</kxport><other/><offline>True</offline>"
                            "<handcursorvisible>true</handcursorvisible><security>2</security>"));
    EXPECT_EQ(std::tuple(settings.kxIp, settings.kxPort, settings.workOffLine, settings.cursorVisible,
                         settings.secBut),
              std::tuple("a", 6060, false, true, "2"));

    qoSettings().kxPort = 0;
    EXPECT_FALSE(
        applyClientSettings("<kxport>1</kxport><offline>true</offline><kxip/><security>0</security>"));
    EXPECT_EQ(std::tuple(settings.kxPort, settings.workOffLine, settings.secBut), std::tuple(1, true, "2"));
}

TEST(UiSettings, IconSizeFloorsToTens)
{
    for (const auto& [text, scale] : std::initializer_list<std::pair<QString, double>>{
             {"75", 0.7}, {"", 1}, {"125", 1.2}, {"x", 1}, {"5", 0}}) {
        decoded("<qoui-settings><icosize>" + text + "</icosize></qoui-settings>");
        EXPECT_EQ(qoSettings().icosize, scale);
    }
}

TEST(UiSettings, DoorPhoneIsReadByPositionAndPartialWritesStay)
{
    const QString document = "<qoui-settings><doorscom>%1</doorscom></qoui-settings>";
    const QString withoutLocks = "<a sipserver='s' sipint='12' psw='p'/><b name='n'/>"
                                 "<c><v desc='Porta' url='big' urlSmall='small'/></c>";
    const DoorPhoneConfig& config = qoSettings().doorPhone;

    decoded(document.arg(withoutLocks + "<d><l idDv='40' desc='Cancello'/><l/></d>"));
    const QoSIPConf sip = config.sipConf.value();
    EXPECT_EQ(std::tuple(sip.SIPServer, sip.SIPInt, sip.SIPPwd, sip.name), std::tuple("s", "12", "p", "n"));
    ASSERT_EQ(config.devices.size(), 2U);
    EXPECT_EQ(std::tuple(config.devices[0].idDv, config.devices[0].desc), std::tuple(40, "Cancello"));
    EXPECT_TRUE(std::isnan(config.devices[1].idDv));

    EXPECT_TRUE(isDropped(document.arg("<a sipserver='other'/>")));
    EXPECT_EQ(config.sipConf->SIPServer, "s");

    EXPECT_TRUE(isDropped(document.arg(withoutLocks)));
    ASSERT_EQ(config.video.size(), 1U);
    EXPECT_EQ(std::tuple(config.video[0].desc, config.video[0].url, config.video[0].urlSmall),
              std::tuple("Porta", "big", "small"));
    EXPECT_TRUE(config.devices.empty());
}

TEST(ZoneMaps, GeoZonesTellEmptyFromAbsent)
{
    const GeoZoneTable zones =
        decoded("<qogeo-map><z id='5'><label>Old</label></z><z id='x'/>"
                "<z id='5'><label/></z>"
                "<z id='2'><label>Sala</label><mapfile>a.png</mapfile></z></qogeo-map>")
            .geoZones;
    EXPECT_THAT(idsOf(zones), ElementsAre(2, 5));
    EXPECT_EQ(std::tuple(zones.value(2).geoLabel, zones.value(2).mapFile), std::tuple("Sala", "a.png"));
    EXPECT_EQ(std::tuple(zones.value(5).geoLabel, zones.value(5).mapFile), std::tuple(" ", ""));
}

TEST(ZoneMaps, SectionsHaveWrappedColoursAndTabsWithGaps)
{
    const FuncZoneTable zones =
        decoded("<qofunction-map><f id='1'><color>0x3E84CA</color><subfunctions><subfunction "
                "id='3'>Luci</subfunction>"
                "<subfunction id='0'/><other id='1'/></subfunctions></f><f id='4'><color>-1</color></f>"
                "</qofunction-map>")
            .funcZones;
    EXPECT_EQ(zones.value(1).funcColor, 0x3E84CAU);
    EXPECT_EQ(zones.value(4).funcColor, 0xFFFFFFFFU);
    EXPECT_THAT(idsOf(zones.value(1).subZones), ElementsAre(0, 3));
    EXPECT_EQ(zones.value(1).subZones.value(3).subZoneLabel, "Luci");
    EXPECT_TRUE(isDropped("<qofunction-map><f id='1'><label/></f></qofunction-map>"));
}

TEST(DeviceList, ReadsEveryFieldOfAnIcon)
{
    const auto icons = decoded(deviceList(R"(
        <device id="7">
          <dvlabel>Clima</dvlabel> <description/> <id_icon>ico3</id_icon> <idkey>9</idkey> <type>qodAnalog</type>
          <maxvalue>30</maxvalue> <minvalue>5</minvalue> <step>0.5</step> <locked>0</locked> <isalexa>1</isalexa>
          <geozone id="2"><posx>10</posx><posy>20</posy><posz>3</posz></geozone>
          <presets><preset value="21.0">Comfort</preset><preset>Eco</preset></presets>
          <functzones><function id="1"><tab id="0"/><tab id="3"/></function></functzones>
          <functzones><function id="4"/></functzones>
          <state><statetype>1</statetype><statevalue>-32768</statevalue><uom>°C</uom></state>
        </device>
        <device id="7"><locked>false</locked></device>)"))
                           .dvConfigList.value(7);
    ASSERT_EQ(icons.size(), 2U);
    const QoDvConfig& icon = *icons[0];
    EXPECT_EQ(std::tuple(icon.shortLabel, icon.idIcon, icon.idKey, icon.dvType),
              std::tuple("Clima", "ico3", 9, "qodAnalog"));
    EXPECT_EQ(std::tuple(icon.minValue, icon.maxValue, icon.step, icon.isLocked, icon.isAlexa, icon.isGhome),
              std::tuple(5, 30, 0.5, false, 1, -1));
    const QoDvGeoZone& place = icon.dvGeoZone;
    EXPECT_EQ(std::tuple(place.idGeoZone, place.xPos, place.yPos, place.zPos), std::tuple(2, 10, 20, 3));
    ASSERT_EQ(icon.presets.size(), 2U);
    EXPECT_EQ(std::tuple(icon.presets[0].label, icon.presets[0].value, icon.presets[0].number),
              std::tuple("Comfort", "21.0", 21));
    EXPECT_TRUE(std::isnan(icon.presets[1].number));
    ASSERT_EQ(icon.dvFuncZones.size(), 2U);
    EXPECT_TRUE(icon.dvFuncZones[0].hasTab(0) && icon.dvFuncZones[0].hasTab(3) &&
                !icon.dvFuncZones[0].hasTab(1));
    EXPECT_EQ(icon.dvFuncZones[1].nIdFuncZone, 4);
    const QoDvState& state = *icon.qoDvState;
    EXPECT_EQ(std::tuple(state.idDv, state.stateType, state.stateValue, state.stateValueStr, state.uom),
              std::tuple(7, 1, 0, "-32768", "°C"));
    EXPECT_EQ(icon.defaultStateType, 1);

    EXPECT_TRUE(icons[1]->isLocked);
    EXPECT_EQ(icons[1]->qoDvState->stateType, QoDvState::stateTypeUnknown);
}

TEST(DeviceList, SkipsIdsThatAreNoIndex)
{
    const QString entries = "<d id='2000000000'/><d id='-1'/><d id='1.5'/><d id='x'/><d/><d id=''/>";
    const DeviceTable devices = decoded(deviceList(entries)).dvConfigList;
    EXPECT_THAT(idsOf(devices), ElementsAre(0, 2000000000));
    EXPECT_EQ(devices.value(0).size(), 1U);
}

TEST(DeviceList, AListWithAMissingFieldIsDroppedAndTheFirstCameraIconRegistered)
{
    const QString camera = "<d id='%1'><type>qodPopup</type></d>";
    for (const QString field : {"<id_icon/>", "<step> </step>", "<isghome/>", "<geozone><posx/></geozone>",
                                "<presets><preset value='1'/></presets>", "<state><statevalue/></state>"})
        EXPECT_TRUE(isDropped(deviceList(camera.arg(42) + "<d id='1'>" + field + "</d>")))
            << qPrintable(field);

    const DeviceTable latest =
        decoded(deviceList("<d id='40'/>" + camera.arg(40) + camera.arg(40) + "<d id='41'/>")).dvConfigList;
    const CameraTable cameras = Documents::camerasOf(latest);
    EXPECT_THAT(idsOf(cameras), ElementsAre(40));
    EXPECT_EQ(cameras.value(40), latest.value(40).at(1));
}

TEST(SceneList, ReadsASceneAsADeviceOfTheScenesSection)
{
    const auto scene = decoded(sceneList(R"(
        <id_device>9</id_device> <id_icon>other</id_icon> <description>a+b%20</description> <readonly>1</readonly>
        <isalexa>-1</isalexa> <geozone><posz>1</posz><posz>2</posz></geozone>
        <presets><preset value="0x10">Via</preset></presets>
        <actions><action><timer>5</timer><qodv-state><device id="24"/></qodv-state></action></actions>)"))
                           .sceneConfigList.value(9)
                           .at(0);
    EXPECT_EQ(std::tuple(scene->idScene, scene->idIcon, scene->description, scene->isReadOnly, scene->zOrder),
              std::tuple(4, "ico10000", "a+b%20", true, 2));
    EXPECT_EQ(std::tuple(scene->isAlexa, scene->isGhome, scene->maxValue, scene->presets.at(0).value),
              std::tuple(-1, 0, 1, "16"));
    EXPECT_EQ(
        std::tuple(scene->qoDvState->idDv, scene->qoDvState->stateType, scene->dvFuncZones.at(0).nIdFuncZone),
        std::tuple(9, 0, 3));
    EXPECT_EQ(std::tuple(scene->actions.at(0).timer, scene->actions.at(0).qoDvState.idDv), std::tuple(5, 24));

    EXPECT_TRUE(isDropped(sceneList("<actions><action><qodv-state/></action></actions>")));
}

TEST(SceneList, ALabelThatDoesNotDecodeIsShownAsItIs)
{
    for (const auto& [sent, shown] :
         std::initializer_list<std::pair<QString, QString>>{{"Buona%20notte+casa", "Buona notte casa"},
                                                            {"a%2Bb", "a b"},
                                                            {"è%c3%A8%25", "èè%"},
                                                            {"Luci 50%", "Luci 50%"},
                                                            {"50%+on%20", "50% on%20"},
                                                            {"caff%E8+1", "caff%E8 1"},
                                                            {"a%C3", "a%C3"},
                                                            {"", ""}})
        EXPECT_EQ(decoded(sceneList("<scenelabel>" + sent + "</scenelabel>"))
                      .sceneConfigList.value(0)
                      .at(0)
                      ->shortLabel,
                  shown);
}

TEST(SceneList, ShowsOnlyTheScenesOfThisClient)
{
    for (const auto& [client, listed, visible] :
         std::initializer_list<std::tuple<QString, QString, bool>>{{"3", "id='3'", true},
                                                                   {"3", "id='255'", true},
                                                                   {"3", "id='03'", false},
                                                                   {"3", "id='4'", false},
                                                                   {"Web", "id='18'", true},
                                                                   {"Mobile", "id='17'", true},
                                                                   {"Mobile", "id='19'", false},
                                                                   {"", "", false}}) {
        qoSettings().cliNum = client;
        const QString clients = "<clients><client id='9'/><client " + listed + "/></clients>";
        EXPECT_EQ(decoded(sceneList(clients)).sceneConfigList.contains(0), visible)
            << qPrintable(client + listed);
    }
}

TEST(Favourites, ReadsThreeLevelsInDocumentOrder)
{
    const PreferitiList folders = decoded(R"(<qo-preferiti>
        <p><id>5</id><label>Casa</label><id_icon>home</id_icon>
          <subpreferito><device_lv2><id>2</id></device_lv2><device/><subpreferito/></subpreferito>
          <device><id>1</id><label>Luce</label><type>qodDigital</type></device><device_lv2/></p>
        <settings><level>2.5</level></settings>
        <device><id>x</id></device></qo-preferiti>)")
                                      .preferitiList;
    EXPECT_EQ(qoSettings().preferitiLevel, 2);
    ASSERT_EQ(folders.size(), 2U);
    EXPECT_EQ(std::tuple(folders[0]->idDv, folders[0]->shortLabel, folders[0]->idIcon),
              std::tuple(5, "Casa", "home"));
    EXPECT_EQ(std::tuple(folders[1]->idDv, folders[1]->isFolderOrDevice), std::tuple(-1, QoPreferito::RAMO));

    const PreferitiList& tiles = folders[0]->children;
    ASSERT_EQ(tiles.size(), 2U);
    ASSERT_EQ(tiles[0]->children.size(), 1U);
    EXPECT_EQ(tiles[0]->children[0]->idDv, 2);
    EXPECT_EQ(std::tuple(tiles[1]->isFolderOrDevice, tiles[1]->shortLabel, tiles[1]->dvType),
              std::tuple(QoPreferito::FOGLIA, "Luce", "qodDigital"));

    EXPECT_TRUE(isDropped("<qo-preferiti><settings/></qo-preferiti>"));
    EXPECT_EQ(qoSettings().preferitiLevel, 2);
}

TEST(Favourites, DevicesHaveTheirOwnFallbacks)
{
    const auto device = [](const QString& fields) {
        return decoded(favourite(fields)).preferitiList.at(0)->children.at(0);
    };
    EXPECT_EQ(device("")->maxValue, 0);
    EXPECT_EQ(device("<max/>")->maxValue, 1);
    EXPECT_EQ(device("<step>x</step>")->step, 1);
    EXPECT_TRUE(device("<locked>0</locked>")->isLocked);
    EXPECT_FALSE(device("<locked>false</locked>")->isLocked || device("<locked/>")->isLocked);

    const auto presets = device("<preset><value>21</value><text>Comfort</text></preset>"
                                "<preset><text>No value</text></preset><preset><value>1</value></preset>"
                                "<preset_lv2><value>word</value><text>Eco</text></preset_lv2>")
                             ->presets;
    ASSERT_EQ(presets.size(), 2U);
    EXPECT_EQ(std::tuple(presets[0].number, presets[1].label, presets[1].value), std::tuple(21, "Eco", "0"));
    EXPECT_TRUE(isDropped(favourite("<preset><value/><text>a</text></preset>")));
}
