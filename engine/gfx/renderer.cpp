#include "engine/gfx/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/checked_number.h"
#include "engine/core/log.h"
#include "engine/gfx/dirty_rects.h"
#include "engine/gfx/frame_pacer.h"
#include "engine/gfx/gl_window_present.h"
#include "engine/gfx/renderer_life.h"
#include "engine/gfx/sdl_context.h"
#include "engine/gfx/software_blit.h"
#include "engine/gfx/turned_bakes.h"

namespace eng {
namespace {
// The share of the screen area past which patches are given up for one whole paint.
constexpr double kWholePaintShare = 0.85;
// Matches the software surface, so blits of our textures need no format conversion.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// The headless frame is opaque; without an alpha channel SDL picks its quicker blend loops.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;

SDL_Rect toSdl(const PixelRect& r) {
    // Saturating, so a rectangle from damaged data clips away instead of wrapping around.
    const int x0 = truncatedInteger(std::floor(r.x + 0.5f)), y0 = truncatedInteger(std::floor(r.y + 0.5f));
    const int x1 = truncatedInteger(std::floor(r.right() + 0.5f)),
              y1 = truncatedInteger(std::floor(r.bottom() + 0.5f));
    return {x0, y0, static_cast<int>(std::clamp<long long>(static_cast<long long>(x1) - x0, 0, INT32_MAX)),
            static_cast<int>(std::clamp<long long>(static_cast<long long>(y1) - y0, 0, INT32_MAX))};
}

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// The first client size of a window: as asked, else 90 % of the display's usable height at the frame's
// shape, so a portrait game opens as tall as the desktop allows.
void firstWindowSize(const RendererConfig& config, int& width, int& height) {
    width = config.windowWidth;
    height = config.windowHeight;
    if (width > 0 && height > 0) return;
    SDL_Rect usable{0, 0, config.frameWidth / 2, config.frameHeight / 2};
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) usable = bounds;
    height = std::max(1, usable.h * 9 / 10);
    width = std::max(1, height * config.frameWidth / config.frameHeight);
    if (width > usable.w) {
        width = std::max(1, usable.w * 9 / 10);
        height = std::max(1, width * config.frameHeight / config.frameWidth);
    }
}

double displayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return FramePacer::kUnknownRefreshHz;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::create(const RendererConfig& config) {
    if (config.frameWidth <= 0 || config.frameHeight <= 0) {
        logError("gfx: invalid frame size ", config.frameWidth, "x", config.frameHeight);
        return nullptr;
    }
    if (!gfx_detail::acquireSdl(config.headless)) return nullptr;
    std::unique_ptr<Renderer> self(new Renderer());
    self->sdlAcquired_ = true;
    self->headless_ = config.headless;
    self->frameWidth_ = config.frameWidth;
    self->frameHeight_ = config.frameHeight;
    self->life_ = std::make_shared<gfx_detail::RendererLife>();
    self->pacer_ = std::make_unique<FramePacer>();
    self->turnedBakes_ = std::make_unique<gfx_detail::TurnedBakes>();

    // The frame's pixels are as large as the frame can get: a window's frame follows the window's pixel
    // size up to the display's, so resizing never makes a new surface (nor a new renderer, which would
    // orphan every texture made on it).
    int capacityW = config.frameWidth, capacityH = config.frameHeight;
    if (!config.headless) {
        int w = 0, h = 0;
        firstWindowSize(config, w, h);
        auto openWindow = [&](Uint32 extraFlags) {
            return SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                    h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags);
        };
        // Asked for an accelerated framebuffer, the window presents through a GL context of ours, which
        // uploads and shows only what changed; should any step of that fail, it is a plain window again.
        if (gfx_detail::GlWindowPresenter::asked()) {
            gfx_detail::GlWindowPresenter::prepareWindow();
            self->window_ = openWindow(SDL_WINDOW_OPENGL);
            if (self->window_)
                self->glPresenter_ = gfx_detail::GlWindowPresenter::create(self->window_);
            else
                logWarn("gfx: no GL window (", SDL_GetError(),
                        "); the frame is shown through SDL's window surface");
            if (!self->glPresenter_) {
                if (self->window_) SDL_DestroyWindow(self->window_);
                self->window_ = nullptr;
                SDL_GL_ResetAttributes();
            }
        }
        if (!self->window_) self->window_ = openWindow(0);
        if (!self->window_) {
            logError("gfx: cannot open a window: ", SDL_GetError());
            return nullptr;
        }
        if (!self->glPresenter_) SDL_AddEventWatch(&Renderer::watchWindowEvents, self.get());
        // On X11 the frame goes to the window through shared memory, which costs a copy of the changed
        // pixels; SDL's default there would draw it as a GL texture, which on a software GL (a virtual
        // machine, a remote desktop) costs a full-window raster per present. SDL_FRAMEBUFFER_ACCELERATION
        // in the environment still decides.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        self->windowPixelSize(self->frameWidth_, self->frameHeight_);
        capacityW = std::max(1, self->frameWidth_);
        capacityH = std::max(1, self->frameHeight_);
        SDL_DisplayMode desktop{};
        int display = SDL_GetWindowDisplayIndex(self->window_);
        if (display >= 0 && SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
            // Display modes count points; a high-DPI window has more pixels per point.
            int winW = 1, winH = 1;
            SDL_GetWindowSize(self->window_, &winW, &winH);
            float density = std::max(1.0f, static_cast<float>(self->frameWidth_) / std::max(1, winW));
            capacityW = std::max(capacityW, static_cast<int>(std::ceil(desktop.w * density)));
            capacityH = std::max(capacityH, static_cast<int>(std::ceil(desktop.h * density)));
        }
        float ddpi = 0;
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
            self->dpi_ = ddpi;
        }
        self->pacer_->setRefreshRate(displayRefreshRate(self->window_));
    }
    // Both modes paint into a software surface (one drawing path, the same pixels); a window only copies
    // the finished frame into its own surface. The pixels are our own, aligned like every picture's copy
    // (see pixel_buffer.h).
    self->framePixels_ = gfx_detail::PixelBuffer(static_cast<size_t>(capacityW) * capacityH);
    self->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(self->framePixels_.data(), capacityW, capacityH, 32,
                                                        capacityW * 4, kFrameFormat);
    self->renderer_ = self->surface_ ? SDL_CreateSoftwareRenderer(self->surface_) : nullptr;
    self->life_->renderer = self->renderer_;
    if (!self->renderer_) {
        logError("gfx: cannot create the software renderer: ", SDL_GetError());
        return nullptr;
    }
    if (self->surface_) SDL_SetSurfaceBlendMode(self->surface_, SDL_BLENDMODE_NONE);
    self->areaW_ = self->frameWidth_;
    self->areaH_ = self->frameHeight_;
    self->recordFrames_ = config.skipUnchangedFrames.value_or(!config.headless);
    self->paintInBands_ = config.paintInBands;
    self->beginFrame(Color::black());
    return self;
}

