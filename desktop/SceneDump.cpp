/*
 * Turns the running scene and the game's shared state into one tree of Values and prints that as
 * indented JSON. build() first collects the address of each node it can reach, so that timers and
 * global pointers can be matched against live nodes, then fills the sections in a fixed order.
 * node() recurses through children and through a transition's two scenes, with helpers appending
 * the fields that depend on a node's kind. text() passes the result to pretty(), whose recursion
 * is in prettyInto(). Nothing is kept between two dumps.
 */
#include "SceneDump.h"

#include <cmath>
#include <unordered_map>

#include "GameGlobals.h"
#include "SpriteWithHue.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Recorder.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Action.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListener.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TransitionScene.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/StoreFile.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/Control.h"
#include "plat/ui/ControlSlider.h"
#include "plat/ui/Label.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItem.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

namespace velmorin {

using plat::Value;
using plat::ValueList;
using plat::ValueVector;

namespace {

// Points, sizes and boxes become arrays of plain numbers, which prettyInto() keeps on one line.
Value vec2(const plat::Vec2& p) { return ValueVector{p.x, p.y}; }
Value size2(const plat::Size& s) { return ValueVector{s.width, s.height}; }
Value rect4(const plat::Rect& r) { return ValueVector{r.origin.x, r.origin.y, r.size.width, r.size.height}; }

// The game's own class name wins; a plain platform node falls back to its platform type.
std::string nodeLabel(const plat::Node* n) {
    return n->getClassName().empty() ? std::string(n->typeName()) : n->getClassName();
}

// Every node reachable from the running scene, a transition's two scenes
// included: timers name their targets through it, and the globals'
// pointers are told apart by it without being followed.
void collect(const plat::Node* n, std::unordered_map<const void*, const plat::Node*>& out) {
    // Null is accepted because there may be no running scene, and a transition may lack one of its
    // two.
    if (!n) return;
    // The key is the address of the Node part, so a lookup finds a node only through a pointer
    // that converts to that same address.
    out[static_cast<const void*>(n)] = n;
    if (auto* t = dynamic_cast<const plat::TransitionScene*>(n)) {
        collect(t->getOutScene(), out);
        collect(t->getInScene(), out);
    }
    for (const plat::Node* c : n->getChildren()) collect(c, out);
}

// The world box: the node's own box (in its parent's space, whatever its kind
// computes) taken through the parent's transform to the world.
plat::Rect worldBox(const plat::Node* n) {
    // With a parent moved by (100, 200) and neither scaled nor turned, a box at (10, 20) of 30 by
    // 40 comes out at (110, 220) with the same size. A node without a parent keeps its own box.
    plat::Rect box = n->getBoundingBox();
    if (const plat::Node* p = n->getParent()) box = p->getNodeToWorldTransform().apply(box);
    return box;
}

Value actionsOf(const plat::Node* n) {
    ValueVector out;
    plat::ActionManager* am = plat::Director::getInstance()->getActionManager();
    for (plat::Action* a : am->getActionsOfTarget(n)) {
        ValueList e{{"type", a->typeName()}, {"tag", a->getTag()}};
        // "elapsed" is written for all actions, as 0 for those that are no interval, while
        // "duration" is left out for an action that is not finite in time.
        if (auto* i = dynamic_cast<plat::ActionInterval*>(a)) e.emplace_back("elapsed", i->getElapsed());
        else e.emplace_back("elapsed", 0.f);
        if (auto* f = dynamic_cast<plat::FiniteTimeAction*>(a)) e.emplace_back("duration", f->getDuration());
        out.emplace_back(std::move(e));
    }
    return out;
}

// Separate tests, not an else chain: a node that fits several kinds gets the fields of each, in
// this order, and one that fits none adds nothing.
void addKindFields(const plat::Node* n, ValueList& v) {
    if (auto* l = dynamic_cast<const plat::Label*>(n)) {
        v.emplace_back("text", l->getString());
        v.emplace_back("font", l->getSystemFontName());
        v.emplace_back("fontSize", l->getSystemFontSize());
    }
    if (auto* p = dynamic_cast<const plat::ProgressTimer*>(n)) {
        // Its picture is that of the sprite it reveals, which is no child.
        if (p->getSprite() && !p->getSprite()->getPictureName().empty())
            v.emplace_back("picture", p->getSprite()->getPictureName());
        v.emplace_back("percent", p->getPercentage());
    }
    if (auto* s = dynamic_cast<const plat::ControlSlider*>(n)) v.emplace_back("value", s->getValue());
    if (auto* h = dynamic_cast<const SpriteWithHue*>(n)) v.emplace_back("hue", h->getHue());
    if (auto* ps = dynamic_cast<const plat::ParticleSystem*>(n)) {
        v.emplace_back("file", ps->getFile());
        v.emplace_back("active", ps->isActive());
        v.emplace_back("count", ps->getParticleCount());
    }
    if (auto* sk = dynamic_cast<const plat::SkeletonAnimation*>(n)) {
        // The skeleton's fields are joined to the node's own at the same level, not nested under a
        // key of their own.
        for (auto& field : sk->describe()) v.push_back(std::move(field));
    }
}

// Menus, items and controls have their own switch; any other node with
// listeners is enabled when one of them is.
void addEnabled(const plat::Node* n, ValueList& v) {
    plat::EventDispatcher* d = plat::Director::getInstance()->getEventDispatcher();
    std::vector<plat::EventListener*> listeners = d->getListenersForTarget(n);
    // `has` tells "switched off" from "has no switch": without it a plain node would be dumped as
    // disabled, whereas now the key is left out.
    bool has = false, enabled = false;
    // The node's own switch hides the state of its listeners: a disabled menu with an enabled
    // listener reads false here, and the listener still shows as enabled in the list below.
    if (auto* m = dynamic_cast<const plat::Menu*>(n)) has = true, enabled = m->isEnabled();
    else if (auto* i = dynamic_cast<const plat::MenuItem*>(n)) has = true, enabled = i->isEnabled();
    else if (auto* c = dynamic_cast<const plat::Control*>(n)) has = true, enabled = c->isEnabled();
    else if (!listeners.empty()) {
        has = true;
        // One enabled listener is enough: false and true together give true.
        for (auto* l : listeners) enabled = enabled || l->isEnabled();
    }
    if (has) v.emplace_back("enabled", enabled);
    if (!listeners.empty()) {
        ValueVector ls;
        for (auto* l : listeners)
            ls.emplace_back(ValueList{{"type", plat::EventListener::typeText(l->getType())},
                                      {"enabled", l->isEnabled()}});
        v.emplace_back("listeners", std::move(ls));
    }
}

// Only the address is compared. An address that is not in the tree reads "elsewhere", whether or
// not anything still lives there.
Value particlePointer(const void* p, const std::unordered_map<const void*, const plat::Node*>& tree) {
    if (!p) return Value();
    return tree.count(p) ? Value("in scene") : Value("elsewhere");
}

// Each key is spelt exactly as its variable, odd spellings included, so a dump can be searched by
// the name used in the code. A new shared global needs its own line here to show up.
Value globals(const std::unordered_map<const void*, const plat::Node*>& tree) {
    ValueList g;
    g.emplace_back("LanguageID", LanguageID);
    // Only the number of keys is given, not the positions, and null when the dictionary does not
    // exist.
    g.emplace_back("towerPositions", towerPositions ? Value(ValueList{{"keys", towerPositions->count()}}) : Value());
    g.emplace_back("isPlayBackground", isPlayBackground);
    g.emplace_back("isPlayVocal", isPlayVocal);
    g.emplace_back("isIphone5", isIphone5);
    g.emplace_back("I5_Width", I5_Width);
    g.emplace_back("RunningPhase", RunningPhase);
    g.emplace_back("Var_FoodView", Var_FoodView);
    g.emplace_back("isMainScreen", isMainScreen);
    g.emplace_back("isMultiLanguagePopupOpen", isMultiLanguagePopupOpen);
    g.emplace_back("isFirstTime", isFirstTime);
    g.emplace_back("s_tCurPos", vec2(s_tCurPos));
    g.emplace_back("levle_screen_particl", particlePointer(levle_screen_particl, tree));
    g.emplace_back("ScalePixels", ScalePixels);
    g.emplace_back("Makeup_cap", Makeup_cap);
    g.emplace_back("Makeup_color", Makeup_color);
    g.emplace_back("MAkeup_Beard", MAkeup_Beard);
    g.emplace_back("Makeup_Eye_lens", Makeup_Eye_lens);
    g.emplace_back("Makeup_Eye_brows", Makeup_Eye_brows);
    g.emplace_back("Makeup_Mustache", Makeup_Mustache);
    g.emplace_back("Dress_Up_Dress", Dress_Up_Dress);
    g.emplace_back("Dress_Up_Shose", Dress_Up_Shose);
    g.emplace_back("Dress_Up_cap", Dress_Up_cap);
    g.emplace_back("Dress_up_glass", Dress_up_glass);
    g.emplace_back("Dress_up_Glovse", Dress_up_Glovse);
    g.emplace_back("whichLevel", whichLevel);
    g.emplace_back("isAlbumViewOpen", isAlbumViewOpen);
    g.emplace_back("AlbumView_del", AlbumView_del);
    g.emplace_back("isDelete", isDelete);
    g.emplace_back("alabum_particl", particlePointer(alabum_particl, tree));
    g.emplace_back("bath_view", bath_view);
    g.emplace_back("bath_view_particl", particlePointer(bath_view_particl, tree));
    return g;
}

Value timers(const std::unordered_map<const void*, const plat::Node*>& tree) {
    ValueVector out;
    for (const auto& t : plat::Director::getInstance()->getScheduler()->pendingTimers()) {
        // The target is looked up by address before anything is read from it. A timer whose target
        // is not in the scene's tree is still listed, with null for its node.
        auto it = tree.find(t.target);
        out.emplace_back(ValueList{{"node", it != tree.end() ? Value(nodeLabel(it->second)) : Value()},
                                   {"callback", t.name},
                                   {"left", t.secondsLeft}});
    }
    return out;
}

Value store() {
    ValueList out;
    for (const auto& [key, v] : plat::UserDefault::getInstance()->getAll())
        out.emplace_back(key, ValueList{{"type", plat::StoreFile::typeName(v)}, {"value", v}});
    return out;
}

Value sceneInfo(const plat::Scene* running) {
    ValueList s;
    if (!running) return Value();
    if (auto* t = dynamic_cast<const plat::TransitionScene*>(running)) {
        // During a transition the name is already that of the incoming screen: a fade from
        // MainScreen to LevelScreen has "LevelScreen" under both "name" and "to". The scale is the
        // transition scene's own.
        std::string to = SceneDump::screenName(t->getInScene());
        s.emplace_back("name", to);
        s.emplace_back("scaleY", running->getScaleY());
        s.emplace_back("transition", nodeLabel(running));
        s.emplace_back("duration", t->getDuration());
        s.emplace_back("to", to);
    } else {
        s.emplace_back("name", SceneDump::screenName(running));
        s.emplace_back("scaleY", running->getScaleY());
    }
    return s;
}

// Writes from the current end of `out`: the caller has already placed the indent and the key, and
// no newline follows the value. `indent` is the level of the value's own closing bracket, so its
// entries stand one level deeper.
void prettyInto(const Value& v, int indent, std::string& out) {
    auto newline = [&](int level) {
        // Two spaces a level: level 3 starts a line with six.
        out += '\n';
        out.append(static_cast<size_t>(level) * 2, ' ');
    };
    auto scalar = [](const Value& x) {
        auto t = x.getType();
        return t != Value::Type::VECTOR && t != Value::Type::MAP && t != Value::Type::LIST;
    };
    switch (v.getType()) {
        case Value::Type::VECTOR: {
            const ValueVector& vec = v.asVector();
            // An array stays on one line when none of its elements is a container. An empty one
            // counts as flat too, so the code after this has at least one element to print.
            bool flat = true;
            for (const Value& e : vec) flat = flat && scalar(e);
            if (flat) {
                out += v.toJson();
                return;
            }
            out += '[';
            for (size_t i = 0; i < vec.size(); ++i) {
                // The comma goes before each element but the first, so none is left hanging before
                // the bracket.
                if (i) out += ',';
                newline(indent + 1);
                prettyInto(vec[i], indent + 1, out);
            }
            newline(indent);
            out += ']';
            return;
        }
        // Both kinds print as JSON objects; they differ only in how their entries are walked.
        case Value::Type::LIST:
        case Value::Type::MAP: {
            // Walked in place: a dump of a big store must not hold a second copy of it.
            bool first = true;
            // `first` chooses between the opening brace and a comma, so the brace is written
            // together with the first entry. At indent 0, two entries a and b give "{", a line
            // with a, a comma, a line with b, and then the closing brace from below.
            auto entry = [&](const std::string& k, const Value& e) {
                out += first ? "{" : ",";
                first = false;
                newline(indent + 1);
                // Keys go through the JSON string writer, since store keys may hold characters
                // that need escaping.
                plat::appendJsonString(out, k);
                out += ": ";
                prettyInto(e, indent + 1, out);
            };
            if (v.getType() == Value::Type::LIST)
                for (const auto& [k, e] : v.asList()) entry(k, e);
            else
                for (const auto& [k, e] : v.asMap()) entry(k, e);
            // Still true when no entry was written, and then no brace has been opened either, so
            // the empty object is written whole.
            if (first) {
                out += "{}";
                return;
            }
            newline(indent);
            out += '}';
            return;
        }
        default:
            out += v.toJson();
    }
}

}  // namespace

// The screen is named after the child with a game class that was added earliest. The order of the
// child list is not relied on: of two such children with arrivals 7 and 3, the second gives the
// name, so a popup added later does not rename its screen. A scene without such a child goes by
// its own label.
std::string SceneDump::screenName(const plat::Scene* scene) {
    if (!scene) return "";
    const plat::Node* first = nullptr;
    for (const plat::Node* c : scene->getChildren()) {
        if (c->getClassName().empty()) continue;
        if (!first || c->getOrderOfArrival() < first->getOrderOfArrival()) first = c;
    }
    if (first) return first->getClassName();
    return nodeLabel(scene);
}

// Needs a non-null node; callers test for null first. The keys appear in the order they are
// appended, and optional ones are left out rather than written empty, except the lists of actions
// and children.
Value SceneDump::node(const plat::Node* n) {
    ValueList v;
    v.emplace_back("type", n->typeName());
    if (!n->getClassName().empty()) v.emplace_back("class", n->getClassName());
    if (!n->getName().empty()) v.emplace_back("name", n->getName());
    if (auto* s = dynamic_cast<const plat::Sprite*>(n)) {
        if (!s->getPictureName().empty()) v.emplace_back("picture", s->getPictureName());
        v.emplace_back("rect", rect4(s->getTextureRect()));
    }
    v.emplace_back("pos", vec2(n->getPosition()));
    v.emplace_back("anchor", vec2(n->getAnchorPoint()));
    v.emplace_back("size", size2(n->getContentSize()));
    v.emplace_back("scale", ValueVector{n->getScaleX(), n->getScaleY()});
    v.emplace_back("rotation", n->getRotation());
    v.emplace_back("visible", n->isVisible());
    // The casts here and for the colour channels hand over plain ints, so the values are stored as
    // numbers even if the getters return a byte type.
    v.emplace_back("opacity", static_cast<int>(n->getOpacity()));
    const plat::Color3B& c = n->getColor();
    v.emplace_back("color", ValueVector{static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)});
    v.emplace_back("z", n->getLocalZOrder());
    v.emplace_back("tag", n->getTag());
    v.emplace_back("bbox", rect4(worldBox(n)));
    addEnabled(n, v);
    v.emplace_back("actions", actionsOf(n));
    addKindFields(n, v);
    // Both scenes are dumped as whole subtrees, as they are not among the children walked below.
    if (auto* t = dynamic_cast<const plat::TransitionScene*>(n)) {
        v.emplace_back("outScene", t->getOutScene() ? node(t->getOutScene()) : Value());
        v.emplace_back("inScene", t->getInScene() ? node(t->getInScene()) : Value());
    }
    ValueVector children;
    for (const plat::Node* child : n->getChildren()) children.push_back(node(child));
    v.emplace_back("children", std::move(children));
    return v;
}

