/*
 * Gives each test a path of its own and swaps the log sink for one that records complaints,
 * undoing both in TearDown.
 */
#pragma once
// A fresh data directory per test, removed afterwards, plus the warnings and errors logged meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running side by side, the counter the tests
        // within one. The directory itself is not created here.
        dir_ = std::filesystem::temp_directory_path() / eng::cat("prefs_test_", getpid(), "_", counter++);
        std::filesystem::remove_all(dir_);
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
            if (level >= eng::LogLevel::Warning) complaints_.emplace_back(text);
        });
    }
    void TearDown() override {
        // The installed sink captures `this`, so it has to go before the fixture is destroyed.
        eng::setLogSink(std::move(previous_));
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path file() const { return dir_ / "prefs.sqlite"; }

    std::filesystem::path dir_;
    std::vector<std::string> complaints_;
    eng::LogSink previous_;
};
