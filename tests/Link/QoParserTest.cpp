/*
 * Feeds XML texts as raw bytes to QoParser and checks the event that comes back, or that none
 * does. Texts enter as messages through onPacketArrived() or as downloads through
 * onDownloadArrived(), and a refused text gives an empty result. Some texts also change
 * qoSettings(), which outlives the parser, so a test that expects an empty PIN needs the settings
 * at their defaults when it starts.
 */
#include "Link/Decoding.h"
#include "Link/eventPacketArrived.h"

using namespace Qt::StringLiterals;

TEST(QoParser, ReadsTextsAsServersWriteThem)
{
    // Bytes are read as UTF-8 whatever the declaration says: the ISO-8859-1 case still gives è,
    // and a lone E8 becomes U+FFFD. Text ends at the first child element, so a z:z between 1 and 2
    // leaves 1. Blank text becomes empty, yet spaces around other text stay. The literal with zero
    // bytes needs _ba, since a plain char pointer would end at the first zero.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<QByteArray, QString>>{
             {"<pw> 1 &amp; 2 </pw>", " 1 & 2 "},
             {"<pw>a<![CDATA[<b>]]><!-- c -->&#232;</pw>", "a<b>è"},
             {"\xEF\xBB\xBF \r\n<?xml version='1.0'?>\n<pw>1</pw>\n\0\0"_ba, "1"},
             {"<?xml version='1.0' encoding='ISO-8859-1'?><pw>è</pw>", "è"},
             {"<pw>caff\xE8!</pw>", "caff\uFFFD!"},
             {"<!DOCTYPE pw><pw x:y='1'>1<z:z/>2</pw>", "1"},
             {"<pw>" + QByteArray(500, '"') + "</pw>", QString(500, '"')},
             {"<?xml version = \"1.0\" encoding='utf-8' ?>\r\n<pw a = '1'\tb=\">\" >x "
              "&lt;&gt;&quot;&apos;\r\n\ry</pw >",
              "x <>\"'\n\ny"},
             {"<pw>sì<a b='è'/></pw>", "sì"},
             {"<pw>\xEF\xBB\xBFt</pw>", u"\uFEFFt"_s},
             {"<pw></pw>", ""},
             {"<pw/>", ""},
             {"<pw> \n </pw>", ""}}) {
        const auto event = QoParser().onPacketArrived(bytes);
        ASSERT_TRUE(event) << bytes.constData();
        EXPECT_EQ(event->string, text);
    }
}

TEST(QoParser, DropsWhatIsMalformedUnknownOrIncomplete)
{
    // Set beforehand to show whether a refused text leaves a trace. This matters where the error
    // comes late, as with two pw elements in a row, the first of which is complete.
    qoSettings().kxMasterPin = "1234";
    // A bare DOCTYPE passes in the test above, but one that declares an entity or an attribute
    // default is refused. EF BF BF encodes U+FFFF, which XML does not allow.
    for (const char* text : {"",
                             "plain words",
                             "<pw>1",
                             "<pw>1</pw><pw>2</pw>",
                             "<PW>1</PW>",
                             "<pw><a>1</a></pw>",
                             "<idrequest/>",
                             "<qodv-state/>",
                             "<kx-state-ask><serial/></kx-state-ask>",
                             "<!DOCTYPE pw [<!ENTITY a '1'>]><pw>&a;</pw>",
                             "<!DOCTYPE pw [<!ATTLIST pw a CDATA 'b'>]><pw>1</pw>",
                             "<pw a='1'b='2'>1</pw>",
                             "<pw a='1' a='2'>1</pw>",
                             "<pw>1 & 2</pw>",
                             "<pw>1 &b; 2</pw>",
                             "<pw>1</pw >x",
                             "<pw>]]></pw>",
                             "<pw>1</p>",
                             "<pw>1</pw><pw>2</pw>",
                             "<?xml version='2.0'?><pw>1</pw>",
                             "<pw a='<'>1</pw>",
                             "<pw>\x01</pw>",
                             "<pw>\xEF\xBF\xBF</pw>",
                             "<pw a=1>1</pw>",
                             "<1pw>1</1pw>"})
        EXPECT_TRUE(isDropped(text)) << text;
    EXPECT_EQ(qoSettings().kxMasterPin, "1234");
}

