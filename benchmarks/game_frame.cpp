// Real game frames at 1024 x 768: the game launched as the host launches it
// (placeholder pack, a scratch writable folder, the 1/60 s clock), then the
// running scene drawn with Renderer::renderFrame as the window draws it.
//
// Cases: the main screen once its buttons have popped in, and the level map
// after "play" once it has slid in. The scene is held still while it is
// drawn (the clock does not run inside the loop), so the figure is the
// renderer's alone. Argument: the renderer's helper threads (0: the calling
// thread draws everything).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "GameRandom.h"
#include "plat/core/Log.h"
#include "plat/input/InputInjector.h"
#include "plat/render/Renderer.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/FileUtils.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif

namespace {

using plat::TestClock;

// The name of the running scene's first named child.
std::string runningScreen() {
    plat::Scene* s = plat::Director::getInstance()->getRunningScene();
    if (!s) return "";
    for (plat::Node* c : s->getChildren())
        if (!c->getClassName().empty()) return c->getClassName();
    return s->getClassName();
}

// One launch for the process: the application object lives as the host's does.
class Game {
public:
    static Game& instance() {
        static Game* g = new Game();
        return *g;
    }

    // The running screen is `name`, reached from a fresh launch; false if it
    // cannot be reached.
    bool show(const std::string& name) {
        if (name == "MainScreen") return runningScreen() == name || launch();
        if (name == "LevelScreen") {
            if (runningScreen() == name) return true;
            if (!launch()) return false;
            plat::InputInjector in;
            in.touchDownAt(plat::Vec2(655, 300));
            TestClock::tick();
            in.touchUpAt(plat::Vec2(655, 300));
            TestClock::tickUntil([] { return runningScreen() == "LevelScreen"; }, 600);
            TestClock::tickSeconds(5.0);  // the map has slid in
            return runningScreen() == name;
        }
        return false;
    }

private:
    Game() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl + "/";
    }

    bool launch() {
        plat::setLogToStderr(false);
        TestClock::setUp();
        plat::Director::getInstance()->setOpenGLView(nullptr);  // the launch makes the view
        plat::FileUtils::getInstance()->setWritablePath(dir_);
        plat::FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
        GameRandom::seed(GameRandom::kDefaultSeed);
        app_.initGLContextAttrs();
        if (!app_.applicationDidFinishLaunching()) return false;
        TestClock::tickUntil([] { return runningScreen() == "MainScreen"; }, 120);
        TestClock::tickSeconds(5.0);  // past the input lock, the buttons popped in
        return runningScreen() == "MainScreen";
    }

    std::string dir_;
    GameApplication app_;
};

void renderScreen(benchmark::State& state, const std::string& name) {
    if (!Game::instance().show(name)) {
        state.SkipWithError(("cannot reach " + name).c_str());
        return;
    }
    int before = plat::Renderer::getHelperThreads();
    plat::Renderer::setHelperThreads(static_cast<int>(state.range(0)));
    std::vector<uint32_t> frame(1024 * 768);
    plat::Renderer* renderer = plat::Renderer::getInstance();
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer->renderFrame(scene, frame.data(), 1024, 768, plat::Size(1024, 768));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    plat::Renderer::setHelperThreads(before);
}

void BM_GameFrameMainScreen(benchmark::State& state) { renderScreen(state, "MainScreen"); }
void BM_GameFrameLevelMap(benchmark::State& state) { renderScreen(state, "LevelScreen"); }

BENCHMARK(BM_GameFrameMainScreen)->ArgName("helpers")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFrameLevelMap)->ArgName("helpers")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
