/*
 * Implements the scene tree: geometry, inherited colour, child order, entering and leaving the
 * running scene, and the transforms between node spaces. A parent holds a reference to each child,
 * while a child points back without one. Timers, actions and listeners live in services owned by
 * the Director and are keyed by the node's address, so entering resumes them, leaving pauses them,
 * and cleanup or destruction removes them. Colour is pushed down the tree when it changes, but
 * transforms are computed anew on each request.
 */
#include "plat/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "plat/core/Log.h"
#include "plat/scene/Action.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/Touch.h"

namespace plat {

namespace {
// One counter for all nodes. A later number sorts behind an earlier one among siblings with the
// same local z.
uint32_t gNextArrival = 1;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A node destroyed without cleanup must leave no timer behind, and its
    // address no pause state for the next node allocated there.
    Director* d = Director::getInstance();
    d->getScheduler()->forgetTarget(this);
    d->getActionManager()->forgetTarget(this);
    // Likewise its listeners, which would otherwise keep a dangling node.
    if (EventDispatcher* ed = d->getEventDispatcher()) ed->removeEventListenersForTarget(this);
    // Children held elsewhere outlive this node, so their parent pointer is cleared before the
    // reference is given back. No exit handlers run on this path.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

Node* Node::create() { return createWith<Node>(); }

bool Node::init() { return true; }

// --- geometry ----------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }

void Node::setAnchorPoint(const Vec2& a) { anchorPoint_ = a; }

// The anchor is a fraction of the content size: (0.5, 0.5) of a 100x40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& s) { contentSize_ = s; }

void Node::setScale(float s) { scaleX_ = scaleY_ = s; }

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float sx) { scaleX_ = sx; }

void Node::setScaleY(float sy) { scaleY_ = sy; }

void Node::setRotation(float deg) { rotation_ = deg; }

void Node::setSkewX(float deg) { skewX_ = deg; }

void Node::setSkewY(float deg) { skewY_ = deg; }

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

// One hidden ancestor is enough to hide the node, whatever its own flag says.
bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- colour ------------------------------------------------------------------

void Node::setOpacity(uint8_t o) {
    realOpacity_ = o;
    // 255 is the neutral factor, used when there is no parent or the parent doesn't pass its
    // opacity on.
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it can't overflow a byte before the division, which
    // rounds down: 128 under a parent displayed at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    updateColor();
    // The children read the value just stored, so each level multiplies in the ones above it.
    // Where cascading is off the update stops.
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& c) {
    realColor_ = c;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

// Applies the same product to each channel. The node's own colour stays untouched in realColor_,
// so it comes back in full when the parent turns white.
void Node::updateDisplayedColor(const Color3B& pc) {
    displayedColor_.r = static_cast<uint8_t>(realColor_.r * pc.r / 255);
    displayedColor_.g = static_cast<uint8_t>(realColor_.g * pc.g / 255);
    displayedColor_.b = static_cast<uint8_t>(realColor_.b * pc.b / 255);
    updateColor();
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    // When switched off, the children receive the neutral 255 and fall back to their own opacity.
    cascadeOpacity_ = on;
    // Re-derive the children's displayed values from the new rule.
    for (Node* child : children_) child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    for (Node* child : children_) child->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

// --- order -------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;  // not a change: keeps its place in the group
    if (parent_) {
        // The parent has to do the change, as its child list must be marked for sorting.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child) return;
    child->localZOrder_ = z;
    // The fresh number moves the child to the end of its z group even if z is unchanged: with A
    // and B both at 0, reorderChild(A, 0) gives B, A.
    child->orderOfArrival_ = gNextArrival++;
    reorderDirty_ = true;
}

// Sorting waits until someone reads the list, so adding many children costs one sort. It changes
// the order behind a const interface, but not which children there are.
void Node::sortAllChildren() const {
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

// Returns the live list, not a copy. Adding, removing or reordering children during a loop over it
// can invalidate that loop, which is why the lifecycle methods here iterate over copies.
const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return children_;
}

// --- hierarchy ---------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) {
        logModule("scene", "addChild: child is null, ignored");
        return;
    }
    addChildHelper(child, child->localZOrder_, child->tag_, child->name_, false);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        logModule("scene", "addChild: child is null, ignored");
        return;
    }
    addChildHelper(child, z, child->tag_, child->name_, false);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        logModule("scene", "addChild: child is null, ignored");
        return;
    }
    // The only overload that writes the tag; the others pass the child's present one with setTag
    // false.
    addChildHelper(child, z, tag, child->name_, true);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) {
        logModule("scene", "addChild: child is null, ignored");
        return;
    }
    addChildHelper(child, z, child->tag_, name, false);
}