Renderer::~Renderer() {
    levels_.clear();
    recorded_.clear();
    if (life_) life_->alive = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_ && !glPresenter_) SDL_DelEventWatch(&Renderer::watchWindowEvents, this);
    glPresenter_.reset();  // its context goes before the window
    if (window_) SDL_DestroyWindow(window_);
    if (sdlAcquired_) gfx_detail::releaseSdl();
}

void Renderer::outputSize(int& width, int& height) const {
    windowPixelSize(width, height);
}

void Renderer::windowPixelSize(int& width, int& height) const {
    if (!window_) {
        width = frameWidth_;
        height = frameHeight_;
        return;
    }
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

double Renderer::refreshRate() const {
    return pacer_->refreshRate();
}

PixelRect Renderer::viewport() const {
    return {0, 0, static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)};
}

Vec2 Renderer::windowToFrame(Vec2 windowPoint) const {
    if (!window_) return windowPoint;
    // Input arrives in window points; output pixels differ on high-DPI screens.
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    outputSize(outW, outH);
    return {windowPoint.x * outW / std::max(1, winW), windowPoint.y * outH / std::max(1, winH)};
}

Vec2 Renderer::windowToScreenArea(Vec2 windowPoint) const {
    Vec2 frame = windowToFrame(windowPoint);
    return {frame.x - static_cast<float>(areaX_), frame.y - static_cast<float>(areaY_)};
}

void Renderer::setFrameLayout(int frameWidth, int frameHeight, const PixelRect& area) {
    if (frameWidth <= 0 || frameHeight <= 0) return;
    if (frameWidth > surface_->w || frameHeight > surface_->h) {
        logWarn("gfx: a frame of ", frameWidth, "x", frameHeight, " shown at most ", surface_->w, "x",
                surface_->h);
        frameWidth = std::min(frameWidth, surface_->w);
        frameHeight = std::min(frameHeight, surface_->h);
    }
    int x0 = std::clamp(static_cast<int>(std::lround(area.x)), 0, frameWidth - 1);
    int y0 = std::clamp(static_cast<int>(std::lround(area.y)), 0, frameHeight - 1);
    int x1 = std::clamp(static_cast<int>(std::lround(area.right())), x0 + 1, frameWidth);
    int y1 = std::clamp(static_cast<int>(std::lround(area.bottom())), y0 + 1, frameHeight);
    if (frameWidth == frameWidth_ && frameHeight == frameHeight_ && x0 == areaX_ && y0 == areaY_ &&
        x1 - x0 == areaW_ && y1 - y0 == areaH_)
        return;
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    areaX_ = x0;
    areaY_ = y0;
    areaW_ = x1 - x0;
    areaH_ = y1 - y0;
    ++layoutSerial_;
    if (window_) pacer_->setRefreshRate(displayRefreshRate(window_));
    paintBars();
    levels_.clear();
    levels_.push_back({});
    bindTop();
}

bool Renderer::areaIsWholeSurface() const {
    return areaX_ == 0 && areaY_ == 0 && areaW_ == surface_->w && areaH_ == surface_->h;
}

SDL_Rect Renderer::areaRect() const {
    return {areaX_, areaY_, areaW_, areaH_};
}

void Renderer::paintBars() {
    if (areaX_ == 0 && areaY_ == 0 && areaW_ == frameWidth_ && areaH_ == frameHeight_) return;
    SDL_RenderFlush(renderer_);
    // The house background, a blue-violet gradient from the top of the frame to its bottom.
    constexpr int kTop[3] = {0x2B, 0x2F, 0x77}, kBottom[3] = {0x14, 0x18, 0x52};
    auto* pixels = static_cast<uint8_t*>(surface_->pixels);
    for (int y = 0; y < frameHeight_; ++y) {
        float t = frameHeight_ > 1 ? static_cast<float>(y) / static_cast<float>(frameHeight_ - 1) : 0;
        uint32_t rgb = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            auto v = static_cast<uint32_t>(std::lround(kTop[c] + (kBottom[c] - kTop[c]) * t));
            rgb |= v << (16 - 8 * c);
        }
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * surface_->pitch);
        std::fill(row, row + frameWidth_, rgb);
    }
}

SDL_Texture* Renderer::frameBase() const {
    return nullptr;  // the surface itself
}

void Renderer::bindTop() {
    paintPendingClear();
    SDL_Texture* target = frameBase();
    if (!levels_.empty() && levels_.back().target) target = levels_.back().target->sdlTexture();
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
}

