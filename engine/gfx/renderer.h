#pragma once
#include <optional>
// The drawing surface of a game: a frame of pixels painted by our software path, either shown 1:1 in a
// resizable window (the frame follows the window's pixel size) or kept headless (tests, benchmarks,
// screenshots). The game draws into its screen area, a rectangle of the frame (the whole frame unless
// setScreenArea says otherwise): frame-level draws, clips and clears are placed relative to it and kept
// inside it, and the rest of the frame shows the house background. Pixels are y down.
//
// Single-threaded: call from the thread that created it. Textures made here become invalid when it goes.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/draw_types.h"
#include "engine/gfx/image.h"
#include "engine/gfx/pixel_buffer.h"
#include "engine/gfx/texture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace eng {

namespace gfx_detail {
struct RendererLife;
class DirtyRects;
class GlWindowPresenter;
class TurnedBakes;
}  // namespace gfx_detail
class FramePacer;

struct RendererConfig {
    bool headless = true;
    int frameWidth = 720;
    int frameHeight = 1280;
    // Window only: title and first client size (0 = fitted to the display's height at the frame's shape);
    // the frame then follows the window's pixel size.
    std::string title = "Game";
    int windowWidth = 0;
    int windowHeight = 0;
    // Keep each frame's draw list and paint and show it only when it differs from the last one shown.
    // On for windows (an idle screen then costs almost nothing); headless it is off unless asked for.
    std::optional<bool> skipUnchangedFrames = std::nullopt;
    // Paint a frame (and a large patch of one) in horizontal bands of a few hundred kilobytes, every layer
    // of one band before the next, so the band stays in the processor's cache instead of each layer
    // streaming the whole frame through memory. The pixels are those of a paint in one pass.
    bool paintInBands = true;
};

