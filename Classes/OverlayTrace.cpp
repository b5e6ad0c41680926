/*
 * Writes one "overlay" record naming a node and the parent it lies on, so it has to be called
 * while the overlay is still attached.
 */
#include "OverlayTrace.h"

#include <string>

#include "plat/core/Recorder.h"
#include "plat/core/Value.h"
#include "plat/scene/Node.h"

using namespace plat;

void recordOverlay(const Node* overlay, const char* op) {
    if (!overlay) return;
    const Node* parent = overlay->getParent();
    // Without a parent the field is still written, as an empty string.
    std::string parentName = parent ? parent->getClassName() : std::string();
    if (parent && parentName.empty()) parentName = parent->typeName();
    Recorder::instance().record("overlay", {{"op", Value(op)},
                                            {"name", Value(overlay->getClassName())},
                                            {"parent", Value(parentName)},
                                            {"z", Value(overlay->getLocalZOrder())},
                                            {"tag", Value(overlay->getTag())}});
}
