/*
 * Turns drawings and short shape lists into the boards and catalogue JSON that the rules take, and
 * reads resources from the source tree. Two guards change or save global state when constructed
 * and put it back when destroyed, so each has to live as long as the test relies on it. The
 * functions are inline because several test files include this header.
 */
#pragma once
// Small helpers for the block rules tests: boards drawn as text, catalogue texts, captured log lines.
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace block_test {

// '.' empty, '#' block, '*' star, 'B' bomb, 'J' jewel (12), '0' and '2' those codes.
inline BlockStage board(std::initializer_list<std::string_view> rows) {
    std::vector<std::vector<int>> cells;
    for (std::string_view row : rows) {
        std::vector<int> codes;
        for (char c : row) {
            switch (c) {
                case '.':
                    codes.push_back(BlockCode::Empty);
                    break;
                case '#':
                    codes.push_back(BlockCode::Block);
                    break;
                case '*':
                    codes.push_back(BlockCode::Star);
                    break;
                case 'B':
                    codes.push_back(BlockCode::Bomb);
                    break;
                case 'J':
                    codes.push_back(12);
                    break;
                default:
                    // A digit becomes its own value: '2' - '0' is 2.
                    codes.push_back(c - '0');
                    break;
            }
        }
        cells.push_back(codes);
    }
    return BlockStage::fromRows(cells);
}

inline BlockStage emptyBoard(int side) {
    return BlockStage(side, side);
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string resourceText(const std::string& relative) {
    return readFile(std::string(TEST_SOURCE_DIR) + "/resources/" + relative);
}

// The flags default to false, so a test can write {2, 6, "[[1,1,1]]"} and name only what matters
// to it.
struct ShapeSpec {
    int id;
    int type;
    std::string matrix;  // JSON, e.g. "[[1,1]]"
    bool rotateIsSame = false;
    bool isSudoku = false;
};

inline std::string catalogueJson(const std::vector<ShapeSpec>& shapes) {
    std::string text = "{\"data\":[";
    for (size_t k = 0; k < shapes.size(); ++k) {
        const ShapeSpec& s = shapes[k];
        // A comma goes before each shape but the first, so there is no trailing one, and an empty
        // list gives {"data":[]}.
        if (k) text += ",";
        // The matrix goes in without quotes and so stays a JSON array: {2, 6, "[[1,1,1]]"} begins
        // {"id":2,"type":6,"data":[[1,1,1]].
        text += eng::cat("{\"id\":", s.id, ",\"type\":", s.type, ",\"data\":", s.matrix,
                         ",\"rotateIsSame\":", s.rotateIsSame ? "true" : "false",
                         ",\"isSudoku\":", s.isSudoku ? "true" : "false", "}");
    }
    return text + "]}";
}

// Collects warning and error lines while alive.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds this object's address, so the capture must stay where it was built. Lines
        // are not passed on to the previous sink meanwhile.
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
            if (level >= eng::LogLevel::Warning) lines_.emplace_back(text);
        });
    }
    // Nested captures have to end in reverse order, since each puts back the sink that it found.
    ~LogCapture() { eng::setLogSink(previous_); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const {
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

  private:
    eng::LogSink previous_;
    std::vector<std::string> lines_;
};

// Restores the rules' static state after a test.
class RulesState {
  public:
    // Takes full copies, so a test may replace or edit the list and still get the old one back.
    RulesState()
        : list_(Q5_BLOCK_Check::typeBlockList),
          sudoku_(Q5_BLOCK_Check::isSudoku),
          check_(Q5_BLOCK_Check::scoreCheck) {}
    ~RulesState() {
        Q5_BLOCK_Check::typeBlockList = list_;
        Q5_BLOCK_Check::isSudoku = sudoku_;
        Q5_BLOCK_Check::scoreCheck = check_;
    }

  private:
    std::vector<BlockItem> list_;
    bool sudoku_;
    bool check_;
};

}  // namespace block_test
