/*
 * Keeps the registered input listeners and runs their callbacks for touches, keys and
 * acceleration. Registration fills one flat list, and ordered() filters and sorts it afresh for a
 * dispatch, so changes to priorities or to the node tree need no bookkeeping here. A touch is
 * stateful: the began phase decides which listeners claim it, and the later phases go to those
 * claimers alone. Callbacks may remove listeners, switch the dispatcher off or feed in more input,
 * so the loops work on retained snapshots and test the live state again before each call.
 */
#include "plat/scene/EventDispatcher.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventListenerAcceleration.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Node.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Touch.h"

namespace plat {

namespace {

// Place of a node in the drawing order: the tree it was found in (0 = the
// running scene) and its position in that tree's drawing walk.
struct DrawPlace {
    // Compared before anything else between two scene graph listeners, so a node's z values count
    // only within its own tree.
    int tier = 0;
    // Taken from one counter that runs on through the trees, so no two nodes share an index.
    long index = 0;
};
using DrawOrder = std::unordered_map<const Node*, DrawPlace>;

// Visits `n` and its subtree in drawing order: children with negative z,
// the node, then the other children, each group in the children's order.
void walkDrawingOrder(const Node* n, int tier, long& counter, DrawOrder& out) {
    // getChildren() sorts by local z first, which puts the negative children in front as one run.
    // The single index i depends on that: the second loop carries on where the first stopped.
    // Children with z -1, 0 and 2 under a node give the order child(-1), node, child(0), child(2),
    // with indexes 0, 1, 2 and 3.
    const std::vector<Node*>& children = n->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walkDrawingOrder(children[i], tier, counter, out);
    out[n] = DrawPlace{tier, counter++};
    for (; i < children.size(); ++i) walkDrawingOrder(children[i], tier, counter, out);
}

// A node without a parent is its own root, so a detached node forms a tree of one or more nodes
// for the walk.
const Node* rootOf(const Node* n) {
    while (n->getParent()) n = n->getParent();
    return n;
}

// 0: negative fixed priority, 1: scene graph, 2: positive fixed priority.
int groupOf(const EventListener* l) {
    if (l->getAssociatedNode()) return 1;
    // Priority 0 can't reach this line through registration or setPriority(), as both refuse it,
    // so group 2 holds positive values only.
    return l->getFixedPriority() < 0 ? 0 : 2;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

// Gives back the reference taken for each listener at registration. Listeners that the game still
// holds live on, so they are marked unregistered and lose their node pointer, and can be
// registered again elsewhere.
EventDispatcher::~EventDispatcher() {
    claimers_.clear();
    touch_.reset();
    std::vector<EventListener*> all;
    // The member list is emptied before the releases, so code that runs when a listener is
    // destroyed finds no entry left in it.
    all.swap(listeners_);
    for (EventListener* l : all) {
        l->registered_ = false;
        l->node_ = nullptr;
        l->release();
    }
}

// --- registration --------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // The checks come before any write, so a refused listener keeps its state and gains no
    // reference.
    if (!PLAT_ASSERT(listener != nullptr && node != nullptr, "Invalid parameters.")) return;
    if (!PLAT_ASSERT(!listener->registered_, "The listener has been registered.")) return;
    if (!PLAT_ASSERT(listener->checkAvailable(), "Invalid parameters.")) return;
    // The node is stored as a plain pointer without a retain. This works because Node removes its
    // listeners in cleanup() and again in its destructor; a path that skipped both would leave
    // ordered() walking from a dead node.
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A listener on a node that isn't running starts paused. Node::onEnter() later calls resume(),
    // which clears the flag through resumeEventListenersForTarget().
    listener->paused_ = !node->isRunning();
    listener->registered_ = true;
    // Serials grow with each registration and settle ties in ordered(). Removing a listener and
    // adding it again therefore moves it behind its equals.
    listener->serial_ = nextSerial_++;
    listener->retain();
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!PLAT_ASSERT(listener != nullptr, "Invalid parameters.")) return;
    if (!PLAT_ASSERT(!listener->registered_, "The listener has been registered.")) return;
    if (!PLAT_ASSERT(listener->checkAvailable(), "Invalid parameters.")) return;
    if (!PLAT_ASSERT(fixedPriority != 0, "0 priority is forbidden for fixed priority since it's used for scene graph based priority."))
        return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    // No node will ever resume this listener, so it must start unpaused.
    listener->paused_ = false;
    listener->registered_ = true;
    listener->serial_ = nextSerial_++;
    listener->retain();
    listeners_.push_back(listener);
}

// Changes the number in place. The next ordered() call sees it, while a dispatch already under way
// goes on with the order it has taken.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->registered_) return;
    if (!PLAT_ASSERT(listener->node_ == nullptr, "Can't set fixed priority with scene graph based listener."))
        return;
    if (!PLAT_ASSERT(fixedPriority != 0, "0 priority is forbidden for fixed priority since it's used for scene graph based priority."))
        return;
    listener->fixedPriority_ = fixedPriority;
}

