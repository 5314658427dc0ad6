// The store's database file: outside bytes as prefs.sqlite, opened (a damaged file is salvaged and moved
// aside), read read-only and salvaged directly.
#include <fstream>

#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_database.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const auto dir = fuzz::scratch() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / eng::Preferences::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)eng::PrefsDatabase::salvage(file);
    (void)eng::PrefsDatabase::readOnly(file);
    eng::Preferences store;
    if (store.open(dir)) {
        store.setString("fuzz", "value");
        (void)store.commit();
        (void)store.entries();
    }
    store.close();
    return 0;
}
