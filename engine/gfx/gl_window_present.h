#pragma once
// Shows the software frame in a window through a GL context of our own, for when the user asks SDL for
// an accelerated window framebuffer (SDL_FRAMEBUFFER_ACCELERATION). SDL's own GL framebuffer uploads and
// draws the whole window at every present, whatever rectangles it is given; on a software GL (a virtual
// machine, a remote desktop) that is a full-window raster per frame. Here the frame lives in one texture
// the size of the window: a present uploads only the changed rectangles, draws only them into a back
// buffer that keeps its pixels, and copies only them to the window (GLX_MESA_copy_sub_buffer). Without
// that extension each present draws the whole texture and swaps, still uploading only what changed;
// so does the first frame at a new window size, after which the GL has taken up that size.
//
// Every GL entry point is looked up through SDL, so no GL library is linked.
#include <memory>
#include <span>

#include "engine/gfx/image.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace eng::gfx_detail {

// Whether a value of SDL's framebuffer acceleration hint asks for acceleration, read as SDL reads it:
// unset, empty, "0", "false" and "software" do not; "1", "true" and a renderer's name do.
bool framebufferHintAsksForAcceleration(const char* hint);

class GlWindowPresenter {
  public:
    // Whether a window should try this path: not headless, on X11, and the framebuffer acceleration
    // hint (environment or SDL_SetHint) asks for acceleration.
    static bool asked();
    // Sets the context attributes the window's visual is chosen by, and the software GL's settings;
    // call before creating the window.
    static void prepareWindow();
    // Null, with a log line saying which step failed, when `window` (made with SDL_WINDOW_OPENGL) cannot
    // present this way; the caller then shows the frame through the window surface. The caller also
    // resets the GL attributes in that case.
    static std::unique_ptr<GlWindowPresenter> create(SDL_Window* window);
    ~GlWindowPresenter();
    GlWindowPresenter(const GlWindowPresenter&) = delete;
    GlWindowPresenter& operator=(const GlWindowPresenter&) = delete;

    // Uploads `regions` of `frame` (frame pixels; none = the whole frame of frameWidth x frameHeight) and
    // draws them into the back buffer. The whole frame is taken instead when the window changed size or
    // was exposed since the last present.
    void draw(const SDL_Surface* frame, int frameWidth, int frameHeight, std::span<const SDL_Rect> regions);
    // Puts what draw() drew on the window.
    void show();
    // The window was exposed or resized since the last present: its pixels need the whole frame again.
    bool needsWholeFrame() const;
    // The back buffer's top-left `width` x `height` pixels, RGBA, y down (tests). Between presents by
    // copies it holds the whole frame as last shown: every copy to the window is taken from it.
    Image readBack(int width, int height);

  private:
    struct State;
    static int watchEvents(void* state, SDL_Event* event);
    explicit GlWindowPresenter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace eng::gfx_detail
