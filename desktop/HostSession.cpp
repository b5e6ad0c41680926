/*
 * Runs the game from start to end on the desktop, by hand in a window or headless from a script,
 * the built-in walk or the monkey. prepare checks the options and sets up folders, trace, device,
 * window, sound and host in an order later steps depend on; launch then enters the game and drive
 * chooses what plays. All of these sources end in frame, which advances the game by one fixed
 * interval. Script commands go through execute, and the walk and monkey reach it through playLine,
 * which also records them. finish takes everything down and can be called twice.
 */
#include "HostSession.h"

#include <jni.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "BuiltInWalk.h"
#include "GameRandom.h"
#include "HostAnswers.h"
#include "MessageOverlay.h"
#include "Monkey.h"
#include "NativeEntry.h"
#include "Pilot.h"
#include "SceneDump.h"
#include "ScreenReach.h"
#include "SdlAudioBackend.h"
#include "SdlWindow.h"
#include "TraceWriter.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/input/InputInjector.h"
#include "plat/jni/EmbeddedJvm.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Screenshot.h"
#include "plat/scene/Application.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/Device.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/Sha256.h"
#include "plat/storage/UserDefault.h"

#ifndef VELMORIN_DEFAULT_ASSETS
#define VELMORIN_DEFAULT_ASSETS ""
#endif
#ifndef VELMORIN_HOST_JAR
#define VELMORIN_HOST_JAR ""
#endif

namespace velmorin {

// Static, so requestStop needs no session object, and atomic, so it may be set from another thread
// while the loops poll it through stopping. It is only ever set to true here, so it also stops a
// later session in the same process.
std::atomic<bool> HostSession::stopRequested_{false};

namespace {

constexpr const char* kHostDriver = "org/velmorin/host/HostDriver";

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The steady clock does not jump when the system time is changed, which the frame pacing relies
// on; the value is good only for differences.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void console(const std::string& line) { std::fprintf(stderr, "velmorin: %s\n", line.c_str()); }

// A display SDL may use: an X or Wayland display, or a video driver named
// on purpose (SDL_VIDEODRIVER, e.g. "dummy" or "offscreen").
bool displayPresent() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* s = std::getenv(v);
        if (s && *s) return true;
    }
    return false;
}

// Lets prepare create the shots folder only for a script that will write into it.
bool scriptWritesFiles(const std::vector<ScriptCommand>& script) {
    for (const auto& c : script)
        if (c.op == ScriptCommand::Op::SHOT || c.op == ScriptCommand::Op::DUMP) return true;
    return false;
}

}  // namespace

HostSession::HostSession(HostOptions options) : options_(std::move(options)) {}

// Covers the paths where run returns early from a failed prepare; after a normal run finish has
// already been done and returns at once.
HostSession::~HostSession() { finish(); }

void HostSession::requestStop() { stopRequested_ = true; }

std::string HostSession::defaultAssetsDir() {
    // An environment variable that is set but empty counts as not set.
    if (const char* env = std::getenv("VELMORIN_ASSETS"); env && *env) return env;
    return VELMORIN_DEFAULT_ASSETS;
}

// The one test that the loops poll. A headless session has no window, so only quit_ and the stop
// request can end it.
bool HostSession::stopping() const { return quit_ || stopRequested_ || (window_ && !window_->isOpen()); }

double HostSession::interval() const { return plat::Director::getInstance()->getAnimationInterval(); }

int64_t HostSession::framesFor(double seconds) const {
    return static_cast<int64_t>(std::llround(seconds / interval()));
}

// ---- the run ---------------------------------------------------------------

int HostSession::run() {
    // prepare returns 2 for a script that does not load and 1 for its other failures. A failed
    // shot, dump or played line does not appear here but through failed_, after the run.
    if (int status = prepare(); status != 0) return status;
    launch();
    drive();
    if (stopRequested_) console("interrupted");
    finish();
    return failed_ ? 1 : 0;
}

