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

void QoApp::endOverlays(const QList<DisplayObject*>& kept)
{
    emit resetting();
    DisplayObject* ending = std::exchange(m_untilReset, make());
    for (DisplayObject* overlay : kept) {
        if (overlay && overlay->parent() == ending)
            overlay->setParent(m_untilReset);
    }
    ending->dispose();
}

void QoApp::setCover(DisplayObject* cover)
{
    m_cover = cover;
}

void QoApp::endCover(const DisplayObject* cover)
{
    if (m_cover == cover)
        m_cover = nullptr;
}

int QoApp::placeChild(const DisplayObject* child, int index) const
{
    const DisplayObject* cover = m_cover;
    if (!isAlive(cover) || child == cover || child->layer() != cover->layer() || passesCover(child))
        return index;
    // Not on show: nothing to lie beneath.
    const int coverIndex = childIndex(cover);
    return coverIndex < 0 ? index : std::min(index, coverIndex);
}

QoApp& qoApp()
{
    Q_ASSERT(theApp);
    return *theApp;
}
