#pragma once
// Builds a preferences file and damages single pages of it, the way a failing flash cell would.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace prefs_test {

inline std::string keyName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "key%04d", i);
    return name;
}

inline std::string valueOf(int i) {
    return eng::cat("value-", i, std::string(40, 'v'));
}

// Writes `count` keys ("key0000"...) with values that tell them apart.
inline void writeKeys(const std::filesystem::path& dir, int count) {
    eng::Preferences store;
    store.open(dir);
    for (int i = 0; i < count; ++i) store.setString(keyName(i), valueOf(i));
}

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::size_t pageSizeOf(const std::string& bytes) {
    std::size_t size = static_cast<std::uint8_t>(bytes[16]) << 8 | static_cast<std::uint8_t>(bytes[17]);
    return size == 1 ? 65536 : size;
}

// Page numbers (from 1) of the table's leaf pages, in file order.
inline std::vector<std::size_t> leafPages(const std::filesystem::path& file) {
    const std::string bytes = readAll(file);
    const std::size_t pageSize = pageSizeOf(bytes);
    std::vector<std::size_t> leaves;
    for (std::size_t page = 2; page * pageSize <= bytes.size(); ++page) {
        // 0x0a: a leaf of a key-ordered tree, which is how a table without row ids is stored.
        if (bytes[(page - 1) * pageSize] == 0x0a) leaves.push_back(page);
    }
    return leaves;
}

// Overwrites one page with noise.
inline void damagePage(const std::filesystem::path& file, std::size_t page) {
    std::string bytes = readAll(file);
    const std::size_t size = pageSizeOf(bytes);
    for (std::size_t i = 0; i < size; ++i) bytes[(page - 1) * size + i] = static_cast<char>(0x5b ^ (i * 31));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace prefs_test
