#pragma once
// Where a focused input field asks the platform for typed text. By default SDL's text input, which also
// raises the on-screen keyboard on phones; tests install their own to see the start/stop calls.
#include "engine/core/math.h"

namespace eng {

class TextInputBackend {
  public:
    virtual ~TextInputBackend() = default;
    // screenArea: the field on screen (pixels, y up), so an IME window can sit next to it.
    virtual void start(const Rect& screenArea) = 0;
    virtual void stop() = 0;
};

TextInputBackend& textInputBackend();
// Null puts SDL's back. The caller keeps ownership and must reset it before the backend goes away.
void setTextInputBackend(TextInputBackend* backend);

}  // namespace eng
