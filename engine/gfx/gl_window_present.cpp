#include "engine/gfx/gl_window_present.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace eng::gfx_detail {
namespace {
// GLX pieces, declared by hand so no X or GLX header is needed: displays and contexts are opaque here.
using GlxDrawable = unsigned long;
constexpr int kGlxScreen = 0x800C;

struct GlFunctions {
    void(GLAPIENTRY* GenTextures)(GLsizei, GLuint*);
    void(GLAPIENTRY* DeleteTextures)(GLsizei, const GLuint*);
    void(GLAPIENTRY* BindTexture)(GLenum, GLuint);
    void(GLAPIENTRY* TexParameteri)(GLenum, GLenum, GLint);
    void(GLAPIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    void(GLAPIENTRY* TexSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                    const void*);
    void(GLAPIENTRY* PixelStorei)(GLenum, GLint);
    void(GLAPIENTRY* Disable)(GLenum);
    void(GLAPIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
    GLuint(GLAPIENTRY* CreateShader)(GLenum);
    void(GLAPIENTRY* ShaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
    void(GLAPIENTRY* CompileShader)(GLuint);
    void(GLAPIENTRY* GetShaderiv)(GLuint, GLenum, GLint*);
    void(GLAPIENTRY* AttachShader)(GLuint, GLuint);
    void(GLAPIENTRY* DeleteShader)(GLuint);
    GLuint(GLAPIENTRY* CreateProgram)();
    void(GLAPIENTRY* BindAttribLocation)(GLuint, GLuint, const GLchar*);
    void(GLAPIENTRY* LinkProgram)(GLuint);
    void(GLAPIENTRY* GetProgramiv)(GLuint, GLenum, GLint*);
    void(GLAPIENTRY* UseProgram)(GLuint);
    void(GLAPIENTRY* DeleteProgram)(GLuint);
    GLint(GLAPIENTRY* GetUniformLocation)(GLuint, const GLchar*);
    void(GLAPIENTRY* Uniform1i)(GLint, GLint);
    void(GLAPIENTRY* Uniform2f)(GLint, GLfloat, GLfloat);
    void(GLAPIENTRY* EnableVertexAttribArray)(GLuint);
    void(GLAPIENTRY* VertexAttribPointer)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*);
    void(GLAPIENTRY* DrawArrays)(GLenum, GLint, GLsizei);
    GLenum(GLAPIENTRY* GetError)();
    const GLubyte*(GLAPIENTRY* GetString)(GLenum);
    void(GLAPIENTRY* GetIntegerv)(GLenum, GLint*);
    void(GLAPIENTRY* ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
};

struct GlxFunctions {
    void* (*GetCurrentDisplay)() = nullptr;
    void* (*GetCurrentContext)() = nullptr;
    GlxDrawable (*GetCurrentDrawable)() = nullptr;
    int (*QueryContext)(void*, void*, int, int*) = nullptr;
    const char* (*QueryExtensionsString)(void*, int) = nullptr;
    void (*CopySubBuffer)(void*, GlxDrawable, int, int, int, int) = nullptr;
};

template <typename Fn>
bool look(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
    return fn != nullptr;
}

bool loadGl(GlFunctions& gl, const char*& missing) {
#define PB_GL_LOOK(member)                \
    if (!look(gl.member, "gl" #member)) { \
        missing = "gl" #member;           \
        return false;                     \
    }
    PB_GL_LOOK(GenTextures)
    PB_GL_LOOK(DeleteTextures)
    PB_GL_LOOK(BindTexture)
    PB_GL_LOOK(TexParameteri)
    PB_GL_LOOK(TexImage2D)
    PB_GL_LOOK(TexSubImage2D)
    PB_GL_LOOK(PixelStorei)
    PB_GL_LOOK(Disable)
    PB_GL_LOOK(Viewport)
    PB_GL_LOOK(CreateShader)
    PB_GL_LOOK(ShaderSource)
    PB_GL_LOOK(CompileShader)
    PB_GL_LOOK(GetShaderiv)
    PB_GL_LOOK(AttachShader)
    PB_GL_LOOK(DeleteShader)
    PB_GL_LOOK(CreateProgram)
    PB_GL_LOOK(BindAttribLocation)
    PB_GL_LOOK(LinkProgram)
    PB_GL_LOOK(GetProgramiv)
    PB_GL_LOOK(UseProgram)
    PB_GL_LOOK(DeleteProgram)
    PB_GL_LOOK(GetUniformLocation)
    PB_GL_LOOK(Uniform1i)
    PB_GL_LOOK(Uniform2f)
    PB_GL_LOOK(EnableVertexAttribArray)
    PB_GL_LOOK(VertexAttribPointer)
    PB_GL_LOOK(DrawArrays)
    PB_GL_LOOK(GetError)
    PB_GL_LOOK(GetString)
    PB_GL_LOOK(GetIntegerv)
    PB_GL_LOOK(ReadPixels)
#undef PB_GL_LOOK
    return true;
}

bool hasWord(const char* list, std::string_view word) {
    if (!list) return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

// The sub-buffer copy, when the context is a GLX one whose screen offers it; null otherwise (EGL, or
// a driver without it).
void (*copySubBufferOf(GlxFunctions& glx))(void*, GlxDrawable, int, int, int, int) {
    if (!look(glx.GetCurrentDisplay, "glXGetCurrentDisplay") ||
        !look(glx.GetCurrentDrawable, "glXGetCurrentDrawable") ||
        !look(glx.QueryExtensionsString, "glXQueryExtensionsString"))
        return nullptr;
    void* display = glx.GetCurrentDisplay();
    if (!display || !glx.GetCurrentDrawable()) return nullptr;
    int screen = 0;
    if (look(glx.GetCurrentContext, "glXGetCurrentContext") && look(glx.QueryContext, "glXQueryContext")) {
        int value = 0;
        if (void* context = glx.GetCurrentContext();
            context && glx.QueryContext(display, context, kGlxScreen, &value) == 0)
            screen = value;
    }
    // A loader may hand out an entry point for any name, so the screen's list decides.
    if (!hasWord(glx.QueryExtensionsString(display, screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
    look(glx.CopySubBuffer, "glXCopySubBufferMESA");
    return glx.CopySubBuffer;
}
// Pixels in, y down like the frame; the texture holds the frame's pixels at the same places.
constexpr const char* kVertexShader = R"(#version 110
attribute vec2 pixel;
uniform vec2 toClip;
uniform vec2 toTexel;
varying vec2 uv;
void main() {
    uv = pixel * toTexel;
    gl_Position = vec4(pixel.x * toClip.x - 1.0, 1.0 - pixel.y * toClip.y, 0.0, 1.0);
}
)";
// A plain copy: what a software GL recognises as a blit and runs without its general shading. The
// frame's fourth byte is padding, so this one only suits a back buffer without alpha.
constexpr const char* kCopyShader = R"(#version 110
uniform sampler2D frame;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(frame, uv);
}
)";
constexpr const char* kOpaqueCopyShader = R"(#version 110
uniform sampler2D frame;
varying vec2 uv;
void main() {
    gl_FragColor = vec4(texture2D(frame, uv).rgb, 1.0);
}
)";

// The probe's picture: four colours whose channels all differ, so a swap of any two shows.
constexpr int kProbeSize = 16;
Uint32 probeColour(int x, int y) {
    static constexpr Uint32 kQuarters[4] = {0xff2060a0, 0xffa06020, 0xff40c010, 0xff10e0c0};
    return kQuarters[(y >= kProbeSize / 2) * 2 + (x >= kProbeSize / 2)];
}
}  // namespace

struct GlWindowPresenter::State {
    SDL_Window* window = nullptr;
    Uint32 windowId = 0;
    SDL_GLContext context = nullptr;
    GlFunctions gl{};
    GlxFunctions glx{};
    void* display = nullptr;
    GlxDrawable drawable = 0;
    bool subCopies = false;  // the back buffer keeps its pixels and rectangles are copied to the window
    GLuint texture = 0;
    GLuint program = 0;
    GLint toClip = -1, toTexel = -1;
    GLint maxTextureSize = 0;
    int textureW = 0, textureH = 0;    // the texture's size: the drawable's, at most maxTextureSize
    int drawableW = 0, drawableH = 0;  // the drawable's size at the last draw
    std::atomic<bool> exposed{true};   // set from SDL's event watch
    // The window's size when the GL last took up its size (-1: not since the last swap), and whether
    // this frame may be shown by copies.
    int settledW = -1, settledH = -1;
    bool copying = false;
    std::vector<SDL_Rect> drawn;   // what the last draw() put in the back buffer, frame pixels
    std::vector<GLfloat> corners;  // two triangles a rectangle, pixels

    ~State() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            if (texture) gl.DeleteTextures(1, &texture);
            if (program) gl.DeleteProgram(program);
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
        }
    }

    // The copying program from `fragmentShader`, in use; false when it does not compile or link.
    bool useProgram(const char* fragmentShader);
    // Follows the drawable's size: the texture, the viewport, the mapping of pixels.
    void fitTo(int drawW, int drawH);
    // Uploads `rects` of the pixels at `first` (rows `pitch` bytes apart, 4 bytes a pixel, the pixel
    // of frame (0, 0)) and draws them into the back buffer.
    void paint(const Uint8* first, int pitch, std::span<const SDL_Rect> rects);
    // Paints the probe picture and reads it back: false when the back buffer does not show it as sent.
    bool probe();
    // Makes the GL take up the window's size now, as it does only at the first drawing after a swap.
    void settleSize();
};

bool GlWindowPresenter::State::useProgram(const char* fragmentShader) {
    if (program) gl.DeleteProgram(program);
    program = gl.CreateProgram();
    if (!program) return false;
    for (auto [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        GLuint shader = gl.CreateShader(kind);
        if (!shader) return false;
        gl.ShaderSource(shader, 1, &source, nullptr);
        gl.CompileShader(shader);
        GLint compiled = GL_FALSE;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        gl.AttachShader(program, shader);
        gl.DeleteShader(shader);  // kept while attached
        if (compiled != GL_TRUE) return false;
    }
    gl.BindAttribLocation(program, 0, "pixel");
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return false;
    gl.UseProgram(program);
    gl.Uniform1i(gl.GetUniformLocation(program, "frame"), 0);
    toClip = gl.GetUniformLocation(program, "toClip");
    toTexel = gl.GetUniformLocation(program, "toTexel");
    drawableW = drawableH = 0;  // the new program's mapping is set at the next fit
    return true;
}

void GlWindowPresenter::State::fitTo(int drawW, int drawH) {
    if (drawW == drawableW && drawH == drawableH) return;
    int texW = std::min(drawW, static_cast<int>(maxTextureSize)),
        texH = std::min(drawH, static_cast<int>(maxTextureSize));
    if (texW != drawW || texH != drawH)
        logWarn("gfx: a window of ", drawW, "x", drawH, " shows at most ", texW, "x", texH, " through GL");
    if (texW != textureW || texH != textureH) {
        // Unsized, so the GL may keep the frame's byte order and upload by plain copies.
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texW, texH, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        textureW = texW;
        textureH = texH;
    }
    drawableW = drawW;
    drawableH = drawH;
    gl.Viewport(0, 0, drawW, drawH);
    gl.Uniform2f(toClip, 2.0f / static_cast<float>(drawW), 2.0f / static_cast<float>(drawH));
    gl.Uniform2f(toTexel, 1.0f / static_cast<float>(textureW), 1.0f / static_cast<float>(textureH));
}

void GlWindowPresenter::State::paint(const Uint8* first, int pitch, std::span<const SDL_Rect> rects) {
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    for (const SDL_Rect& r : rects) {
        const Uint8* from = first + static_cast<size_t>(r.y) * pitch + static_cast<size_t>(r.x) * 4;
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_BGRA, GL_UNSIGNED_BYTE, from);
    }
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    corners.clear();
    auto rectangle = [&](const SDL_Rect& r) {
        const auto x0 = static_cast<GLfloat>(r.x), y0 = static_cast<GLfloat>(r.y),
                   x1 = static_cast<GLfloat>(r.x + r.w), y1 = static_cast<GLfloat>(r.y + r.h);
        corners.insert(corners.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    };
    // A back buffer that keeps its pixels needs only the changed rectangles; after a swap it holds
    // nothing known, so the whole texture is drawn again.
    if (copying) {
        for (const SDL_Rect& r : rects) rectangle(r);
    } else {
        rectangle({0, 0, textureW, textureH});
    }
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
}

bool GlWindowPresenter::State::probe() {
    int drawW = 0, drawH = 0;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    if (drawW < kProbeSize || drawH < kProbeSize) return true;  // nothing to try it on; shown as it comes
    fitTo(drawW, drawH);
    std::vector<Uint32> sent(kProbeSize * kProbeSize), back(kProbeSize * kProbeSize);
    for (int y = 0; y < kProbeSize; ++y)
        for (int x = 0; x < kProbeSize; ++x) sent[y * kProbeSize + x] = probeColour(x, y);
    const SDL_Rect area{0, 0, kProbeSize, kProbeSize};
    paint(reinterpret_cast<const Uint8*>(sent.data()), kProbeSize * 4, {&area, 1});
    gl.ReadPixels(0, drawH - kProbeSize, kProbeSize, kProbeSize, GL_BGRA, GL_UNSIGNED_BYTE, back.data());
    if (gl.GetError() != GL_NO_ERROR) return false;
    GLint alphaBits = 0;
    gl.GetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const Uint32 mask = alphaBits > 0 ? 0xffffffffu : 0x00ffffffu;
    for (int y = 0; y < kProbeSize; ++y)  // GL rows count from the bottom
        for (int x = 0; x < kProbeSize; ++x)
            if ((back[(kProbeSize - 1 - y) * kProbeSize + x] ^ sent[y * kProbeSize + x]) & mask) return false;
    return true;
}

void GlWindowPresenter::State::settleSize() {
    // A changed viewport and a triangle with no area: the GL checks the window's buffer, draws nothing.
    gl.Viewport(0, 0, drawableW, drawableH);
    static constexpr GLfloat kPoint[6] = {0, 0, 0, 0, 0, 0};
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kPoint);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

int GlWindowPresenter::watchEvents(void* data, SDL_Event* event) {
    auto* state = static_cast<State*>(data);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == state->windowId &&
        (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
         event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        state->exposed = true;
    return 0;
}

bool framebufferHintAsksForAcceleration(const char* hint) {
    if (!hint) return false;
    return !(*hint == '\0' || *hint == '0' || SDL_strcasecmp(hint, "false") == 0 ||
             SDL_strcasecmp(hint, "software") == 0);
}

bool GlWindowPresenter::asked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return false;
    return framebufferHintAsksForAcceleration(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION));
}

void GlWindowPresenter::prepareWindow() {
    // Mesa's software GL otherwise wakes a pool of raster threads at every present, which for a few
    // changed rectangles costs more than the drawing: draw in the presenting thread unless told.
    // Read when the GL driver loads, that is when the window is made.
    setenv("LP_NUM_THREADS", "0", 0);
    // Only colour is drawn: no depth or stencil buffer for a software GL to clear and carry.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
}

GlWindowPresenter::GlWindowPresenter(std::unique_ptr<State> state) : state_(std::move(state)) {
    SDL_AddEventWatch(watchEvents, state_.get());
}

GlWindowPresenter::~GlWindowPresenter() {
    SDL_DelEventWatch(watchEvents, state_.get());
}

std::unique_ptr<GlWindowPresenter> GlWindowPresenter::create(SDL_Window* window) {
    auto fail = [](const char* step, const char* why) {
        logWarn("gfx: no GL present of our own (", step, ": ", why,
                "); the window shows the frame through SDL's window surface");
        return std::unique_ptr<GlWindowPresenter>();
    };
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL))
        return fail("window", "not a GL window");
    auto state = std::make_unique<State>();
    state->window = window;
    state->windowId = SDL_GetWindowID(window);
    state->context = SDL_GL_CreateContext(window);
    if (!state->context) return fail("context", SDL_GetError());
    if (SDL_GL_MakeCurrent(window, state->context) != 0) return fail("make current", SDL_GetError());
    const char* missing = nullptr;
    if (!loadGl(state->gl, missing)) return fail("entry point", missing);
    GlFunctions& gl = state->gl;
    // Presents are paced on our own clock; a swap that also waited for the display would pace twice.
    SDL_GL_SetSwapInterval(0);
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &state->maxTextureSize);
    if (state->maxTextureSize <= 0) return fail("texture size", "none reported");
    gl.GenTextures(1, &state->texture);
    gl.BindTexture(GL_TEXTURE_2D, state->texture);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_DITHER);
    gl.EnableVertexAttribArray(0);
    if (GLenum error = gl.GetError(); error != GL_NO_ERROR) {
        char code[16];
        SDL_snprintf(code, sizeof code, "0x%04x", error);
        return fail("set-up", code);
    }
    if (copySubBufferOf(state->glx)) {
        state->display = state->glx.GetCurrentDisplay();
        state->drawable = state->glx.GetCurrentDrawable();
        state->subCopies = true;
    }
    // The plain copy where the back buffer has no alpha to keep opaque, else the copy that writes it
    // opaque. Each is tried on a small picture first: a GL whose fast path mixes up the byte order
    // of one of them then gets the other.
    GLint alphaBits = 0;
    gl.GetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const char* copy = nullptr;
    for (const auto& [shader, what] :
         {std::pair{kCopyShader, "plain copy"}, {kOpaqueCopyShader, "opaque copy"}}) {
        if (shader == kCopyShader && alphaBits > 0) continue;
        if (state->useProgram(shader) && state->probe()) {
            copy = what;
            break;
        }
    }
    if (!copy) return fail("shaders", "none compiled, linked and showed a test picture as sent");
    const GLubyte* name = gl.GetString(GL_RENDERER);
    logInfo("gfx: the window presents through GL (", name ? reinterpret_cast<const char*>(name) : "unknown",
            ", ", copy,
            state->subCopies
                ? "): changed rectangles only"
                : "): changed rectangles uploaded, whole window swapped (no GLX_MESA_copy_sub_buffer)");
    return std::unique_ptr<GlWindowPresenter>(new GlWindowPresenter(std::move(state)));
}

