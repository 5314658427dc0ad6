#pragma once
// Screen facts the renderer learns from the window and publishes here, so UI code can ask without
// depending on the renderer. Until the renderer sets them they describe a portrait reference phone.
namespace eng {

struct ScreenFacts {
    int widthPixels = 720;
    int heightPixels = 1280;
    float dpi = 160.0f;
};

ScreenFacts screenFacts();
// Non-positive sizes or DPI are logged and the previous facts kept.
void setScreenFacts(const ScreenFacts& facts);

}  // namespace eng