void Renderer::applyClip() {
    paintPendingClear();
    // Only noted here: our own drawing reads the clip from the levels, and SDL is told just before a draw
    // of its own (see syncSdlClip), so a clip pushed and popped around our own draws costs SDL nothing.
    sdlClipStale_ = true;
    if (levels_.empty() || levels_.back().clips.empty()) {
        // The frame's own drawing stays inside the screen area (and the band being painted).
        SDL_Rect area = areaRect();
        if (band_ && atFrameLevel()) {
            area.y = std::max(area.y, band_->top);
            area.h = std::max(0, std::min(areaY_ + areaH_, band_->bottom) - area.y);
            sdlClip_ = SdlClip{area.x, area.y, area.w, area.h};
            return;
        }
        sdlClip_.reset();
        if (atFrameLevel() && !areaIsWholeSurface()) sdlClip_ = SdlClip{area.x, area.y, area.w, area.h};
        return;
    }
    SDL_Rect clip = toSdl(levels_.back().clips.back());
    if (clip.w <= 0 || clip.h <= 0) {
        // SDL reads an empty rectangle as "no clip"; a 1-pixel clip far outside keeps everything hidden.
        clip = {-10, -10, 1, 1};
    }
    sdlClip_ = SdlClip{clip.x, clip.y, clip.w, clip.h};
}

