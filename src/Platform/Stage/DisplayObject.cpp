/*
 * Keeps a tree of display objects in step with the scene items that paint them and with the stage.
 * m_children is sorted by layer and runs from back to front, which item depths and hit testing
 * follow. Adding and removing first mend the links, then let syncStage() tell the subtree whether
 * it is on the stage. Changes of place end in placementChanged(). Handlers may alter the tree, so
 * walks that call them go over a snapshot of guarded pointers.
 */
#include "Platform/Stage/DisplayObject.h"

#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/SceneItem.h"
#include "Platform/Stage/Stage.h"

#include <QGraphicsEffect>
#include <QGraphicsScene>

#include <algorithm>
#include <cmath>

namespace {

/// Positions and scales come from the peer too; beyond these the painter's integers overflow.
constexpr qreal farthest = 1e6;
// Applies to either sign, as a negative scale mirrors.
constexpr qreal largestScale = 100;

// NaN and infinity give `fallback`, for which the setters pass the present value; finite values
// are clamped to the limit on both sides of zero.
qreal sane(qreal value, qreal fallback, qreal limit)
{
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : fallback;
}

/// Handlers may change the tree while it is being walked.
std::vector<QPointer<DisplayObject>> snapshot(const std::vector<DisplayObject*>& objects)
{
    return {objects.begin(), objects.end()};
}

} // namespace

DisplayObject::DisplayObject() : m_item(std::make_unique<SceneItem>(*this)) {}

DisplayObject::~DisplayObject()
{
    detach();
    leaveStageSilently();
    // The children are let go, not deleted. A QGraphicsItem deletes its child items, but each
    // child here owns its own item, so they must be parted before m_item goes. detach() shortens
    // the list, which ends the loop.
    while (!m_children.empty())
        m_children.back()->detach();
}

void DisplayObject::dispose()
{
    if (m_disposed)
        return;
    // Marked first, so that the removal handlers cannot bring anything back.
    QList<DisplayObject*> ending = findChildren<DisplayObject*>();
    ending.prepend(this);
    // The whole owned subtree is marked before the first handler runs, since addChildAt() refuses
    // a disposed child.
    for (DisplayObject* object : std::as_const(ending)) {
        object->m_disposed = true;
        object->m_listeners.clear();
    }
    removeFromParent();
    // Objects owned by this one may be displayed under a parent that lives on, and are taken off
    // there. Those under a disposed parent can stay where they are.
    for (const QPointer<DisplayObject>& object : snapshot({ending.begin(), ending.end()})) {
        if (object && object->m_displayParent && !object->m_displayParent->m_disposed)
            object->removeFromParent();
    }
    Clock::stopAll(this);
    // Deferred, so that an object may be disposed of from inside its own handler.
    deleteLater();
}

void DisplayObject::disposeChildren()
{
    for (const QPointer<DisplayObject>& child : snapshot({m_children.rbegin(), m_children.rend()})) {
        if (child)
            child->dispose();
    }
}

bool DisplayObject::isAlive(const QObject* object)
{
    // Follows QObject ownership, not the display tree, so a helper object counts as dead once the
    // display object that owns it is disposed of. Null is not alive.
    for (const QObject* owner = object; owner; owner = owner->parent()) {
        if (const auto* shown = qobject_cast<const DisplayObject*>(owner); shown && shown->m_disposed)
            return false;
    }
    return object != nullptr;
}

void DisplayObject::addChild(DisplayObject* child)
{
    addChildAt(child, static_cast<int>(m_children.size()));
}

void DisplayObject::addChildAt(DisplayObject* child, int index)
{
    // contains() counts the object itself, so this rules out adding an object to itself or to its
    // own descendant, which would close a loop.
    Q_ASSERT(child && !child->contains(this));
    if (child->m_disposed)
        return;

    // The child leaves its old list first, so `index` counts places among the others, and the list
    // is sorted for the searches below.
    const int oldIndex = childIndex(child);
    if (oldIndex >= 0)
        m_children.erase(m_children.begin() + oldIndex);
    else if (child->m_displayParent)
        std::erase(child->m_displayParent->m_children, child);

    // The range its layer allows. With the layers 0, 0, 1, 1, 2 a child of layer 1 may go in at 2
    // to 4, so a wish for 0 becomes 2 and one for 9 becomes 4.
    const auto first = std::ranges::lower_bound(m_children, child->m_layer, {}, &DisplayObject::m_layer);
    const auto last = std::ranges::upper_bound(m_children, child->m_layer, {}, &DisplayObject::m_layer);
    index = std::clamp(placeChild(child, index), static_cast<int>(first - m_children.begin()),
                       static_cast<int>(last - m_children.begin()));
    m_children.insert(m_children.begin() + index, child);
    // Back in its old place, so its links and depth still hold.
    if (index == oldIndex)
        return;

    if (oldIndex < 0) {
        child->m_displayParent = this;
        child->m_item->setParentItem(m_item.get());
    }
    restack(index);
    // A move between two parents that are both on the stage leaves the child's flag as it was, so
    // no stage handler runs.
    child->syncStage();
    placementChanged();
}

