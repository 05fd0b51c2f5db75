/*
 * Holds the one root, ends its overlays at a reset and keeps newly shown ones beneath the ceiling.
 */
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
    // The new holder must exist before the old one is disposed of, so that kept overlays can move
    // across first.
    DisplayObject* ending = std::exchange(m_untilReset, make());
    for (DisplayObject* overlay : kept) {
        if (overlay && overlay->parent() == ending)
            overlay->setParent(m_untilReset);
    }
    ending->dispose();
}

void QoApp::setCeiling(DisplayObject* ceiling)
{
    m_ceiling = ceiling;
}

void QoApp::endCeiling(const DisplayObject* ceiling)
{
    // A former ceiling that ends late must not remove its successor.
    if (m_ceiling == ceiling)
        m_ceiling = nullptr;
}

int QoApp::placeChild(const DisplayObject* child, int index) const
{
    const DisplayObject* ceiling = m_ceiling;
    if (!isAlive(ceiling) || child == ceiling || child->layer() != ceiling->layer() || passesCeiling(child))
        return index;
    // Not on show: nothing to lie beneath.
    const int ceilingIndex = childIndex(ceiling);
    // With the ceiling at 3, index 5 becomes 3 and index 2 stays.
    return ceilingIndex < 0 ? index : std::min(index, ceilingIndex);
}

QoApp& qoApp()
{
    Q_ASSERT(theApp);
    return *theApp;
}
