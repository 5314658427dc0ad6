#pragma once
// A shared library opened while the program runs, so that a feature's library (and the libraries it needs)
// costs the start nothing until the feature is first used. The handle is never closed: the entry points bound
// from it are kept for the life of the process.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class RuntimeLibrary {
  public:
    // Opens the first of `names` that loads: the run-time package's name first, the development link name as
    // a fallback. `what` starts every log line about it, e.g. "audio: the sound library".
    RuntimeLibrary(std::initializer_list<const char*> names, std::string_view what);

    bool opened() const { return handle_ != nullptr; }
    // What the system loader said when nothing opened.
    const std::string& error() const { return error_; }

    // Binds `slot` to the entry point `name`. The first missing one is logged and leaves `complete()` false;
    // nothing is bound after it, so a library of the wrong version is refused as a whole.
    template <class Fn>
    void bind(Fn*& slot, const char* name) {
        if (!complete_) return;
        slot = reinterpret_cast<Fn*>(symbol(name));
    }

    // Opened, and every entry point asked for so far was found.
    bool complete() const { return opened() && complete_; }

  private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string what_;
    std::string error_;
    bool complete_ = true;
};

}  // namespace eng