int HostSession::prepare() {
    // The console shows the game's warnings and errors; the trace keeps every line.
    plat::setLogToStderr(!options_.quiet);
    plat::setStderrLowestPriority(options_.verbose ? plat::LogPriority::VERBOSE : plat::LogPriority::WARN);

    // 1. The script: nothing starts when a line is bad.
    if (!options_.scriptFile.empty()) {
        std::string error;
        if (!Script::load(options_.scriptFile, script_, error)) {
            console(error);
            return 2;
        }
    }

    // 1b. The built-in walk, where nothing else says what to play: it writes
    // to a folder of its own.
    walk_ = options_.walk || (options_.scriptFile.empty() && options_.seconds < 0 && !options_.monkeyGiven &&
                              (options_.headless || !displayPresent()));
    if (walk_) {
        // Values the user gave are kept. The folder is settled first because the two file names
        // are built from it: by default "velmorin-walk/walk.jsonl" and "velmorin-walk/walk.txt".
        if (options_.shotsDir == ".") options_.shotsDir = "velmorin-walk";
        if (options_.traceFile.empty()) options_.traceFile = options_.shotsDir + "/walk.jsonl";
        if (options_.recordFile.empty()) options_.recordFile = options_.shotsDir + "/walk.txt";
    }

    // 2. Folders.
    std::string assets = options_.assetsDir.empty() ? defaultAssetsDir() : options_.assetsDir;
    if (assets.empty() || !isDirectory(assets)) {
        console("no asset folder " + (assets.empty() ? std::string("given") : "\"" + assets + "\"") +
                " (give --assets DIR, or build the placeholder pack: the target placeholder_assets)");
        return 1;
    }
    // An absolute root: names resolved under it stay valid wherever they go.
    if (char* real = ::realpath(assets.c_str(), nullptr)) {
        // realpath allocates the text it returns, so it is copied and then freed. If it fails, the
        // path stays as given.
        assets = real;
        std::free(real);
    }
    plat::FileUtils* fu = plat::FileUtils::getInstance();
    fu->setAssetRoots({assets});
    if (!options_.dataDir.empty()) fu->setWritablePath(options_.dataDir);
    // Asked again after setWritablePath, so this tests the folder actually in use, whether given
    // or default.
    if (!isDirectory(fu->getWritablePath())) {
        console("cannot make the writable folder " + fu->getWritablePath());
        return 1;
    }
    // This must come before the trace and the record are opened, because in a walk both default to
    // files inside this folder, and fopen does not create folders.
    if ((walk_ || scriptWritesFiles(script_)) && !plat::FileUtils::createDirectory(options_.shotsDir)) {
        console("cannot make the shots folder " + options_.shotsDir);
        return 1;
    }

    // 3. The trace, before anything is recorded.
    plat::Recorder& rec = plat::Recorder::instance();
    rec.setKeepEvents(false);
    rec.clear();
    if (!options_.traceFile.empty()) {
        trace_ = std::make_unique<TraceWriter>();
        std::string error;
        if (!trace_->open(options_.traceFile, error)) {
            console(error);
            // Dropped here so that finish does not close a trace that never opened.
            trace_.reset();
            return 1;
        }
    }

    if (!openRecord()) return 1;

    // 4. The device: language and the game's random numbers.
    std::string language =
        options_.languageGiven ? options_.language : HostOptionsParser::languageFromEnvironment();
    plat::Device::setLanguageCode(language);
    // Read back from Device and not taken from the local text, so the application and the device
    // agree on the same code.
    plat::Application::setCurrentLanguageCode(plat::Device::getLanguageCode());
    GameRandom::seed(options_.seedGiven ? options_.seed : GameRandom::kDefaultSeed);

    // 5. Window or headless, and the sound that goes with it.
    if (!options_.headless && displayPresent()) {
        std::string error;
        window_ = SdlWindow::open(options_.frameWidth, options_.frameHeight, "Velmorin", error);
        // A window that cannot be opened does not end the run: window_ stays null, and the steps
        // below take the headless way.
        if (!window_) console(error + ": running headless");
    }
    if (window_) {
        std::string error;
        std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::open(error);
        if (audio) {
            // The engine owns the backend from here on; sdlAudio_ remembers that finish has to
            // take it out again.
            plat::AudioEngine::getInstance()->setBackend(std::move(audio));
            sdlAudio_ = true;
        } else {
            console(error + ": no sound, the clips are only timed");
        }
        overlay_ = std::make_unique<MessageOverlay>();
        // Four bytes a pixel, so 1024x768 needs 3145728 bytes. presentFrame draws into this buffer
        // each time, and its size must match the frame given to SdlWindow::open.
        framePixels_.assign(static_cast<size_t>(options_.frameWidth) * options_.frameHeight * 4, 0);
        plat::Recorder::instance().record(
            "window", {{"op", "open"}, {"driver", window_->driver()}, {"w", options_.frameWidth},
                       {"h", options_.frameHeight}});
    }
    // A window is always paced by the clock; headless frames run as fast as they can unless
    // --realtime was given.
    realtime_ = window_ || options_.realtime;
    // The handler keeps a plain pointer, null when headless. It stays valid because finish removes
    // the handler before it destroys the overlay.
    MessageOverlay* overlay = overlay_.get();
    plat::MessageBox::setHandler([overlay](const std::string& title, const std::string& text) {
        console("message box: " + title + " | " + text);
        if (overlay) overlay->show(title, text);
    });

    // 6. The host.
    std::string error;
    if (!startHost(error)) {
        console(error);
        return 1;
    }
    answers_ = std::make_unique<HostAnswers>();
    // Listening starts before launch, so requests the game makes during its own start-up are seen
    // as well.
    answers_->install();

    // 7. The GL view the engine's start-up makes, at the device's frame size.
    plat::Director::getInstance()->setOpenGLView(plat::GLView::createWithFrameSize(
        "velmorin", plat::Size(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight))));

    if (!options_.quiet) {
        console(std::string(window_ ? "window (" + window_->driver() + ")" : "headless") + ", frame " +
                std::to_string(options_.frameWidth) + "x" + std::to_string(options_.frameHeight) + ", sound " +
                (sdlAudio_ ? "SDL_mixer" : "timed only") + ", host " +
                (options_.noJvm ? "none" : "Java stand-ins") + ", assets " + assets + ", data " +
                fu->getWritablePath());
    }
    return 0;
}

