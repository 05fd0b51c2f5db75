#include "Platform/Net/Address.h"
#include "UI/cameras/CameraAddress.h"
#include "UI/cameras/JpegCutter.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;

/// "<" and ">" stand for the start and end markers.
QByteArray marked(QByteArray text)
{
    return text.replace("<", "\xFF\xD8").replace(">", "\xFF\xD9");
}

TEST(JpegCutter, GivesTheSameFramesHoweverTheStreamIsSplit)
{
    const QByteArray stream = marked("<one>\r\n>\xFF<><t<o\xFF>--<12345678><123456789>x<last><open");
    for (qsizetype size = 1; size <= stream.size(); ++size) {
        JpegCutter cutter(10);
        QByteArrayList frames;
        for (qsizetype at = 0; at < stream.size(); at += size) {
            cutter.append(stream.mid(at, size));
            while (const auto frame = cutter.next())
                frames.append(*frame);
        }
        EXPECT_THAT(frames, ElementsAre(marked("<one"), marked("<"), marked("<t<o\xFF"), marked("<12345678"),
                                        marked("<last")))
            << size;
    }
}

TEST(JpegCutter, HoldsNeitherGarbageNorAnEndlessFrame)
{
    const QByteArray megabyte(qsizetype{1} << 20, 'x');
    JpegCutter cutter;
    cutter.append(megabyte);
    EXPECT_FALSE(cutter.next());
    EXPECT_LE(cutter.heldBytes(), 1);

    cutter.append(marked("<"));
    for (int i = 0; i < 17; ++i) {
        cutter.append(megabyte);
        EXPECT_FALSE(cutter.next());
    }
    EXPECT_LE(cutter.heldBytes(), 1);
    cutter.append(marked("><next>"));
    EXPECT_EQ(cutter.next(), marked("<next"));
}

TEST(CameraAddress, AListIsSplitAtItsBrackets)
{
    EXPECT_THAT(Address::splitList("[a][b][]"), ElementsAre("a", "b", ""));
    EXPECT_THAT(Address::splitList("[a][bc"), ElementsAre("a", "b"));
    EXPECT_THAT(Address::splitList("a]"), ElementsAre("a]"));
    EXPECT_THAT(Address::splitList("["), ElementsAre(""));
    EXPECT_THAT(Address::splitList(""), ElementsAre(""));
}

TEST(CameraAddress, ReadsAStreamAddress)
{
    const std::vector<std::pair<QString, StreamAddress>> cases{
        {"http://u:p@cam:81/v/x.cgi?a=1", {"cam", 81, "/v/x.cgi?a=1", "u", "p"}},
        {"MJPG://cam", {"cam", 80, "/"}},
        {"cam:8080/v", {"cam", 8080, "/v"}},
        {"u@cam/v", {"cam", 80, "/v", "u"}},
        {"u:@cam/v", {"cam", 80, "/v", "u", ""}},
        {"http://u:a:b@evil@cam/v@2", {"cam", 80, "/v@2", "u", "a:b@evil"}},
        {"http://u:a/b%41@cam/v", {"cam", 80, "/v", "u", "a/b%41"}},
        {"http://cam:81/v?user=me@evil", {"cam", 81, "/v?user=me@evil"}},
        {"http://cam/a b/è%20", {"cam", 80, "/a%20b/%C3%A8%20"}},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(CameraAddress::stream(address), expected) << address.toStdString();

    for (const char* refused : {"", "http://", "https://u:p@cam/v", "cam:0/v", "cam:65536", "cam:x/v",
                                "cam:/v", "cam?pwd=1", "cam/v\r\nX: 1", "cam/\x7F"})
        EXPECT_EQ(CameraAddress::stream(refused), std::nullopt) << refused;
}

TEST(CameraAddress, AStreamLogsInOnlyWithAPassword)
{
    const auto request = [](const char* address) { return CameraAddress::stream(address).value().request(); };
    EXPECT_EQ(request("u@cam:81"), "GET / HTTP/1.1\r\nHost: localhost:80\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_TRUE(request("u:@cam").contains("\r\nAuthorization: Basic dTo=\r\n"));
}

TEST(CameraAddress, ASnapshotKeepsItsHostWhateverThePassword)
{
    for (const auto& [written, meant] :
         {std::pair("a:b@c", "a:b@c"), {"a#b?c/d", "a#b?c/d"}, {"a%40b", "a@b"}}) {
        const QUrl url = CameraAddress::url("http://u:" + QString(written) + "@cam:81/s.jpg?to=a@b");
        EXPECT_EQ(url.password(), meant);
        EXPECT_EQ(url.toString(QUrl::RemovePassword), "http://u@cam:81/s.jpg?to=a@b");
    }
}

TEST(CameraAddress, TheControlBaseIsTheAddressWithoutItsPath)
{
    for (const auto& [address, base] : {std::pair("HTTP://u:p@Cam:81/v/x", "http://u:p@Cam:81"),
                                        {"https://cam/s.jpg", "https://cam"},
                                        {"cam:81/v", "cam:81"},
                                        {"cam", "cam"},
                                        {"file:///etc/passwd", ""},
                                        {"", ""}})
        EXPECT_EQ(CameraAddress::controlBase(address), base);
}

} // namespace
