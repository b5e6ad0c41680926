// Real game frames at 1024 x 768: every screen of the game, reached by
// launching the game as the host launches it (placeholder pack, a fresh
// writable folder, the 1/60 s clock, no Java VM) and playing the desktop
// host's committed scripts (tests/desktop/scripts) up to the moment wanted,
// with the host's timing: each frame runs the audio engine's update, then
// Director::mainLoop; `wait S` runs round(S * 60) frames, a tap is down, a
// frame, up, a frame; a drag moves once a frame.
//
// BM_GameFrame/<screen>: the running scene drawn with Renderer::renderFrame
// as the window draws it. The scene is held still while it is drawn (the
// clock does not run inside the loop), so the figure is the renderer's
// alone. Argument: the renderer's helper threads (0: the calling thread
// draws everything).
//
// BM_GameLogic/<screen>: one frame of game logic without drawing (audio
// update and Director::mainLoop: actions, timers, particles, skeletons,
// input), 300 frames running on from the moment reached.
//
// VELMORIN_BENCH_SHOTS=DIR writes each screen's frame as DIR/<screen>.png,
// to see what is measured. VELMORIN_BENCH_ASSETS=DIR plays another asset
// pack (a damaged or heavy one) in place of the placeholder pack.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "Script.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/input/InputInjector.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Screenshot.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/Device.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/UserDefault.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif
#ifndef VELMORIN_SCRIPTS_DIR
#error "VELMORIN_SCRIPTS_DIR must name the desktop host's test scripts"
#endif

namespace {

using velmorin::Script;
using velmorin::ScriptCommand;

// Where a screen is: scripts played whole in turn, then the last one up to
// (not including) its line `until` (a `shot` or `dump` of that name, or the
// 1-based line number), then `extra` lines.
struct Road {
    std::vector<std::string> whole;
    std::string last;
    std::string until;
    std::string extra;
};

struct ScreenCase {
    const char* name;
    Road road;
};

// A photo taken in dress-up: the camera, the album opens, the album closed.
const std::string kPhoto = "tap 350 130\nwait 1\ntap 78 170\nwait 1\n";

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> all = {
        {"main", {{}, "", "", "wait 5\n"}},
        {"map", {{}, "hub_tour.txt", "shot map", ""}},
        // Mid-rub: the sponge down on him, drops, foam and its particles.
        {"bath", {{}, "bath_chain.txt", "23", "down 196 249\nmove 450 330\nmove 560 360\nwait 1.2\n"}},
        {"brushing", {{"bath_chain.txt"}, "brushing.txt", "40", ""}},
        {"brushing_completion", {{"bath_chain.txt"}, "brushing.txt", "shot completion", "wait 1\n"}},
        {"dressup", {{}, "dressup_album.txt", "shot dressed", ""}},
        {"album_five_photos",
         {{}, "dressup_album.txt", "shot dressed", kPhoto + kPhoto + kPhoto + kPhoto + "tap 350 130\nwait 1.5\n"}},
        // The hat chosen and its colour turned on the hue slider.
        {"makeup_hue_hat", {{}, "makeup_album.txt", "shot madeup", "drag 278.4 380 278.4 470 0.5\nwait 1\n"}},
        {"cutting", {{}, "food_sequence.txt", "22", "down 150 380\nmove 500 380\nmove 874 380\nwait 0.2\n"}},
        // The first milkshake's mixer running.
        {"milkshake", {{}, "food_sequence.txt", "tap 520.8 191", "tap 520.8 191\nwait 2\n"}},
        {"food_completion", {{}, "food_sequence.txt", "dump completion", ""}},
        {"night_garden", {{}, "night_garden_to_bedtime.txt", "shot garden", "wait 2\n"}},
        {"night_completion", {{}, "night_garden_to_bedtime.txt", "shot overlay", ""}},
        {"bedtime", {{}, "bedtime_to_home.txt", "shot bedtime", "wait 2\n"}},
        {"bedtime_completion", {{}, "bedtime_to_home.txt", "shot overlay", ""}},
    };
    return all;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The first `n` lines of a script file whose line `until` stops it.
std::string scriptUpTo(const std::string& file, const std::string& until) {
    std::string text = readFile(std::string(VELMORIN_SCRIPTS_DIR) + "/" + file);
    if (until.empty()) return text;
    int stopLine = 0;
    if (until.find_first_not_of("0123456789") == std::string::npos) stopLine = std::stoi(until);
    std::istringstream in(text);
    std::string line, out;
    for (int n = 1; std::getline(in, line); ++n) {
        if (n == stopLine || (stopLine == 0 && line.rfind(until, 0) == 0 &&
                              (line.size() == until.size() || line[until.size()] == ' ')))
            return out;
        out += line + "\n";
    }
    return stopLine ? out : std::string();  // a named stop that is not there
}

void frame() {
    plat::AudioEngine::getInstance()->update(plat::TestClock::kFrame);
    plat::Director::getInstance()->mainLoop(plat::TestClock::kFrame);
}

void frames(double seconds) {
    for (long i = std::lround(seconds / plat::TestClock::kFrame); i > 0; --i) frame();
}

// Plays the commands that move the game; shots, dumps and the rest are skipped.
void play(const std::vector<ScriptCommand>& cmds) {
    using Op = ScriptCommand::Op;
    plat::InputInjector in;
    for (const ScriptCommand& c : cmds) {
        auto at = [&](size_t i) {
            return plat::Vec2(static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1]));
        };
        switch (c.op) {
            case Op::WAIT: frames(c.numbers[0]); break;
            case Op::TAP:
                in.touchDownAt(at(0), 0);
                frame();
                in.touchUpAt(at(0), 0);
                frame();
                break;
            case Op::DOWN: in.touchDownAt(at(0), 0); frame(); break;
            case Op::MOVE: in.touchMoveAt(at(0), 0); frame(); break;
            case Op::UP: in.touchUpAt(at(0), 0); frame(); break;
            case Op::DOWN2: in.touchDownAt(at(0), 1); frame(); break;
            case Op::UP2: in.touchUpAt(at(0), 1); frame(); break;
            case Op::CANCEL: in.touchCancel(); frame(); break;
            case Op::DRAG: {
                const plat::Vec2 from = at(0), to = at(2);
                const long n = std::lround(c.numbers[4] / plat::TestClock::kFrame);
                in.touchDownAt(from, 0);
                frame();
                for (long i = 1; i <= n; ++i) {
                    float k = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
                    in.touchMoveAt(plat::Vec2(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k), 0);
                    frame();
                }
                in.touchUpAt(to, 0);
                frame();
                break;
            }
            case Op::BACK: in.back(); frame(); break;
            case Op::KEY: in.key(static_cast<int>(c.numbers[0])); frame(); break;
            case Op::STORE_SET: plat::UserDefault::getInstance()->presetValue(c.name, c.value); break;
            case Op::STORE_REMOVE: plat::UserDefault::getInstance()->presetRemove(c.name); break;
            default: break;
        }
    }
}