void Renderer::syncSdlClip() {
    if (!sdlClipStale_) return;
    sdlClipStale_ = false;
    if (!sdlClip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect clip{sdlClip_->x, sdlClip_->y, sdlClip_->w, sdlClip_->h};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::beginFrame(Color clearColor) {
    turnedBakes_->endFrame();
    levels_.clear();
    levels_.push_back({});
    bindTop();
    drawCalls_ = 0;
    recorded_.clear();
    recordedClipDepth_ = 0;
    frameHash_ = 0xcbf29ce484222325ull;
    clear(clearColor);
}

void Renderer::hashCommand(uint64_t kind, const void* bytes, size_t size) {
    if (!recordFrames_) return;  // kept for painting in bands only: never compared
    uint64_t h = frameHash_ ^ (kind * 0x9e3779b97f4a7c15ull);
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    frameHash_ = h;
}

void Renderer::playRecorded() {
    if (recorded_.empty()) return;
    auto commands = std::move(recorded_);
    recorded_.clear();
    levels_.clear();
    levels_.push_back({});
    bindTop();
    paintRegion(commands);
    frameTouched_ = true;
    shownCommandsKnown_ = false;
}

std::optional<PixelRect> Renderer::reachWithMargin(const Recorded& command) {
    // A pixel of margin: edges are rounded, and smooth ones spill into the next pixel.
    std::optional<PixelRect> reach = paintBounds(command);
    if (reach) *reach = PixelRect{reach->x - 1, reach->y - 1, reach->w + 2, reach->h + 2};
    return reach;
}

void Renderer::play(const std::vector<Recorded>& commands, const PixelRect* within,
                    const std::vector<std::optional<PixelRect>>* reaches) {
    // Played at frame level, where they were recorded; they were counted as they were recorded.
    countDraws_ = false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Recorded& c = commands[i];
        if (within) {
            const std::optional<PixelRect> reach = reaches ? (*reaches)[i] : reachWithMargin(c);
            if (reach && reach->intersect(*within).w <= 0) continue;
        }
        switch (c.kind) {
            case Recorded::Kind::Clear:
                clearNow(c.color);
                break;
            case Recorded::Kind::Draw:
                drawNow(*c.texture, c.params);
                break;
            case Recorded::Kind::Fill:
                fillRectNow(c.rect, c.color);
                break;
            case Recorded::Kind::PushClip:
                pushClipNow(c.rect);
                break;
            case Recorded::Kind::PopClip:
                popClipNow();
                break;
            case Recorded::Kind::Triangles:
                drawTrianglesNow(c.vertices, c.indices);
                break;
        }
    }
    countDraws_ = true;
}

namespace {
// A band of about a quarter of a megabyte of frame stays in a core's second-level cache while every
// layer is painted over it, the rows of the pictures drawn into it included.
constexpr int kBandBytes = 256 * 1024;
constexpr int kFewestBandRows = 16;
}  // namespace

int Renderer::bandRows() const {
    return std::max(kFewestBandRows, kBandBytes / std::max(1, areaW_ * 4));
}

bool Renderer::paintsByRows(const std::vector<Recorded>& commands) {
    for (const Recorded& c : commands) {
        if (c.kind != Recorded::Kind::Draw) continue;
        // What drawDirect takes: each of its rows is painted from that row alone.
        if (!c.texture->softwareCopy() || c.params.flip != Flip::None || c.params.blend != BlendMode::Alpha)
            return false;
    }
    return true;
}

int Renderer::paintRegion(const std::vector<Recorded>& commands, const PixelRect* region) {
    int top = 0, bottom = areaH_;
    if (region) {
        top = std::max(top, static_cast<int>(std::floor(region->y)));
        bottom = std::min(bottom, static_cast<int>(std::ceil(region->bottom())));
    }
    const int rows = bandRows();
    if (!paintInBands_ || bottom - top < 2 * rows || !paintsByRows(commands)) {
        if (region) {
            pushClipNow(*region);
            play(commands, region);
            popClipNow();
        } else {
            play(commands);
        }
        paintPendingClear();
        return 1;
    }
    // Each band starts from a fresh frame level whose drawing stays inside its rows; the commands then
    // clip and clear exactly as in one pass, only never outside the band. Clears left out are counted
    // once, as one pass counts them.
    int leftOutAfterFirstBand = clearsLeftOut_;
    // Where each command reaches, found once for all the bands.
    std::vector<std::optional<PixelRect>> reaches(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) reaches[i] = reachWithMargin(commands[i]);
    int bands = 0;
    for (int y = top; y < bottom; y += rows) {
        const int y1 = std::min(bottom, y + rows);
        band_ = RowSpan{areaY_ + y, areaY_ + y1};
        levels_.clear();
        levels_.push_back({});
        bindTop();
        const PixelRect rowsOfBand{0, static_cast<float>(y), static_cast<float>(areaW_),
                                   static_cast<float>(y1 - y)};
        const PixelRect within = region ? region->intersect(rowsOfBand) : rowsOfBand;
        if (region) pushClipNow(*region);
        play(commands, &within, &reaches);
        paintPendingClear();
        if (bands++ == 0) leftOutAfterFirstBand = clearsLeftOut_;
    }
    clearsLeftOut_ = leftOutAfterFirstBand;
    band_.reset();
    levels_.clear();
    levels_.push_back({});
    bindTop();
    return bands;
}

namespace {
bool sameParams(const DrawParams& a, const DrawParams& b) {
    return a.dest == b.dest && a.source == b.source && a.rotationDeg == b.rotationDeg && a.pivot == b.pivot &&
           a.tint == b.tint && a.flip == b.flip && a.blend == b.blend;
}

// Frame pixels a draw may touch: its rectangle, or around a rotated one the circle its corners sweep.
PixelRect drawBounds(const DrawParams& p) {
    if (p.rotationDeg == 0) return p.dest;
    Vec2 pivot{p.dest.x + p.pivot.x * p.dest.w, p.dest.y + p.pivot.y * p.dest.h};
    float dx = std::max(p.pivot.x, 1 - p.pivot.x) * p.dest.w,
          dy = std::max(p.pivot.y, 1 - p.pivot.y) * p.dest.h;
    float radius = std::sqrt(dx * dx + dy * dy);
    return {pivot.x - radius, pivot.y - radius, 2 * radius, 2 * radius};
}

PixelRect meshBounds(const std::vector<Vertex>& vertices) {
    float x0 = vertices.front().position.x, x1 = x0, y0 = vertices.front().position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::optional<PixelRect> Renderer::paintBounds(const Recorded& c) {
    switch (c.kind) {
        case Recorded::Kind::Draw:
            return drawBounds(c.params);
        case Recorded::Kind::Fill:
            return c.rect;
        case Recorded::Kind::Triangles:
            return meshBounds(c.vertices);
        case Recorded::Kind::Clear:
        case Recorded::Kind::PushClip:
        case Recorded::Kind::PopClip:
            break;
    }
    return std::nullopt;
}

bool Renderer::compareAligned(const Recorded& a, uint64_t shownSerial, const Recorded& b,
                              gfx_detail::DirtyRects& rects) const {
    switch (b.kind) {
        case Recorded::Kind::Clear:
            return a.color == b.color;
        case Recorded::Kind::PushClip:
            // What is drawn inside either clip may show differently; nothing outside both changes.
            if (!(a.rect == b.rect)) {
                rects.add(a.rect);
                rects.add(b.rect);
            }
            return true;
        case Recorded::Kind::PopClip:
            return true;
        case Recorded::Kind::Draw:
            if (a.texture == b.texture && a.texture->serial() == shownSerial &&
                sameParams(a.params, b.params))
                return true;
            break;
        case Recorded::Kind::Fill:
            if (a.rect == b.rect && a.color == b.color) return true;
            break;
        case Recorded::Kind::Triangles:
            if (a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
                std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(),
                           [](const Vertex& x, const Vertex& y) {
                               return x.position == y.position && x.color == y.color;
                           }))
                return true;
            break;
    }
    rects.add(*paintBounds(a));
    rects.add(*paintBounds(b));
    return true;
}

bool Renderer::addUnmatched(const std::vector<Recorded>& commands, size_t from, size_t to,
                            gfx_detail::DirtyRects& rects) {
    // Commands present in one frame only: each paints where it reaches. Their clips must close among
    // them, so what follows is clipped alike in both frames; a clear among them paints everything.
    int depth = 0;
    for (size_t i = from; i < to; ++i) {
        switch (commands[i].kind) {
            case Recorded::Kind::Clear:
                return false;
            case Recorded::Kind::PushClip:
                ++depth;
                break;
            case Recorded::Kind::PopClip:
                if (--depth < 0) return false;
                break;
            default:
                rects.add(*paintBounds(commands[i]));
        }
    }
    return depth == 0;
}

std::optional<std::vector<PixelRect>> Renderer::changedRects(const std::vector<Recorded>& shown,
                                                             const std::vector<Recorded>& now) const {
    // Two passes. First command by command, as lists of the same shape (the usual frame: things moved,
    // faded, changed picture). When the shapes differ (a node came or went, a draw turned into a fill)
    // the lists are matched from both ends instead, a draw only against a draw of the same picture, and
    // what lies between the matched ends counts as changed in both frames.
    for (bool byShape : {true, false}) {
        if (byShape && shown.size() != now.size()) continue;
        gfx_detail::DirtyRects rects(areaW_, areaH_);
        auto aligned = [&](size_t i, size_t j) {
            if (shown[i].kind != now[j].kind) return false;
            return byShape || now[j].kind != Recorded::Kind::Draw || shown[i].texture == now[j].texture;
        };
        const size_t common = std::min(shown.size(), now.size());
        size_t head = 0;
        for (; head < common && aligned(head, head); ++head)
            if (!compareAligned(shown[head], shownSerials_[head], now[head], rects)) return std::nullopt;
        if (byShape && head < common) continue;
        size_t tail = 0;
        for (; head + tail < common; ++tail) {
            const size_t i = shown.size() - 1 - tail, j = now.size() - 1 - tail;
            if (!aligned(i, j)) break;
            if (!compareAligned(shown[i], shownSerials_[i], now[j], rects)) return std::nullopt;
        }
        if (!addUnmatched(shown, head, shown.size() - tail, rects) ||
            !addUnmatched(now, head, now.size() - tail, rects))
            return std::nullopt;
        // A patch costs its pixels as a whole paint does; only near the whole area do the patches'
        // overlaps and the passes over the commands take back what they save.
        if (static_cast<double>(rects.paintedPixels()) >
            kWholePaintShare * static_cast<double>(areaW_) * areaH_) {
            return std::nullopt;
        }
        return rects.rects();
    }
    return std::nullopt;
}

void Renderer::clear(Color color) {
    if (recording()) {
        recorded_.push_back({Recorded::Kind::Clear, nullptr, {}, {}, color});
        hashCommand(1, &color, sizeof color);
        return;
    }
    clearNow(color);
}

void Renderer::clearNow(Color color) {
    // A clear of the frame, or of a clip in it, waits for the next command: under an opaque picture that
    // covers it (a full-screen background, in the whole frame or in a repainted patch) it is never
    // painted, and the picture's copy then writes memory the fill has not just pushed out of the caches.
    if (levels_.size() == 1 && !levels_.back().target) {
        pendingClear_ = color;
        pendingClearClip_.reset();
        if (!levels_.back().clips.empty()) {
            const SDL_Rect r = toSdl(levels_.back().clips.back());
            pendingClearClip_ = PixelRect{static_cast<float>(r.x), static_cast<float>(r.y),
                                          static_cast<float>(r.w), static_cast<float>(r.h)};
        }
        return;
    }
    paintPendingClear();
    syncSdlClip();
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    if (!levels_.empty() && !levels_.back().clips.empty()) {
        SDL_Rect clip = toSdl(levels_.back().clips.back());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip);
    } else {
        SDL_RenderClear(renderer_);
    }
}

void Renderer::paintPendingClear() {
    if (!pendingClear_) return;
    Color color = *pendingClear_;
    pendingClear_.reset();
    syncSdlClip();
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    const SDL_Rect rect = pendingClearRect();
    if (!pendingClearClip_ && areaIsWholeSurface() && !band_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // The software renderer's clear ignores the clip: fill the rectangle alone.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
}

SDL_Rect Renderer::pendingClearRect() const {
    if (pendingClearClip_) return toSdl(*pendingClearClip_);
    // The screen area, or the band's part of it.
    SDL_Rect area = areaRect();
    if (band_) {
        area.y = std::max(area.y, band_->top);
        area.h = std::max(0, std::min(areaY_ + areaH_, band_->bottom) - area.y);
    }
    return area;
}

bool Renderer::hidesPendingClear(const Texture& texture, const DrawParams& p) const {
    // At frame level, where a pending clear can exist; `p` is in area pixels, the clear's rectangle in
    // frame pixels.
    if (!texture.opaque() || p.tint.a < 1 || p.rotationDeg != 0 ||
        (p.blend != BlendMode::Alpha && p.blend != BlendMode::Replace))
        return false;
    const SDL_Rect r = pendingClearRect();
    if (texture.softwareCopy() && p.flip == Flip::None && p.blend == BlendMode::Alpha) {
        // Our own path paints the pixels its rounded edges cover: a background laid out at x 0.00003
        // still covers the first column.
        SDL_Rect covered = toSdl(p.dest);
        covered.x += areaX_;
        covered.y += areaY_;
        return covered.x <= r.x && covered.y <= r.y && covered.x + covered.w >= r.x + r.w &&
               covered.y + covered.h >= r.y + r.h;
    }
    const float x0 = p.dest.x + static_cast<float>(areaX_), y0 = p.dest.y + static_cast<float>(areaY_);
    return x0 <= static_cast<float>(r.x) && y0 <= static_cast<float>(r.y) &&
           x0 + p.dest.w >= static_cast<float>(r.x + r.w) && y0 + p.dest.h >= static_cast<float>(r.y + r.h);
}

bool Renderer::drawDirect(const Texture& texture, const DrawParams& p) {
    const gfx_detail::SoftwareCopy* copy = texture.softwareCopy();
    if (!copy || !surface_ || levels_.size() != 1 || p.flip != Flip::None || p.blend != BlendMode::Alpha)
        return false;
    gfx_detail::ClipBox clip{areaX_, areaY_, areaX_ + areaW_, areaY_ + areaH_};
    if (band_) {
        clip.y0 = std::max(clip.y0, band_->top);
        clip.y1 = std::min(clip.y1, band_->bottom);
    }
    if (!levels_.back().clips.empty()) {
        SDL_Rect c = toSdl(levels_.back().clips.back());
        clip = {std::max(0, c.x), std::max(0, c.y), std::min(surface_->w, c.x + c.w),
                std::min(surface_->h, c.y + c.h)};
    }
    // Queued SDL drawing must land first so the order of draws holds.
    SDL_RenderFlush(renderer_);
    auto* pixels = static_cast<uint32_t*>(surface_->pixels);
    // A tint's colour multiplies the picture as SDL's colour modulation does; its alpha is a fade.
    const gfx_detail::BlitTint tint{p.tint.r8(), p.tint.g8(), p.tint.b8(), p.tint.a8()};
    gfx_detail::ClipBox source{0, 0, copy->width, copy->height};
    if (p.source) {
        SDL_Rect s = toSdl(*p.source);
        source = {s.x, s.y, s.x + s.w, s.y + s.h};
    }
    if (p.rotationDeg != 0) {
        // A turning picture (a spinner, drifting squares) would otherwise take SDL's rotation, which makes
        // and blends a turned copy of the whole picture at every draw. One that stays put is turned once.
        const gfx_detail::ClipBox area{areaX_, areaY_, areaX_ + areaW_, areaY_ + areaH_};
        if (const gfx_detail::TurnedCopy* turned =
                turnedBakes_->find(texture.serial(), *copy, source, {p.dest.x, p.dest.y, p.dest.w, p.dest.h},
                                   p.pivot.x, p.pivot.y, p.rotationDeg, area)) {
            gfx_detail::blitOver(*turned->copy, turned->x, turned->y, pixels, surface_->pitch, clip, tint);
            return true;
        }
        gfx_detail::blitRotatedOver(*copy, source, {p.dest.x, p.dest.y, p.dest.w, p.dest.h}, p.pivot.x,
                                    p.pivot.y, p.rotationDeg, pixels, surface_->pitch, clip, tint);
        return true;
    }
    SDL_Rect dst = toSdl(p.dest);
    // A picture baked at the size it is shown lands on whole pixels as it is, whether its edges or its
    // size round to that size (a cell at x 33.375 and 45.75 wide, baked 46 wide, is copied at x 33).
    const bool edgesFit = dst.w == copy->width && dst.h == copy->height;
    const bool sizeFits = std::lround(p.dest.w) == copy->width && std::lround(p.dest.h) == copy->height;
    if (!p.source && (edgesFit || sizeFits)) {
        gfx_detail::blitOver(*copy, dst.x, dst.y, pixels, surface_->pitch, clip, tint);
        return true;
    }
    gfx_detail::blitScaledOver(*copy, source, {p.dest.x, p.dest.y, p.dest.w, p.dest.h}, pixels,
                               surface_->pitch, clip, tint);
    return true;
}

void Renderer::draw(const Texture& texture, const DrawParams& p) {
    if (recording()) {
        if (!texture.valid() || p.dest.w <= 0 || p.dest.h <= 0 || p.tint.a <= 0) return;
        // The texture is kept alive until the frame is shown; its serial stands for its pixels.
        recorded_.push_back(
            {Recorded::Kind::Draw, std::const_pointer_cast<Texture>(texture.shared_from_this()), p, {}, {}});
        uint64_t serial = texture.serial();
        hashCommand(2, &serial, sizeof serial);
        hashCommand(3, &p.dest, sizeof p.dest);
        PixelRect source = p.source.value_or(PixelRect{-1, -1, -1, -1});
        hashCommand(4, &source, sizeof source);
        float shape[3] = {p.rotationDeg, p.pivot.x, p.pivot.y};
        hashCommand(5, shape, sizeof shape);
        hashCommand(6, &p.tint, sizeof p.tint);
        int modes[2] = {static_cast<int>(p.flip), static_cast<int>(p.blend)};
        hashCommand(7, modes, sizeof modes);
        ++drawCalls_;
        return;
    }
    drawNow(texture, p);
}

void Renderer::drawNow(const Texture& texture, const DrawParams& params) {
    if (!texture.valid() || params.dest.w <= 0 || params.dest.h <= 0 || params.tint.a <= 0) return;
    if (pendingClear_) {
        if (hidesPendingClear(texture, params)) {
            pendingClear_.reset();
            ++clearsLeftOut_;
        } else
            paintPendingClear();
    }
    DrawParams p = params;
    if (atFrameLevel()) {
        p.dest.x += static_cast<float>(areaX_);
        p.dest.y += static_cast<float>(areaY_);
    }
    if (drawDirect(texture, p)) {
        if (countDraws_) ++drawCalls_;
        return;
    }
    SDL_Texture* tex = texture.sdlTexture();
    if (!tex) return;
    bool copy = p.blend == BlendMode::Alpha && texture.opaque() && p.tint.a >= 1;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : toSdl(p.blend));
    SDL_SetTextureColorMod(tex, p.tint.r8(), p.tint.g8(), p.tint.b8());
    SDL_SetTextureAlphaMod(tex, p.tint.a8());
    SDL_Rect src{};
    if (p.source) src = toSdl(*p.source);
    SDL_FRect dst{p.dest.x, p.dest.y, p.dest.w, p.dest.h};
    auto flip = static_cast<SDL_RendererFlip>(static_cast<int>(p.flip));
    syncSdlClip();
    if (p.rotationDeg == 0 && p.flip == Flip::None) {
        SDL_RenderCopyF(renderer_, tex, p.source ? &src : nullptr, &dst);
    } else {
        SDL_FPoint center{p.pivot.x * p.dest.w, p.pivot.y * p.dest.h};
        SDL_RenderCopyExF(renderer_, tex, p.source ? &src : nullptr, &dst, p.rotationDeg, &center, flip);
    }
    if (countDraws_) ++drawCalls_;
}

void Renderer::draw(const Texture& texture, const PixelRect& dest, Color tint) {
    DrawParams params;
    params.dest = dest;
    params.tint = tint;
    draw(texture, params);
}

void Renderer::fillRect(const PixelRect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    if (recording()) {
        recorded_.push_back({Recorded::Kind::Fill, nullptr, {}, rect, color});
        hashCommand(8, &rect, sizeof rect);
        hashCommand(9, &color, sizeof color);
        ++drawCalls_;
        return;
    }
    fillRectNow(rect, color);
}

void Renderer::fillRectNow(const PixelRect& rect, Color color) {
    paintPendingClear();
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    Vec2 at = atFrameLevel() ? Vec2{static_cast<float>(areaX_), static_cast<float>(areaY_)} : Vec2{};
    SDL_FRect r{rect.x + at.x, rect.y + at.y, rect.w, rect.h};
    syncSdlClip();
    SDL_RenderFillRectF(renderer_, &r);
    if (countDraws_) ++drawCalls_;
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    for (int index : indices)
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return;
    if (recording()) {
        recorded_.push_back({Recorded::Kind::Triangles,
                             nullptr,
                             {},
                             {},
                             {},
                             std::vector<Vertex>(vertices.begin(), vertices.end()),
                             std::vector<int>(indices.begin(), indices.end())});
        hashCommand(12, vertices.data(), vertices.size_bytes());
        hashCommand(13, indices.data(), indices.size_bytes());
        ++drawCalls_;
        return;
    }
    drawTrianglesNow(vertices, indices);
}

void Renderer::drawTrianglesNow(std::span<const Vertex> vertices, std::span<const int> indices) {
    paintPendingClear();
    // Kept between calls: a mesh painted in several bands is handed to SDL once per band.
    thread_local std::vector<SDL_Vertex> corners;
    corners.resize(vertices.size());
    Vec2 at = atFrameLevel() ? Vec2{static_cast<float>(areaX_), static_cast<float>(areaY_)} : Vec2{};
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // SDL's triangle filler samples at whole coordinates; pixel centres here are at + 0.5.
        corners[i].position = {v.position.x + at.x + 0.5f, v.position.y + at.y + 0.5f};
        corners[i].color = {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()};
        corners[i].tex_coord = {0, 0};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    syncSdlClip();
    SDL_RenderGeometry(renderer_, nullptr, corners.data(), static_cast<int>(corners.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (countDraws_) ++drawCalls_;
}

void Renderer::pushClip(const PixelRect& rect) {
    if (recording()) {
        ++recordedClipDepth_;
        recorded_.push_back({Recorded::Kind::PushClip, nullptr, {}, rect, {}});
        hashCommand(10, &rect, sizeof rect);
        return;
    }
    pushClipNow(rect);
}

void Renderer::popClip() {
    if (recording()) {
        // Told now, once, not each time the frame (or a band of it) is painted.
        if (recordedClipDepth_ == 0) {
            logWarn("gfx: popClip without a matching pushClip");
            return;
        }
        --recordedClipDepth_;
        recorded_.push_back({Recorded::Kind::PopClip, nullptr, {}, {}, {}});
        hashCommand(11, nullptr, 0);
        return;
    }
    popClipNow();
}

void Renderer::pushClipNow(const PixelRect& rect) {
    if (levels_.empty()) levels_.push_back({});
    auto& clips = levels_.back().clips;
    PixelRect placed = rect;
    if (atFrameLevel()) {
        placed.x += static_cast<float>(areaX_);
        placed.y += static_cast<float>(areaY_);
        if (clips.empty()) placed = placed.intersect(screenArea());
        if (clips.empty() && band_)
            placed = placed.intersect({static_cast<float>(areaX_), static_cast<float>(band_->top),
                                       static_cast<float>(areaW_),
                                       static_cast<float>(band_->bottom - band_->top)});
    }
    clips.push_back(clips.empty() ? placed : clips.back().intersect(placed));
    applyClip();
}

void Renderer::popClipNow() {
    if (levels_.empty() || levels_.back().clips.empty()) {
        logWarn("gfx: popClip without a matching pushClip");
        return;
    }
    levels_.back().clips.pop_back();
    applyClip();
}

TextureRef Renderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("gfx: render target of invalid size ", width, "x", height);
        return nullptr;
    }
    paintPendingClear();
    SDL_Texture* tex = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        logError("gfx: cannot create a ", width, "x", height, " render target: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Start transparent: fresh target memory is undefined on some back-ends.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    applyClip();
    return std::make_shared<Texture>(life_, tex, width, height, true);
}

void Renderer::pushTarget(const TextureRef& target) {
    if (!target || !target->isTarget() || !target->valid()) {
        logWarn("gfx: pushTarget with a texture that is not a live render target");
        return;
    }
    playRecorded();
    levels_.push_back({target, {}});
    bindTop();
}

void Renderer::popTarget() {
    if (levels_.size() <= 1) {
        logWarn("gfx: popTarget without a matching pushTarget");
        return;
    }
    levels_.pop_back();
    bindTop();
}

TextureRef Renderer::createTexture(const Image& image) {
    if (image.empty()) return nullptr;
    auto copy = gfx_detail::SoftwareCopy::from(image);
    bool opaque = true;
    if (copy) {
        // The copy's runs already tell: every row opaque runs end to end across the picture.
        for (int y = 0; y < copy->height && opaque; ++y) {
            int covered = 0;
            for (uint32_t r = copy->rowStart[static_cast<size_t>(y)];
                 r < copy->rowStart[static_cast<size_t>(y) + 1] && opaque; ++r) {
                const gfx_detail::SoftwareCopy::Run& run = copy->runs[r];
                opaque = run.opaque && run.begin == covered;
                covered = run.end;
            }
            opaque = opaque && covered == copy->width;
        }
    } else {
        for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    }
    if (copy) {
        // Drawn by the software path; the SDL side waits for a draw that needs it (see Texture::sdlTexture).
        auto texture = std::make_shared<Texture>(life_, nullptr, image.width, image.height, false);
        texture->setOpaque(opaque);
        texture->setSoftwareCopy(std::move(copy));
        if (!opaque) texture->setPendingPixels(image.rgba);
        return texture;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!tex) {
        logError("gfx: cannot create a ", image.width, "x", image.height, " texture: ", SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> converted(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      kTextureFormat, converted.data(), image.width * 4);
    SDL_UpdateTexture(tex, nullptr, converted.data(), image.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<Texture>(life_, tex, image.width, image.height, false);
    texture->setOpaque(opaque);
    texture->setSoftwareCopy(std::move(copy));
    return texture;
}

TextureRef Renderer::createOpaqueTexture(gfx_detail::PixelBuffer argb, int width, int height) {
    if (width <= 0 || height <= 0 || width > 65535 ||
        argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return nullptr;
    auto copy = gfx_detail::SoftwareCopy::fromOpaque(std::move(argb), width, height);
    auto texture = std::make_shared<Texture>(life_, nullptr, width, height, false);
    texture->setOpaque(true);
    texture->setSoftwareCopy(std::move(copy));
    return texture;
}

TextureRef Renderer::decodeTexture(std::span<const uint8_t> bytes) {
    Image image = decodeImage(bytes);
    return image.empty() ? nullptr : createTexture(image);
}

Image Renderer::readCurrent() {
    paintPendingClear();
    int w = frameWidth_, h = frameHeight_;
    if (!levels_.empty() && levels_.back().target) {
        w = levels_.back().target->width();
        h = levels_.back().target->height();
    }
    Image image(w, h);
    // Read the whole target, whatever the clip says (the frame's surface may be larger than the frame).
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect whole{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        logError("gfx: cannot read pixels back: ", SDL_GetError());
    }
    applyClip();
    return image;
}

Image Renderer::readPixels() {
    playRecorded();
    if (levels_.size() <= 1) return readCurrent();
    // The frame sits at the bottom of the stack; read it without disturbing the pushed targets.
    std::vector<TargetLevel> saved;
    saved.swap(levels_);
    levels_.push_back(saved.front());
    bindTop();
    Image image = readCurrent();
    levels_.swap(saved);
    bindTop();
    return image;
}

Image Renderer::readPixels(const TextureRef& target) {
    if (!target || !target->isTarget() || !target->valid()) {
        logWarn("gfx: readPixels of a texture that is not a live render target");
        return {};
    }
    pushTarget(target);
    Image image = readCurrent();
    popTarget();
    return image;
}

bool Renderer::savePng(const std::string& path) {
    return eng::savePng(readPixels(), path);
}

bool Renderer::savePng(const std::string& path, const TextureRef& target) {
    Image image = readPixels(target);
    return !image.empty() && eng::savePng(image, path);
}

void Renderer::waitForFrameSlot() {
    // Sleep, do not spin: an idle game should leave the core alone.
    pacer_->waitForSlot();
}

Image Renderer::readWindowThroughGl() {
    return glPresenter_ ? glPresenter_->readBack(frameWidth_, frameHeight_) : Image{};
}

int Renderer::watchWindowEvents(void* renderer, SDL_Event* event) {
    auto* self = static_cast<Renderer*>(renderer);
    if (event->type == SDL_WINDOWEVENT && self->window_ &&
        event->window.windowID == SDL_GetWindowID(self->window_) &&
        (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_RESTORED))
        self->surfaceExposed_ = true;
    return 0;
}

void Renderer::showNothingNew() {
    if (glPresenter_ && glPresenter_->needsWholeFrame()) {
        showFrame();  // the frame still holds what was shown
    } else if (surfaceExposed_) {
        // The window surface still holds the whole frame as shown; only the screen lost it.
        surfaceExposed_ = false;
        waitForFrameSlot();
        SDL_UpdateWindowSurface(window_);
    } else {
        waitForFrameSlot();
    }
}

void Renderer::showFrame(std::span<const SDL_Rect> regions) {
    if (glPresenter_) {
        glPresenter_->draw(surface_, frameWidth_, frameHeight_, regions);
        waitForFrameSlot();
        glPresenter_->show();
        return;
    }
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) {
        logError("gfx: the window has no surface: ", SDL_GetError());
        return;
    }
    const SDL_Rect whole{0, 0, std::min(frameWidth_, out->w), std::min(frameHeight_, out->h)};
    std::vector<SDL_Rect> copies;
    if (regions.empty()) {
        copies.push_back(whole);
    } else {
        for (const SDL_Rect& region : regions) {
            SDL_Rect copy{};
            if (SDL_IntersectRect(&region, &whole, &copy)) copies.push_back(copy);
        }
    }
    for (const SDL_Rect& copy : copies) {
        if (out->format->format == kFrameFormat && !SDL_MUSTLOCK(out)) {
            for (int y = copy.y; y < copy.y + copy.h; ++y) {
                std::memcpy(
                    static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch + copy.x * 4,
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch +
                        copy.x * 4,
                    static_cast<size_t>(copy.w) * 4);
            }
        } else {
            SDL_Rect from = copy, to = copy;
            SDL_BlitSurface(surface_, &from, out, &to);
        }
    }
    waitForFrameSlot();
    const bool exposed = std::exchange(surfaceExposed_, false);
    if (regions.empty() || exposed)
        SDL_UpdateWindowSurface(window_);
    else if (!copies.empty())
        SDL_UpdateWindowSurfaceRects(window_, copies.data(), static_cast<int>(copies.size()));
}

void Renderer::present() {
    recordedClipDepth_ = 0;  // what the frame recorded is painted below
    if (!recordFrames_) {
        if (!recorded_.empty()) {
            const std::vector<Recorded> commands = std::move(recorded_);
            recorded_.clear();
            levels_.clear();
            levels_.push_back({});
            bindTop();
            bandsLastPainted_ = paintRegion(commands);
        }
        paintPendingClear();
        SDL_RenderFlush(renderer_);
        if (window_) showFrame();
        return;
    }
    paintPendingClear();
    bool unchanged =
        shownValid_ && !frameTouched_ && frameHash_ == shownHash_ && layoutSerial_ == shownLayoutSerial_;
    if (unchanged) {
        recorded_.clear();
        ++framesSkipped_;
        if (window_) showNothingNew();  // headless runs go as fast as they can
    } else {
        levels_.clear();
        levels_.push_back({});
        bindTop();
        std::vector<Recorded> commands = std::move(recorded_);
        recorded_.clear();
        // A frame repaints only where it differs from the one on screen (tiles flying, a ticking clock):
        // each changed patch is painted again under its own clip, the rest of the frame still holds the
        // shown pixels.
        std::optional<std::vector<PixelRect>> regions;
        if (shownValid_ && shownCommandsKnown_ && !frameTouched_ && layoutSerial_ == shownLayoutSerial_)
            regions = changedRects(shownCommands_, commands);
        patchesLastShown_ = regions ? static_cast<int>(regions->size()) : 0;
        if (regions) {
            // None at all when nothing differs where it shows (say, a change of a texture's serial alone).
            bandsLastPainted_ = 0;
            for (const PixelRect& region : *regions) bandsLastPainted_ += paintRegion(commands, &region);
        } else {
            bandsLastPainted_ = paintRegion(commands);
        }
        paintPendingClear();
        SDL_RenderFlush(renderer_);
        if (window_) {
            if (regions) {
                std::vector<SDL_Rect> shown;
                shown.reserve(regions->size());
                for (const PixelRect& region : *regions)
                    shown.push_back({static_cast<int>(region.x) + areaX_, static_cast<int>(region.y) + areaY_,
                                     static_cast<int>(region.w), static_cast<int>(region.h)});
                // Nothing to copy still waits for the frame's slot.
                if (shown.empty())
                    showNothingNew();
                else
                    showFrame(shown);
            } else {
                showFrame();
            }
        }
        shownSerials_.assign(commands.size(), 0);
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].texture) shownSerials_[i] = commands[i].texture->serial();
        shownCommands_ = std::move(commands);
        shownCommandsKnown_ = true;
        shownHash_ = frameHash_;
        shownLayoutSerial_ = layoutSerial_;
        shownValid_ = true;
        ++framesShown_;
    }
    frameTouched_ = false;
    levels_.clear();
    levels_.push_back({});
    bindTop();
}

}  // namespace eng