bool HostSession::startHost(std::string& error) {
    // The roles and the list of missing methods are set before the --no-jvm return, so they are in
    // place with or without a VM.
    plat::HostClasses::installRoles();
    plat::JniHelper::setMissing(plat::JniHelper::missingFromList(options_.hostMissing));
    if (options_.noJvm) return true;
    std::string jar = options_.hostJar;
    if (jar.empty()) {
        const char* env = std::getenv("VELMORIN_HOST_JAR");
        // The order is --host-jar, then the environment variable if it has text, then the path
        // built into the program.
        jar = env && *env ? env : VELMORIN_HOST_JAR;
    }
    if (jar.empty() || !isRegularFile(jar)) {
        error = "no host jar " + (jar.empty() ? std::string("built") : "\"" + jar + "\"") +
                " (give --host-jar FILE, or --no-jvm to run without a host)";
        return false;
    }
    plat::EmbeddedJvm::Options o;
    o.classPath = jar;
    o.checkJni = options_.checkJni;
    o.extra.push_back("-Xrs");  // Ctrl-C belongs to the host, not to the VM
    if (!plat::EmbeddedJvm::start(o)) {
        error = "the Java VM did not start (--no-jvm runs without a host)";
        return false;
    }
    return true;
}

// Under --no-jvm the game's entry gets a null JNIEnv. launched_ is set before the entry is called,
// as it is what makes finish record the "end" event.
void HostSession::launch() {
    JNIEnv* env = options_.noJvm ? nullptr : plat::JniHelper::getEnv();
    launched_ = true;
    velmorin_native_entry(env);
    plat::Application* app = plat::Application::getInstance();
    // The entry is what should leave an Application behind; without one there is nothing to start,
    // and drive still runs its frames.
    if (!app) return;
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

void HostSession::drive() {
    // The pacing starts from now, so the time spent on start-up does not count as lag.
    nextFrameAt_ = steadySeconds();
    if (walk_) return runWalk();
    if (options_.monkeyGiven) return runMonkey();
    // A script is played first, and --seconds then tops up the run. The target counts all frames
    // since the start: at 1/60 s, a script of 120 frames with --seconds 5 is followed by 180 more,
    // up to 300.
    for (const ScriptCommand& cmd : script_) {
        if (stopping()) return;
        if (!execute(cmd)) return;
    }
    if (options_.seconds >= 0) {
        const int64_t target = framesFor(options_.seconds);
        while (!stopping() && plat::Director::getInstance()->getTotalFrames() < target) frame();
        return;
    }
    if (!options_.scriptFile.empty()) return;
    // With no window and no end given, the loop would otherwise spin at full speed, so it is paced
    // until a stop request comes.
    if (!window_) {
        realtime_ = true;
        if (!options_.quiet) console("headless without a script: real time until interrupted (Ctrl-C)");
    }
    while (!stopping()) frame();
}

void HostSession::finish() {
    if (finished_) return;
    // Set before the work, so a second call, such as the one from the destructor, does nothing.
    finished_ = true;
    // The end of the run, stamped with the frame that would run next.
    if (launched_) appEvent("end");
    if (answers_) answers_->uninstall();
    answers_.reset();
    plat::MessageBox::setHandler({});
    if (sdlAudio_) {
        plat::AudioEngine::getInstance()->setBackend(nullptr);
        sdlAudio_ = false;
    }
    if (window_) {
        // Recorded while the trace is still open. The trace is closed last for the same reason:
        // events from the steps above it still reach the file.
        plat::Recorder::instance().record("window", {{"op", "close"}});
        window_.reset();
    }
    overlay_.reset();
    if (record_) {
        std::fclose(record_);
        record_ = nullptr;
    }
    if (trace_) {
        trace_->close();
        trace_.reset();
    }
}

// ---- the walk and the monkey -------------------------------------------------

bool HostSession::openRecord() {
    // No file name means nothing to record, which is a success; record_ stays null and playLine
    // skips the writing.
    if (options_.recordFile.empty()) return true;
    record_ = std::fopen(options_.recordFile.c_str(), "w");
    if (!record_) {
        console("cannot write the record " + options_.recordFile);
        return false;
    }
    // The replay names the host as tools/run.sh builds it, from the project
    // root, and the language the run used: a language from the environment
    // would differ on another machine.
    const std::string language =
        options_.languageGiven ? options_.language : HostOptionsParser::languageFromEnvironment();
    // The temporary strings behind the c_str calls live until the end of this statement, so they
    // have to be built inside it.
    std::fprintf(record_,
                 "# played by velmorin %s; replay: build/desktop/velmorin --headless --data EMPTY_FOLDER --seed %u%s "
                 "--script THIS_FILE\n",
                 options_.monkeyGiven ? ("--monkey " + std::to_string(options_.monkeySeed)).c_str() : "--walk",
                 options_.seedGiven ? options_.seed : GameRandom::kDefaultSeed,
                 (" --language " + language).c_str());
    std::fflush(record_);
    return true;
}

// The way in for the lines of Pilot: each is parsed, recorded and played as a script line would
// be. False tells the caller to give up, because the line was bad, a quit was played or the
// session is stopping.
bool HostSession::playLine(const std::string& line) {
    if (stopping()) return false;
    std::vector<ScriptCommand> cmds;
    std::string error;
    if (!Script::parse(line, "played", cmds, error)) {
        console("a line the host cannot play: " + error);
        failed_ = true;
        return false;
    }
    // Written before it runs: a crash leaves the line that led to it.
    if (record_) recordLine(cmds.empty() ? nullptr : &cmds.front(), line);
    for (const ScriptCommand& c : cmds)
        if (!execute(c)) return false;
    return !stopping();
}

// recordWaitAt_ is the file position of the wait line that may still grow, or -1 when the last
// line was something else.
void HostSession::recordLine(const ScriptCommand* cmd, const std::string& line) {
    // Waits in a row are one line: the last one is written over with their sum.
    if (cmd && cmd->op == ScriptCommand::Op::WAIT) {
        const int64_t frames = framesFor(cmd->numbers[0]);
        // At 1/60 s, "wait 0.5" and then "wait 0.25" are 30 and 15 frames, so "wait 0.5000" is
        // overwritten by "wait 0.7500". The sum is kept in frames so that rounding does not add
        // up. The new text must not be shorter than the old, or the rest of the old line would
        // remain; a sum that only grows ensures this.
        if (recordWaitAt_ >= 0 && std::fseek(record_, recordWaitAt_, SEEK_SET) == 0) {
            recordWaitFrames_ += frames;
        } else {
            // In an output that cannot seek, ftell gives -1, so each wait simply gets its own
            // line.
            recordWaitAt_ = std::ftell(record_);
            recordWaitFrames_ = frames;
        }
        std::fprintf(record_, "wait %.4f\n", static_cast<double>(recordWaitFrames_) * interval());
    } else {
        recordWaitAt_ = -1;
        std::fprintf(record_, "%s\n", line.c_str());
    }
    std::fflush(record_);
}

void HostSession::runWalk() {
    console("no script: the built-in walk through every screen (main screen, level map, each house), into " +
            options_.shotsDir);
    Pilot pilot([this](const std::string& line) { return playLine(line); });
    BuiltInWalk::Result r = BuiltInWalk::play(pilot);
    // A walk that was cut short gives no summary, since its list of missed screens would say
    // little.
    if (stopping()) return;
    std::string where = options_.shotsDir;
    if (char* real = ::realpath(where.c_str(), nullptr)) {
        where = real;
        std::free(real);
    }
    console("the built-in walk took " + std::to_string(r.shots.size()) + " shots; its trace (walk.jsonl), shots " +
            "and the script it played (walk.txt) are in " + where);
    // Missed screens are only reported; they do not set failed_, so the exit status stays as it
    // was.
    for (const std::string& m : r.missed) console("the walk did not reach " + m);
}

void HostSession::runMonkey() {
    // What the run shows, read from its events as they are recorded.
    ScreenReach reach;
    plat::Recorder& rec = plat::Recorder::instance();
    // The sink refers to the local reach, so it has to be removed before this function returns. It
    // is added before the monkey starts, so no event of the play is lost.
    const int sink = rec.addSink([&reach](const plat::RecordedEvent& e) {
        reach.see(e.kind, [&e](const char* key) { return e.get(key).asString(); });
    });
    Pilot pilot([this](const std::string& line) { return playLine(line); });
    // --seconds 0 is passed on as 0; the 120 seconds apply only when the option was not given.
    Monkey(pilot, options_.monkeySeed).play(options_.seconds >= 0 ? options_.seconds : 120.0);
    rec.removeSink(sink);
    console("the monkey reached: " + reach.list());
    std::string missed;
    for (const std::string& screen : reach.missing()) missed += (missed.empty() ? "" : " ") + screen;
    if (!missed.empty()) console("the monkey did not reach: " + missed);
}

// ---- frames ----------------------------------------------------------------

void HostSession::frame() {
    // Input comes first so that this frame's main loop sees it, and the picture is drawn after the
    // loop so that it shows the result. The sound advances by one interval, not by the clock,
    // which keeps it in step with the game at any speed.
    if (window_) pumpWindow();
    plat::AudioEngine::getInstance()->update(static_cast<float>(interval()));
    plat::Director::getInstance()->mainLoop();
    if (trace_) trace_->flush();  // whole lines, at least once a frame
    if (window_) presentFrame();
    if (realtime_) pace();
}

void HostSession::frames(int64_t n) {
    // Zero or fewer runs nothing, and a stop takes effect between two frames.
    for (int64_t i = 0; i < n && !stopping(); ++i) frame();
}

void HostSession::pace() {
    // As the director's real-time driver: frames of exactly one interval;
    // after a stall of more than a quarter second the pacing restarts.
    nextFrameAt_ += interval();
    double now = steadySeconds();
    if (nextFrameAt_ > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
    } else if (now - nextFrameAt_ > 0.25) {
        nextFrameAt_ = now;
    }
}

void HostSession::pumpWindow() {
    // The handlers hold references to this local injector, so they must not be used after
    // pumpWindow returns.
    plat::InputInjector in;
    SdlWindow::Handlers h;
    // The mouse is pointer 0. These calls take view coordinates, unlike the touchDownAt family in
    // pointer, which takes design coordinates.
    h.touchDown = [&in](float x, float y) { in.touchDown(x, y, 0); };
    h.touchMove = [&in](float x, float y) { in.touchMove(x, y, 0); };
    h.touchUp = [&in](float x, float y) { in.touchUp(x, y, 0); };
    h.backPressed = [&in] { in.keyPress(plat::EventKeyboard::KeyCode::KEY_BACK); };
    h.backReleased = [&in] { in.keyRelease(plat::EventKeyboard::KeyCode::KEY_BACK); };
    h.background = [this] {
        // Recorded before the application is told, so in the trace the cause stands ahead of the
        // events it brings about.
        appEvent("background");
        if (auto* app = plat::Application::getInstance()) app->applicationDidEnterBackground();
    };
    h.foreground = [this] {
        appEvent("foreground");
        if (auto* app = plat::Application::getInstance()) app->applicationWillEnterForeground();
    };
    h.dismiss = [this] { return overlay_ && overlay_->dismiss(); };
    window_->pump(h);
}

void HostSession::presentFrame() {
    plat::Director* d = plat::Director::getInstance();
    plat::GLView* view = d->getOpenGLView();
    const int w = options_.frameWidth, h = options_.frameHeight;
    // Design units onto the view port, y down: as a screenshot is drawn.
    const plat::Rect& vp = view->getViewPortRect();
    // A design y lands on the row h - origin.y - scaleY * y. With a height of 768, an origin of 0
    // and a scale of 2, y = 0 gives 768 (the bottom edge) and y = 384 gives 0 (the top).
    plat::AffineTransform proj{view->getScaleX(), 0.f, 0.f, -view->getScaleY(), vp.origin.x,
                               static_cast<float>(h) - vp.origin.y};
    plat::Renderer* r = plat::Renderer::getInstance();
    r->pushTarget(reinterpret_cast<uint32_t*>(framePixels_.data()), w, h, proj);
    // Clearing matters because the buffer still holds the last frame: without it, areas the scene
    // leaves bare, or a missing scene, would show old pixels.
    r->clear(plat::Color4F(0, 0, 0, 1));
    if (plat::Scene* scene = d->getRunningScene()) r->visit(scene, proj);
    r->popTarget();
    // Drawn after the scene, so it lies on top. It exists only in framePixels_, which shot does
    // not read.
    if (overlay_) overlay_->draw(framePixels_.data(), w, h);
    window_->present(framePixels_.data());
}

// ---- script commands -------------------------------------------------------

void HostSession::appEvent(const char* op, const std::string& detail) {
    plat::ValueList fields{{"op", op}};
    // For "language" the code is written even when empty, because the empty code is a value of its
    // own; other events leave the field out.
    if (!detail.empty() || std::string(op) == "language") fields.emplace_back("code", detail);
    plat::Recorder::instance().record("app", std::move(fields));
}

void HostSession::pointer(Pointer kind, const plat::Vec2& design, int pointerId) {
    // With a window, the first pointer takes effect when the next frame pumps the queue, which is
    // why execute calls frame after it. The second pointer has no mouse to stand for it and goes
    // straight to the injector, as everything does when headless.
    if (window_ && pointerId == 0) {
        // Through the window's own queue, as the user's mouse would.
        plat::Vec2 v = plat::InputInjector::designToView(design);
        SdlWindow::Mouse m = kind == Pointer::DOWN   ? SdlWindow::Mouse::DOWN
                             : kind == Pointer::MOVE ? SdlWindow::Mouse::MOVE
                                                     : SdlWindow::Mouse::UP;
        window_->pushMouse(m, v.x, v.y);
        return;
    }
    plat::InputInjector in;
    switch (kind) {
        case Pointer::DOWN: in.touchDownAt(design, pointerId); break;
        case Pointer::MOVE: in.touchMoveAt(design, pointerId); break;
        case Pointer::UP: in.touchUpAt(design, pointerId); break;
    }
}

// Plays one command; false comes only from QUIT. Input commands run a frame so that the game takes
// the input in, while SHOT, DUMP, HOST and the store commands run none, so several in a row act on
// the same frame.
bool HostSession::execute(const ScriptCommand& c) {
    using Op = ScriptCommand::Op;
    plat::InputInjector in;
    // Reads numbers[i] and numbers[i + 1] without a check, so the command must carry enough
    // numbers for its kind: a drag needs five, two points and the seconds.
    auto point = [&](size_t i) {
        return plat::Vec2(static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1]));
    };
    switch (c.op) {
        case Op::WAIT: frames(framesFor(c.numbers[0])); break;
        case Op::TAP:
            // Press and release fall in separate frames, so the game sees the touch held for a
            // frame.
            pointer(Pointer::DOWN, point(0), 0);
            frame();
            pointer(Pointer::UP, point(0), 0);
            frame();
            break;
        case Op::DOWN: pointer(Pointer::DOWN, point(0), 0); frame(); break;
        case Op::MOVE: pointer(Pointer::MOVE, point(0), 0); frame(); break;
        case Op::UP: pointer(Pointer::UP, point(0), 0); frame(); break;
        case Op::DOWN2: pointer(Pointer::DOWN, point(0), 1); frame(); break;
        case Op::UP2: pointer(Pointer::UP, point(0), 1); frame(); break;
        case Op::CANCEL:
            // The window must drop the held button along with the touch, or it would go on
            // believing that the mouse is down.
            if (window_) window_->forgetButton();
            in.touchCancel();
            frame();
            break;
        case Op::DRAG: {
            const plat::Vec2 from = point(0), to = point(2);
            // At 1/60 s, a drag of 0.1 s from (100,200) to (300,200) takes 6 moves: the third has
            // k = 0.5 and lies at (200,200), the sixth has k = 1 and lies on the end point. With 0
            // frames the loop is skipped, so there is no division by zero, and the finger lifts at
            // the end point.
            const int64_t n = framesFor(c.numbers[4]);
            pointer(Pointer::DOWN, from, 0);
            frame();
            for (int64_t i = 1; i <= n && !stopping(); ++i) {
                float k = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
                pointer(Pointer::MOVE, plat::Vec2(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k), 0);
                frame();
            }
            // Sent even when a stop cut the loop short, so the touch does not stay down.
            pointer(Pointer::UP, to, 0);
            frame();
            break;
        }
        case Op::BACK: in.back(); frame(); break;
        case Op::KEY: in.key(static_cast<int>(c.numbers[0])); frame(); break;
        case Op::ACCEL:
            in.acceleration(c.numbers[0], c.numbers[1], c.numbers[2], plat::Recorder::instance().time());
            frame();
            break;
        case Op::SHOT: shot(c.name); break;
        case Op::DUMP: dump(c.name); break;
        case Op::HOST: hostCall(c.name, c.text); break;
        case Op::STORE_SET: plat::UserDefault::getInstance()->presetValue(c.name, c.value); break;
        case Op::STORE_REMOVE: plat::UserDefault::getInstance()->presetRemove(c.name); break;
        case Op::BACKGROUND:
            appEvent("background");
            if (auto* app = plat::Application::getInstance()) app->applicationDidEnterBackground();
            break;
        case Op::FOREGROUND:
            appEvent("foreground");
            if (auto* app = plat::Application::getInstance()) app->applicationWillEnterForeground();
            break;
        case Op::LANGUAGE:
            plat::Device::setLanguageCode(c.name);
            plat::Application::setCurrentLanguageCode(plat::Device::getLanguageCode());
            appEvent("language", plat::Device::getLanguageCode());
            break;
        case Op::QUIT:
            appEvent("quit");
            // quit_ is needed beside the return value: loops such as frames and the closing test
            // in playLine ask stopping and never see this result.
            quit_ = true;
            return false;
    }
    return true;
}

