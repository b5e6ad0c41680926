#pragma once
// Scene: the root of a screen's tree. Its content size is the window size; it
// ignores its anchor for position (position (0, 0) puts its corner at the
// origin) but scales and rotates about its anchor, the centre by default.

#include "plat/scene/Node.h"

namespace plat {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace plat
