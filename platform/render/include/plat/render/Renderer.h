#pragma once
// Renderer: the software renderer. It walks the scene graph and draws into an
// RGBA8 framebuffer (see Texture2D for the pixel layout: premultiplied
// colours, rows top first).
//
// Walking the tree (visit): a node that is not visible is skipped with its
// children; otherwise its transform is the parent's times
// getNodeToParentTransform(), its children (getChildren(): by z, then
// arrival) with negative z are visited first, then the node's draw(), then
// the others. Colours come from the nodes' displayed opacity and colour, which
// the scene graph cascades. A transition scene (TransitionScene) draws, under
// its own transform: its children with z < 0, its outgoing and incoming
// scenes (each by its own visibility; the incoming one on top unless the
// transition says otherwise), its other children; a fade (TransitionFade)
// then adds its overlay, getOverlayColor() over the transition's content
// rectangle with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
//
// Drawing is deferred: visit() and the draw primitives queue commands for the
// current target; render() (or popTarget()) draws everything queued, in
// order, band by band so that the target stays in cache (the bands of a
// large target are shared out among helper threads, see setHelperThreads);
// a band starts at the last command that overwrites all of it (the clear, or
// an opaque picture or colour over every row: see Texture2D::isOpaque), as
// nothing drawn before it could show.
// Commands keep their textures alive until drawn, so a throw-away node may be
// released after its visit.
//
// Pixels: a pixel is covered when its centre lies inside the primitive (left
// and top edges inside). Textures are sampled at the pixel centre, bilinear
// (clamped at the texture's edge) unless the texture asks for nearest; a
// sprite drawn at its own size on whole pixels copies its texels exactly.
// Blending follows glBlendFunc on all four channels, clamped to 0..255
// (BlendFunc::DISABLE_CLEAR, (ZERO, ZERO), writes transparent black).
//
// Spaces: a frame maps design units onto the frame by exact fit (each axis by
// its own factor, y up); a render texture maps one unit to one pixel.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "plat/core/AffineTransform.h"
#include "plat/core/Color.h"
#include "plat/core/Geometry.h"

namespace plat {

class GLProgramState;
class Image;
class Node;
class Texture2D;

// A vertex of drawTriangles.
struct TexturedVertex {
    Vec2 position;   // node space (y up)
    Vec2 texCoord;   // 0..1 across the whole texture, (0, 0) = top-left texel corner
    Color4B color;   // straight (not premultiplied) colour and alpha
};

// One textured rectangle: what a sprite draws.
struct TextureQuad {
    Texture2D* texture = nullptr;
    // Pixels of the texture, top-left origin. It may reach past the texture's
    // edge (the edge texels repeat there). With `rotated` the picture lies in
    // the texture turned 90 degrees clockwise and `textureRect` gives its
    // unrotated size (atlas packing).
    Rect textureRect;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
    // The rectangle it covers in node space.
    Rect quad;
    // Vertex colour: colour and opacity (straight); the renderer
    // premultiplies it for premultiplied textures.
    Color3B color = Color3B::WHITE;
    uint8_t opacity = 255;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The node's program state; null or a plain program: texel times colour.
    GLProgramState* programState = nullptr;
};

class Renderer {
public:
    // The renderer nodes, render textures and screenshots share.
    static Renderer* getInstance();

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- frames --------------------------------------------------------------
    // Draws the tree under `root` (null: nothing) into w x h pixels, design
    // units `designSize` mapped by exact fit, after clearing to `clearColor`
    // (opaque black by default). Runs at once.
    void renderFrame(Node* root, uint32_t* pixels, int width, int height, const Size& designSize,
                     const Color4B& clearColor = Color4B(0, 0, 0, 255));
    // The same into a new image (premultiplied; caller releases). Null for an
    // empty size.
    Image* renderFrameToImage(Node* root, int width, int height, const Size& designSize,
                              const Color4B& clearColor = Color4B(0, 0, 0, 255));

    // --- targets -------------------------------------------------------------
    // Later draws go to `pixels` (w x h, rows top first); `projection` maps
    // units (y up) to pixels (y down). Targets nest (render textures begun
    // inside a frame): popTarget draws what the target has queued and returns
    // to the previous one.
    void pushTarget(uint32_t* pixels, int width, int height, const AffineTransform& projection);
    void popTarget();
    bool hasTarget() const;
    // Units to pixels of the current target (identity when there is none).
    AffineTransform getProjection() const;
    // The current target's size in pixels (0 x 0 when there is none).
    Size getTargetSize() const;
    // Queues a clear of the whole current target to `color` (0..1, straight;
    // stored premultiplied).
    void clear(const Color4F& color);

    // --- the tree ------------------------------------------------------------
    // Visits `node` and its subtree with `parentToTarget` as the parent's
    // transform into the current target's pixels.
    void visit(Node* node, const AffineTransform& parentToTarget);
    // Visits `node` with its own transform only (not its ancestors'), in units
    // of the current target: what render textures do.
    void visitInTarget(Node* node);
    // Draws every queued command of the current target now.
    void render();

    // --- primitives for Node::draw (transform: node space to target pixels) ----
    void drawTexture(const TextureQuad& quad, const AffineTransform& nodeToTarget);
    // Triangles given by `indices` (three per triangle) over `vertices`.
    // `texture` null: vertex colours only (straight colours, blended as given).
    // With a texture, texel times premultiplied vertex colour.
    void drawTriangles(Texture2D* texture, const TexturedVertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, const BlendFunc& blend,
                       const AffineTransform& nodeToTarget);
    // A filled rectangle in node space, `color` straight and blended as given
    // (a colour layer uses (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)).
    void drawSolidRect(const Rect& rect, const Color4B& color, const BlendFunc& blend,
                       const AffineTransform& nodeToTarget);

    // --- the fill budget --------------------------------------------------------
    // Drawers whose amount of work comes from data (particle systems) share,
    // per target and frame, a budget of FILL_BUDGET_TARGETS times the
    // target's pixels: each pushTarget starts a full one. spendFill takes
    // `pixels` from it, or, when less is left, takes nothing and gives false
    // (the caller leaves the rest of its work out). No target: false.
    static constexpr double FILL_BUDGET_TARGETS = 2.0;
    bool spendFill(double pixels);

    // Commands drawn since the renderer was made (tests, stats).
    uint64_t getDrawnCommandCount() const;

    // Large targets (a window-sized frame) are drawn in bands by the calling
    // thread and up to `n` helper threads (default: up to 3, fewer on small
    // machines); small ones always on the calling thread. The pixels do not
    // depend on the number. 0 turns the helpers off.
    static void setHelperThreads(int n);
    static int getHelperThreads();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