void HostSession::shot(const std::string& name) {
    plat::Image* img = plat::captureRunningScene();
    std::vector<uint8_t> png;
    // Without a picture png stays empty and takes the same failure path as a write that did not
    // work.
    if (img) {
        png = img->encodePNG(false);
        img->release();
    }
    const std::string file = name + ".png";
    const std::string path = options_.shotsDir + "/" + file;
    if (png.empty() || !plat::AtomicFile::replace(path, png.data(), png.size(), "desktop")) {
        console("cannot write the shot " + path);
        // The run goes on after a failed shot, but it will end with status 1.
        failed_ = true;
        return;
    }
    // The hash is taken over the encoded PNG bytes, the same ones that were written, so it can be
    // compared with the file.
    plat::Recorder::instance().record("shot", {{"name", name},
                                               {"file", file},
                                               {"w", options_.frameWidth},
                                               {"h", options_.frameHeight},
                                               {"sha256", plat::Sha256::hex(png.data(), png.size())}});
}

// Takes no frame, so the text describes the scene as the last frame left it. Like a failed shot, a
// failed write marks the run and lets it go on.
void HostSession::dump(const std::string& name) {
    const std::string text = SceneDump::text();
    const std::string file = name + ".json";
    const std::string path = options_.shotsDir + "/" + file;
    if (!plat::AtomicFile::replace(path, text, "desktop")) {
        console("cannot write the dump " + path);
        failed_ = true;
        return;
    }
    plat::Recorder::instance().record("dump", {{"name", name}, {"file", file}});
}

