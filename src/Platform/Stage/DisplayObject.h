#pragma once

#include "Core/Clock.h"
#include "Platform/Stage/ColorTransform.h"
#include "Platform/Stage/PointerListeners.h"

#include <QPainterPath>
#include <QTransform>

#include <optional>

class QPainter;
class SceneItem;

/// A node of the display tree: it may have artwork of its own, children, and pointer listeners.
///
/// Two relations are kept apart. The QObject parent is the owner and decides how long the object
/// lives; the display parent decides where it is shown. `add<T>()` makes both at once, `make<T>()`
/// only the first, `addChild()` only the second. End an object with `dispose()`, never `delete`.
class DisplayObject : public QObject {
    Q_OBJECT

public:
    using Draw = std::function<void(QPainter&)>;

    DisplayObject();
    ~DisplayObject() override;

    // Life

    /// A new object that this one owns but does not show yet.
    template <typename T = DisplayObject, typename... Args>
    T* make(Args&&... args)
    {
        auto* object = new T(std::forward<Args>(args)...);
        object->setParent(this);
        return object;
    }
    /// A new object that this one owns and shows as its top child.
    template <typename T = DisplayObject, typename... Args>
    T* add(Args&&... args)
    {
        T* object = make<T>(std::forward<Args>(args)...);
        addChild(object);
        return object;
    }
    /// Takes this object and all it owns off the display, wherever they are shown; ends their timers,
    /// tweens and pointer listeners at once; deletes them later. Safe inside its own handlers.
    /// A QPointer to it stays set until the deletion: clear it, or use `drop()`.
    void dispose();
    /// Disposes of every child that is shown in this object.
    void disposeChildren();
    bool isDisposed() const { return m_disposed; }
    /// False for null, and for an object that is disposed or owned by one that is.
    static bool isAlive(const QObject* object);

    // Tree

    /// Shows `child` on top. A present child is raised. Moving within the stage raises no stage event.
    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);
    /// As `addChild`, with the child's origin staying at its place on the screen. Its scale is kept.
    void addChildInPlace(DisplayObject* child);
    /// Takes this object off the display; it lives on. Does nothing without a display parent.
    void removeFromParent();

    DisplayObject* displayParent() const { return m_displayParent; }
    /// Bottom first.
    const std::vector<DisplayObject*>& displayChildren() const { return m_children; }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject* child) const;
    DisplayObject* childByName(const QString& name) const;
    /// True for this object and all shown within it.
    bool contains(const DisplayObject* object) const;
    bool isOnStage() const { return m_onStage; }
    /// On the stage, and visible along with all its ancestors.
    bool isShown() const;

    /// The instance name, for names that carry meaning.
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    /// Siblings on a higher layer stay above those on a lower one, whatever is added later. Default 0.
    void setLayer(int layer);
    int layer() const { return m_layer; }
    /// Real widgets (web pages, the entry box) lie over all artwork. They hide while an object with
    /// this mark is shown above their host.
    void setCoversWidgets(bool covers);

    // Geometry. Values that are not finite are ignored.

    QPointF pos() const { return m_pos; }
    qreal x() const { return m_pos.x(); }
    qreal y() const { return m_pos.y(); }
    void setPos(QPointF pos);
    void setPos(qreal x, qreal y) { setPos({x, y}); }
    void setX(qreal x) { setPos(x, y()); }
    void setY(qreal y) { setPos(x(), y); }

    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScale(qreal scaleX, qreal scaleY);
    void setScale(qreal scale) { setScale(scale, scale); }
    /// Scales so that the local `point` stays where it is.
    void scaleAbout(QPointF point, qreal scale);

    /// Degrees, clockwise, about the origin.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

    /// Own artwork and visible children, in local coordinates.
    QRectF bounds() const;
    QRectF stageBounds() const;
    /// The size of `bounds()` in the parent's coordinates. Writing it scales.
    qreal width() const;
    qreal height() const;
    void setWidth(qreal width);
    void setHeight(qreal height);

    QPointF localToGlobal(QPointF local) const;
    QPointF globalToLocal(QPointF stagePos) const;
    /// Where the pointer was last seen, in local coordinates.
    QPointF pointerPos() const;

    /// Shows only `rect` of the content, with its top left at this object's position. Clips hits too.
    void setScrollRect(std::optional<QRectF> rect);
    std::optional<QRectF> scrollRect() const { return m_scrollRect; }

    // Look

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Own artwork, beneath the children. `draw` gets an antialiased painter in local coordinates and
    /// may paint `bleed` beyond `bounds` (a glow, an outline), which is neither measured nor hit.
    /// The result is kept as pixels until `redraw()`.
    void setArt(const QRectF& bounds, Draw draw, qreal bleed = 1);
    QRectF artBounds() const;
    void redraw();
    /// Names the present artwork: objects with one look and equal art bounds share their pixels.
    /// The name must tell apart everything that `draw` depends on. Setting another one redraws.
    void setLook(const QString& look);

    /// Applies to this object and everything shown within it.
    void setColorTransform(const ColorTransform& transform);
    ColorTransform colorTransform() const { return m_colorTransform ? *m_colorTransform : ColorTransform(); }
    /// A live glow around the whole subtree. It is costly: for a highlight, not for a standing look.
    void setGlow(const QColor& color, qreal blur);
    void clearGlow();
    bool hasGlow() const;

    // Pointer

    /// Listens until `owner` ends. `handler` is a member function of the owner or any callable, and
    /// takes a `PointerEvent&` or nothing. The same member function added twice counts once.
    template <typename Owner, typename Handler>
    void on(Pointer type, Owner* owner, Handler handler)
    {
        m_listeners.add(type, owner, identityOf(handler), adapt(owner, handler));
    }
    /// A click that goes no further up the tree: what a button wants.
    template <typename Owner, typename Handler>
    void onTap(Owner* owner, Handler handler)
    {
        m_listeners.add(Pointer::Click, owner, identityOf(handler),
                        [call = adapt(owner, handler)](PointerEvent& event) {
                            event.stopPropagation();
                            call(event);
                        });
    }
    template <typename Member>
    void off(Pointer type, const QObject* owner, Member member)
    {
        static_assert(std::is_member_function_pointer_v<Member>);
        m_listeners.remove(type, owner, identityOf(member));
    }
    /// Removes all of the owner's listeners of that type.
    void off(Pointer type, const QObject* owner) { m_listeners.remove(type, owner, {}); }

    /// Off: the pointer passes through this object's own surface, which includes its passive children.
    void setPointerEnabled(bool enabled) { m_pointerEnabled = enabled; }
    bool isPointerEnabled() const { return m_pointerEnabled; }
    /// Off: a hit on any child makes this object the target.
    void setChildrenPointerEnabled(bool enabled) { m_childrenPointerEnabled = enabled; }
    bool areChildrenPointerEnabled() const { return m_childrenPointerEnabled; }
    /// Both switches at once. Off: the pointer passes through the whole subtree.
    void setTouchable(bool touchable) { m_pointerEnabled = m_childrenPointerEnabled = touchable; }
    /// An overlay: when it leaves the stage or hides, the touch that closed it operates nothing beneath.
    void setOverlay(bool overlay) { m_overlay = overlay; }
    /// Replaces this object's own surface for hits. It needs no artwork and is not measured.
    void setHitArea(const QPainterPath& area) { m_hitArea = area; }
    void setHitArea(const QRectF& area);
    /// Where a press hits this object's own surface, on the stage.
    QRectF stageHitBounds() const;
    bool listensTo(Pointer type) const { return m_listeners.has(type); }

    /// Follows the pointer, keeping its offset, with its position held within `limits` (parent
    /// coordinates), until `stopDrag()` or the release.
    void startDrag(const QRectF& limits);
    void stopDrag();

