#pragma once
// Tools the module's authors use while building maps and levels; no scene of play reaches them.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "tilematch/rules/level_jump.h"

namespace eng {
class Text;
class InputField;
}  // namespace eng

// Writes a text file for the authors (the printed positions): only inside the program's data folder.
class ZaPi_ShowInEditor : public eng::Component {
  public:
    eng::Handle<eng::GameObject> imgPa;
    // False, with a log line, for a path that leaves the data folder or a failed write.
    static bool Save(std::string_view sb, std::string_view path);
};

// Prints the positions file from the live map pictures under this object: each picture's own place, its
// "mapStarInfoObj" and its "flagObj".
class ZaPi_MapEditorTest : public eng::Component {
  public:
    std::string gameName = "ZaPi";
    std::string setStarAndFlag();
};

// A typed dot level and the jump to it.
class ZaPi_LVEditorTest : public eng::Component {
  public:
    eng::Handle<eng::Text> lab_info;
    eng::Handle<eng::InputField> edi;
    bool canJump = false;
    int jumpLv = 0;
    int jumpMapID = 0;

    void onEdit(const std::string& text);
    void buttonCallback(const std::string& id);

  protected:
    void start() override;
};
