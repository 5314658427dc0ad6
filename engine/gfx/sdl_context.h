#pragma once
// Shared start-up of SDL video, SDL_ttf and SDL_image. Several renderers and fonts may live at once, so each
// holds a reference and the libraries shut down when the last one goes.
namespace eng::gfx_detail {

// Returns false (and logs) when SDL cannot start. `headless` selects the dummy video and audio drivers.
bool acquireSdl(bool headless);
void releaseSdl();
// SDL_ttf alone (fonts may be used without any renderer, e.g. to measure text).
bool acquireTtf();
void releaseTtf();

}  // namespace eng::gfx_detail
