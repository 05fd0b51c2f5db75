#include "Context/QoApp.h"

namespace {
QoApp* theApp = nullptr;
}

QoApp::QoApp() : m_untilReset(make())
{
    Q_ASSERT(!theApp);
    theApp = this;
}

QoApp::~QoApp()
{
    theApp = nullptr;
}

void QoApp::endOverlays()
{
    emit resetting();
    std::exchange(m_untilReset, make())->dispose();
}

QoApp& qoApp()
{
    Q_ASSERT(theApp);
    return *theApp;
}
