#pragma once
// The family's only contact with the UI widgets: whether an object carries a text or an image, and how a
// label text or a localised picture is put on it.
#include <string>

#include "engine/core/game_object.h"
#include "framework/i18n/i18n_resources.h"

namespace i18n_widgets {

bool hasText(const eng::GameObject& object);
void showText(eng::GameObject& object, const std::string& text);

bool hasImage(const eng::GameObject& object);
// The image shows the whole picture, pivot at its lower-left corner, and the object takes its size.
void showPicture(eng::GameObject& object, const I18nPicture& picture);

}  // namespace i18n_widgets
