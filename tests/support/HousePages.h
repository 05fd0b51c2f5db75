#pragma once

#include "support/HttpServer.h"

/// The web pages of the home server's house: those of its players and of its page viewers, on loopback.
///
///     HousePages pages(0);
///     server.moveHost(HousePages::houseHost, pages.host());
class HousePages {
public:
    /// Where the house's documents look for them.
    static constexpr auto houseHost = "127.0.0.1:8082";

    /// Port 0 takes a free one. `report` gets each path asked for.
    explicit HousePages(quint16 port, std::function<void(const QString&)> report = {});

    bool isListening() const { return m_web.isListening(); }
    QByteArray host() const;
    const HttpServer& web() const { return m_web; }

private:
    HttpServer m_web;
};
