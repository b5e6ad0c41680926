#pragma once
// The bath tests: the game launched as the hub tests launch it, a bath
// opened, then played as a child plays it - the requested tool picked on the
// panel, dragged so that its working area covers an item, moved until the
// item is done - and read back from the opacities, slot alphas, tags, the
// recorder and the running scene.
//
// Geometry: a tool's working area is a hit box placed at the finger plus an
// offset, in the bath layer's coordinates, and an item is under it when the
// item's world position lies in the box. So the finger that works an item
// at world point W is, in layer coordinates, W minus the offset (the shower
// capped below y 500, where it stops rising), and the touch is injected at
// that layer point taken to world coordinates.
//
// Script: every input can also be written as a line of the desktop host's
// script (down, move, up, tap, drag, wait), and executed exactly as the host
// executes it (the event, then one frame), so that a bath played here can be
// replayed by `velmorin` frame for frame.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "BathView.h"
#include "HubTestSupport.h"
#include "SkeletonSprite.h"
#include "plat/render/Sprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/TrackEntry.h"

namespace bathtest {

using hubtest::audioFiles;
using hubtest::count;
using hubtest::logged;
using hubtest::logTexts;
using hubtest::running;
using hubtest::runningScreen;
using hubtest::sceneChanges;
using plat::TestClock;
using plat::Vec2;

// The names on a track from `e` on, a looping one marked with '*'.
inline std::vector<std::string> queuedNames(plat::TrackEntry* e) {
    std::vector<std::string> out;
    for (; e; e = e->getNext()) out.push_back(e->getAnimationName() + (e->getLoop() ? "*" : ""));
    return out;
}

// What the bath is made of, written out here (not read from BathView, so
// that a wrong entry in the screen's own tables shows).
// The panel icons' homes, tools 1..6.
inline const std::vector<Vec2> kIconHomes = {Vec2(107, 257), Vec2(201, 147), Vec2(388, 148),
                                             Vec2(655, 111), Vec2(858, 152), Vec2(946, 284)};
// The character slot of each dirt patch 1..8, and of face bubble 1 and 2.
using gametest::kDirtSlots;
using gametest::kFaceBubbleSlots;
// The body-loop rectangles of the soap and the shower (their corners take
// the wide-screen margin of 110) and the perfume's, in the layer's space.
inline const plat::Rect kSoapRectangle(252 - 110, 189, 560, 500);
inline const plat::Rect kShowerRectangle(178 - 110, 93, 500, 534);
inline const plat::Rect kPerfumeRectangle(421, 436, 250, 250);
// The tools asked for, in order, and bathStage while each is asked for.
inline const std::vector<int> kRequestOrder = {kShower, kSoap,   kShower, kShampoo,
                                               kShower, kPerfume, kTowel, kToothBrush};
inline const std::vector<int> kStageDuringRequest = {0, 1, 1, 2, 2, 55, 55, 55};

// The working-area offset (hit box A) of each tool from the finger.
inline Vec2 boxOffset(int tool) {
    switch (tool) {
        case kShower: return Vec2(130, 100);
        case kShampoo: return Vec2(50, 80);
        default: return Vec2(0, 80);
    }
}

class BathTest : public hubtest::HubTest {
protected:
    // Launched, then a bath built now, past its 5.5 s entry gate.
    BathView* openBath(double settle = BathView::kEntryGateSeconds + 0.1) {
        launchToMainScreen();
        plat::Director::getInstance()->replaceScene(BathView::createScene());
        TestClock::tick();
        bath_ = screen<BathView>();
        EXPECT_NE(bath_, nullptr);
        TestClock::tickSeconds(settle);
        return bath_;
    }