void HostSession::hostCall(const std::string& method, const std::string& arg) {
    if (options_.noJvm) {
        plat::logModule("desktop", "host %s: there is no host (--no-jvm)", method.c_str());
        return;
    }
    JNIEnv* env = plat::JniHelper::getEnv();
    // The local frame releases the class, strings and result at the end; without it they would
    // pile up, as this thread does not return to Java between calls. From here on each path has to
    // reach PopLocalFrame, so do not add an early return.
    if (!env || env->PushLocalFrame(8) != 0) return;
    // Straight through JNI: this is the host's own doing, not a call of the
    // game, so it leaves no "host" event.
    std::string problem;
    jclass driver = env->FindClass(kHostDriver);
    jmethodID m = driver ? env->GetStaticMethodID(driver, "callNativeOnNewThread",
                                                  "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
                         : nullptr;
    if (!m) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        problem = "the host jar has no HostDriver.callNativeOnNewThread";
    } else {
        jstring jm = plat::JniHelper::newStringUTF(env, method);
        jstring ja = plat::JniHelper::newStringUTF(env, arg);
        jobject r = env->CallStaticObjectMethod(driver, m, jm, ja);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            problem = "the host's thread was interrupted";
        } else {
            // The driver answers with a text that is empty when all went well. It has to be copied
            // before PopLocalFrame, which ends the life of r.
            problem = plat::JniHelper::jstring2string(env, static_cast<jstring>(r));
        }
    }
    env->PopLocalFrame(nullptr);
    // A problem is only logged and does not set failed_, so the script goes on and the exit status
    // is not changed.
    if (!problem.empty()) plat::logModule("desktop", "host %s: %s", method.c_str(), problem.c_str());
}

}  // namespace velmorin
