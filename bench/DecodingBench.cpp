/*
 * Times how QoParser turns XML text into a device list and into single states. Both benchmarks
 * build their input before the loop, so the timing covers only the parsing and the check of its
 * result. One parser serves all the rounds of a run, so state it keeps would carry over from one
 * round to the next.
 */
#include "Link/QoParser.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray deviceList(std::int64_t count)
{
    // arg() replaces each %1, so the id, the label and the idkey of an entry agree. The % in the
    // uom stays as it is, because no digit follows it.
    const QString entry = R"(
  <device id="%1">
    <dvlabel>Luce %1</dvlabel><description>Soggiorno, lato giardino</description>
    <id_icon>ico1</id_icon><idkey>%1</idkey><type>qodAnalog</type>
    <maxvalue>100</maxvalue><minvalue>0</minvalue><step>0.5</step><locked>0</locked>
    <geozone id="1"><posx>120.5</posx><posy>340</posy><posz>0</posz><geosubzone id="0"/></geozone>
    <presets><preset value="0">Off</preset><preset value="100">On</preset></presets>
    <functzones><function id="1"><subfunction id="0"/><subfunction id="2"/></function></functzones>
    <state><statetype>1</statetype><statevalue>18.5</statevalue><uom>%</uom></state>
  </device>)";
    QByteArray list = "<qodv-config-list>";
    for (std::int64_t id = 0; id < count; ++id)
        list += entry.arg(id).toUtf8();
    return list + "</qodv-config-list>";
}

// Budget: 100 ms for 5,000, and at most twelve times the cost of 500.
void DecodeDeviceList(benchmark::State& state)
{
    const QByteArray list = deviceList(state.range(0));
    QoParser parser;
    for ([[maybe_unused]] const auto round : state) {
        // A missing event or a count other than the argument marks the run as failed, so that an
        // incomplete decode cannot pass for a fast one.
        const auto event = parser.onDownloadArrived(list, eventOnPacket::DVCFGLST);
        if (!event || event->dvConfigList.count() != state.range(0))
            state.SkipWithError("the list was not decoded");
    }
}
BENCHMARK(DecodeDeviceList)->Arg(500)->Arg(5'000);

// Budget: 100 ms for 10,000, and at most twelve times the cost of 1,000.
void DecodeStates(benchmark::State& state)
{
    const QString message =
        R"(<qodv-state><device id="%1"><statetype>1</statetype><statevalue>18.5</statevalue>)"
        "<timefleeting>-32768</timefleeting><endvalue>-32768</endvalue><speed>-32768</speed>"
        "</device></qodv-state>";
    std::vector<QByteArray> messages;
    for (std::int64_t id = 0; id < state.range(0); ++id)
        messages.push_back(message.arg(id).toUtf8());

    // A round parses the whole batch, so the reported time is for 1,000 or 10,000 messages, not
    // for one.
    QoParser parser;
    for ([[maybe_unused]] const auto round : state) {
        for (const QByteArray& text : messages) {
            if (!parser.onPacketArrived(text))
                state.SkipWithError("a state was not decoded");
        }
    }
}
BENCHMARK(DecodeStates)->Arg(1'000)->Arg(10'000);

} // namespace
