#pragma once
// Instant actions: do their work once, in update(1), on their single step
// (or when a Sequence reaches them), and end there.
//
//  - Show, Hide, ToggleVisibility: the node's visible flag.
//  - Place: sets the position.
//  - RemoveSelf: removes the node from its parent (with cleanup by default,
//    which stops every action of the node, the Sequence that ran this one
//    included; nothing after it in that Sequence runs).
//  - CallFunc: calls a function; CallFuncN calls it with the node.
//
// The function of a CallFunc may remove or destroy its own node, stop its
// own actions or run new ones: the node and the action stay valid until the
// function returns. A CallFunc without a function does nothing.
//
// reverse(): Show and Hide swap; every other instant reverses to a copy of
// itself, so a reversed Sequence keeps its calls.

#include <functional>

#include "plat/core/Geometry.h"
#include "plat/scene/Action.h"

namespace plat {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    const char* typeName() const override { return "Show"; }
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    const char* typeName() const override { return "Hide"; }
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    const char* typeName() const override { return "ToggleVisibility"; }
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    const char* typeName() const override { return "Place"; }
    Place* clone() const override;
    Place* reverse() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    const char* typeName() const override { return "RemoveSelf"; }
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float t) override;

private:
    bool cleanup_ = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    bool init(const std::function<void()>& func);
    const char* typeName() const override { return "CallFunc"; }
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> func_;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    bool init(const std::function<void(Node*)>& func);
    const char* typeName() const override { return "CallFuncN"; }
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> func_;
};

}  // namespace plat