void Node::addChildHelper(Node* child, int z, int tag, const std::string& name, bool setTag) {
    if (!PLAT_ASSERT(child->parent_ == nullptr, "child already added. It can't be added again")) return;
    if (!PLAT_ASSERT(child != this, "a node can't be its own child")) return;
    // An ancestor as a child would make a loop of the tree.
    for (const Node* a = parent_; a; a = a->parent_)
        if (!PLAT_ASSERT(a != child, "a node can't be added below itself")) return;
    // Retained before it enters the list, as the list stands for one reference per child.
    // detachChild() and the destructor give it back.
    child->retain();
    children_.push_back(child);
    reorderDirty_ = true;
    child->localZOrder_ = z;
    child->orderOfArrival_ = gNextArrival++;
    if (setTag) child->tag_ = tag;
    child->name_ = name;
    child->parent_ = this;

    // The child's displayed colour now depends on this node.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);

    // The child enters only now, fully linked and coloured, so its handlers can use the parent and
    // getScene(). Under a node that isn't running, it waits until that node's own onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Searches direct children only and returns the first match. It reads the list without sorting, so
// with duplicate tags the result may not follow drawing order.
Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;  // unnamed children are not found by name
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node isn't a Scene, as in a tree that has not been attached yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::removeFromParentAndCleanup(bool cleanupToo) {
    if (parent_) parent_->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that isn't a direct child is ignored without a message.
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanupToo);
}

void Node::removeChildByTag(int tag, bool cleanupToo) {
    Node* child = getChildByTag(tag);
    if (!child) {
        logModule("scene", "removeChildByTag(tag = %d): child not found", tag);
        return;
    }
    removeChild(child, cleanupToo);
}

void Node::removeChildByName(const std::string& name, bool cleanupToo) {
    Node* child = getChildByName(name);
    if (child) removeChild(child, cleanupToo);
}

void Node::detachChild(Node* child, size_t index, bool cleanupToo) {
    // Keep the child alive until every step here is done: its exit handlers
    // may drop the last other reference.
    RefPtr<Node> keep(child);
    if (running_) {
        // Exit handlers run while the child is still linked, so they can still reach its parent
        // and scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers, actions and listeners stay registered. onExit() has paused them
    // if the node was running, and a later onEnter() resumes them.
    if (cleanupToo) child->cleanup();
    // onExit may have changed the list: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    (void)index;
    // If a handler already removed the child, that inner call gave the list's reference back; a
    // second release here would be one too many.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanupToo) {
    std::vector<Node*> copy = children_;
    // The extra references keep the pointers in the copy valid while exit handlers drop other
    // children.
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        // Skips a child that an earlier handler has already removed or moved to another parent.
        if (c->parent_ == this) removeChild(c, cleanupToo);
        c->release();
    }
}

// --- lifecycle ---------------------------------------------------------------

void Node::onEnter() {
    // Set before the handlers run, so a child added by one of them enters at once through
    // addChildHelper(). The running_ test below keeps a child from entering twice if it was
    // removed and added again meanwhile.
    running_ = true;
    // Iterate over a retained copy: handlers may add or remove children.
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
    // The children enter first, so this node's own timers, actions and listeners resume after
    // those of its subtree.
    resume();
}

// A second pass, after onEnter() has gone through the subtree. The parent check skips children
// that a handler has moved away.
void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    // This node is paused before its children exit, and running_ is cleared before they do, so a
    // child added by an exit handler doesn't enter.
    pause();
    running_ = false;
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
}

// Drops the timers, actions and listeners of the whole subtree but leaves the nodes linked. The
// node can be used again, though what it had scheduled must be set up anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (EventDispatcher* d = getEventDispatcher()) d->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy) c->cleanup();
}