Value SceneDump::build() {
    plat::Director* d = plat::Director::getInstance();
    plat::Scene* running = d->getRunningScene();
    std::unordered_map<const void*, const plat::Node*> tree;
    // Must come before the globals and timers, which look pointers up in it. Without a running
    // scene the tree stays empty, "scene" and "root" become null and the other sections are still
    // written.
    collect(running, tree);

    plat::Recorder& rec = plat::Recorder::instance();
    ValueList out;
    out.emplace_back("f", static_cast<long long>(rec.frame()));
    // "t" as the trace prints it: three decimals.
    out.emplace_back("t", std::round(rec.time() * 1000.0) / 1000.0);
    out.emplace_back("scene", sceneInfo(running));
    out.emplace_back("globals", globals(tree));
    out.emplace_back("timers", timers(tree));
    out.emplace_back("audio", plat::AudioEngine::getInstance()->dumpState());
    out.emplace_back("store", store());
    out.emplace_back("root", running ? node(running) : Value());
    return out;
}

// The closing newline is added here and not in prettyInto(), which calls itself for nested values
// and would break the lines inside them.
std::string SceneDump::pretty(const Value& v) {
    std::string out;
    prettyInto(v, 0, out);
    out += '\n';
    return out;
}

std::string SceneDump::text() { return pretty(build()); }

}  // namespace velmorin
