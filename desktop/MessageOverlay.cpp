/*
 * Keeps queued title and text pairs and turns the front one into a small node tree, which is
 * painted straight into a caller's pixel buffer. The front entry stays queued while its panel is
 * up, so a panel exists exactly when the queue has entries. Drawing changes neither, so it can be
 * repeated each frame until a dismissal.
 */
#include "MessageOverlay.h"

#include "plat/core/AffineTransform.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Renderer.h"
#include "plat/ui/Label.h"

namespace velmorin {

namespace {
constexpr float kDesignW = 1024.f, kDesignH = 768.f;
constexpr float kPanelW = 600.f, kPanelH = 240.f;
const char* const kFont = "DejaVu Sans";
}  // namespace

MessageOverlay::~MessageOverlay() = default;

void MessageOverlay::show(const std::string& title, const std::string& text) {
    queue_.emplace_back(title, text);
    // With a panel already up the new entry only queues; building here would redo the front box.
    if (!panel_) build();
}

bool MessageOverlay::dismiss() {
    if (!panel_) return false;
    panel_.reset();
    // Pop before building, since build() reads the front entry and needs a non-empty queue.
    queue_.pop_front();
    if (!queue_.empty()) build();
    return true;
}

void MessageOverlay::build() {
    const auto& [title, text] = queue_.front();
    plat::Node* root = plat::Node::create();
    root->setContentSize(plat::Size(kDesignW, kDesignH));
    root->addChild(plat::LayerColor::create(plat::Color4B(0, 0, 0, 110), kDesignW, kDesignH));

    plat::LayerColor* box = plat::LayerColor::create(plat::Color4B(248, 248, 244, 255), kPanelW, kPanelH);
    box->setPosition((kDesignW - kPanelW) / 2, (kDesignH - kPanelH) / 2);
    root->addChild(box);

    // Positions are relative to the box's corner, so the title sits at y 190 of 240. A label that
    // can't be created is skipped and the box still appears.
    auto label = [&](const std::string& s, float size, float y, const plat::Color3B& color) {
        plat::Label* l = plat::Label::createWithSystemFont(s, kFont, size, plat::Size(kPanelW - 40.f, 0.f),
                                                           plat::TextHAlignment::CENTER);
        if (!l) return;
        l->setAnchorPoint(plat::Vec2(0.5f, 0.5f));
        l->setPosition(kPanelW / 2, y);
        l->setColor(color);
        box->addChild(l);
    };
    label(title, 30.f, kPanelH - 50.f, plat::Color3B(20, 20, 20));
    label(text, 22.f, kPanelH / 2, plat::Color3B(50, 50, 50));
    label("click or press Enter", 16.f, 28.f, plat::Color3B(120, 120, 120));
    panel_ = root;
}

void MessageOverlay::draw(uint8_t* rgba, int w, int h) {
    if (!panel_ || w <= 0 || h <= 0) return;
    // The panel is laid out in 1024 x 768 units stretched over the frame.
    float sx = static_cast<float>(w) / kDesignW;
    float sy = static_cast<float>(h) / kDesignH;
    // Flips y because design y grows upwards while rows run top first: at h = 1536, sy is 2, so y
    // = 768 lands on row 0 and y = 0 on 1536.
    plat::AffineTransform proj{sx, 0.f, 0.f, -sy, 0.f, static_cast<float>(h)};
    plat::Renderer* r = plat::Renderer::getInstance();
    // The buffer is written as 32-bit pixels, so it must hold w * h * 4 bytes, suitably aligned.
    r->pushTarget(reinterpret_cast<uint32_t*>(rgba), w, h, proj);
    r->visit(panel_.get(), proj);
    r->popTarget();
}

}  // namespace velmorin
