/*
 * Finds the JSON files under a folder that look like templates, then builds each one in a world
 * while a temporary log sink collects the warnings. The paths from the first function are in the
 * form the second passes to the world.
 */
#include "app/template_check.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace app {

namespace fs = std::filesystem;

std::vector<std::string> findTemplates(const fs::path& resourceRoot) {
    std::vector<std::string> found;
    std::error_code ec;
    eng::Resources resources(resourceRoot);
    // Errors go to ec instead of being thrown: a missing root gives an empty list, and a failure
    // midway ends the walk with what was found so far.
    for (auto it = fs::recursive_directory_iterator(resourceRoot, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string relative = fs::relative(it->path(), resourceRoot).replace_extension().generic_string();
        auto json = resources.loadJson(relative);
        if (json && json->is_object() &&
            (json->contains("components") || json->contains("children") || json->contains("template")))
            found.push_back(relative);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<TemplateProblem> checkTemplates(eng::World& world, const std::vector<std::string>& templates) {
    std::vector<TemplateProblem> problems;
    std::string current;
    // The sink refers to this function's locals, so the previous one must be put back before
    // returning. Setting current before each build ties a warning to its template.
    eng::LogSink previous = eng::setLogSink([&](eng::LogLevel level, std::string_view text) {
        if (level >= eng::LogLevel::Warning) problems.push_back({current, std::string(text)});
    });
    eng::GameObject* scratch = world.createObject("TemplateCheck");
    for (const auto& path : templates) {
        current = path;
        eng::GameObject* built = world.instantiate(path, scratch);
        if (!built) problems.push_back({path, "built nothing"});
    }
    world.destroyImmediate(scratch);
    eng::setLogSink(std::move(previous));
    return problems;
}

}  // namespace app
