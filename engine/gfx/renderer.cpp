#include "engine/gfx/renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/gfx/renderer_life.h"
#include "engine/gfx/sdl_context.h"
#include "engine/gfx/software_blit.h"

namespace eng {
namespace {
// Matches the software surface, so blits of our textures need no format conversion.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// The headless frame is opaque; without an alpha channel SDL picks its quicker blend loops.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;

SDL_Rect toSdl(const PixelRect& r) {
    int x0 = static_cast<int>(std::floor(r.x + 0.5f)), y0 = static_cast<int>(std::floor(r.y + 0.5f));
    int x1 = static_cast<int>(std::floor(r.right() + 0.5f)),
        y1 = static_cast<int>(std::floor(r.bottom() + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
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

    if (config.headless) {
        self->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, config.frameWidth, config.frameHeight, 32, kFrameFormat);
        self->renderer_ = self->surface_ ? SDL_CreateSoftwareRenderer(self->surface_) : nullptr;
        if (!self->renderer_) {
            logError("gfx: cannot create the headless software renderer: ", SDL_GetError());
            return nullptr;
        }
    } else {
        int w = config.windowWidth > 0 ? config.windowWidth : config.frameWidth / 2;
        int h = config.windowHeight > 0 ? config.windowHeight : config.frameHeight / 2;
        self->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!self->window_) {
            logError("gfx: cannot open a window: ", SDL_GetError());
            return nullptr;
        }
        Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, flags | SDL_RENDERER_ACCELERATED);
        if (!self->renderer_) self->renderer_ = SDL_CreateRenderer(self->window_, -1, flags);
        if (!self->renderer_) {
            logError("gfx: cannot create a window renderer: ", SDL_GetError());
            return nullptr;
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(self->renderer_, &info) == 0) {
            self->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        float ddpi = 0;
        int display = SDL_GetWindowDisplayIndex(self->window_);
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
            self->dpi_ = ddpi;
        }
        self->frame_ = self->createTarget(config.frameWidth, config.frameHeight);
        if (!self->frame_) return nullptr;
        // The one scale of the whole frame should be smooth, not blocky.
        SDL_SetTextureScaleMode(self->frame_->sdlTexture(), SDL_ScaleModeLinear);
    }
    self->beginFrame(Color::black());
    return self;
}

Renderer::~Renderer() {
    levels_.clear();
    frame_.reset();
    if (life_) life_->alive = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlAcquired_) gfx_detail::releaseSdl();
}

void Renderer::outputSize(int& width, int& height) const {
    // Not SDL_GetRendererOutputSize: with the frame target bound it reports the target's size.
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

PixelRect Renderer::viewport() const {
    if (headless_) return {0, 0, static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)};
    int outW = 0, outH = 0;
    outputSize(outW, outH);
    float scale = std::min(static_cast<float>(outW) / frameWidth_, static_cast<float>(outH) / frameHeight_);
    float w = frameWidth_ * scale, h = frameHeight_ * scale;
    return {std::floor((outW - w) / 2), std::floor((outH - h) / 2), std::round(w), std::round(h)};
}

Vec2 Renderer::windowToFrame(Vec2 windowPixel) const {
    if (headless_) return windowPixel;
    // Input arrives in window points; output pixels differ on high-DPI screens.
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    outputSize(outW, outH);
    Vec2 out{windowPixel.x * outW / std::max(1, winW), windowPixel.y * outH / std::max(1, winH)};
    PixelRect vp = viewport();
    if (vp.w <= 0 || vp.h <= 0) return {};
    return {(out.x - vp.x) * frameWidth_ / vp.w, (out.y - vp.y) * frameHeight_ / vp.h};
}

SDL_Texture* Renderer::frameBase() const {
    return frame_ ? frame_->sdlTexture() : nullptr;
}

void Renderer::bindTop() {
    SDL_Texture* target = frameBase();
    if (!levels_.empty() && levels_.back().target) target = levels_.back().target->sdlTexture();
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
}

