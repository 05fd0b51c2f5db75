/*
 * Checks that pictures are limited by the size they unpack to, and that a queue of downloads and
 * local files retries, hands each result to its callback and signals completion after the last
 * one.
 */
#include "Platform/Net/PictureQueue.h"
#include "support/HttpServer.h"
#include "support/Testing.h"

#include <QBuffer>

namespace {

QByteArray png(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(0);
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}

TEST(Pictures, ASmallFileCannotUnpackToAHugePicture)
{
    // A blank one-bit picture compresses to very little, so the pixel count decides: 8192 x 2048 =
    // 16,777,216 passes, and one more row gives a null picture.
    EXPECT_EQ(Pictures::decode(png(8192, 2048)).width(), 8192);
    EXPECT_TRUE(Pictures::decode(png(8192, 2049)).isNull());
    EXPECT_TRUE(Pictures::decode({}).isNull());
}

TEST(PictureQueue, TriesTwiceAndCompletesDespiteFailures)
{
    HttpServer server;
    server.stall("/slow");
    server.serve("/text", "<html>");
    server.route("/flaky", [&](const auto& exchange) {
        exchange.answer({.status = 500});
        server.serve("/flaky", png(2, 1));
    });
    QObject owner;
    auto* queue = new PictureQueue(&owner);
    QStringList events;
    QObject::connect(queue, &PictureQueue::completed, [&] { events << "completed"; });
    const auto record = [&](const QByteArray& bytes, const QString& errorText) {
        events << (bytes.isEmpty() ? errorText.section('/', -1)
                                   : QString::number(Pictures::decode(bytes).width()));
    };
    for (const char* path : {"/slow", "/flaky", "/text"})
        queue->add(server.url(path), record);
    queue->add(AppFile{"client", "missing.png"}, record);

    // One request for /slow and two each for /flaky and /text make five, so bytes that arrive but
    // are no picture are tried again too. Three results come while /slow still waits: a stalled
    // download does not hold up the others.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3 && server.requests().size() == 5; }));
    server.exchanges()[server.requestLines().indexOf("GET /slow")].answer({.body = png(1, 1)});
    ASSERT_TRUE(waitUntil([&] { return queue->isIdle(); }));
    EXPECT_THAT(events, testing::ElementsAre("2", "text", "missing.png", "1", "completed"));
}

} // namespace