// The application object lives for the process, as the host's does; each
// screen is reached from a fresh install and launch.
GameApplication& application() {
    static GameApplication* app = new GameApplication();
    return *app;
}

bool launchFresh() {
    plat::setLogToStderr(false);
    plat::TestClock::setUp();
    plat::Director::getInstance()->setOpenGLView(nullptr);  // the launch makes the view
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return false;
    plat::FileUtils::getInstance()->setWritablePath(tmpl + "/");
    const char* assets = std::getenv("VELMORIN_BENCH_ASSETS");
    plat::FileUtils::getInstance()->setAssetRoots({assets ? assets : VELMORIN_ASSETS_DIR});
    plat::UserDefault::getInstance()->reset();
    plat::Device::setLanguageCode("en");
    plat::Application::setCurrentLanguageCode(plat::Device::getLanguageCode());
    plat::MessageBox::setHandler(nullptr);
    plat::AudioEngine::getInstance()->reset();
    GameRandom::seed(GameRandom::kDefaultSeed);
    resetGameGlobalsForTest();
    plat::Recorder::instance().clear();
    application().initGLContextAttrs();
    return application().applicationDidFinishLaunching();
}

// The screen the game stands on, untouched since it was reached.
std::string reached;

// Launches and plays the road to `screen`; false (with `error`) if it cannot.
bool reach(const ScreenCase& screen, std::string& error) {
    if (reached == screen.name) return true;
    reached.clear();
    std::string text;
    for (const std::string& f : screen.road.whole) text += scriptUpTo(f, "");
    if (!screen.road.last.empty()) {
        std::string part = scriptUpTo(screen.road.last, screen.road.until);
        if (part.empty()) {
            error = "no stop " + screen.road.until + " in " + screen.road.last;
            return false;
        }
        text += part;
    }
    text += screen.road.extra;
    std::vector<ScriptCommand> cmds;
    if (!Script::parse(text, screen.name, cmds, error)) return false;
    if (!launchFresh()) {
        error = "the launch failed";
        return false;
    }
    play(cmds);
    if (!plat::Director::getInstance()->getRunningScene()) {
        error = "no running scene";
        return false;
    }
    reached = screen.name;
    if (const char* dir = std::getenv("VELMORIN_BENCH_SHOTS")) {
        if (plat::Image* img = plat::captureRunningScene()) {
            std::vector<uint8_t> png = img->encodePNG(false);
            img->release();
            plat::AtomicFile::replace(std::string(dir) + "/" + screen.name + ".png", png.data(), png.size(), "bench");
        }
    }
    return true;
}

void renderScreen(benchmark::State& state, const ScreenCase* screen) {
    std::string error;
    if (!reach(*screen, error)) {
        state.SkipWithError(("cannot reach " + std::string(screen->name) + ": " + error).c_str());
        return;
    }
    int before = plat::Renderer::getHelperThreads();
    plat::Renderer::setHelperThreads(static_cast<int>(state.range(0)));
    std::vector<uint32_t> pixels(1024 * 768);
    plat::Renderer* renderer = plat::Renderer::getInstance();
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer->renderFrame(scene, pixels.data(), 1024, 768, plat::Size(1024, 768));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    plat::Renderer::setHelperThreads(before);
}

void gameLogic(benchmark::State& state, const ScreenCase* screen) {
    std::string error;
    if (!reach(*screen, error)) {
        state.SkipWithError(("cannot reach " + std::string(screen->name) + ": " + error).c_str());
        return;
    }
    for (auto _ : state) frame();
    reached.clear();  // the game has run on: a later case reaches the screen again
}

}  // namespace

int main(int argc, char** argv) {
    for (const ScreenCase& s : screens()) {
        benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + s.name).c_str(), renderScreen, &s)
            ->ArgName("helpers")
            ->Arg(0)
            ->Arg(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const ScreenCase& s : screens()) {
        benchmark::RegisterBenchmark((std::string("BM_GameLogic/") + s.name).c_str(), gameLogic, &s)
            ->Iterations(300)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
