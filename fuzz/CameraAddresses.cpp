/*
 * Feeds arbitrary text to the camera address code, once as a list of addresses and once as a
 * password inside a fixed address. Whatever the text, the resulting request must keep its shape,
 * and neither a query nor a password may reach the log.
 */
#include "Fuzz.h"
#include "Platform/Net/Address.h"
#include "UI/cameras/CameraAddress.h"

#include <algorithm>

namespace {

void checkAddress(const QString& address)
{
    // These two results are dropped; the calls only have to survive the input.
    Address::forLog(CameraAddress::url(address));
    CameraAddress::controlBase(address);
    const auto stream = CameraAddress::stream(address);
    if (!stream)
        return;
    const QByteArray request = stream->request();
    // Bytes from 0x80 up fail whether char is signed or not: they are negative in one case and
    // above 0x7F in the other.
    const auto isPlain = [](char byte) { return byte > ' ' && byte < 0x7F; };
    Fuzz::require(stream->path.startsWith('/') && std::ranges::all_of(stream->path, isPlain),
                  "a path is one word");
    Fuzz::require(request.count('\n') == (stream->password ? 5 : 4), "no address adds a line to the request");
    Fuzz::require(stream->port >= 1 && stream->port <= 65535, "the port exists");
    Fuzz::require(!stream->forLog().contains('?'), "the log gets no query");
}

void checkPassword(const QString& password)
{
    // A slash ends the host part of an address, so such a password could not be written there
    // unescaped.
    if (password.contains('/'))
        return;
    const QString address = "http://user:" + password + "@camera:81/path";
    Fuzz::require(CameraAddress::stream(address) == StreamAddress{"camera", 81, "/path", "user", password},
                  "a password arrives whole and changes nothing else");
    Fuzz::require(Address::forLog(CameraAddress::url(address)) == "http://camera:81/path",
                  "a password neither chooses the host nor reaches the log");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    for (const QString& address : Address::splitList(text))
        checkAddress(address);
    checkPassword(text);
    return 0;
}
