#pragma once
// Test support for every module built on scene: a clean director with a
// 1024 x 768 view under exact fit, and a clock that runs frames of 1/60 s
// through Director::mainLoop, as the host does.
//
//   TEST_F(MyTest, X) { ... TestClock::tick(30); ... }
//   with SetUp() { TestClock::setUp(); } and TearDown() { TestClock::tearDown(); }

#include <cmath>
#include <functional>

#include "plat/core/Recorder.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"

namespace plat {

class TestClock {
public:
    static constexpr float kFrame = 1.f / 60.f;

    // Director::reset(), a fresh 1024 x 768 view, and (by default) an empty
    // recorder.
    static void setUp(bool clearRecorder = true) {
        Director* d = Director::getInstance();
        d->reset();
        GLView* view = GLView::createWithFrameSize("test", Size(1024.f, 768.f));
        view->setDesignResolutionSize(1024.f, 768.f, ResolutionPolicy::EXACT_FIT);
        d->setOpenGLView(view);
        if (clearRecorder) Recorder::instance().clear();
    }

    // Leaves nothing behind for the next test.
    static void tearDown() { Director::getInstance()->reset(); }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(kFrame);
    }

    // round(seconds / (1/60)) frames, as the host's "wait".
    static void tickSeconds(double seconds) { tick(static_cast<int>(std::lround(seconds / kFrame))); }

    // Frames until done() holds (checked after each frame) or maxFrames ran;
    // returns the frames run.
    static int tickUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        int n = 0;
        while (n < maxFrames) {
            tick();
            ++n;
            if (done()) break;
        }
        return n;
    }

    // The number of the frame that the next tick runs.
    static int64_t frame() { return Director::getInstance()->getTotalFrames(); }
};

}  // namespace plat