/// Gives the child at `from` a depth between its neighbours', so that only it is repainted.
void DisplayObject::restack(int from)
{
    const auto depth = [this](int index) { return m_children[index]->m_item->zValue(); };
    const int count = static_cast<int>(m_children.size());
    const bool isTop = from + 1 == count;
    // At either end a gap of 2 is assumed, which puts the child 1 beyond its only neighbour. An
    // only child gets the depth 1.
    const qreal below = from > 0 ? depth(from - 1) : isTop ? 0 : depth(from + 1) - 2;
    const qreal above = isTop ? below + 2 : depth(from + 1);
    // Repeated insertion at one spot halves the gap: between 0 and 2 comes 1, then 0.5, and so on.
    // When too little is left, all children are numbered afresh from 0.
    if (above - below > 1e-6) {
        m_children[from]->m_item->setZValue((below + above) / 2);
        return;
    }
    for (int i = 0; i < count; ++i)
        m_children[i]->m_item->setZValue(i);
}

void DisplayObject::addChildInPlace(DisplayObject* child)
{
    // Only the position is kept; scale and rotation take on those of the new ancestors. Without a
    // parent the position is read as a point on the stage.
    const QPointF place =
        child->m_displayParent ? child->m_displayParent->localToGlobal(child->m_pos) : child->m_pos;
    child->setPos(globalToLocal(place));
    addChild(child);
}

void DisplayObject::removeFromParent()
{
    const DisplayObject* parent = m_displayParent;
    if (!parent)
        return;
    // Before detach(), because whether the overlay is shown and where it lies both depend on its
    // ancestors.
    closingOverlay();
    detach();
    syncStage();
    // Asked of the former parent, as this object is off the stage by now and its own call would do
    // nothing.
    parent->placementChanged();
}

void DisplayObject::detach()
{
    if (!m_displayParent)
        return;
    std::erase(std::exchange(m_displayParent, nullptr)->m_children, this);
    // Clearing only the parent item would leave the item in the scene as a top-level one, still
    // painted.
    if (QGraphicsScene* scene = m_item->scene())
        scene->removeItem(m_item.get());
    else
        m_item->setParentItem(nullptr);
}

QRectF DisplayObject::stageHitBounds() const
{
    return m_hitArea ? toStage().mapRect(m_hitArea->boundingRect()) : stageBounds();
}

void DisplayObject::closingOverlay() const
{
    // Reported only for an overlay that was shown and could take the pointer itself or through its
    // children.
    if (m_overlay && (m_pointerEnabled || m_childrenPointerEnabled) && isShown())
        Stage::instance()->pointer().overlayClosed(this, stageBounds());
}

void DisplayObject::syncStage()
{
    const bool onStage = m_displayParent && m_displayParent->m_onStage;
    // The children already agree with an unchanged flag, so the walk stops here.
    if (m_onStage == onStage)
        return;
    // Set before the handlers run, so that one which moves the object again starts from the
    // present state.
    m_onStage = onStage;
    if (onStage) {
        if (m_overlay)
            Stage::instance()->pointer().overlayOpened(this);
        onAddedToStage();
        emit addedToStage();
    } else {
        onRemovedFromStage();
        emit removedFromStage();
    }
    // Parents hear of it before their children. Each child works its state out anew from its
    // parent, so it follows whatever the handlers above have changed.
    for (const QPointer<DisplayObject>& child : snapshot(m_children)) {
        if (child)
            child->syncStage();
    }
}

/// For destruction, when the handlers' objects may be half gone.
void DisplayObject::leaveStageSilently()
{
    // Nothing below an object that is off the stage is on it, so there is no need to go deeper.
    if (!std::exchange(m_onStage, false))
        return;
    for (DisplayObject* child : m_children)
        child->leaveStageSilently();
}

int DisplayObject::childIndex(const DisplayObject* child) const
{
    if (!child || child->m_displayParent != this)
        return -1;
    return static_cast<int>(std::ranges::find(m_children, child) - m_children.begin());
}

