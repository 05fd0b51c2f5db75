/*
 * Ties the display tree to a Qt window and decides when native widgets may show. The constructor
 * registers the one instance, builds the window, puts the root's item into its scene and only then
 * marks the stage as on stage; the destructor empties the tree before it undoes this. A change of
 * covers ends in placeWidgets(), which tells each host whether it is shown and uncovered, judged
 * by comparing paths in the tree.
 */
#include "Platform/Stage/Stage.h"

#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/SceneItem.h"
#include "Platform/Stage/StageWindow.h"
#include "Platform/Stage/WidgetHost.h"

#include <algorithm>

namespace {

Stage* theStage = nullptr;

/// The child indices from the stage down to `object`: they compare in painting order.
std::vector<int> depthOf(const DisplayObject* object)
{
    // Vectors compare element by element, so a cover at {2} lies over an object at {1, 5}, but not
    // over its own descendant at {2, 0}, whose longer path compares greater.
    std::vector<int> indices;
    for (; object->displayParent(); object = object->displayParent())
        indices.push_back(object->displayParent()->childIndex(object));
    std::ranges::reverse(indices);
    return indices;
}

} // namespace

Stage::Stage() : m_pointer(std::make_unique<PointerRouter>(*this))
{
    Q_ASSERT(!theStage);
    theStage = this;
    m_window = std::make_unique<StageWindow>(*this);
    m_window->scene()->addItem(m_item.get());
    setScrollRect(rect);
    m_onStage = true;
}

Stage::~Stage()
{
    // Everything leaves and ends while the stage and its window are still whole.
    while (!m_children.empty())
        m_children.back()->removeFromParent();
    while (!children().isEmpty())
        delete children().last();
    m_onStage = false;
    // A scene deletes the items it still holds, so the root's item has to leave before the window
    // goes.
    m_window->scene()->removeItem(m_item.get());
    theStage = nullptr;
}

Stage* Stage::instance()
{
    return theStage;
}

QWidget* Stage::window() const
{
    return m_window.get();
}

void Stage::setBackdrop(const QBrush& brush)
{
    m_window->setBackgroundBrush(brush);
}

void Stage::setCursorVisible(bool visible)
{
    m_window->viewport()->setCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor);
}

bool Stage::isCursorVisible() const
{
    return m_window->viewport()->cursor().shape() != Qt::BlankCursor;
}

bool Stage::isPointerDown() const
{
    return m_pointer->isDown();
}

void Stage::setCover(DisplayObject* object, bool covers)
{
    // Entries whose object has been destroyed go too, and no object is listed twice.
    m_covers.removeIf([object](const QPointer<DisplayObject>& cover) { return !cover || cover == object; });
    if (covers)
        m_covers.append(object);
    placeWidgets();
}

bool Stage::isCovered(const DisplayObject* object) const
{
    return std::ranges::any_of(m_covers, [object](const QPointer<DisplayObject>& cover) {
        return cover && cover->isShown() && depthOf(cover) > depthOf(object);
    });
}

void Stage::placeWidgets()
{
    // A copy: hiding a widget moves the focus, and its handlers may end a host.
    const QList<WidgetHost*> hosts = m_hosts;
    for (WidgetHost* host : hosts) {
        // Placing an earlier host may have ended this one, so the live list is asked before the
        // pointer is used.
        if (m_hosts.contains(host))
            host->place(host->isShown() && !isCovered(host), m_window->viewportTransform());
    }
}