// Covers the three services that can call into a node. running_ is left alone, so a paused node
// still counts as part of the running scene.
void Node::pause() {
    if (Scheduler* s = getScheduler()) s->pauseTarget(this);
    if (ActionManager* a = getActionManager()) a->pauseTarget(this);
    if (EventDispatcher* d = getEventDispatcher()) d->pauseEventListenersForTarget(this);
}

void Node::resume() {
    if (Scheduler* s = getScheduler()) s->resumeTarget(this);
    if (ActionManager* a = getActionManager()) a->resumeTarget(this);
    if (EventDispatcher* d = getEventDispatcher()) d->resumeEventListenersForTarget(this);
}

// --- scheduling --------------------------------------------------------------

void Node::scheduleUpdate() { getScheduler()->scheduleUpdate(this, !running_); }

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    // !running_ tells the scheduler that the node is outside a running tree. The matching
    // resumeTarget() call comes from onEnter().
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // Interval 0 with repeat 0 stands for a single call after the delay.
    getScheduler()->schedule(selector, this, 0.f, 0, delay, !running_);
}

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return getScheduler()->isScheduled(selector, this); }

namespace {
// The scheduler cannot retain a void* target: the node keeps itself alive
// for the length of each call instead.
std::function<void(float)> retainingCallback(Node* node, const std::function<void(float)>& cb) {
    // The lambda stores the node as a plain pointer. A reference stored here would keep the node
    // alive for as long as its timer exists, and its destructor, which drops the timers, would
    // never run.
    return [node, cb](float dt) {
        RefPtr<Node> keep(node);
        std::function<void(float)> call = cb;  // survives an unschedule from inside
        call(dt);
    };
}
}  // namespace

void Node::schedule(const std::function<void(float)>& cb, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    if (!cb) {
        logModule("scene", "schedule: empty callback for key \"%s\", ignored", key.c_str());
        return;
    }
    getScheduler()->schedule(retainingCallback(this, cb), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& cb, float delay, const std::string& key) {
    schedule(cb, 0.f, 0, delay, key);
}

// Timers are found by the pair of key and node, so other nodes may use the same key.
void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// --- actions -----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!PLAT_ASSERT(action != nullptr, "Argument must be non-nil")) return nullptr;
    // As with timers, an action started before the node has entered is handed over with !running_
    // set, and onEnter() resumes the target.
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- transforms --------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // Without rotation or scale, a 100x40 node with anchor (0.5, 0.5) at position (200, 100) maps
    // local (50, 20) to (200, 100) and local (0, 0) to (150, 80).
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Adding the anchor here cancels the shift at the end for an unscaled, unrotated node, so
    // position then names the corner: local (0, 0) maps to (200, 100) in that example. Scale and
    // rotation still pivot on the anchor.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise rotation in a y-up space.
    float radX = -rotation_ * kPi / 180.f;
    // A rotation of 90 gives cx = 0 and sx = -1, so the node's x axis points down, which is
    // clockwise with y up.
    float cx = std::cos(radX), sx = std::sin(radX);
    AffineTransform t{cx * scaleX_, sx * scaleX_, -sx * scaleY_, cx * scaleY_, x, y};
    if (skewX_ != 0.f || skewY_ != 0.f) {
        AffineTransform skew{1.f, std::tan(skewY_ * kPi / 180.f), std::tan(skewX_ * kPi / 180.f), 1.f, 0, 0};
        // concat() applies its argument first, so the skew acts on local points before scale and
        // rotation do.
        t = t.concat(skew);
    }
    // Move the anchor to the origin first, so scale and rotation pivot there.
    return t.concat(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs to the root and puts each parent's transform on the left, so it applies after those
    // below it. The cost grows with the node's depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

// Measures from the anchor instead of the corner: a point on the anchor gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    // The anchor is added before the transform, since it is an offset in local units that scale
    // and rotation must affect too.
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!PLAT_ASSERT(touch != nullptr, "convertTouchToNodeSpace needs a touch")) return Vec2::ZERO;
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    if (!PLAT_ASSERT(touch != nullptr, "convertTouchToNodeSpaceAR needs a touch")) return Vec2::ZERO;
    return convertToNodeSpaceAR(touch->getLocation());
}

// The box is in the parent's space and covers this node's own content size; children that reach
// beyond it aren't counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- services ----------------------------------------------------------------

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

// Looked up at each call instead of being stored in the node, so a node holds no service pointer
// that could go stale.
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace plat
