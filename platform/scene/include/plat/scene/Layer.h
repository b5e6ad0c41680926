#pragma once
// Layer: a full-window node that screens are built on. Same geometry rules as
// Scene (window size, anchor ignored for position, centre pivot).

#include "plat/scene/Node.h"

namespace plat {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }
};

}  // namespace plat