class Renderer {
  public:
    // Null (with a log line) when SDL cannot provide the window or surface.
    static std::unique_ptr<Renderer> create(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool headless() const { return headless_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    // Diagonal DPI of the display, or 96 when the platform does not tell (headless).
    float dpi() const { return dpi_; }
    // Where the frame lands in the window's output pixels (the whole frame: it is shown 1:1).
    PixelRect viewport() const;
    // Maps a window point (mouse/touch position) to frame pixels.
    Vec2 windowToFrame(Vec2 windowPoint) const;
    // Maps a window point to pixels of the screen area (y down); outside it when in the bars.
    Vec2 windowToScreenArea(Vec2 windowPoint) const;

    // The window's size in pixels now (the frame's size headless).
    void windowPixelSize(int& width, int& height) const;
    // Resizes the frame (a window after a resize; at most the size the frame was made with, which for a
    // window is the display's) and places the screen area in it, in whole pixels. The bars around the
    // area are painted once here; the next present shows the whole frame. An area outside the frame is
    // clamped into it.
    void setFrameLayout(int frameWidth, int frameHeight, const PixelRect& screenArea);
    PixelRect screenArea() const {
        return {static_cast<float>(areaX_), static_cast<float>(areaY_), static_cast<float>(areaW_),
                static_cast<float>(areaH_)};
    }
    // The rate a window's presents are paced to: the display's refresh, 60 Hz when it does not say.
    double refreshRate() const;

    // Starts a frame: drops any leftover targets and clips, clears the frame.
    void beginFrame(Color clearColor);
    // Clears the current target (inside the current clip).
    void clear(Color color);
    void draw(const Texture& texture, const DrawParams& params);
    // The common case: the whole texture into `dest`, optionally tinted.
    void draw(const Texture& texture, const PixelRect& dest, Color tint = Color::white());
    // Blends a solid colour over a rectangle (alpha < 1 blends, 1 replaces).
    void fillRect(const PixelRect& rect, Color color);
    // Blends coloured triangles (three indices each, colours blended across each triangle): lines, dots
    // and polygons (shape_mesh.h builds them). Indices out of range drop the whole call.
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

    // Limits drawing to `rect` intersected with the current clip. Each target keeps its own clip stack.
    void pushClip(const PixelRect& rect);
    void popClip();

    // A transparent texture that can be drawn into; null when SDL refuses.
    TextureRef createTarget(int width, int height);
    // Later drawing goes into `target` until the matching popTarget(). Targets nest.
    void pushTarget(const TextureRef& target);
    void popTarget();

    // Uploads a CPU picture; null for an empty one.
    TextureRef createTexture(const Image& image);
    // A picture with no see-through pixel, already as the renderer keeps it (width x height 0xAARRGGBB
    // words, rows top to bottom), taken without a copy; null for an empty one.
    TextureRef createOpaqueTexture(gfx_detail::PixelBuffer argb, int width, int height);
    // Decodes PNG/JPG bytes (as downloaded); null and a log line when they are not a picture.
    TextureRef decodeTexture(std::span<const uint8_t> bytes);

    // Pixels of the frame (or of a target texture) as drawn so far, RGBA.
    Image readPixels();
    Image readPixels(const TextureRef& target);
    bool savePng(const std::string& path);
    bool savePng(const std::string& path, const TextureRef& target);

    // Shows the frame in the window, at most once per display refresh; headless it only ends the frame.
    void present();

    // Draw calls issued since beginFrame() (for the profiler overlay and benchmarks).
    int drawCallsThisFrame() const { return drawCalls_; }
    // Window mode: frames drawn exactly like the one on screen are neither painted nor presented again.
    int framesShown() const { return framesShown_; }
    int framesSkipped() const { return framesSkipped_; }
    // The rectangles the last shown frame was painted again in; 0 when it was painted whole.
    int patchesLastShown() const { return patchesLastShown_; }
    // Frame clears left out because an opaque picture covered the screen area (or the clip they were in).
    int clearsLeftOut() const { return clearsLeftOut_; }
    // How many bands the last frame painted from its commands was painted in: 1 for one pass, the sum over
    // its patches when it was painted again in patches; 0 while frames are painted as they are drawn.
    int bandsLastPainted() const { return bandsLastPainted_; }
    // Rows of the screen area in one band: about a quarter of a megabyte of frame.
    int bandRows() const;
    // Whether the window presents through a GL context of its own (SDL's framebuffer acceleration was
    // asked for and every step of setting it up worked).
    bool presentsThroughGl() const { return glPresenter_ != nullptr; }
    // The frame as the GL holds it for the window (its back buffer, which every copy to the window is
    // taken from), read back (tests); empty unless presentsThroughGl().
    Image readWindowThroughGl();

  private:
    Renderer() = default;
    struct Recorded {
        enum class Kind { Clear, Draw, Fill, PushClip, PopClip, Triangles } kind;
        TextureRef texture;
        DrawParams params;
        PixelRect rect;
        Color color;
        std::vector<Vertex> vertices = {};
        std::vector<int> indices = {};
    };
    struct TargetLevel {
        TextureRef target;  // null = the frame
        std::vector<PixelRect> clips;
    };
    SDL_Texture* frameBase() const;
    void outputSize(int& width, int& height) const;
    void bindTop();
    void applyClip();
    void syncSdlClip();  // hands the noted clip to SDL when it changed since
    Image readCurrent();
    void waitForFrameSlot();
    // A frame with nothing new to show: waits for its slot, or shows the whole frame again where the
    // window lost its pixels.
    void showNothingNew();
    // Marks a window surface exposed (uncovered, restored) so the next present puts the whole frame back.
    static int watchWindowEvents(void* renderer, SDL_Event* event);
    bool atFrameLevel() const { return levels_.size() == 1; }
    bool areaIsWholeSurface() const;
    SDL_Rect areaRect() const;
    void paintBars();
    void drawNow(const Texture& texture, const DrawParams& params);
    void fillRectNow(const PixelRect& rect, Color color);
    void drawTrianglesNow(std::span<const Vertex> vertices, std::span<const int> indices);
    void clearNow(Color color);
    void paintPendingClear();
    // An opaque, unrotated draw covering the pending clear's rectangle: the clear never shows.
    bool hidesPendingClear(const Texture& texture, const DrawParams& params) const;
    SDL_Rect pendingClearRect() const;
    void pushClipNow(const PixelRect& rect);
    void popClipNow();
    // Window mode keeps the frame's commands until present(), so an unchanged frame costs nothing; a
    // frame painted in bands keeps them too.
    bool recording() const { return (recordFrames_ || paintInBands_) && levels_.size() == 1; }
    void hashCommand(uint64_t kind, const void* bytes, size_t size);
    void playRecorded();
    // Paints `commands` at frame level; with `within`, only those that may reach into it (the caller
    // clips to it). `reaches` may hold each command's reachWithMargin, found beforehand.
    void play(const std::vector<Recorded>& commands, const PixelRect* within = nullptr,
              const std::vector<std::optional<PixelRect>>* reaches = nullptr);
    // Where a painting command may change pixels: its bounds and a pixel around them.
    static std::optional<PixelRect> reachWithMargin(const Recorded& command);
    // Paints `commands` at frame level within `region` (area pixels; none = the whole area), band by band
    // when the region is tall enough for that to pay and every command paints alike whatever rows its
    // clip keeps; else in one pass under the region's clip. Returns the bands painted (1: one pass).
    int paintRegion(const std::vector<Recorded>& commands, const PixelRect* region = nullptr);
    // True when every command paints each row the same whatever rows its clip keeps (our own blitter,
    // fills, meshes and clears do; SDL's scaled and flipped copies do not promise it).
    static bool paintsByRows(const std::vector<Recorded>& commands);
    // Where a painting command may reach (area pixels); nothing for clears and clips.
    static std::optional<PixelRect> paintBounds(const Recorded& command);
    // The parts of the screen area (area pixels, whole, a few) where `now` paints differently from
    // `shown`: empty when nothing differs where it shows, nothing when the whole frame must be painted.
    std::optional<std::vector<PixelRect>> changedRects(const std::vector<Recorded>& shown,
                                                       const std::vector<Recorded>& now) const;
    // Two commands at the same place of their lists: adds where they paint differently; false when
    // the whole frame must be painted (a clear of another colour).
    bool compareAligned(const Recorded& shown, uint64_t shownSerial, const Recorded& now,
                        gfx_detail::DirtyRects& rects) const;
    // Adds where commands[from, to) paint; false when they hold a clear or clips that do not close.
    static bool addUnmatched(const std::vector<Recorded>& commands, size_t from, size_t to,
                             gfx_detail::DirtyRects& rects);
    // Copies the frame (or its `regions`, frame pixels; none = all of it) into the window and shows it.
    void showFrame(std::span<const SDL_Rect> regions = {});

    std::vector<Recorded> recorded_;
    std::vector<Recorded> shownCommands_;  // what the shown frame was painted from (window mode)
    std::vector<uint64_t> shownSerials_;   // the serial each of their textures had then
    bool shownCommandsKnown_ = false;
    bool recordFrames_ = false;
    uint64_t frameHash_ = 0;
    uint64_t shownHash_ = 0;
    bool shownValid_ = false;
    bool frameTouched_ = false;  // painted outside the recording (targets, read-backs) since the last show
    uint64_t layoutSerial_ = 0;
    uint64_t shownLayoutSerial_ = 0;
    int framesShown_ = 0;
    int framesSkipped_ = 0;
    int patchesLastShown_ = 0;
    int clearsLeftOut_ = 0;
    int bandsLastPainted_ = 0;
    int recordedClipDepth_ = 0;  // clips pushed and not yet popped among the frame's recorded commands
    bool paintInBands_ = true;
    bool countDraws_ = true;  // off while recorded commands are painted: they were counted when recorded
    // The rows being painted now (frame pixels), when painting in bands: frame-level drawing, clears and
    // clips stay inside them as inside the screen area.
    struct RowSpan {
        int top, bottom;  // [top, bottom)
    };
    std::optional<RowSpan> band_;
    // The clip SDL should draw with (none: the whole target), and whether SDL has yet to be told.
    struct SdlClip {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::optional<SdlClip> sdlClip_;
    bool sdlClipStale_ = false;
    // Fast path for plain unscaled draws into the frame; false when it does not apply.
    bool drawDirect(const Texture& texture, const DrawParams& params);

    bool sdlAcquired_ = false;
    bool headless_ = true;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    float dpi_ = 96;
    int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0;
    SDL_Window* window_ = nullptr;
    // Set when the window presents through a GL context of our own (see gl_window_present.h).
    std::unique_ptr<gfx_detail::GlWindowPresenter> glPresenter_;
    bool surfaceExposed_ = false;  // the window surface's pixels were lost on screen since the last present
    gfx_detail::PixelBuffer framePixels_;  // declared before surface_, which points into it
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<gfx_detail::RendererLife> life_;
    std::vector<TargetLevel> levels_;
    int drawCalls_ = 0;
    std::optional<Color>
        pendingClear_;  // a frame clear not painted yet: every painting command paints it first
    // The clip it was made in (whole frame pixels); none: the screen area, wherever it is when painted.
    std::optional<PixelRect> pendingClearClip_;
    std::unique_ptr<FramePacer> pacer_;
    std::unique_ptr<gfx_detail::TurnedBakes> turnedBakes_;  // turned pictures that stay put, turned once
};

}  // namespace eng
