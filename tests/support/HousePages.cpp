/*
 * Renders a handful of fixed web pages and serves them on a loopback HTTP server. A static table
 * holds the content, `html` turns one entry into a complete styled document, and the constructor
 * registers one route per entry. Since rendering happens at construction, a request only reports
 * its target and sends bytes that are already there. Paths outside the table fall through to the
 * 404 of `HttpServer`.
 */
#include "support/HousePages.h"

#include <QList>

namespace {

struct Row {
    const char* name;
    const char* value;
};

// The texts go into the markup unescaped, so they carry entities such as `&middot;` themselves,
// and a bare `<` or `&` in a new entry would reach the browser as markup.
struct Page {
    const char* path;
    const char* title;
    /// What the device shows first, with a bar of how far it has gone when `progress` is above 0.
    const char* headline;
    const char* detail;
    int progress;
    const char* listTitle;
    QList<Row> rows;
};

const QList<Page>& pages()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<Page> all = {
        {"/soggiorno",
         "TV soggiorno",
         "Notiziario della sera",
         "Canale 1 &middot; 20:00 &ndash; 20:30",
         40,
         "A seguire",
         {{"20:30", "Quiz a squadre"}, {"21:20", "Il faro sul lago, film"}, {"23:10", "Le Alpi d'inverno"}}},
        {"/camera",
         "TV camera",
         "Documentario: il mare",
         "Canale 4 &middot; 21:00 &ndash; 22:00",
         15,
         "A seguire",
         {{"22:00", "Musica dal vivo"}, {"23:30", "Notiziario della notte"}}},
        {"/cinema",
         "Proiettore",
         "La lunga estate",
         "Lettore &middot; 1:12 di 1:54",
         63,
         "Impostazioni",
         {{"Sorgente", "Lettore"}, {"Volume", "40 %"}, {"Immagine", "Cinema"}}},
        {"/ricette",
         "Ricette",
         "Risotto ai funghi",
         "Per 4 &middot; 35 minuti",
         0,
         "Altre ricette",
         {{"Pasta al pomodoro", "20 min"}, {"Minestrone", "45 min"}, {"Torta di mele", "60 min"}}},
        {"/meteo",
         "Meteo",
         "18 &deg;C, poco nuvoloso",
         "Vento debole da ovest &middot; umidit&agrave; 62 %",
         0,
         "Prossimi giorni",
         {{"Domani", "20 &deg;C, sereno"},
          {"Dopodomani", "16 &deg;C, pioggia"},
          {"Fra tre giorni", "17 &deg;C, nuvoloso"}}},
    };
    return all;
}

QByteArray html(const Page& page)
{
    QByteArray rows;
    // The leading `QByteArray` makes each `+` a concatenation; two plain `const char*` could not
    // be added.
    for (const auto& [name, value] : page.rows)
        rows += QByteArray("<tr><td>") + name + "</td><td>" + value + "</td></tr>";
    // A progress of 40 gives an inner block of width 40% inside the full-width bar; 0 leaves out
    // the bar altogether instead of drawing an empty one.
    const QByteArray bar =
        page.progress > 0 ? "<div class=\"bar\"><div style=\"width:" + QByteArray::number(page.progress) +
                                "%\"></div></div>"
                          : QByteArray();
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + page.title +
           "</title><style>"
           "html{background:linear-gradient(#131A26,#0B0F17) fixed;min-height:100%}"
           "body{color:#EEF2F8;font:18px Inter,sans-serif;margin:40px}"
           "h1{color:#B0C1E8;font-size:30px;margin:0 0 24px}"
           ".card{background:#1A2230;border:1px solid #2B3648;border-radius:12px;padding:20px 24px;"
           "margin-bottom:28px}"
           ".headline{font-size:24px;font-weight:600}.detail{color:#93A0B5;margin-top:6px}"
           ".bar{background:#2B3648;border-radius:4px;height:8px;margin-top:16px}"
           ".bar div{background:#B0C1E8;border-radius:4px;height:8px}"
           "h2{color:#93A0B5;font-size:16px;font-weight:normal;margin:0 0 8px}"
           "table{border-collapse:collapse}td{padding:12px 24px 12px 0;border-bottom:1px solid #2B3648}"
           "td+td{color:#B0C1E8}</style></head><body><h1>" +
           page.title + "</h1><div class=\"card\"><div class=\"headline\">" + page.headline +
           "</div><div class=\"detail\">" + page.detail + "</div>" + bar + "</div><h2>" + page.listTitle +
           "</h2><table>" + rows + "</table></body></html>";
}

} // namespace

HousePages::HousePages(quint16 port, std::function<void(const QString&)> report) : m_web(port)
{
    for (const Page& page : pages()) {
        // Each handler owns its rendered page and its own copy of `report`, so neither depends on
        // the constructor's arguments living on.
        m_web.route(page.path, [body = html(page), report](const HttpServer::Exchange& exchange) {
            // An empty `std::function` throws when called, and `report` is empty by default. What
            // it gets is the target as sent, query included.
            if (report)
                report(QString::fromUtf8(exchange.request().target));
            exchange.answer({.body = body, .headers = {{"Content-Type", "text/html; charset=utf-8"}}});
        });
    }
}

QByteArray HousePages::host() const
{
    // Uses the port the server really got, so it is also right after asking for port 0.
    return "127.0.0.1:" + QByteArray::number(m_web.port());
}