DisplayObject* DisplayObject::childByName(const QString& name) const
{
    // Of several children with the same name, the one furthest back is found.
    const auto found = std::ranges::find(m_children, name, &DisplayObject::name);
    return found == m_children.end() ? nullptr : *found;
}

bool DisplayObject::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->m_displayParent;
    return object != nullptr;
}

bool DisplayObject::isShown() const
{
    // Every ancestor must be visible too. Alpha plays no part, so a fully transparent object still
    // counts as shown.
    return m_onStage && m_visible && (!m_displayParent || m_displayParent->isShown());
}

void DisplayObject::setLayer(int layer)
{
    m_layer = layer;
    // Adding it again asks for the last place, which is clamped to the front of its layer. This
    // also happens when the layer is the same as before.
    if (m_displayParent)
        m_displayParent->addChild(this);
}

void DisplayObject::setCoversWidgets(bool covers)
{
    Stage::instance()->setCover(this, covers);
}

void DisplayObject::setPos(QPointF pos)
{
    pos = {sane(pos.x(), x(), farthest), sane(pos.y(), y(), farthest)};
    if (std::exchange(m_pos, pos) == pos)
        return;
    m_item->setPos(pos);
    placementChanged();
}

void DisplayObject::setScale(qreal scaleX, qreal scaleY)
{
    scaleX = sane(scaleX, m_scaleX, largestScale);
    scaleY = sane(scaleY, m_scaleY, largestScale);
    if (scaleX == m_scaleX && scaleY == m_scaleY)
        return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    SceneItem::noteScaleChange();
    transformChanged();
}

void DisplayObject::scaleAbout(QPointF point, qreal scale)
{
    // Moves the object back by as much as scaling shifted the point. At position 0, doubling the
    // scale takes the point 10 from 10 to 20, so the position becomes -10. Mapping again, instead
    // of using `scale`, stays right when setScale() clamps it.
    const QPointF before = toParent().map(point);
    setScale(scale);
    setPos(m_pos + before - toParent().map(point));
}

void DisplayObject::setRotation(qreal degrees)
{
    m_rotation = sane(degrees, m_rotation, farthest);
    transformChanged();
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect)
{
    if (m_scrollRect == rect)
        return;
    m_scrollRect = rect;
    m_item->setClip(rect);
    transformChanged();
}

void DisplayObject::transformChanged()
{
    // The item holds its position separately and adds it after its transform, so the translation
    // is taken out here to keep it from counting twice.
    m_item->setTransform(toParent() * QTransform::fromTranslate(-x(), -y()));
    placementChanged();
}

void DisplayObject::placementChanged() const
{
    if (m_onStage)
        Stage::instance()->placeWidgets();
}

QTransform DisplayObject::toParent() const
{
    // The call made last acts on a point first: scroll, scale, rotate, then move. With x at 100, a
    // scale of 2 and a scroll of 30, local 50 becomes (50 - 30) * 2 + 100 = 140.
    QTransform transform = QTransform::fromTranslate(x(), y());
    transform.rotate(m_rotation).scale(m_scaleX, m_scaleY);
    if (m_scrollRect)
        transform.translate(-m_scrollRect->x(), -m_scrollRect->y());
    return transform;
}

QTransform DisplayObject::toStage() const
{
    return m_displayParent ? toParent() * m_displayParent->toStage() : toParent();
}

QRectF DisplayObject::bounds() const
{
    // A scroll rectangle is a fixed window, so what lies inside or beyond it does not change the
    // size.
    if (m_scrollRect)
        return *m_scrollRect;
    QRectF united = artBounds();
    for (const DisplayObject* child : m_children) {
        if (child->m_visible)
            united |= child->toParent().mapRect(child->bounds());
    }
    return united;
}

QRectF DisplayObject::stageBounds() const
{
    return toStage().mapRect(bounds());
}

qreal DisplayObject::width() const
{
    // Measured in the parent, so scale and rotation count.
    return toParent().mapRect(bounds()).width();
}

qreal DisplayObject::height() const
{
    return toParent().mapRect(bounds()).height();
}

void DisplayObject::setWidth(qreal width)
{
    // An empty object has no scale that would give it a width, and is left alone. Otherwise a
    // natural width of 50 set to 100 gives the scale 2, whatever the scale was before.
    if (const qreal natural = bounds().width(); natural > 0)
        setScale(width / natural, m_scaleY);
}

void DisplayObject::setHeight(qreal height)
{
    if (const qreal natural = bounds().height(); natural > 0)
        setScale(m_scaleX, height / natural);
}