bool GlWindowPresenter::needsWholeFrame() const {
    return state_->exposed.load();
}

Image GlWindowPresenter::readBack(int width, int height) {
    State& s = *state_;
    width = std::min(width, s.drawableW);
    height = std::min(height, s.drawableH);
    if (width <= 0 || height <= 0) return {};
    std::vector<Uint32> rows(static_cast<size_t>(width) * height);
    s.gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    s.gl.ReadPixels(0, s.drawableH - height, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    Image image(width, height);
    for (int y = 0; y < height; ++y)  // GL rows count from the bottom
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_ARGB8888,
                          &rows[static_cast<size_t>(height - 1 - y) * width], width * 4,
                          SDL_PIXELFORMAT_RGBA32, &image.rgba[static_cast<size_t>(y) * width * 4], width * 4);
    return image;
}

void GlWindowPresenter::draw(const SDL_Surface* frame, int frameWidth, int frameHeight,
                             std::span<const SDL_Rect> regions) {
    State& s = *state_;
    s.drawn.clear();
    if (!frame || frame->format->BytesPerPixel != 4) return;
    int drawW = 0, drawH = 0;
    SDL_GL_GetDrawableSize(s.window, &drawW, &drawH);
    if (drawW <= 0 || drawH <= 0) return;  // minimised
    bool whole = regions.empty() || s.exposed.exchange(false);
    if (drawW != s.drawableW || drawH != s.drawableH) {
        s.fitTo(drawW, drawH);
        whole = true;
    }
    // Copies may go only to a buffer the GL sized while the window had the size it has now: a copy
    // reaching past the GL's buffer is an X error, which ends the program. The size is taken up after
    // each swap; until then frames are drawn whole and swapped.
    s.copying = s.subCopies && drawW == s.settledW && drawH == s.settledH;
    const SDL_Rect all{0, 0, std::min({frameWidth, frame->w, s.textureW}),
                       std::min({frameHeight, frame->h, s.textureH})};
    if (whole) {
        if (!SDL_RectEmpty(&all)) s.drawn.push_back(all);
    } else {
        for (const SDL_Rect& region : regions) {
            SDL_Rect part{};
            if (SDL_IntersectRect(&region, &all, &part)) s.drawn.push_back(part);
        }
    }
    if (s.drawn.empty()) return;
    s.paint(static_cast<const Uint8*>(frame->pixels), frame->pitch, s.drawn);
}

void GlWindowPresenter::show() {
    State& s = *state_;
    if (s.drawn.empty()) return;
    if (!s.copying) {
        SDL_GL_SwapWindow(s.window);
        if (!s.subCopies) return;
        // The GL looks at the window's size again now, so a resize after this point reaches SDL as an
        // event before the next frame; what a swap leaves in the back buffer is not known, so the next
        // frame is drawn whole.
        s.settleSize();
        s.settledW = s.drawableW;
        s.settledH = s.drawableH;
        s.exposed = true;
        return;
    }
    // GL rows count from the bottom. Each copy flushes the drawing first.
    for (const SDL_Rect& r : s.drawn)
        s.glx.CopySubBuffer(s.display, s.drawable, r.x, s.drawableH - r.y - r.h, r.w, r.h);
}

}  // namespace eng::gfx_detail