    // ---- script commands, executed as the host executes them ------------------------
    void exec(const std::string& line) {
        if (recording_) script_ << line << "\n";
        std::istringstream in(line);
        std::string op;
        in >> op;
        double a = 0, b = 0, c = 0, d = 0, s = 0;
        if (op == "wait") {
            in >> s;
            TestClock::tick(static_cast<int>(std::llround(s / TestClock::kFrame)));
        } else if (op == "tap") {
            in >> a >> b;
            input_.touchDownAt(Vec2(static_cast<float>(a), static_cast<float>(b)));
            TestClock::tick();
            input_.touchUpAt(Vec2(static_cast<float>(a), static_cast<float>(b)));
            TestClock::tick();
        } else if (op == "down" || op == "move" || op == "up") {
            in >> a >> b;
            const Vec2 p(static_cast<float>(a), static_cast<float>(b));
            if (op == "down") input_.touchDownAt(p);
            if (op == "move") input_.touchMoveAt(p);
            if (op == "up") input_.touchUpAt(p);
            TestClock::tick();
        } else if (op == "drag") {
            in >> a >> b >> c >> d >> s;
            const Vec2 from(static_cast<float>(a), static_cast<float>(b)), to(static_cast<float>(c), static_cast<float>(d));
            const long n = std::lround(s / TestClock::kFrame);
            input_.touchDownAt(from);
            TestClock::tick();
            for (long i = 1; i <= n; ++i) {
                const float k = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
                input_.touchMoveAt(Vec2(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
                TestClock::tick();
            }
            input_.touchUpAt(to);
            TestClock::tick();
        } else if (op == "back") {
            input_.back();
            TestClock::tick();
        } else {
            ADD_FAILURE() << "unknown command " << line;
        }
    }
    static std::string point(const Vec2& p) { return plat::formatString("%.0f %.0f", p.x, p.y); }
    void down(const Vec2& p) { exec("down " + point(p)); }
    void move(const Vec2& p) { exec("move " + point(p)); }
    void up(const Vec2& p) { exec("up " + point(p)); }
    void wait(double s) { exec(plat::formatString("wait %g", s)); }

    // ---- geometry -----------------------------------------------------------------------
    // The world point of a point in the bath layer's coordinates.
    Vec2 world(const Vec2& layerPoint) const { return bath_->convertToWorldSpace(layerPoint); }
    // Where a finger picks `tool`: its icon's home, in world coordinates.
    Vec2 iconPoint(int tool) const {
        return bath_->getPanelLayer()->convertToWorldSpace(kIconHomes[static_cast<size_t>(tool - 1)]);
    }
    // The layer point of a finger holding `tool` whose working area (box A)
    // is centred on the item.
    Vec2 fingerOver(int tool, const plat::Node* item) const {
        const Vec2 w = bath_->worldOf(item);
        Vec2 f = w - boxOffset(tool);
        if (tool == kShower) f.y = std::fmin(f.y, BathView::kShowerTopY - 1);
        return f;
    }

    // ---- a child's hand -------------------------------------------------------------------
    // Picks `tool`, moves `moves` times over the item (a unit apart, so each
    // move is a move) and lifts; `lift` false keeps the finger down.
    void rub(int tool, const plat::Node* item, int moves, bool lift = true) {
        const Vec2 f = world(fingerOver(tool, item));
        down(iconPoint(tool));
        for (int i = 0; i < moves; ++i) move(f + Vec2(float(i % 2), 0));
        if (lift) up(f);
    }

    // A drag from the tool's icon to the finger point that centres its working
    // area on the item, slow enough that the area covers the item for at
    // least `moves` moves before it ends.
    void dragOver(int tool, const plat::Node* item, int moves) {
        const Vec2 from = iconPoint(tool);
        const Vec2 to = world(fingerOver(tool, item));
        const float lx = std::fabs(to.x - from.x) / bath_->getScaleX(), ly = std::fabs(to.y - from.y);
        // A little inside the box's half size.
        const float reach = bath_->getHitBoxA()->getBoundingBox().size.height / 2 - 10.f;
        const float share = std::fmin(1.f, std::fmin(lx > 0 ? reach / lx : 1.f, ly > 0 ? reach / ly : 1.f));
        const int n = static_cast<int>(std::ceil(moves / share)) + 2;
        exec("drag " + point(from) + " " + point(to) + plat::formatString(" %.2f", (n + 0.5) / 60.0));
    }

    // The items the current request works on, and whether one is done.
    std::vector<const plat::Node*> openItems() const {
        std::vector<const plat::Node*> out;
        const int tool = bath_->getRequestedTool();
        const int stage = bath_->getBathStage();
        if ((tool == kShower && stage == kWetBody) || tool == kTowel) {
            for (int k = 1; k <= BathView::kDrops; ++k) {
                auto* d = bath_->getDrop(k);
                if (tool == kShower ? d->getOpacity() < 255 : d->getOpacity() >= 21) out.push_back(d);
            }
        } else if (tool == kSoap) {
            for (int k = 1; k <= BathView::kFoamCount; ++k)
                if (bath_->getFoamSpot(k)->getOpacity() < 255) out.push_back(bath_->getFoamSpot(k));
        } else if (tool == kShower && stage == kRinseSoap) {
            for (int k = 1; k <= BathView::kFoamCount; ++k)
                if (bath_->getFoamSpot(k)->getOpacity() > 0) out.push_back(bath_->getFoamSpot(k));
        } else if (tool == kShampoo) {
            for (int i = 1; i <= BathView::kHairCount; ++i)
                if (bath_->getHairFoam(i)->getOpacity() < 255) out.push_back(bath_->getHairFoam(i));
        } else if (tool == kShower && stage == kRinseHair) {
            for (int i = 1; i <= BathView::kHairCount; ++i)
                if (bath_->getHairFoam(i)->getOpacity() > 0) out.push_back(bath_->getHairFoam(i));
        }
        return out;
    }

    // Plays the current request to its end as a child would, and (with
    // `waitLock`) waits out the step end's lock; false when it did not end.
    bool playRequest(bool waitLock = true) {
        const int tool = bath_->getRequestedTool();
        const int stage = bath_->getBathStage();
        auto ended = [&] { return bath_->getRequestedTool() != tool || bath_->getBathStage() != stage; };
        if (tool == kToothBrush) {
            exec("tap " + point(iconPoint(kToothBrush)));
            return true;
        }
        if (tool == kPerfume) {
            const plat::Rect r = kPerfumeRectangle;
            const Vec2 inside = world(Vec2(r.getMidX(), r.getMidY()));
            down(iconPoint(kPerfume));
            move(inside);
            up(inside);
            if (waitLock) wait(9.0 + 1.5 + 0.2);
            return ended() || !waitLock;
        }
        const int moves = tool == kShower && stage == kWetBody ? 10
                          : tool == kShower && stage == kRinseHair ? 48
                          : tool == kTowel                         ? 1
                                                                   : 20;
        for (int tries = 0; tries < 60 && !ended(); ++tries) {
            std::vector<const plat::Node*> items = openItems();
            if (items.empty()) break;
            if (tool == kShower && stage == kRinseSoap) {
                // The rinse works while the finger rests.
                const Vec2 f = world(fingerOver(kShower, items.front()));
                down(iconPoint(kShower));
                move(f);
                wait(3.6);
                up(f);
            } else {
                dragOver(tool, items.front(), moves);
            }
        }
        if (!ended()) return false;
        if (waitLock) wait(1.6);
        return true;
    }

    // Plays the requests before number `order` (0-based in kRequestOrder).
    void playUpTo(size_t order) {
        for (size_t r = 0; r < order; ++r) ASSERT_TRUE(playRequest()) << "request " << r + 1;
        ASSERT_EQ(bath_->getRequestedTool(), kRequestOrder[order]);
    }

    plat::SkeletonAnimation* character() const { return bath_->getCharacter(); }
    std::string currentAnimation() const {
        plat::TrackEntry* e = character()->getCurrent(1);
        return e ? e->getAnimationName() : std::string();
    }
    static bool inputOn() { return plat::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    BathView* bath_ = nullptr;
    bool recording_ = false;
    std::ostringstream script_;
};

}  // namespace bathtest
