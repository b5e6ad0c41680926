/*
 * One-shot actions that change a node or call a function: update() does the whole work and ignores
 * its time argument. Those that change the node do nothing without a target, while the two call
 * actions check only that their function is set. Where the work may release the action or its
 * node, update() holds references to both until it returns.
 */
#include "plat/actions/InstantActions.h"

#include "plat/scene/Node.h"

namespace plat {

// --- Show / Hide / ToggleVisibility ------------------------------------------------

Show* Show::create() { return createWith<Show>(); }
Show* Show::clone() const { return create(); }
// The visibility before Show ran is not remembered, so the reverse hides the node even if it was
// visible all along.
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createWith<Hide>(); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createWith<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// Toggling twice gives back the first state, so the action is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

// --- Place -------------------------------------------------------------------------

Place* Place::create(const Vec2& position) { return createWith<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const { return create(position_); }
// The node's earlier position is not recorded, so the reverse places it at the same spot.
Place* Place::reverse() const { return create(position_); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

// --- RemoveSelf --------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) { return createWith<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

void RemoveSelf::update(float) {
    if (!target_) return;
    // The cleanup stops this action and may release the node and the action.
    RefPtr<Action> self(this);
    RefPtr<Node> node(target_);
    node->removeFromParentAndCleanup(cleanup_);
}

// --- CallFunc / CallFuncN ----------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& func) { return createWith<CallFunc>(func); }

bool CallFunc::init(const std::function<void()>& func) {
    func_ = func;
    return true;
}

// The std::function is copied with its captures, so state captured by value is separate in each
// clone.
CallFunc* CallFunc::clone() const { return create(func_); }
CallFunc* CallFunc::reverse() const { return create(func_); }

void CallFunc::update(float) {
    // Calling an empty std::function throws std::bad_function_call, so an unset one is skipped.
    if (!func_) return;
    RefPtr<Action> self(this);
    RefPtr<Node> node(target_);
    // A copy: the function may destroy this action (and its own captures).
    std::function<void()> fn = func_;
    fn();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) { return createWith<CallFuncN>(func); }

bool CallFuncN::init(const std::function<void(Node*)>& func) {
    func_ = func;
    return true;
}

CallFuncN* CallFuncN::clone() const { return create(func_); }
CallFuncN* CallFuncN::reverse() const { return create(func_); }

void CallFuncN::update(float) {
    if (!func_) return;
    RefPtr<Action> self(this);
    RefPtr<Node> node(target_);
    // Copied for the same reason as in CallFunc: the call must not run from a member that its own
    // work may destroy.
    std::function<void(Node*)> fn = func_;
    fn(node.get());
}

}  // namespace plat