// The common end of all removals. It finds the entry by pointer value before it touches the
// listener, so a pointer that is no longer in the list is passed over.
void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // A claimer must also be a registered listener. Dropping it here makes a move that is being
    // dispatched skip it, as that loop looks each target up in claimers_ again.
    claimers_.erase(std::remove_if(claimers_.begin(), claimers_.end(),
                                   [listener](const RefPtr<EventListener>& c) { return c.get() == listener; }),
                    claimers_.end());
    listener->registered_ = false;
    listener->paused_ = false;
    // The node may go away while the listener lives on in the game's hands.
    listener->node_ = nullptr;
    // Comes last because it may destroy the listener, and the fields above are written through the
    // same pointer.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    unregister(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // unregister() erases from listeners_, which would invalidate a loop over that list, so the
    // matches are collected first. The other bulk removals do the same.
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_)
        if (l->getType() == type) doomed.push_back(l);
    for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_)
        if (l->node_ == target) doomed.push_back(l);
    for (EventListener* l : doomed) unregister(l);
    if (recursive)
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
}

// Works from a copy of the whole list, for unregister() shrinks the original at each step.
void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed = listeners_;
    for (EventListener* l : doomed) unregister(l);
}

// Sets a flag on the listeners registered at this moment. One added later takes its flag from
// whether its node is running, not from an earlier pause.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    for (EventListener* l : listeners_)
        if (l->node_ == target) l->paused_ = true;
    if (recursive)
        for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    for (EventListener* l : listeners_)
        if (l->node_ == target) l->paused_ = false;
    if (recursive)
        for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
}

// Returns dispatch order, and includes listeners that are disabled or paused, as usable() isn't
// asked. The pointers carry no reference for the caller.
std::vector<EventListener*> EventDispatcher::getListeners(EventListener::Type type) const {
    std::vector<EventListener*> out;
    for (const RefPtr<EventListener>& l : ordered(type)) out.push_back(l.get());
    return out;
}

