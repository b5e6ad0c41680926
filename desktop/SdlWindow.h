#pragma once
// The desktop window (SDL2): shows each frame the software renderer drew,
// scaled to the window (aspect kept, letterboxed), and turns the window's
// events into the game's input:
//  - the left mouse button is the one finger: press, drag, release, in frame
//    pixels (what a touch screen reports), wherever the window is scaled;
//  - Escape and Backspace are the back key (6), press and release;
//  - closing the window ends the run; minimising it sends the app to the
//    background and restoring it brings it back.
// The host can also push mouse events into the window's own queue (a
// script's touches in window mode), so they travel the same road as the
// user's; their points are then rounded to window pixels. Pushed clicks do
// not dismiss a message box (a script plays the same with or without one).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace velmorin {

class SdlWindow {
public:
    struct Handlers {
        std::function<void(float viewX, float viewY)> touchDown, touchMove, touchUp;
        std::function<void()> backPressed, backReleased;
        std::function<void()> background, foreground;
        // A click or key that dismisses a message box instead of reaching the
        // game: return true to swallow it.
        std::function<bool()> dismiss;
    };
    enum class Mouse { DOWN, MOVE, UP };

    // Opens a window showing frames of frameWidth x frameHeight pixels, at
    // that size or smaller to fit the screen. Null with `error` when there is
    // no display SDL can use.
    static std::unique_ptr<SdlWindow> open(int frameWidth, int frameHeight, const std::string& title,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event. False once the window has been closed.
    bool pump(const Handlers& handlers);
    bool isOpen() const { return open_; }
    // Shows a frame: frameWidth x frameHeight RGBA pixels, rows top first.
    void present(const uint8_t* rgba);
    // Queues a left-button event at a point of the frame (pixels, y down).
    void pushMouse(Mouse kind, float viewX, float viewY);
    // Forgets a held button (its touch was cancelled): the next press starts
    // a new touch.
    void forgetButton() { buttonDown_ = false; }

    const std::string& driver() const { return driver_; }
    int windowWidth() const;
    int windowHeight() const;

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool open_ = false;
    bool buttonDown_ = false;
    bool minimized_ = false;
    std::string driver_;
};

}  // namespace velmorin