TEST(QoParser, OneTextLeavesNothingBehindForTheNext)
{
    for (const char* before : {"<pw><a>half", "<pw>1</pw><!-- open", "<!DOCTYPE pw SYSTEM 'a'><pw>&b;1</pw>",
                               "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?><pw>1</pw>"}) {
        // The result is of no interest. This parser is a temporary and gone before the next line,
        // so only state shared between parsers could reach the next text.
        QoParser().onPacketArrived(before);
        EXPECT_EQ(decoded("<?xml version='1.0'?><pw>è</pw>").string, "è") << before;
        EXPECT_TRUE(isDropped("<pw>1&b;</pw>")) << before;
    }
}

TEST(QoParser, BoundsDepthAndAttributes)
{
    // The root is the first level, hence depth - 1 inner elements: nested(3) holds two.
    const auto nested = [](qsizetype depth) {
        return "<pw-ok>" + QString("<a>").repeated(depth - 1) + QString("</a>").repeated(depth - 1) +
               "</pw-ok>";
    };
    EXPECT_FALSE(isDropped(nested(eventPacketArrived::maxDepth)));
    EXPECT_TRUE(isDropped(nested(eventPacketArrived::maxDepth + 1)));

    QString tag = "<pw-ok";
    // Numbered names keep the attributes distinct, as a repeated one would be refused for that and
    // not for the count. The > inside the quotes must not end the tag.
    for (int i = 0; i < eventPacketArrived::maxAttributes; ++i)
        tag += QString(" a%1='>\"!'").arg(i);
    EXPECT_FALSE(isDropped(tag + "/>"));
    EXPECT_TRUE(isDropped(tag + " b=''/>"));
}

TEST(QoParser, TakesEachRootOnlyFromItsOwnSource)
{
    const QByteArray settings = "<qoclient-settings><security>0</security></qoclient-settings>";
    qoSettings().secBut = "2";
    QoParser parser;
    EXPECT_FALSE(parser.onPacketArrived(settings));
    // GEOMAP is the type asked for, so even the root of another download, qofunction-map, is
    // refused. The literals need _ba because the list deduces one element type from all its items.
    for (const QByteArray& body : {settings, "<ssl128/>"_ba, "<pw>1</pw>"_ba, "<qofunction-map/>"_ba})
        EXPECT_FALSE(parser.onDownloadArrived(body, eventOnPacket::GEOMAP));
    EXPECT_EQ(qoSettings().secBut, "2");
    EXPECT_EQ(qoSettings().kxMasterPin, "");

    EXPECT_TRUE(parser.onDownloadArrived("<qogeo-map/>", eventOnPacket::GEOMAP));
    EXPECT_EQ(decoded("<ssl128/>").type, eventOnPacket::REBOOT);
}

TEST(QoParser, MasterPinFollowsTheListAndOnlyConfirmedChanges)
{
    QoParser parser;
    EXPECT_EQ(parser.onPacketArrived("<pw>1234;5678</pw>").value().string, "1234;5678");
    EXPECT_EQ(qoSettings().kxMasterPin, "1234");

    // pw-ko discards the waiting list, so the pw-ok after it has nothing to apply and 1234 stays.
    // Had the refused list been kept, 1111 would take over.
    parser.pinListWritten("1111;5678");
    EXPECT_EQ(parser.onPacketArrived("<pw-ko/>").value().type, eventOnPacket::PWREFUSED);
    EXPECT_EQ(parser.onPacketArrived("<pw-ok/>").value().type, eventOnPacket::PWCONF);
    EXPECT_EQ(qoSettings().kxMasterPin, "1234");

    parser.pinListWritten("2222");
    EXPECT_EQ(qoSettings().kxMasterPin, "1234");
    parser.onPacketArrived("<pw-ok/>");
    EXPECT_EQ(qoSettings().kxMasterPin, "2222");
}