// Returns the matches in registration order, not in dispatch order. A null target gives an empty
// list; without that test it would match the fixed priority listeners, whose node is null too.
std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* target) const {
    std::vector<EventListener*> out;
    for (EventListener* l : listeners_)
        if (l->node_ == target && target) out.push_back(l);
    return out;
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

// --- order -----------------------------------------------------------------------

bool EventDispatcher::usable(const EventListener* l) const {
    // Asked again right before each callback, because an earlier callback in the same dispatch may
    // have removed, disabled or paused this listener.
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    return !l->node_ || l->node_->isRunning();
}

// Builds the call order for one type in three steps: pick the listeners, number the nodes of the
// trees they live in, then sort. Fixed priorities -5, -1, 3 and 10 with some node listeners come
// out as -5, -1, the node listeners, 3, 10.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<EventListener*> picked;
    bool anyNode = false;
    for (EventListener* l : listeners_) {
        if (l->getType() != type) continue;
        picked.push_back(l);
        anyNode = anyNode || l->node_ != nullptr;
    }

    // Drawing order: the running scene first, then any other tree a listener's
    // node lives in, in the order those listeners were registered.
    DrawOrder order;
    // The tree walk visits whole trees, so it is skipped when only fixed priority listeners were
    // picked.
    if (anyNode) {
        long counter = 0;
        int tier = 0;
        if (const Scene* running = Director::getInstance()->getRunningScene())
            walkDrawingOrder(running, tier++, counter, order);
        for (EventListener* l : picked) {
            // A node that already has a place belongs to a tree walked before, so a tree is
            // numbered once however many listeners it holds.
            if (!l->node_ || order.count(l->node_)) continue;
            walkDrawingOrder(rootOf(l->node_), tier++, counter, order);
        }
    }

    // The comparison must stay a strict ordering; the unique serials at its end make sure two
    // different listeners never tie.
    std::stable_sort(picked.begin(), picked.end(), [&order](const EventListener* a, const EventListener* b) {
        int ga = groupOf(a), gb = groupOf(b);
        if (ga != gb) return ga < gb;
        if (ga != 1) {
            if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
            return a->serial_ < b->serial_;
        }
        // Both nodes have an entry by now, because the walk above started from the root of any
        // node it had not met. The lookups thus insert nothing while sorting.
        const DrawPlace& pa = order[a->node_];
        const DrawPlace& pb = order[b->node_];
        if (pa.tier != pb.tier) return pa.tier < pb.tier;
        float za = a->node_->getGlobalZOrder(), zb = b->node_->getGlobalZOrder();
        // Larger global z goes first, and within equal z the node drawn later. What lies on top
        // gets the input first: indexes 3 and 5 at the same z are called as 5, then 3.
        if (za != zb) return za > zb;
        if (pa.index != pb.index) return pa.index > pb.index;
        return a->serial_ < b->serial_;
    });
    // The references keep a listener alive through the dispatch loop even if a callback
    // unregisters it.
    return std::vector<RefPtr<EventListener>>(picked.begin(), picked.end());
}

// --- the global switch --------------------------------------------------------------

void EventDispatcher::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) {
        // The touch that is down now is lost for good.
        touchLive_ = false;
        claimers_.clear();
    }
    Recorder::instance().record("input", {{"op", "dispatcher"}, {"on", on}});
}

// Returns to the starting state without a record. The switch is written directly, so listeners are
// gone and the touch is forgotten before new input arrives.
void EventDispatcher::reset() {
    removeAllEventListeners();
    enabled_ = true;
    touch_.reset();
    touchLive_ = false;
    claimers_.clear();
}

// --- touches -----------------------------------------------------------------------

