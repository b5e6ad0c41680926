/*
 * Records each message, then passes it to the handler if one is set.
 */
#include "plat/storage/MessageBox.h"

#include <mutex>

#include "plat/core/Recorder.h"

namespace plat {

namespace {

std::mutex gMutex;
MessageBox::Handler& handler() {
    static MessageBox::Handler h;
    return h;
}

}  // namespace

void MessageBox::show(const std::string& title, const std::string& text) {
    Recorder::instance().record("messagebox", {{"title", title}, {"text", text}});
    Handler h;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // Copied so that the handler runs without the lock; otherwise calling show() or
        // setHandler() from inside it would deadlock.
        h = handler();
    }
    if (h) h(title, text);
}

void MessageBox::setHandler(Handler h) {
    std::lock_guard<std::mutex> lock(gMutex);
    handler() = std::move(h);
}

}  // namespace plat
