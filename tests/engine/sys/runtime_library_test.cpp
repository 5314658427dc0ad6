/*
 * Checks a loader that tries library names in order and then binds function pointers by symbol
 * name, with the C library as the real one. A failed bind is remembered, so a caller can bind a
 * whole list and ask complete() once at the end.
 */
#include "engine/sys/runtime_library.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using Length = std::size_t(const char*);
using Compare = int(const char*, const char*);

TEST(RuntimeLibrary, OpensTheFirstNameThatLoadsAndBindsItsEntryPoints) {
    eng::RuntimeLibrary library({"libno-such-library.so.9", "libc.so.6"}, "test: the C library");
    ASSERT_TRUE(library.opened());
    Length* length = nullptr;
    library.bind(length, "strlen");
    ASSERT_TRUE(library.complete());
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
}

TEST(RuntimeLibrary, AMissingEntryPointRefusesTheLibraryAndBindsNothingAfterIt) {
    eng::RuntimeLibrary library({"libc.so.6"}, "test: the C library");
    Length* length = nullptr;
    Length* missing = nullptr;
    Compare* compare = nullptr;
    library.bind(length, "strlen");
    library.bind(missing, "no_such_entry_point");
    library.bind(compare, "strcmp");
    EXPECT_FALSE(library.complete());
    // The pointer bound before the miss keeps its value, while strcmp stays null although the C
    // library has it, because the miss stops later binds.
    EXPECT_NE(length, nullptr);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(compare, nullptr);
}

TEST(RuntimeLibrary, NoNameThatLoadsSaysWhyAndBindsNothing) {
    eng::RuntimeLibrary library({"libno-such-library.so.9", "libno-such-library.so"}, "test: nothing");
    EXPECT_FALSE(library.opened());
    EXPECT_NE(library.error().find("libno-such-library.so.9"), std::string::npos) << library.error();
    Length* length = nullptr;
    library.bind(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_FALSE(library.complete());
}

}  // namespace
