#pragma once
// Every template under a resource folder, built once: a broken child path, an unknown component or field
// or a wrong-typed value shows up as a warning here instead of in front of a player.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace app {

// Resource paths (relative, without extension) of the JSON files that are templates: objects with
// "components", "children" or "template" at the top.
std::vector<std::string> findTemplates(const std::filesystem::path& resourceRoot);

struct TemplateProblem {
    std::string templatePath;
    std::string line;
};

// Instantiates each template under a scratch parent, collects the warnings each one logs, and destroys
// what it built. The world needs every component type registered (as the program does).
std::vector<TemplateProblem> checkTemplates(eng::World& world, const std::vector<std::string>& templates);

}  // namespace app
