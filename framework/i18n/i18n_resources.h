#pragma once
// Where the localisation family reads its files. One place, so the family can move to the framework's
// resource loader without touching the managers.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/image.h"

// A localised picture: the pixels of the whole file and the resource path it came from.
struct I18nPicture {
    std::string resourcePath;
    std::shared_ptr<const eng::Image> pixels;
    int width() const { return pixels ? pixels->width : 0; }
    int height() const { return pixels ? pixels->height : 0; }
};

namespace i18n_resources {

// The text of a resource of the current world; nullopt when there is no world or no such file.
std::optional<std::string> loadText(std::string_view path);

// A PNG or JPG resource decoded; nullopt when missing or not a picture (logged by the decoder).
std::optional<I18nPicture> loadPicture(std::string_view path);

}  // namespace i18n_resources
