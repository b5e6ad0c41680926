#pragma once
// Node: the element of the scene graph.
//
// Coordinates are y up. A node's content rectangle is (0, 0, contentSize);
// its anchor point (0..1 of the content size) is the point that its position
// places in the parent and the pivot of its scale and rotation. Rotation is in
// degrees, clockwise positive. A node that ignores its anchor for position
// (scenes and layers do) puts its corner at the position but still scales and
// rotates about the anchor.
//
// Children are kept sorted by local z order, then by order of arrival (a
// change of z order counts as a new arrival, so the node goes on top of its
// new z group; setting the z order it already has changes nothing, while
// reorderChild always counts as an arrival). Negative z children draw before
// their parent.
//
// Opacity and colour cascade from a parent whose cascade flag is set: a node's
// displayed opacity is its own opacity times the parent's displayed opacity /
// 255 (colours multiply per channel). Plain nodes, sprites and layers do not
// cascade by default; menus, menu items and labels do. updateColor() runs on
// every change of the displayed values.
//
// Lifecycle: onEnter / onEnterTransitionDidFinish / onExitTransitionDidStart /
// onExit run recursively on the whole subtree; while a node is not running
// its timers and actions are paused (they start counting when it enters) and
// its listeners receive nothing. cleanup() stops every action, unschedules
// every timer and removes the node's event listeners, recursively.
//
// A node may remove itself from inside its own callback: whoever calls a
// node's callback keeps a reference for the duration of the call (the
// scheduler for member timers and updates, the node's own wrapper for lambda
// timers, the action manager while the node's actions step).
//
// A node destroyed without cleanup() still leaves no timer behind: its
// destructor drops its timers and its pause state from the scheduler and the
// action manager.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plat/core/AffineTransform.h"
#include "plat/core/Color.h"
#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

class Action;
class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class EventDispatcher;
class Touch;

// Member callback of a timer: void SomeNode::method(float dt).
using SEL_SCHEDULE = void (Ref::*)(float);
// Remembers the text "Class::method" for a selector, for timer dumps; returns
// the selector. schedule_selector does this for every callback it names.
SEL_SCHEDULE registerSelectorName(SEL_SCHEDULE sel, const char* name);
// The remembered name, or "selector".
std::string selectorName(SEL_SCHEDULE sel);
#define schedule_selector(_SELECTOR) \
    ::plat::registerSelectorName(static_cast<::plat::SEL_SCHEDULE>(&_SELECTOR), #_SELECTOR)

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // A repeat count that never runs out.
    static constexpr unsigned REPEAT_FOREVER = 0xFFFFFFFEu;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // The platform type, as shown in dumps ("Node", "Sprite", "Layer", ...).
    virtual const char* typeName() const { return "Node"; }
    // The game's class name for dumps and traces; empty for platform nodes.
    // Game classes set it in their init.
    const std::string& getClassName() const { return className_; }
    void setClassName(const std::string& n) { className_ = n; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    // --- geometry -----------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The x scale (a uniform scale is what callers of getScale() expect).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    void setSkewX(float deg);
    void setSkewY(float deg);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible together with every ancestor.
    bool isVisibleInTree() const;

    // --- colour -------------------------------------------------------------
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& c);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Runs after every change of the displayed opacity or colour.
    virtual void updateColor() {}

    // --- identity and order -------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    uint32_t getOrderOfArrival() const { return orderOfArrival_; }
    void setUserData(void* d) { userData_ = d; }
    void* getUserData() const { return userData_; }

    // --- hierarchy ----------------------------------------------------------
    // A null child is logged and ignored; a child that already has a parent
    // is refused with the assertion report.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order (sorted on demand).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene this node is in, or null.
    Scene* getScene() const;

    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren() const;

    // --- lifecycle ----------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- scheduling (through the director's scheduler) -----------------------
    // Per-frame update(dt). Scheduling it twice keeps one.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A member timer: first call after `delay` (or `interval` when delay is
    // 0), then every `interval`, `repeat` more times (REPEAT_FOREVER: always).
    // Scheduling a timer that is already scheduled only updates its interval.
    void schedule(SEL_SCHEDULE selector, float interval = 0.f);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    // One call after `delay` seconds (0: on the next tick, never at once).
    // While the same callback is still pending, this changes nothing.
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Lambda timers, told apart by key.
    void schedule(const std::function<void(float)>& cb, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Every timer and the update of this node only (not its children).
    void unscheduleAllCallbacks();

    // Pauses or resumes this node's timers, actions and listeners.
    virtual void pause();
    virtual void resume();

    // --- actions (through the director's action manager) ---------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- transforms ---------------------------------------------------------
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // Through every ancestor, the scene's own transform included.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // A touch's current location (GL, design units) in this node's space, or
    // relative to its anchor point. A null touch is reported and gives (0, 0).
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // Box in the parent's space of the content rectangle under this node's
    // transform (also for invisible or transparent nodes).
    virtual Rect getBoundingBox() const;

    // --- drawing ------------------------------------------------------------
    // Draws this node only (not its children) with `transform` = node to
    // framebuffer. The renderer walks the tree; plain nodes draw nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& transform) {}

    // Services used by every node: the director's, unless a test sets others.
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Public so that the create pattern can allocate; use create().
    Node();

protected:
    void setParent(Node* p) { parent_ = p; }
    void childrenAltered() { reorderDirty_ = true; }
    // Adds after the checks: the common path of every addChild form.
    virtual void addChildHelper(Node* child, int z, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, size_t index, bool cleanup);

    std::string className_;
    std::string name_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.f;
    uint32_t orderOfArrival_ = 0;
    void* userData_ = nullptr;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool reorderDirty_ = false;
    bool running_ = false;
};

}  // namespace plat
