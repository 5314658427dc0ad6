#pragma once
// The drawing services the UI layer uses. Any of them may be null: without a renderer nothing is drawn
// (raycasts and layout still work), without a sprite library sprites come only from resource pictures,
// without a text cache texts draw nothing and measure by an estimate.
namespace eng {

class Renderer;
class SpriteLibrary;
class TextCache;

struct UiServices {
    Renderer* renderer = nullptr;
    SpriteLibrary* sprites = nullptr;
    TextCache* texts = nullptr;
};

}  // namespace eng
