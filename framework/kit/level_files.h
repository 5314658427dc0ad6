#pragma once
// The reader a level catalogue loads through (framework/kit/rules/level_catalogue.h): a whole resource
// path's text through the resource manager, nullopt when there is no such file.
//
//   kit::LevelText level = myCatalogue.load(number, kit::readLevelFile);
#include <optional>
#include <string>

namespace kit {

std::optional<std::string> readLevelFile(const std::string& path);

}  // namespace kit
