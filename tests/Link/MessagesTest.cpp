#include "Link/Decoding.h"

using namespace Messages;
using namespace Qt::StringLiterals;

namespace {

QString command(const QString& id, const QString& type, const QString& value)
{
    return "<qodv-state><device id=\"" + id + "\"><statetype>" + type + "</statetype><statevalue>" + value +
           "</statevalue><timefleeting>-32768</timefleeting><endvalue>-32768</endvalue><speed>-32768</speed>"
           "</device></qodv-state>";
}

} // namespace

TEST(Messages, RequestsHaveTheirExactForm)
{
    EXPECT_EQ(
        retAskQoPwd() + retRequestKxStats() + retAskQoDvSync() + retAskPhyID() + retIoTBinding(),
        "<pw-ask /><kx-state-ask></kx-state-ask><qosynch-ask></qosynch-ask><idrequest>3.255.1</idrequest>"
        "<iotbinding>180</iotbinding>");
    EXPECT_EQ(retAskQoScnCfgXML(), R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)");
    EXPECT_EQ(retAskQoDvScheduleXML(24), "<qodv-schedule-ask>24</qodv-schedule-ask>");
    EXPECT_EQ(retRequestFreeze(7), "<freezescene>7</freezescene>");
}

TEST(Messages, CommandsCarryTheNumberOrTheTextByType)
{
    EXPECT_EQ(retQoDvStateXML({.stateType = 1, .idDv = 24, .stateValue = 18.5, .stateValueStr = "x"}),
              command("24", "1", "18.5"));
    EXPECT_EQ(retQoDvStateXML({.stateType = 9, .idDv = 100000, .stateValue = Numbers::NaN}),
              command("100000", "9", "NaN"));
    EXPECT_EQ(retQoDvStateXML({.stateType = 50, .idDv = 1, .stateValueStr = "A&B"}),
              command("1", "50", "A&amp;B"));
    EXPECT_EQ(
        retQoDvStateXML({.stateType = 249, .idDv = 3, .timeFleeting = 1, .speed = 3, .endValue = 2}),
        R"(<qodv-state><device id="3"><statetype>249</statetype><statevalue></statevalue><timefleeting>1)"
        "</timefleeting><endvalue>2</endvalue><speed>3</speed></device></qodv-state>");
}

TEST(Messages, ClockGoesOutEvenToUnknownDevices)
{
    qoSettings().idTime = 5;
    EXPECT_THAT(retSetDateTime({2024, 3, 5, 9, 7}),
                testing::ElementsAre(command("-32768", "110", "2024;03;05"), command("5", "111", "09;07")));
}

TEST(Messages, TextsAreEscapedAndCannotEndTheFrame)
{
    EXPECT_EQ(retSetQoPwd(u"<1>\"'\0\x1B\t\uFFFF😀"_s + QChar(0xD800) + "&"), "<pw>&lt;1&gt;\"'\t😀&amp;</pw>");
}

TEST(Messages, CloudSwitchesCarryTheMasterPin)
{
    EXPECT_EQ(retSendIotServiceManage(CloudService::AmazonAlexa, true),
              R"(<services-iot-manage pin=""><isalexa>1</isalexa></services-iot-manage>)");
    qoSettings().kxMasterPin = "1\"&";
    EXPECT_EQ(retSendIOTSceneEnabled(CloudService::Ifttt, false, 7),
              R"(<qoscene-iot-manage id="7" pin="1&quot;&amp;"><isifttt>0</isifttt></qoscene-iot-manage>)");
}