void Renderer::applyClip() {
    if (levels_.empty() || levels_.back().clips.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip = toSdl(levels_.back().clips.back());
    if (clip.w <= 0 || clip.h <= 0) {
        // SDL reads an empty rectangle as "no clip"; a 1-pixel clip far outside keeps everything hidden.
        clip = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::beginFrame(Color clearColor) {
    levels_.clear();
    levels_.push_back({});
    bindTop();
    drawCalls_ = 0;
    clear(clearColor);
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    if (!levels_.empty() && !levels_.back().clips.empty()) {
        SDL_Rect clip = toSdl(levels_.back().clips.back());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip);
    } else {
        SDL_RenderClear(renderer_);
    }
}

bool Renderer::drawDirect(const Texture& texture, const DrawParams& p) {
    const gfx_detail::SoftwareCopy* copy = texture.softwareCopy();
    if (!copy || !surface_ || levels_.size() != 1 || p.source || p.rotationDeg != 0 || p.flip != Flip::None ||
        p.blend != BlendMode::Alpha || p.tint != Color::white())
        return false;
    SDL_Rect dst = toSdl(p.dest);
    if (dst.w != copy->width || dst.h != copy->height) return false;
    gfx_detail::ClipBox clip{0, 0, surface_->w, surface_->h};
    if (!levels_.back().clips.empty()) {
        SDL_Rect c = toSdl(levels_.back().clips.back());
        clip = {std::max(0, c.x), std::max(0, c.y), std::min(surface_->w, c.x + c.w),
                std::min(surface_->h, c.y + c.h)};
    }
    // Queued SDL drawing must land first so the order of draws holds.
    SDL_RenderFlush(renderer_);
    gfx_detail::blitOver(*copy, dst.x, dst.y, static_cast<uint32_t*>(surface_->pixels), surface_->pitch,
                         clip);
    return true;
}

void Renderer::draw(const Texture& texture, const DrawParams& p) {
    SDL_Texture* tex = texture.sdlTexture();
    if (!tex || p.dest.w <= 0 || p.dest.h <= 0 || p.tint.a <= 0) return;
    if (drawDirect(texture, p)) {
        ++drawCalls_;
        return;
    }
    bool copy = p.blend == BlendMode::Alpha && texture.opaque() && p.tint.a >= 1;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : toSdl(p.blend));
    SDL_SetTextureColorMod(tex, p.tint.r8(), p.tint.g8(), p.tint.b8());
    SDL_SetTextureAlphaMod(tex, p.tint.a8());
    SDL_Rect src{};
    if (p.source) src = toSdl(*p.source);
    SDL_FRect dst{p.dest.x, p.dest.y, p.dest.w, p.dest.h};
    auto flip = static_cast<SDL_RendererFlip>(static_cast<int>(p.flip));
    if (p.rotationDeg == 0 && p.flip == Flip::None) {
        SDL_RenderCopyF(renderer_, tex, p.source ? &src : nullptr, &dst);
    } else {
        SDL_FPoint center{p.pivot.x * p.dest.w, p.pivot.y * p.dest.h};
        SDL_RenderCopyExF(renderer_, tex, p.source ? &src : nullptr, &dst, p.rotationDeg, &center, flip);
    }
    ++drawCalls_;
}

void Renderer::draw(const Texture& texture, const PixelRect& dest, Color tint) {
    DrawParams params;
    params.dest = dest;
    params.tint = tint;
    draw(texture, params);
}

void Renderer::fillRect(const PixelRect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
}

void Renderer::pushClip(const PixelRect& rect) {
    if (levels_.empty()) levels_.push_back({});
    auto& clips = levels_.back().clips;
    clips.push_back(clips.empty() ? rect : clips.back().intersect(rect));
    applyClip();
}

void Renderer::popClip() {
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
    bool opaque = true;
    for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    texture->setOpaque(opaque);
    if (headless_) texture->setSoftwareCopy(gfx_detail::SoftwareCopy::from(image));
    return texture;
}

TextureRef Renderer::decodeTexture(std::span<const uint8_t> bytes) {
    Image image = decodeImage(bytes);
    return image.empty() ? nullptr : createTexture(image);
}

Image Renderer::readCurrent() {
    int w = frameWidth_, h = frameHeight_;
    if (!levels_.empty() && levels_.back().target) {
        w = levels_.back().target->width();
        h = levels_.back().target->height();
    }
    Image image(w, h);
    // Read the whole target, whatever the clip says.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        logError("gfx: cannot read pixels back: ", SDL_GetError());
    }
    applyClip();
    return image;
}

Image Renderer::readPixels() {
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
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t slot = frequency / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    if (lastPresentTicks_ != 0 && now - lastPresentTicks_ < slot) {
        uint64_t remainingMs = (slot - (now - lastPresentTicks_)) * 1000 / frequency;
        if (remainingMs > 1) SDL_Delay(static_cast<Uint32>(remainingMs - 1));
        while (SDL_GetPerformanceCounter() - lastPresentTicks_ < slot) {
        }
        now = SDL_GetPerformanceCounter();
    }
    lastPresentTicks_ = now;
}

void Renderer::present() {
    if (headless_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    levels_.clear();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PixelRect vp = viewport();
    SDL_Rect dst = toSdl(vp);
    SDL_SetTextureBlendMode(frame_->sdlTexture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_->sdlTexture(), nullptr, &dst);
    if (!vsync_) waitForFrameSlot();
    SDL_RenderPresent(renderer_);
    levels_.push_back({});
    bindTop();
}

}  // namespace eng
