/*
 * Turns a node tree and single primitives into raster commands and runs them on a pixel buffer.
 * Targets form a stack: drawing goes to the top one, where it is queued in order, and the queue is
 * executed by render() or popTarget(). A frame is therefore pushTarget(), clear(), visit() and
 * popTarget(), and the pixels are not finished before the last step. Each primitive transforms its
 * corners to target pixels, drops itself if nothing can show, and stores the inverse mapping from
 * pixels to texels or colours.
 */
#include "plat/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Raster.h"
#include "plat/core/Log.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/Image.h"
#include "plat/render/Texture2D.h"
#include "plat/scene/Node.h"
#include "plat/scene/TransitionFade.h"
#include "plat/scene/TransitionScene.h"

namespace plat {

namespace {

// An affine map in double precision: texel addresses must not drift.
struct Affine {
    // A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine from(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
    // this(inner(p)).
    Affine concat(const Affine& in) const {
        return {a * in.a + c * in.b, b * in.a + d * in.b, a * in.c + c * in.d,
                b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    double det() const { return a * d - b * c; }
    Affine inverse() const {
        // Divides by the determinant, so callers must first reject maps whose determinant is zero
        // or not finite.
        double k = 1.0 / det();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

// Red takes the lowest byte and alpha the highest, so on a little-endian machine the bytes lie in
// memory as R, G, B, A.
uint32_t packColor(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

uint32_t premultiplied(const Color3B& c, uint8_t opacity) {
    // Adding 127 rounds to nearest instead of down: 201 at opacity 128 gives (25728 + 127) / 255 =
    // 101, where plain division would give 100.
    auto m = [opacity](uint32_t v) { return (v * opacity + 127) / 255; };
    return packColor(m(c.r), m(c.g), m(c.b), opacity);
}

bool isFinite(double v) { return std::isfinite(v); }

}  // namespace

struct Renderer::Impl {
    // One entry of the target stack: a borrowed pixel buffer, its projection and the commands
    // waiting to be run on it.
    struct Target {
        uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        AffineTransform projection;
        std::vector<raster::Command> commands;
        double fillLeft = 0.0;  // see spendFill
    };
    std::vector<Target> targets;
    // Running total over all targets, raised when commands are flushed and not when they are
    // queued.
    uint64_t drawn = 0;

    // Points into the vector, so the result must not be used after a target has been pushed or
    // popped.
    Target* current() { return targets.empty() ? nullptr : &targets.back(); }

    // Fills in the pixel box of a polygon command; false when it touches nothing.
    bool finishPolygon(raster::Command& c, const Target& t) {
        // Starting with an inverted box lets the first vertex set all four limits.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (int i = 0; i < c.vertexCount; ++i) {
            // One infinite or NaN vertex rejects the whole polygon, as no pixel box could be
            // formed from it.
            if (!isFinite(c.vx[i]) || !isFinite(c.vy[i])) return false;
            minX = std::min(minX, c.vx[i]);
            maxX = std::max(maxX, c.vx[i]);
            minY = std::min(minY, c.vy[i]);
            maxY = std::max(maxY, c.vy[i]);
        }
        // Clipped to the target in floating point first: a vertex may lie
        // any distance away, and only values inside [0, size] become ints.
        const double w = t.width, h = t.height;
        // The box is half open, x0 to x1 - 1, with a pixel to spare at the far side. A polygon
        // from 2.3 to 5.6 gives x0 = 2 and x1 = 7. One lying wholly left of the target gets x0 =
        // x1 = 0 and is reported as empty.
        c.x0 = static_cast<int>(std::clamp(std::floor(minX), 0.0, w));
        c.y0 = static_cast<int>(std::clamp(std::floor(minY), 0.0, h));
        c.x1 = static_cast<int>(std::clamp(std::ceil(maxX) + 1, 0.0, w));
        c.y1 = static_cast<int>(std::clamp(std::ceil(maxY) + 1, 0.0, h));
        return c.x0 < c.x1 && c.y0 < c.y1;
    }

    void push(raster::Command&& c) {
        Target* t = current();
        // Without a target the command is dropped.
        if (!t) return;
        t->commands.push_back(std::move(c));
    }

    void flush(Target& t) {
        if (t.commands.empty()) return;
        // Commands run in the order they were queued, so later ones cover earlier ones. The list
        // is emptied afterwards, or the next flush would draw them again.
        raster::drawCommands(t.pixels, t.width, t.height, t.commands);
        drawn += t.commands.size();
        t.commands.clear();
    }
};

Renderer* Renderer::getInstance() {
    static Renderer* r = new Renderer();  // lives for the process
    return r;
}

Renderer::Renderer() : impl_(new Impl()) {}

Renderer::~Renderer() = default;

// --- frames ----------------------------------------------------------------------

void Renderer::renderFrame(Node* root, uint32_t* pixels, int width, int height, const Size& designSize,
                           const Color4B& clearColor) {
    if (!pixels || width <= 0 || height <= 0) return;
    // Stretches the design area over the whole buffer, each axis by itself: 480 design units on
    // 960 pixels give sx = 2. A design size of zero falls back to one pixel per unit.
    float sx = designSize.width > 0 ? width / designSize.width : 1.f;
    float sy = designSize.height > 0 ? height / designSize.height : 1.f;
    // Design y points up while buffer rows run down, hence the negative scale and the shift by
    // height.
    AffineTransform proj{sx, 0.f, 0.f, -sy, 0.f, static_cast<float>(height)};
    pushTarget(pixels, width, height, proj);
    clear(Color4F(clearColor));
    // Without a root the frame is just the clear colour.
    if (root) visit(root, proj);
    popTarget();
}

Image* Renderer::renderFrameToImage(Node* root, int width, int height, const Size& designSize,
                                    const Color4B& clearColor) {
    // The caller receives the image with its first reference and must release it.
    Image* img = new Image();
    if (!img->initWithSize(width, height)) {
        delete img;
        return nullptr;
    }
    renderFrame(root, reinterpret_cast<uint32_t*>(img->getData()), width, height, designSize, clearColor);
    // clear() stores premultiplied colour, so the image has to be marked that way for later
    // readers.
    img->setPremultipliedAlpha(true);
    return img;
}

// --- targets ---------------------------------------------------------------------

void Renderer::pushTarget(uint32_t* pixels, int width, int height, const AffineTransform& projection) {
    // The pixel pointer is only stored. The buffer must stay valid until popTarget(), which is
    // when the last writes to it happen.
    Impl::Target t;
    t.pixels = pixels;
    t.width = width;
    t.height = height;
    t.projection = projection;
    // The fill allowance grows with the number of pixels in the target and starts afresh with each
    // push.
    t.fillLeft = FILL_BUDGET_TARGETS * width * height;
    impl_->targets.push_back(std::move(t));
}

void Renderer::popTarget() {
    if (!PLAT_ASSERT(!impl_->targets.empty(), "Renderer::popTarget without a target")) return;
    // The flush has to come before the pop, because the queue is destroyed with its target.
    // Commands waiting on outer targets stay queued, so a nested target is finished before they
    // run.
    impl_->flush(impl_->targets.back());
    impl_->targets.pop_back();
}

bool Renderer::hasTarget() const { return !impl_->targets.empty(); }

AffineTransform Renderer::getProjection() const {
    // The identity stands in when no target is pushed.
    return impl_->targets.empty() ? AffineTransform::IDENTITY : impl_->targets.back().projection;
}

Size Renderer::getTargetSize() const {
    if (impl_->targets.empty()) return Size(0.f, 0.f);
    const Impl::Target& t = impl_->targets.back();
    return Size(static_cast<float>(t.width), static_cast<float>(t.height));
}

void Renderer::clear(const Color4F& color) {
    Impl::Target* t = impl_->current();
    if (!t) return;
    auto byte = [](float v) {
        // Values outside 0 to 1 are clamped before rounding, so 0.5 becomes 128 and 1.7 becomes
        // 255.
        return static_cast<uint32_t>(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f));
    };
    uint32_t a = byte(color.a);
    // Colour is scaled by alpha: a channel of 128 at alpha 128 is stored as (16384 + 127) / 255 =
    // 64.
    auto pm = [a](uint32_t v) { return (v * a + 127) / 255; };
    raster::Command c;
    c.kind = raster::Command::Kind::CLEAR;
    c.color = packColor(pm(byte(color.r)), pm(byte(color.g)), pm(byte(color.b)), a);
    c.x0 = 0;
    c.y0 = 0;
    c.x1 = t->width;
    c.y1 = t->height;
    // The clear takes its place in the queue, so it wipes what was queued before it and not what
    // follows.
    impl_->push(std::move(c));
}

void Renderer::render() {
    // Runs the queue of the top target but leaves that target in place for further drawing.
    if (Impl::Target* t = impl_->current()) impl_->flush(*t);
}

bool Renderer::spendFill(double pixels) {
    Impl::Target* t = impl_->current();
    // A refused request costs nothing: with 100 left, 60 is granted, a second 60 is refused and 30
    // still passes. Writing the test as a negated <= also refuses NaN.
    if (!t || !(pixels <= t->fillLeft)) return false;
    t->fillLeft -= pixels;
    return true;
}

uint64_t Renderer::getDrawnCommandCount() const { return impl_->drawn; }

void Renderer::setHelperThreads(int n) { raster::setHelperThreads(n); }

int Renderer::getHelperThreads() { return raster::helperThreads(); }

// --- the tree ----------------------------------------------------------------------

void Renderer::visit(Node* node, const AffineTransform& parentToTarget) {
    // An invisible node hides its whole subtree, as the children are reached only from here.
    if (!node || !node->isVisible()) return;
    // Holds the node until its visit is over, even if its draw() gives up other references to it.
    RefPtr<Node> keep(node);
    AffineTransform t = parentToTarget.concat(node->getNodeToParentTransform());
    const std::vector<Node*> children = node->getChildren();  // a draw may change the list
    size_t i = 0;
    // Children with negative z-order are drawn behind the node, the rest after it. The loop stops
    // at the first non-negative one, so the list must be sorted by z-order: for -2, -1, 0, 3 the
    // node is drawn between -1 and 0.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], t);
    if (auto* tr = dynamic_cast<TransitionScene*>(node)) {
        // The scenes are not children: each draws under the transition's
        // transform, by its own visibility, the incoming one on top by default.
        Scene* in = tr->getInScene();
        // Either scene may be null, which visit() ignores.
        Scene* out = tr->getOutScene();
        if (tr->isInSceneOnTop()) {
            visit(out, t);
            visit(in, t);
        } else {
            visit(in, t);
            visit(out, t);
        }
    }
    node->draw(*this, t);
    for (; i < children.size(); ++i) visit(children[i], t);
    // Comes after the children so that the overlay covers everything the transition has drawn.
    if (auto* fade = dynamic_cast<TransitionFade*>(node)) {
        // The fade's overlay: its colour over the whole window, straight alpha.
        Color4B c = fade->getOverlayColor();
        if (c.a > 0) {
            const Size& sz = fade->getContentSize();
            drawSolidRect(Rect(0, 0, sz.width, sz.height), c, BlendFunc::ALPHA_NON_PREMULTIPLIED, t);
        }
    }
}

// The target's projection takes the place of a parent transform, so the node is placed by its own
// transform alone and not by its ancestors'.
void Renderer::visitInTarget(Node* node) { visit(node, getProjection()); }

// --- primitives ----------------------------------------------------------------------

void Renderer::drawTexture(const TextureQuad& q, const AffineTransform& nodeToTarget) {
    Impl::Target* target = impl_->current();
    if (!target || !q.texture || q.quad.size.width <= 0.f || q.quad.size.height <= 0.f) return;
    if (q.textureRect.size.width <= 0.f || q.textureRect.size.height <= 0.f) return;
    Affine m = Affine::from(nodeToTarget);
    // The inverse of this map is needed further down, and a zero determinant has none.
    if (m.det() == 0.0 || !isFinite(m.det())) return;  // scaled to nothing

    raster::Command c;
    c.kind = raster::Command::Kind::TEXTURED;
    c.vertexCount = 4;
    const double qx = q.quad.origin.x, qy = q.quad.origin.y, qw = q.quad.size.width, qh = q.quad.size.height;
    // Corners go round from the origin corner: along x, then up y, then back.
    m.apply(qx, qy, c.vx[0], c.vy[0]);
    m.apply(qx + qw, qy, c.vx[1], c.vy[1]);
    m.apply(qx + qw, qy + qh, c.vx[2], c.vy[2]);
    m.apply(qx, qy + qh, c.vx[3], c.vy[3]);
    if (!impl_->finishPolygon(c, *target)) return;

    // Node space -> picture space (u right, v down from the picture's top-left).
    const double pw = q.textureRect.size.width, ph = q.textureRect.size.height;
    // Picture v runs against node y. For a 100 unit high quad showing a 50 texel picture, y = 100
    // gives v = 0 and y = 0 gives v = 50.
    Affine toPicture{pw / qw, 0, 0, -ph / qh, -qx * pw / qw, (qy + qh) * ph / qh};
    // A flip mirrors inside the picture, u to pw - u, and is applied before the texture's own
    // rotation so that flipX always means the picture's horizontal axis.
    if (q.flipX) toPicture = Affine{-1, 0, 0, 1, pw, 0}.concat(toPicture);
    if (q.flipY) toPicture = Affine{1, 0, 0, -1, 0, ph}.concat(toPicture);
    // Picture space -> texels; a rotated picture lies turned clockwise.
    const double rx = q.textureRect.origin.x, ry = q.textureRect.origin.y;
    // When rotated, the stored area is ph wide and pw high, and (u, v) lands at (rx + ph - v, ry +
    // u). A 40x20 picture stored at (100, 0) has its top-left at texel (120, 0) and its
    // bottom-right at (100, 40).
    Affine toTexel = q.rotated ? Affine{0, 1, -1, 0, rx + ph, ry} : Affine{1, 0, 0, 1, rx, ry};
    // Read from right to left: target pixel to node space, to picture, to texel. The raster code
    // can then step through pixels with s = sa*x + sc*y + sx and t = ta*x + tc*y + ty.
    Affine map = toTexel.concat(toPicture).concat(m.inverse());
    c.sa = map.a;
    c.ta = map.b;
    c.sc = map.c;
    c.tc = map.d;
    c.sx = map.tx;
    c.ty = map.ty;
    c.texture = q.texture;
    c.linear = q.texture->isLinearFiltered();
    c.blend = q.blend;
    // The tint must be in the same form as the texels, so it is premultiplied only for a
    // premultiplied texture.
    c.color = q.texture->hasPremultipliedAlpha() ? premultiplied(q.color, q.opacity)
                                                  : packColor(q.color.r, q.color.g, q.color.b, q.opacity);

    if (GLProgramState* st = q.programState) {
        // Uniform callbacks run on every draw, as they would before a GL draw call.
        st->applyUniforms();
        GLProgram* prog = st->getGLProgram();
        if (prog && prog->isHueProgram()) {
            // hueMatrix is filled row by row: row 0, column 1 comes from values[1] if transposed
            // and from values[3] if not.
            GLProgramState::Matrix3Upload up = st->getUniformMatrix3("u_hue");
            // GL reads the nine floats column by column unless transposed;
            // the shader computes u_hue * rgb.
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col)
                    c.hueMatrix[r * 3 + col] = up.transpose ? up.values[r * 3 + col] : up.values[col * 3 + r];
            c.hueAlpha = st->getUniformFloat("u_alpha");
            c.hue = true;
        }
    }
    impl_->push(std::move(c));
}

void Renderer::drawTriangles(Texture2D* texture, const TexturedVertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount, const BlendFunc& blend,
                             const AffineTransform& nodeToTarget) {
    Impl::Target* target = impl_->current();
    if (!target || !vertices || !indices) return;
    Affine m = Affine::from(nodeToTarget);
    // Texture coordinates are fractions of the texture, so 0.5 on a 256 pixel width becomes texel
    // 128.
    const double tw = texture ? texture->getPixelsWide() : 1, th = texture ? texture->getPixelsHigh() : 1;
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (size_t k = 0; k + 2 < indexCount; k += 3) {
        // An index out of range costs only its own triangle.
        if (indices[k] >= vertexCount || indices[k + 1] >= vertexCount || indices[k + 2] >= vertexCount) continue;
        const TexturedVertex* v[3] = {&vertices[indices[k]], &vertices[indices[k + 1]], &vertices[indices[k + 2]]};
        raster::Command c;
        c.kind = texture ? raster::Command::Kind::TEXTURED : raster::Command::Kind::SOLID;
        c.vertexCount = 3;
        for (int i = 0; i < 3; ++i) m.apply(v[i]->position.x, v[i]->position.y, c.vx[i], c.vy[i]);
        // Screen -> barycentric-derived affine maps for texels and colours.
        double x0 = c.vx[0], y0 = c.vy[0];
        double e1x = c.vx[1] - x0, e1y = c.vy[1] - y0, e2x = c.vx[2] - x0, e2y = c.vy[2] - y0;
        double det = e1x * e2y - e2x * e1y;
        // A triangle without area would divide by zero in solve(). Either winding is accepted, as
        // only the zero case is refused.
        if (det == 0.0 || !isFinite(det)) continue;
        if (!impl_->finishPolygon(c, *target)) continue;
        // For an attribute f: f(x, y) = f0 + A (x - x0) + B (y - y0).
        auto solve = [&](double f0, double f1, double f2, double& A, double& B, double& C) {
            double d1 = f1 - f0, d2 = f2 - f0;
            // Solves for the slopes along x and y from the two edges. For corners (0,0), (10,0),
            // (0,10) with values 0, 20, 0, det is 100 and A = 20 * 10 / 100 = 2, B = 0.
            A = (d1 * e2y - d2 * e1y) / det;
            B = (d2 * e1x - d1 * e2x) / det;
            C = f0 - A * x0 - B * y0;
        };
        bool premul = texture && texture->hasPremultipliedAlpha();
        auto channelOf = [premul](const Color4B& col, int ch) -> double {
            // Premultiplies in floating point, since these values feed a gradient: 200 at alpha
            // 128 stays 100.39. Alpha itself is passed through.
            double a = col.a;
            double val = ch == 0 ? col.r : ch == 1 ? col.g : ch == 2 ? col.b : col.a;
            return (premul && ch < 3) ? val * a / 255.0 : val;
        };
        bool same = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
        // One colour for all corners needs no gradient and is packed once.
        if (same) {
            const Color4B& col = v[0]->color;
            c.color = premul ? premultiplied(Color3B(col.r, col.g, col.b), col.a)
                             : packColor(col.r, col.g, col.b, col.a);
        } else {
            c.gouraud = true;
            c.color = 0xFFFFFFFFu;
            for (int ch = 0; ch < 4; ++ch) {
                // Each channel becomes a plane over target pixels: cdx and cdy are its slopes and
                // c0 its value at pixel origin (0, 0).
                double A, B, C;
                solve(channelOf(v[0]->color, ch), channelOf(v[1]->color, ch), channelOf(v[2]->color, ch), A, B, C);
                c.cdx[ch] = static_cast<float>(A);
                c.cdy[ch] = static_cast<float>(B);
                c.c0[ch] = static_cast<float>(C);
            }
        }
        if (texture) {
            solve(v[0]->texCoord.x * tw, v[1]->texCoord.x * tw, v[2]->texCoord.x * tw, c.sa, c.sc, c.sx);
            solve(v[0]->texCoord.y * th, v[1]->texCoord.y * th, v[2]->texCoord.y * th, c.ta, c.tc, c.ty);
            c.texture = texture;
            c.linear = texture->isLinearFiltered();
        }
        c.blend = blend;
        impl_->push(std::move(c));
    }
}

void Renderer::drawSolidRect(const Rect& rect, const Color4B& color, const BlendFunc& blend,
                             const AffineTransform& nodeToTarget) {
    Impl::Target* target = impl_->current();
    if (!target || rect.size.width <= 0.f || rect.size.height <= 0.f) return;
    Affine m = Affine::from(nodeToTarget);
    if (m.det() == 0.0 || !isFinite(m.det())) return;
    raster::Command c;
    c.kind = raster::Command::Kind::SOLID;
    c.vertexCount = 4;
    const double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    m.apply(x, y, c.vx[0], c.vy[0]);
    m.apply(x + w, y, c.vx[1], c.vy[1]);
    m.apply(x + w, y + h, c.vx[2], c.vy[2]);
    m.apply(x, y + h, c.vx[3], c.vy[3]);
    if (!impl_->finishPolygon(c, *target)) return;
    // The colour is packed as given, without premultiplying, so the blend function passed in has
    // to suit straight alpha.
    c.color = packColor(color.r, color.g, color.b, color.a);
    c.blend = blend;
    impl_->push(std::move(c));
}

}  // namespace plat
