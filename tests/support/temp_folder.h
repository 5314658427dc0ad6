#pragma once
// A folder of its own for one test process (under the system temporary folder, named after the pid and
// a label), created empty and removed with everything in it when the object goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace eng::test {

class TempFolder {
  public:
    explicit TempFolder(const std::string& label)
        : path_(std::filesystem::temp_directory_path() / ("pb_" + label + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }
    // Writes text to a file below the folder, creating the folders on the way.
    void write(const std::string& relative, const std::string& text) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace eng::test
