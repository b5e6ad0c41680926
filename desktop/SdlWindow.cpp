#include "SdlWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmorin {

namespace {
// The mouse id of the events the host pushes itself (a script's touches):
// they travel like the user's but never dismiss a message box.
constexpr Uint32 kScriptMouse = 0x5C417;

// Whether the renderer draws through an OpenGL that rasterises on the CPU
// (Mesa's llvmpipe, softpipe or swrast: a virtual display such as Xvfb, or no
// GPU driver). Showing a frame that way costs several times what drawing it
// did: every pixel goes through a shader and then through a copy to the X
// server.
bool glOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer") ||
           std::strstr(n, "swrast");
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int frameWidth, int frameHeight, const std::string& title,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->frameWidth_ = frameWidth;
    w->frameHeight_ = frameHeight;
    w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";

    // As large as the frame, smaller when the screen is.
    int winW = frameWidth, winH = frameHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        double fit = std::min({1.0, 0.95 * usable.w / frameWidth, 0.9 * usable.h / frameHeight});
        winW = std::max(1, static_cast<int>(frameWidth * fit));
        winH = std::max(1, static_cast<int>(frameHeight * fit));
    }
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (w->renderer_ && glOnCpu(w->renderer_)) {
        // SDL's own software renderer copies the frame straight into the
        // window's shared-memory image instead; its window surface must not
        // be a texture of that same OpenGL.
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The frame keeps its aspect; mouse points come back in frame pixels.
    SDL_RenderSetLogicalSize(w->renderer_, frameWidth, frameHeight);
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    frameWidth, frameHeight);
    if (!w->texture_) {
        error = std::string("cannot make the frame texture: ") + SDL_GetError();
        return nullptr;
    }
    // The frame is premultiplied and drawn over opaque black: its colours are
    // what the window shows, copied, not blended again.
    SDL_SetTextureBlendMode(w->texture_, SDL_BLENDMODE_NONE);
    w->open_ = true;
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: shutting it down
    // unloads the X libraries SDL opened, and with them the names a leak
    // checker needs to tell their own allocations from ours.
}

int SdlWindow::windowWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::windowHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

bool SdlWindow::pump(const Handlers& h) {
    SDL_Event e;
    while (open_ && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open_ = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    open_ = false;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
                    minimized_ = true;
                    if (h.background) h.background();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
                    minimized_ = false;
                    if (h.foreground) h.foreground();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || buttonDown_) break;
                if (e.button.which != kScriptMouse && h.dismiss && h.dismiss()) break;
                buttonDown_ = true;
                if (h.touchDown) h.touchDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (buttonDown_ && h.touchMove)
                    h.touchMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !buttonDown_) break;
                buttonDown_ = false;
                if (h.touchUp) h.touchUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                    e.key.keysym.sym == SDLK_ESCAPE) {
                    if (h.dismiss && h.dismiss()) break;
                }
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                     e.key.keysym.sym == SDLK_BACKSPACE) &&
                    h.backPressed)
                    h.backPressed();
                break;
            case SDL_KEYUP:
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                     e.key.keysym.sym == SDLK_BACKSPACE) &&
                    h.backReleased)
                    h.backReleased();
                break;
            default:
                break;
        }
    }
    return open_;
}

void SdlWindow::present(const uint8_t* rgba) {
    if (!open_) return;
    SDL_UpdateTexture(texture_, nullptr, rgba, frameWidth_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::pushMouse(Mouse kind, float viewX, float viewY) {
    if (!open_) return;
    // Frame pixels to window pixels; the renderer maps them back when the
    // event is queued.
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer_, viewX, viewY, &wx, &wy);
    SDL_Event e;
    SDL_zero(e);
    Uint32 id = SDL_GetWindowID(window_);
    if (kind == Mouse::MOVE) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.which = kScriptMouse;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = wx;
        e.motion.y = wy;
    } else {
        e.type = kind == Mouse::DOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = id;
        e.button.which = kScriptMouse;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = kind == Mouse::DOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
    }
    SDL_PushEvent(&e);
}

}  // namespace velmorin