TEST(QoParser, ReadsMessagesStatusAndPhysicalId)
{
    const QoMessage message =
        decoded("<qomsg><title/><msg>Fumo</msg><type>2</type><time>9;07</time><date>2024;3;5</date></qomsg>")
            .qoMsg.value();
    EXPECT_EQ(QStringList({message.msgTitle, message.msgText, message.msgTime, message.msgDate}),
              QStringList({"MESSAGGIO", "Fumo", "9;07", "2024;3;5"}));
    EXPECT_EQ(message.msgType, QoMessage::msgTypeAllarm);

    const QoKXStats stats =
        decoded("<kx-state-ask><serial>A1</serial><model>3</model><version>371</version></kx-state-ask>")
            .qoKXStats.value();
    EXPECT_EQ(std::tuple(stats.serial, stats.model, stats.version), std::tuple("A1", 3, 371));

    const eventOnPacket id = decoded("<idrequest>3.255.1</idrequest>");
    EXPECT_EQ(id.type, eventOnPacket::LCS);
    EXPECT_EQ(id.string, "3.255.1");
}

TEST(QoParser, ReadsDeviceStates)
{
    // The appended device 99 would show in idDv if the last child were read instead of the first.
    const auto stateOf = [](const QString& device) {
        return decoded("<qodv-state>" + device + "<device id='99'/></qodv-state>").qoDvState.value();
    };
    // 0x18 is hexadecimal, 1 * 16 + 8 = 24. The empty repeat of statevalue must not wipe out 18.5.
    QoDvState state =
        stateOf("<d id='0x18'><speed>3</speed><statetype>1</statetype><statevalue>18.5</statevalue>"
                "<statevalue/><timefleeting>1</timefleeting><endvalue>2</endvalue></d>");
    EXPECT_EQ(std::tuple(state.idDv, state.stateType, state.stateValue), std::tuple(24, 1, 18.5));
    EXPECT_EQ(std::tuple(state.timeFleeting, state.endValue, state.speed), std::tuple(1, 2, 3));

    // Empty differs from absent: an empty id gives 0, a missing one NaN. For -32768 the number is
    // 0, and only stateValueStr tells it from a real 0.
    state = stateOf("<d id=''><statetype/><statevalue>-32768</statevalue><speed/></d>");
    EXPECT_EQ(std::tuple(state.idDv, state.stateType, state.stateValue, state.stateValueStr, state.speed),
              std::tuple(0, -2, 0, "-32768", noCareVal));

    state = stateOf("<d><statevalue>ON</statevalue></d>");
    EXPECT_TRUE(std::isnan(state.idDv) && std::isnan(state.stateValue));
    EXPECT_EQ(state.stateValueStr, "ON");
}

TEST(QoParser, ReadsCloudFlagsOverEachRecordsDefaults)
{
    const auto flags = [](const auto& record) {
        std::vector<int> result;
        for (const CloudService service : cloudServices)
            result.push_back(record.cloudFlag(service));
        return result;
    };
    const auto event = [](const QString& root) {
        // One arg() fills both %1 marks. The fraction of 2.7 is cut, x counts as 0, and isalexa is
        // left out so that the record's default shows: 0 for a scene, -1 for a device.
        return decoded(
            QString("<%1 id='7'><isghome>2.7</isghome><istelegram>x</istelegram><isifttt>-3</isifttt></%1>")
                .arg(root));
    };
    const auto scene = event("qoscene-iot-manage").qoScn;
    EXPECT_EQ(scene->idScene, 7);
    EXPECT_EQ(flags(*scene), std::vector({2, 0, 0, -3}));
    const auto device = event("qodv-iot-manage").qoDvConfig;
    EXPECT_EQ(std::vector({device->isGhome, device->isAlexa, device->isTelegram, device->isifttt}),
              std::vector({2, -1, 0, -3}));

    // DVSTATE comes here with an empty qoDvState and its data in qoDvConfig, so the type alone
    // does not tell which member is filled.
    const eventOnPacket activity = event("iot-activity");
    EXPECT_EQ(activity.type, eventOnPacket::DVSTATE);
    EXPECT_FALSE(activity.qoDvState);
    EXPECT_EQ(activity.qoDvConfig->idDv, 7);

    EXPECT_EQ(event("services-iot-manage").type, eventOnPacket::IOTSERVICES);
    // Begins with a well-formed isalexa of 1 and is refused all the same. AmazonAlexa still being
    // -1 below shows that no part of it was stored.
    EXPECT_TRUE(isDropped("<services-iot-manage><isalexa>1</isalexa><isghome/></services-iot-manage>"));
    const QoIoTServices& services = qoSettings().iotServices;
    EXPECT_EQ(std::vector({services.GoogleHome, services.AmazonAlexa, services.Telegram, services.Ifttt}),
              std::vector({2, -1, 0, -3}));
}
