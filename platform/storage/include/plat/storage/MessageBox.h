#pragma once
// The system message box (title and text). Every call is recorded as
//   {"k":"messagebox","title":T,"text":X}
// and then handed to the handler, which shows it; the desktop host installs
// one, tests and headless runs have none (the box is then only recorded).
// Returns at once: nothing waits for the user.

#include <functional>
#include <string>

namespace plat {

class MessageBox {
public:
    using Handler = std::function<void(const std::string& title, const std::string& text)>;

    static void show(const std::string& title, const std::string& text);
    // Replaces the handler (an empty one removes it).
    static void setHandler(Handler handler);
};

}  // namespace plat
