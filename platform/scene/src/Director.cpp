/*
 * Drives the application frame by frame and holds the running scene along with the scheduler,
 * action manager, event dispatcher and view. A scene request only fills a slot, next or deferred;
 * applySceneChange() acts on it once per mainLoop(), after the timers and actions have run. While
 * a transition runs, new requests wait in deferred, apart from the finished transition's own
 * hand-over. The running, next and deferred slots each own one reference to their scene.
 */
#include "plat/scene/Director.h"

#include <chrono>
#include <thread>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TransitionScene.h"

namespace plat {

namespace {

constexpr double kDefaultInterval = 1.0 / 60.0;

// The screen's name for traces (see the header).
std::string screenName(const Scene* scene) {
    if (!scene) return "";
    const Node* first = nullptr;
    // The earliest arrival wins, not the first in the list: of two named children with arrival 5
    // and 2, the one with 2 gives the name.
    for (const Node* c : scene->getChildren()) {
        if (c->getClassName().empty()) continue;
        if (!first || c->getOrderOfArrival() < first->getOrderOfArrival()) first = c;
    }
    if (first) return first->getClassName();
    if (!scene->getClassName().empty()) return scene->getClassName();
    return scene->typeName();
}

std::string className(const Node* n) { return n->getClassName().empty() ? n->typeName() : n->getClassName(); }

}  // namespace

struct Director::Impl {
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::unique_ptr<ActionManager> actionManager = std::make_unique<ActionManager>();
    std::unique_ptr<EventDispatcher> eventDispatcher = std::make_unique<EventDispatcher>();
    GLView* view = nullptr;  // retained

    Scene* running = nullptr;   // retained
    Scene* next = nullptr;      // retained: applied at the next frame boundary
    Scene* deferred = nullptr;  // retained: asked for while a transition runs

    SceneChangeHook sceneChangeHook;
    std::function<void()> postFrameHook;

    double interval = kDefaultInterval;
    bool displayStats = false;
    bool paused = false;
    bool zeroNextDelta = false;
    int64_t frames = 0;

    // A transition stops counting once it is marked as handed over, although running still points
    // to it during its onExit(). A replaceScene() made from there therefore goes to next, not to
    // deferred.
    TransitionScene* runningTransition() const {
        auto* t = dynamic_cast<TransitionScene*>(running);
        return t && !t->isHandedOver() ? t : nullptr;
    }
};

Director* Director::getInstance() {
    // Never destroyed: nodes reach it from their destructors at any time.
    static Director* instance = new Director();
    return instance;
}

Director::Director() : impl_(std::make_unique<Impl>()) {
    ActionManager* am = impl_->actionManager.get();
    // Actions advance only from inside the scheduler's update, so pausing the director stops them
    // together with the timers.
    impl_->scheduler->setSystemUpdater([am](float dt) { am->update(dt); });
}

Scheduler* Director::getScheduler() const { return impl_->scheduler.get(); }
ActionManager* Director::getActionManager() const { return impl_->actionManager.get(); }
EventDispatcher* Director::getEventDispatcher() const { return impl_->eventDispatcher.get(); }

// --- view --------------------------------------------------------------------

Size Director::getWinSize() const { return impl_->view ? impl_->view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return impl_->view ? impl_->view->getFrameSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return impl_->view ? impl_->view->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getVisibleSize() const { return impl_->view ? impl_->view->getVisibleSize() : Size::ZERO; }

GLView* Director::getOpenGLView() const { return impl_->view; }

void Director::setOpenGLView(GLView* view) {
    if (view == impl_->view) return;
    if (view) view->retain();
    if (impl_->view) impl_->view->release();
    impl_->view = view;
}

Vec2 Director::convertToGL(const Vec2& p) const {
    if (impl_->view) return impl_->view->convertViewToGL(p);
    // Without a view the window height is 0, so (10, 20) becomes (10, -20). The same flip undoes
    // itself in convertToUI().
    return Vec2(p.x, getWinSize().height - p.y);
}

Vec2 Director::convertToUI(const Vec2& p) const {
    if (impl_->view) return impl_->view->convertGLToView(p);
    return Vec2(p.x, getWinSize().height - p.y);
}

// --- scenes ------------------------------------------------------------------

Scene* Director::getRunningScene() const { return impl_->running; }

Scene* Director::getNextScene() const { return impl_->next; }

bool Director::isInTransition() const { return impl_->runningTransition() != nullptr; }

void Director::dropScene(Scene*& scene) {
    if (!scene) return;
    Scene* s = scene;
    // The slot is emptied before cleanup() runs, so code called from there no longer finds the
    // scene as a pending request.
    scene = nullptr;
    // Never entered: its timers and actions were set up paused; end them.
    s->cleanup();
    s->release();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logModule("scene", "runWithScene: scene is null, ignored");
        return;
    }
    (void)PLAT_ASSERT(impl_->running == nullptr && impl_->next == nullptr,
                      "runWithScene: there is already a scene present; it is replaced");
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    Impl& m = *impl_;
    if (!scene) {
        logModule("scene", "replaceScene: scene is null, ignored");
        return;
    }
    if (scene == m.running) {
        logModule("scene", "replaceScene: scene is already running, ignored");
        return;
    }
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
        // Such a transition would have the same scene as its outgoing and its incoming one.
        if (t->getInScene() == m.running) {
            logModule("scene", "replaceScene: transition into the running scene, ignored");
            return;
        }
    }
    // Null when no transition runs or it has already handed over; the request then goes straight
    // to next.
    TransitionScene* current = m.runningTransition();
    // Only the finished transition's own hand-over goes through at once.
    if (current && !(current->isFinished() && scene == current->getInScene())) {
        // Waits until the running transition has handed over.
        if (m.deferred == scene) return;
        scene->retain();
        dropScene(m.deferred);
        m.deferred = scene;
        return;
    }
    // Asking twice for the same scene must stop here, since dropScene() would clean up the very
    // scene that is about to run.
    if (m.next == scene) return;
    // Retained before the older request is dropped, which might hold the last reference to it. The
    // latest request wins: A then B in one frame cleans up A without entering it, and B runs.
    scene->retain();
    dropScene(m.next);
    m.next = scene;
}