bool EventDispatcher::handleTouchBegan(int id, const Vec2& viewLocation) {
    if (touch_) {
        // One touch at a time: a second pointer is ignored.
        recordTouch(EventTouch::EventCode::BEGAN, id, viewLocation, false, 0);
        return false;
    }
    RefPtr<Touch> touch;
    {
        // The raw object starts with one reference of its own. The RefPtr adds another, and
        // release() gives the first one back, which leaves the RefPtr as owner.
        Touch* raw = new Touch();
        raw->init(id, viewLocation);
        touch.reset(raw);
        raw->release();
    }
    touch_ = touch;
    // A touch that starts while the dispatcher is off is tracked but stays dead: its moves and its
    // end are recorded without being delivered, even if the switch goes on meanwhile.
    touchLive_ = enabled_;
    claimers_.clear();

    bool delivered = false;
    int claimed = 0;
    if (touchLive_) {
        EventTouch event(EventTouch::EventCode::BEGAN, touch.get());
        for (const RefPtr<EventListener>& l : ordered(EventListener::Type::TOUCH_ONE_BY_ONE)) {
            // Stop when the switch went off or the touch ended inside a callback.
            if (!enabled_ || !touchLive_ || touch_.get() != touch.get()) break;
            if (!usable(l.get())) continue;
            auto* tl = static_cast<EventListenerTouchOneByOne*>(l.get());
            // A copy is called, so the callback may replace or clear the listener's member while
            // it runs.
            EventListenerTouchOneByOne::BeganCallback cb = tl->onTouchBegan;
            if (!cb) continue;
            event.setCurrentTarget(tl->getAssociatedNode());
            delivered = true;
            bool claims = cb(touch.get(), &event);
            // The claim counts only if the callback left the listener registered and this same
            // touch in progress. If it removed itself, unregister() has already cleaned claimers_,
            // and adding it now would bring back a dead entry.
            if (claims && tl->isRegistered() && touchLive_ && touch_.get() == touch.get()) {
                claimers_.push_back(l);
                ++claimed;
                // Swallowing takes effect only together with a claim; a listener that returns
                // false lets the touch pass on to those below.
                if (tl->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
        }
    }
    recordTouch(EventTouch::EventCode::BEGAN, id, touch->getLocationInView(), delivered, claimed > 0 ? 1 : 0);
    // True means that at least one callback ran, whether or not it claimed the touch.
    return delivered;
}

bool EventDispatcher::handleTouchMoved(int id, const Vec2& viewLocation) {
    return dispatchTouchToClaimers(EventTouch::EventCode::MOVED, id, viewLocation, true);
}

bool EventDispatcher::handleTouchEnded(int id, const Vec2& viewLocation) {
    return dispatchTouchToClaimers(EventTouch::EventCode::ENDED, id, viewLocation, true);
}

// A cancel brings no position, so the touch keeps its last one, and that is what gets recorded.
bool EventDispatcher::handleTouchCancelled(int id) {
    return dispatchTouchToClaimers(EventTouch::EventCode::CANCELLED, id, Vec2(), false);
}

bool EventDispatcher::dispatchTouchToClaimers(EventTouch::EventCode code, int id, const Vec2& viewLocation,
                                              bool hasLocation) {
    if (!touch_ || touch_->getID() != id) {
        // No touch down, or another pointer than the tracked one.
        recordTouch(code, id, viewLocation, false, hasLocation ? -1 : -2);
        return false;
    }
    RefPtr<Touch> touch = touch_;
    if (hasLocation) touch->moveTo(viewLocation);
    // The loop needs its own list: a final phase clears claimers_ before it starts, and callbacks
    // during a move may shrink it.
    std::vector<RefPtr<EventListener>> targets = claimers_;
    // Must be read before the block below resets touchLive_, or no ended or cancelled phase would
    // be delivered.
    bool live = touchLive_ && enabled_;
    const bool last = code != EventTouch::EventCode::MOVED;
    if (last) {
        // Forget the touch before the callbacks run: they may start another.
        touch_.reset();
        touchLive_ = false;
        claimers_.clear();
    }

    bool delivered = false;
    if (live) {
        EventTouch event(code, touch.get());
        for (const RefPtr<EventListener>& l : targets) {
            if (!enabled_) break;
            // The claim test applies to moves only. For a final phase claimers_ is already empty,
            // and usable() filters out the listeners removed on the way.
            if (!last) {
                // Ended, cancelled or dropped from inside a callback.
                if (touch_.get() != touch.get() || !touchLive_) break;
                bool stillClaims = std::any_of(claimers_.begin(), claimers_.end(),
                                               [&l](const RefPtr<EventListener>& c) { return c.get() == l.get(); });
                if (!stillClaims) continue;
            }
            if (!usable(l.get())) continue;
            auto* tl = static_cast<EventListenerTouchOneByOne*>(l.get());
            EventListenerTouchOneByOne::Callback cb;
            switch (code) {
                case EventTouch::EventCode::MOVED: cb = tl->onTouchMoved; break;
                case EventTouch::EventCode::ENDED: cb = tl->onTouchEnded; break;
                case EventTouch::EventCode::CANCELLED: cb = tl->onTouchCancelled; break;
                case EventTouch::EventCode::BEGAN: break;
            }
            if (cb) {
                event.setCurrentTarget(tl->getAssociatedNode());
                delivered = true;
                cb(touch.get(), &event);
            }
            // This stops even when the listener has no callback for this phase. As the began phase
            // stops at a swallowing claimer, such a claimer is normally the last target anyway.
            if (tl->isSwallowTouches() || event.isStopped()) break;
        }
    }
    recordTouch(code, id, touch->getLocationInView(), delivered, -1);
    return delivered;
}

// `claimed`: 0 or 1 for a began, -1 otherwise, -2 for a phase without a
// known location (a cancel of an unknown pointer).
void EventDispatcher::recordTouch(EventTouch::EventCode code, int id, const Vec2& viewLocation, bool delivered,
                                  int claimed) const {
    ValueList fields{{"op", "touch"}, {"phase", EventTouch::codeName(code)}, {"id", id}};
    if (claimed != -2) {
        // Positions arrive in view coordinates and are recorded in GL coordinates.
        Vec2 gl = Touch::convertToGL(viewLocation);
        fields.emplace_back("x", gl.x);
        fields.emplace_back("y", gl.y);
    }
    fields.emplace_back("delivered", delivered);
    if (claimed >= 0) fields.emplace_back("claimed", claimed == 1);
    Recorder::instance().record("input", std::move(fields));
}

// --- keys and acceleration -----------------------------------------------------------

bool EventDispatcher::handleKeyPressed(EventKeyboard::KeyCode code) {
    EventKeyboard event(code, true);
    bool delivered = dispatchKeyboard(event);
    Recorder::instance().record("input", {{"op", "key"},
                                          {"phase", "pressed"},
                                          {"code", static_cast<int>(code)},
                                          {"delivered", delivered}});
    return delivered;
}

bool EventDispatcher::handleKeyReleased(EventKeyboard::KeyCode code) {
    EventKeyboard event(code, false);
    bool delivered = dispatchKeyboard(event);
    Recorder::instance().record("input", {{"op", "key"},
                                          {"phase", "released"},
                                          {"code", static_cast<int>(code)},
                                          {"delivered", delivered}});
    return delivered;
}

bool EventDispatcher::handleAcceleration(const Acceleration& acc) {
    EventAcceleration event(acc);
    bool delivered = dispatchAcceleration(event);
    Recorder::instance().record(
        "input", {{"op", "accel"}, {"x", acc.x}, {"y", acc.y}, {"z", acc.z}, {"delivered", delivered}});
    return delivered;
}

// Runs a ready-made event through the same loops as the handle* methods, but without an input
// record. The event's type must match its real class, since the casts are unchecked.
bool EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return false;
    switch (event->getType()) {
        case Event::Type::KEYBOARD: return dispatchKeyboard(*static_cast<EventKeyboard*>(event));
        case Event::Type::ACCELERATION: return dispatchAcceleration(*static_cast<EventAcceleration*>(event));
        case Event::Type::TOUCH: break;
    }
    logModule("input", "dispatchEvent: touch events go through handleTouch*, ignored");
    return false;
}

// Offers the key to listeners in order until one stops the event. Nothing is claimed or swallowed,
// so a release may reach other listeners than its press did.
bool EventDispatcher::dispatchKeyboard(EventKeyboard& event) {
    if (!enabled_) return false;
    bool delivered = false;
    for (const RefPtr<EventListener>& l : ordered(EventListener::Type::KEYBOARD)) {
        if (!enabled_) break;
        if (!usable(l.get())) continue;
        auto* kl = static_cast<EventListenerKeyboard*>(l.get());
        EventListenerKeyboard::Callback cb = event.isPressed() ? kl->onKeyPressed : kl->onKeyReleased;
        if (cb) {
            event.setCurrentTarget(kl->getAssociatedNode());
            delivered = true;
            cb(event.getKeyCode(), &event);
        }
        if (event.isStopped()) break;
    }
    return delivered;
}

// Follows the same loop as the keyboard one, and hands the callback a pointer into the event,
// which lives on the caller's stack when it comes from handleAcceleration().
bool EventDispatcher::dispatchAcceleration(EventAcceleration& event) {
    if (!enabled_) return false;
    bool delivered = false;
    for (const RefPtr<EventListener>& l : ordered(EventListener::Type::ACCELERATION)) {
        if (!enabled_) break;
        if (!usable(l.get())) continue;
        auto* al = static_cast<EventListenerAcceleration*>(l.get());
        EventListenerAcceleration::Callback cb = al->onAccelerationEvent;
        if (cb) {
            event.setCurrentTarget(al->getAssociatedNode());
            delivered = true;
            cb(event.getAccelerationPtr(), &event);
        }
        if (event.isStopped()) break;
    }
    return delivered;
}

}  // namespace plat
