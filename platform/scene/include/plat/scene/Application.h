#pragma once
// The application base: one object per process, made once by the native
// entry (plain allocation, never deleted) and driven by the host:
//   initGLContextAttrs() before the GL view exists, then
//   applicationDidFinishLaunching() once on the main-loop thread, then any
//   number of applicationDidEnterBackground() / applicationWillEnterForeground().
// getInstance() is the object made (null before). Making a second one is
// refused with the assertion report: the first stays the instance.

#include <string>

namespace plat {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Asked before the GL view exists; sets GLView::setGLContextAttrs.
    virtual void initGLContextAttrs() {}
    // The launch sequence; its result is reported by the host.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The device's two-letter language code ("" when unknown), as the host
    // reported it with setCurrentLanguageCode.
    virtual std::string getCurrentLanguageCode() const;
    static void setCurrentLanguageCode(const std::string& code);
};

}  // namespace plat