// Makes at most one change per call, so a deferred scene starts one frame after the hand-over at
// the earliest.
void Director::applySceneChange() {
    Impl& m = *impl_;
    if (!m.next) {
        // A request that waited for a transition applies at the first
        // boundary after the hand-over.
        if (!m.deferred || m.runningTransition()) return;
        m.next = m.deferred;
        m.deferred = nullptr;
    }
    // The local reference is taken before the slot gives up its own. The slot is then empty before
    // any scene callback runs, so a request made in onEnter() is kept for the next frame.
    RefPtr<Scene> incoming(m.next);
    m.next->release();
    m.next = nullptr;
    if (incoming.get() == m.running) return;  // a waiting request for what now runs
    RefPtr<Scene> outgoing(m.running);
    auto* outTransition = dynamic_cast<TransitionScene*>(outgoing.get());
    auto* inTransition = dynamic_cast<TransitionScene*>(incoming.get());
    // True when a transition gives way to its own incoming scene. It has to be worked out before
    // markHandedOver(), which would turn the test false.
    bool handOver = outTransition && !outTransition->isHandedOver() && outTransition->getInScene() == incoming.get();
    // Must come before onEnter(), where the transition tells the outgoing scene that its exit
    // begins.
    if (inTransition) inTransition->setOutScene(outgoing.get());

    // The outgoing scene: a transition takes care of it itself.
    if (outgoing && !inTransition) {
        // Marked before onExit(), because a transition that leaves without the mark counts as torn
        // down and exits both of its scenes.
        if (handOver) outTransition->markHandedOver();
        if (outgoing->isRunning()) {
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
        }
        outgoing->cleanup();
    }

    incoming->retain();
    if (m.running) m.running->release();
    // Set before onEnter(), so getRunningScene() already gives the new scene there. The old one
    // stays alive through the outgoing reference until this method returns.
    m.running = incoming.get();
    // On a hand-over the incoming scene was already entered when the transition started.
    if (!handOver) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }

    // Not called for the first scene. It runs before the record is built, so a scale it sets on
    // the incoming scene shows up in scaleY.
    if (outgoing && m.sceneChangeHook) m.sceneChangeHook(outgoing.get(), incoming.get());

    // A change with a transition leaves two records: one at its start, named after the incoming
    // scene but with the transition's own scaleY, and a plain one at the hand-over.
    ValueList fields;
    if (inTransition) {
        std::string to = screenName(inTransition->getInScene());
        fields.emplace_back("name", to);
        fields.emplace_back("scaleY", incoming->getScaleY());
        fields.emplace_back("transition", className(inTransition));
        fields.emplace_back("duration", inTransition->getDuration());
        fields.emplace_back("to", to);
    } else {
        fields.emplace_back("name", screenName(incoming.get()));
        fields.emplace_back("scaleY", incoming->getScaleY());
    }
    Recorder::instance().record("scene", std::move(fields));
}

void Director::setSceneChangeHook(SceneChangeHook hook) { impl_->sceneChangeHook = std::move(hook); }

void Director::setPostFrameHook(std::function<void()> hook) { impl_->postFrameHook = std::move(hook); }

