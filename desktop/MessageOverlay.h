#pragma once
// Message boxes in the window: the game's MessageBox::show returns at once,
// so the box is not a blocking system dialog but a panel drawn over the
// frame (title, text and a hint) until a click, Enter or Escape dismisses it;
// that click or key does not reach the game. Boxes shown while one is up
// wait their turn.

#include <deque>
#include <string>
#include <utility>

#include "plat/core/Ref.h"
#include "plat/scene/Node.h"

namespace velmorin {

class MessageOverlay {
public:
    MessageOverlay() = default;
    ~MessageOverlay();
    MessageOverlay(const MessageOverlay&) = delete;
    MessageOverlay& operator=(const MessageOverlay&) = delete;

    void show(const std::string& title, const std::string& text);
    bool isShowing() const { return static_cast<bool>(panel_); }
    // Dismisses the box on top; false when none is up.
    bool dismiss();
    // Draws the box over a frame of w x h pixels (RGBA, rows top first).
    void draw(uint8_t* rgba, int w, int h);

private:
    void build();

    std::deque<std::pair<std::string, std::string>> queue_;
    plat::RefPtr<plat::Node> panel_;
};

}  // namespace velmorin
