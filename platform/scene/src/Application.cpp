/*
 * Keeps one application object reachable from anywhere, and a process-wide language code that a
 * mutex guards and that is handed out as a copy.
 */
#include "plat/scene/Application.h"

#include <mutex>

#include "plat/core/Log.h"

namespace plat {

namespace {
Application* gInstance = nullptr;
std::mutex gLanguageMutex;
std::string gLanguageCode;
}  // namespace

Application::Application() {
    if (PLAT_ASSERT(gInstance == nullptr, "Application: an application object already exists")) gInstance = this;
}

// A second object was never registered, so destroying it leaves the first in place.
Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

std::string Application::getCurrentLanguageCode() const {
    std::lock_guard<std::mutex> lock(gLanguageMutex);
    return gLanguageCode;
}

void Application::setCurrentLanguageCode(const std::string& code) {
    std::lock_guard<std::mutex> lock(gLanguageMutex);
    gLanguageCode = code;
}

}  // namespace plat
