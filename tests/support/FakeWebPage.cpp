/*
 * Registers a factory for pages that fetch nothing: each address is put to the view's filter and,
 * if accepted, added to a record that all pages share.
 */
#include "support/FakeWebPage.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace {
QStringList requestedAddresses;
QList<FakeWebPage*> living;
} // namespace

void FakeWebPage::install()
{
    requestedAddresses.clear();
    setFactory([](const QString& profileFolder, const LocationFilter& filter) -> WebPage* {
        return new FakeWebPage(profileFolder, filter);
    });
}

QStringList FakeWebPage::requested()
{
    return requestedAddresses;
}

QList<FakeWebPage*> FakeWebPage::open()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return living;
}

FakeWebPage::FakeWebPage(QString profileFolder, LocationFilter filter)
    : m_profileFolder(std::move(profileFolder)), m_filter(std::move(filter))
{
    // Lets the page take the focus by click or Tab, so that `loseFocus` has something to take
    // away.
    setFocusPolicy(Qt::StrongFocus);
    living.append(this);
}

FakeWebPage::~FakeWebPage()
{
    living.removeOne(this);
}

bool FakeWebPage::navigate(const QUrl& url)
{
    if (!m_filter(url))
        return false;
    // Reached only once the filter agrees; a cancelled address changes neither `url` nor the
    // record.
    m_url = url;
    requestedAddresses.append(url.toString(QUrl::FullyEncoded));
    return true;
}

void FakeWebPage::loseFocus()
{
    window()->setFocus();
    pumpEvents();
}
