/*
 * Loads a shared library by trying names in order and looks up its entry points, remembering any
 * failure in complete_.
 */
#include "engine/sys/runtime_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace eng {

RuntimeLibrary::RuntimeLibrary(std::initializer_list<const char*> names, std::string_view what)
    : what_(what) {
    for (const char* name : names) {
        if ((handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) return;
        const char* why = ::dlerror();
        // The first name's message is kept, so later fallbacks do not hide it.
        if (error_.empty()) error_ = why ? why : "not found";
    }
    if (error_.empty()) error_ = "no library named";
    complete_ = false;
}

void* RuntimeLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = ::dlsym(handle_, name);
    if (!found) {
        logWarn(what_, " lacks ", name);
        complete_ = false;
    }
    return found;
}

}  // namespace eng