// --- settings ----------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    // The negated comparison also rejects NaN; exactly 10 seconds is still accepted.
    if (!(seconds > 0.0) || seconds > 10.0) {
        logModule("scene", "setAnimationInterval: %f is not a frame time, ignored", seconds);
        return;
    }
    impl_->interval = seconds;
}

double Director::getAnimationInterval() const { return impl_->interval; }

void Director::setDisplayStats(bool on) { impl_->displayStats = on; }

bool Director::isDisplayStats() const { return impl_->displayStats; }

void Director::pause() { impl_->paused = true; }

void Director::resume() {
    if (!impl_->paused) return;
    impl_->paused = false;
    // The first update after a pause gets a dt of 0, so time that passed during the pause does not
    // move timers or actions.
    impl_->zeroNextDelta = true;
}

bool Director::isPaused() const { return impl_->paused; }

int64_t Director::getTotalFrames() const { return impl_->frames; }

// --- the frame ---------------------------------------------------------------

void Director::mainLoop() { mainLoop(static_cast<float>(impl_->interval)); }

void Director::mainLoop(float dt) {
    Impl& m = *impl_;
    // Negative and NaN times become 0.
    if (!(dt >= 0.f)) dt = 0.f;
    const int64_t n = m.frames;
    Recorder& rec = Recorder::instance();
    // Trace time comes from the frame number and the interval, not from the sum of dt: at 1/60 s,
    // frame 90 reads 1.5 s.
    rec.setClock(n, static_cast<double>(n) * m.interval);

    // Runs even while paused and before the pause check, so a queued function can resume the
    // director in time for this frame's update.
    m.scheduler->runQueuedFunctions();

    if (!m.paused) {
        float stepDt = dt;
        if (m.zeroNextDelta) {
            stepDt = 0.f;
            m.zeroNextDelta = false;
        }
        m.scheduler->update(stepDt);
    }

    // Comes after the update, so a scene requested by a timer or action is applied in the same
    // frame but not from within that callback. It also happens while paused.
    applySceneChange();

    if (m.runningTransition() && m.eventDispatcher->isEnabled()) m.eventDispatcher->setEnabled(false);

    if (m.postFrameHook) m.postFrameHook();

    // Drained after the hook, which can still use objects autoreleased during the frame.
    AutoreleasePool::current().drain();
    m.frames = n + 1;
    // Whatever is recorded between frames carries the number of the frame about to run.
    rec.setClock(m.frames, static_cast<double>(m.frames) * m.interval);
    // From here until the next update, new work counts as started between frames; an action added
    // now is first stepped with 0 instead of that update's dt.
    m.scheduler->markFrameEnd();
    m.actionManager->markFrameEnd();
}

// An empty keepRunning loops without end. Every frame is stepped by the fixed interval, whatever
// time really passed.
int64_t Director::runRealTime(const std::function<bool()>& keepRunning, const std::function<void()>& beforeFrame) {
    using Clock = std::chrono::steady_clock;
    int64_t count = 0;
    auto next = Clock::now();
    while (!keepRunning || keepRunning()) {
        if (beforeFrame) beforeFrame();
        mainLoop();
        ++count;
        auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(impl_->interval));
        // The deadline moves on from the previous one, not from now, so a frame that takes 20 ms
        // at 1/60 s shortens the next wait.
        next += step;
        auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else if (now - next > std::chrono::milliseconds(250)) {
            // Small delays are caught up by frames without sleep, but after a stall of, say, 400
            // ms the backlog is dropped instead of being played in a rush.
            next = now;
        }
    }
    return count;
}

// --- tests -------------------------------------------------------------------

void Director::reset() {
    Impl& m = *impl_;
    dropScene(m.deferred);
    dropScene(m.next);
    if (m.running) {
        Scene* s = m.running;
        // Cleared first, so the exit callbacks see no running scene and no running transition.
        m.running = nullptr;
        if (s->isRunning()) {
            s->onExitTransitionDidStart();
            s->onExit();
        }
        s->cleanup();
        s->release();
    }
    m.scheduler->unscheduleAll();
    m.scheduler->discardQueuedFunctions();
    m.actionManager->removeAllActions();
    m.eventDispatcher->reset();
    AutoreleasePool::current().drain();
    m.sceneChangeHook = nullptr;
    m.postFrameHook = nullptr;
    m.interval = kDefaultInterval;
    m.displayStats = false;
    m.paused = false;
    m.zeroNextDelta = false;
    m.frames = 0;
    Recorder::instance().setClock(0, 0.0);
    // Work set up after the reset counts as started between frames, as it does after mainLoop().
    m.scheduler->markFrameEnd();
    m.actionManager->markFrameEnd();
}

}  // namespace plat
