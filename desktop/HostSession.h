#pragma once
// One run of the desktop host: what the Android host and the engine's
// start-up do, then the main loop, driven by a script, a window or both.
//
// Start-up, in order: the script is read (a bad line ends the run before
// anything starts); logs, trace, asset folder, writable folder, device
// language and random seed are set up; the sound backend (SDL2_mixer in a
// window, the recording backend headless) and message-box handler are
// installed; the Java VM starts with the host's stand-ins (unless --no-jvm)
// and --host-missing is applied; the GL view gets the frame size; then the
// native entry is called with the JNI environment (null without a host) and
// the application object is asked for its GL context attributes and
// launched, before the first frame.
//
// A frame: window events (a window's mouse and keys are injected here,
// between frames), the audio engine's update by one interval, then
// Director::mainLoop(); in a window the frame is drawn and shown and the
// loop keeps the real-time pace (so does --realtime headless). Headless runs
// draw only what a `shot` asks for.
//
// The run ends at the end of the script, once --seconds of game time have
// run (whichever is later), at `quit`, when the window is closed or on
// SIGINT / SIGTERM. With neither a script nor --seconds a window runs until
// it is closed; a headless run plays the built-in walk (BuiltInWalk.h) and
// ends: its shots, trace ("walk.jsonl") and the script it played
// ("walk.txt") go to the --shots folder, "velmorin-walk" when none is given,
// and the console says where. --walk asks for the walk in any case;
// --monkey SEED plays a start and then at random (Monkey.h) for --seconds
// (default 120), and the console names the screens it reached and those it
// did not (ScreenReach.h).
// --record FILE keeps the lines the walk or the monkey played, written and
// flushed before each is played, so even a crash leaves the script that led
// to it.
//
// Script commands take time only where docs/trace.md says so: `wait` runs
// round(S / interval) frames, every touch, key and acceleration command runs
// one frame after each event it injects (tap: down, frame, up, frame), and
// the others (shot, dump, host, store, background, foreground, language)
// act between two frames and take none. A `host` call returns once the
// host's thread has delivered the native; its work is applied at the start
// of the next frame.
//
// Exit status: 0 for a run that ended normally, 2 for bad options or a bad
// script, 1 when something the run needs failed (trace, asset folder, Java
// VM, writing a shot or dump).

#include <atomic>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "Script.h"

namespace plat {
struct Vec2;
}

namespace velmorin {

class HostAnswers;
class MessageOverlay;
class SdlWindow;
class TraceWriter;

class HostSession {
public:
    explicit HostSession(HostOptions options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The whole run; the process exit status.
    int run();

    // Ends a running session after its current frame (signal handlers).
    static void requestStop();

    // The asset folder used when --assets is not given.
    static std::string defaultAssetsDir();

private:
    enum class Pointer { DOWN, MOVE, UP };

    int prepare();
    bool startHost(std::string& error);
    void launch();
    void drive();
    void finish();

    bool stopping() const;
    void frame();
    void frames(int64_t n);
    double interval() const;
    int64_t framesFor(double seconds) const;

    // Returns false when the run is to end.
    bool execute(const ScriptCommand& cmd);
    void pointer(Pointer kind, const plat::Vec2& design, int pointerId);
    void shot(const std::string& name);
    void dump(const std::string& name);
    void hostCall(const std::string& method, const std::string& arg);
    void appEvent(const char* op, const std::string& detail = std::string());

    // The walk and the monkey: one script line parsed and played (and
    // recorded); false when the run is to end.
    bool playLine(const std::string& line);
    void runWalk();
    void runMonkey();
    bool openRecord();
    void recordLine(const ScriptCommand* cmd, const std::string& line);

    void pumpWindow();
    void presentFrame();
    void pace();

    HostOptions options_;
    std::vector<ScriptCommand> script_;
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<HostAnswers> answers_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<MessageOverlay> overlay_;
    std::vector<uint8_t> framePixels_;
    bool realtime_ = false;
    bool quit_ = false;
    bool failed_ = false;
    bool sdlAudio_ = false;
    bool launched_ = false;
    bool finished_ = false;
    bool walk_ = false;
    std::FILE* record_ = nullptr;
    long recordWaitAt_ = -1;  // where the last line, a wait, starts in the record
    int64_t recordWaitFrames_ = 0;
    double nextFrameAt_ = 0.0;  // steady-clock seconds

    static std::atomic<bool> stopRequested_;
};

}  // namespace velmorin