signals:
    void addedToStage();
    void removedFromStage();

protected:
    /// Run at every arrival on the stage and departure from it, parent first, before the signals.
    /// `add<T>()` places an object before its creator has set it up: pass what it needs to the constructor.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    /// Where `child`, added or raised, goes among the other children, which `index` counts without it.
    /// It stays within its layer all the same.
    virtual int placeChild(const DisplayObject* child, int index) const
    {
        Q_UNUSED(child);
        return index;
    }

    /// For plain artwork: while it has no listener, hits on it count as hits on its parent.
    void setPassive() { m_passive = true; }
    /// For artwork that is pixels already.
    void setCached(bool cached);

private:
    friend class PointerRouter;
    friend class SceneItem;
    friend class Stage;

    template <typename Handler>
    static QByteArray identityOf(const Handler& handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {reinterpret_cast<const char*>(&handler), sizeof(handler)};
        else
            return {};
    }
    template <typename Owner, typename Handler>
    static PointerListeners::Handler adapt(Owner* owner, Handler handler)
    {
        return [=](PointerEvent& event) mutable {
            if constexpr (std::is_invocable_v<Handler, PointerEvent&>)
                handler(event);
            else if constexpr (std::is_invocable_v<Handler>)
                handler();
            else if constexpr (std::is_invocable_v<Handler, Owner*, PointerEvent&>)
                std::invoke(handler, owner, event);
            else
                std::invoke(handler, owner);
        };
    }

    void detach();
    void closingOverlay() const;
    void restack(int from);
    void syncStage();
    void leaveStageSilently();
    void transformChanged();
    void placementChanged() const;
    QTransform toParent() const;
    QTransform toStage() const;
    DisplayObject* hitTest(QPointF parentPos);

    std::unique_ptr<SceneItem> m_item;
    DisplayObject* m_displayParent = nullptr;
    std::vector<DisplayObject*> m_children;
    PointerListeners m_listeners;

    QPointF m_pos;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    qreal m_rotation = 0;
    qreal m_alpha = 1;
    std::optional<QRectF> m_scrollRect;
    std::optional<QPainterPath> m_hitArea;
    std::unique_ptr<ColorTransform> m_colorTransform;
    int m_layer = 0;

    bool m_visible = true;
    bool m_onStage = false;
    bool m_disposed = false;
    bool m_passive = false;
    bool m_overlay = false;
    bool m_pointerEnabled = true;
    bool m_childrenPointerEnabled = true;
};

/// Disposes of what `holder` points to, if anything, and clears it.
template <typename T>
void drop(QPointer<T>& holder)
{
    if (T* object = std::exchange(holder, nullptr))
        object->dispose();
}

/// Blends `object` towards `color` and sets its alpha.
void tintClip(DisplayObject* object, const QColor& color, qreal amount = 1, qreal alpha = 1);