QPointF DisplayObject::localToGlobal(QPointF local) const
{
    return toStage().map(local);
}

QPointF DisplayObject::globalToLocal(QPointF stagePos) const
{
    // A scale of 0 has no inverse; Qt then returns the identity, and the point comes back
    // unchanged.
    return toStage().inverted().map(stagePos);
}

QPointF DisplayObject::pointerPos() const
{
    return globalToLocal(Stage::instance()->pointer().position());
}

void DisplayObject::setAlpha(qreal alpha)
{
    // sane() allows -1 to 1 and max() cuts off the negative half; NaN keeps the present alpha.
    m_alpha = std::max(sane(alpha, m_alpha, 1), 0.0);
    m_item->setOpacity(m_alpha);
}

void DisplayObject::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    // Must come before the flag changes, since closingOverlay() does nothing for an object that is
    // not shown.
    if (!visible)
        closingOverlay();
    m_visible = visible;
    m_item->setVisible(visible);
    placementChanged();
}

void DisplayObject::setArt(const QRectF& bounds, Draw draw, qreal bleed)
{
    m_item->setArt(bounds, std::move(draw), bleed);
}

QRectF DisplayObject::artBounds() const
{
    return m_item->artBounds();
}

void DisplayObject::redraw()
{
    m_item->redraw();
}

void DisplayObject::setLook(const QString& look)
{
    m_item->setLook(look);
}

void DisplayObject::setCached(bool cached)
{
    m_item->setCached(cached);
}

void DisplayObject::setColorTransform(const ColorTransform& transform)
{
    if (transform == colorTransform())
        return;
    // The identity is held as null, so objects without a colour change carry no matrix.
    m_colorTransform = transform.isIdentity() ? nullptr : std::make_unique<ColorTransform>(transform);
    m_item->updateSubtree();
}

void DisplayObject::setGlow(const QColor& color, qreal blur)
{
    auto* glow = new QGraphicsDropShadowEffect;
    // Without an offset the shadow spreads evenly to all sides and reads as a glow.
    glow->setOffset(0);
    glow->setColor(color);
    glow->setBlurRadius(blur);
    // The item takes ownership of the effect and deletes the one it had.
    m_item->setGraphicsEffect(glow);
}

void DisplayObject::clearGlow()
{
    m_item->setGraphicsEffect(nullptr);
}

bool DisplayObject::hasGlow() const
{
    return m_item->graphicsEffect() != nullptr;
}

void DisplayObject::setHitArea(const QRectF& area)
{
    // emplace() starts an empty path, so a new area replaces the old one instead of adding to it.
    m_hitArea.emplace().addRect(area);
}

void DisplayObject::startDrag(const QRectF& limits)
{
    Stage::instance()->pointer().startDrag(this, limits);
}

void DisplayObject::stopDrag()
{
    Stage::instance()->pointer().stopDrag(this);
}

DisplayObject* DisplayObject::hitTest(QPointF parentPos)
{
    // A scale of 0 is ruled out here because the inverse below would not exist.
    if (!m_visible || m_scaleX == 0 || m_scaleY == 0 || (!m_pointerEnabled && !m_childrenPointerEnabled))
        return nullptr;
    const QPointF local = toParent().inverted().map(parentPos);
    if (m_scrollRect && !m_scrollRect->contains(local))
        return nullptr;

    // From the last child down, as that one is in front.
    for (size_t above = m_children.size(); above > 0; --above) {
        DisplayObject* hit = m_children[above - 1]->hitTest(local);
        if (!hit)
            continue;
        // A hit counts as this object's own surface when its children may not take the pointer, or
        // when the child found is passive and has no listeners.
        const bool isOwnSurface = !m_childrenPointerEnabled || (hit->m_passive && hit->m_listeners.isEmpty());
        if (!isOwnSurface)
            return hit;
        // With a hit area set, such a child does not extend the surface, and the area decides
        // below. If this object takes no pointer itself, the search goes on to the children
        // further back.
        if (m_pointerEnabled && !m_hitArea)
            return this;
    }
    const bool inside = m_hitArea ? m_hitArea->contains(local) : artBounds().contains(local);
    return m_pointerEnabled && inside ? this : nullptr;
}

void tintClip(DisplayObject* object, const QColor& color, qreal amount, qreal alpha)
{
    // The tint leaves alpha alone, so transparency is set separately.
    object->setColorTransform(ColorTransform::tint(color, amount));
    object->setAlpha(alpha);
}
