/*
 * Passes text input to SDL unless setTextInputBackend has installed a replacement.
 */
#include "engine/ui/text_input_backend.h"

#include <SDL.h>

#include <cmath>

#include "engine/sys/screen.h"

namespace eng {

namespace {

class SdlTextInput : public TextInputBackend {
  public:
    void start(const Rect& area) override {
        // SDL counts y down from the top, so the top edge is height - y - h: on a 1000 pixel high
        // screen, y 100 and h 50 give 850.
        SDL_Rect rect{static_cast<int>(std::lround(area.x)),
                      static_cast<int>(std::lround(static_cast<float>(Screen::height()) - area.y - area.h)),
                      static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }
    void stop() override { SDL_StopTextInput(); }
};

TextInputBackend* gOverride = nullptr;

}  // namespace

TextInputBackend& textInputBackend() {
    static SdlTextInput sdl;
    return gOverride ? *gOverride : sdl;
}

void setTextInputBackend(TextInputBackend* backend) {
    gOverride = backend;
}

}  // namespace eng
