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
class ZaPi_MapManager;

// Writes a text file for the authors (the printed positions): only inside the program's data folder.
class ZaPi_ShowInEditor : public eng::Component {
  public:
    eng::Handle<eng::GameObject> imgPa;
    // False, with a log line, for a path that leaves the data folder or a failed write.
    static bool Save(std::string_view sb, std::string_view path);
};

// The authors' map editor, on the parent of the map pictures. Its four commands run when their property is
// set (the property keeps the value): the open maps' pictures on the children in order, or none; the star
// counters and flags laid under the pictures from the positions file; and the positions file printed from
// the live pictures: each picture's own place, its "mapStarInfoObj" and its "flagObj".
class ZaPi_MapEditorTest : public eng::Component {
  public:
    eng::Handle<ZaPi_MapManager> mapIns;  // its map picture template lends the counter and the flag
    std::string gameName = "ZaPi";
    bool setMapSpr = false;
    bool cancleMapSpr = false;
    bool readStarAndFlag = false;
    bool setStarAndFlag = false;

    // Sets a command property by its name; true for a name of the four.
    bool setProperty(const std::string& name, bool value);
    // A tool button: its command's property set to true.
    void buttonCallback(const std::string& name) { setProperty(name, true); }

    void showMapPictures();
    void clearMapPictures();
    // False, with a log line, when the positions file or a template is missing.
    bool layStarsAndFlags();
    // The positions file's text for the live pictures, also logged.
    std::string printStarAndFlag();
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
