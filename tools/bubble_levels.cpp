// Writes the bubble shooter's 2,160 levels and its configuration files, and proves every level: a simulated
// player on the real rules and the real queue clears it within its shots over several seeds.
//   bubble_levels <repository root> [threads]
// Output: resources/Q5_07_MoTaVe/config/level/1 ... 22, the configuration files beside them,
// tools/bubble_levels/level_proofs.json and docs/bubble_levels.md (the report per band of 100).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bubble/rules/level_content.h"
#include "bubble/rules/player.h"

namespace fs = std::filesystem;
using namespace bubble;

namespace {

// One level's result. Worker threads fill these and the writing steps in main read them, with
// level L at index L - 1.
struct Made {
    GeneratedLevel level;
    std::vector<PlayResult> proofs;
    std::vector<PlayResult> heldOut;
    int attempts = 0;
};

// Tries up to 40 boards for level L and returns the first that the simulated player clears on
// every proof seed. Each board is played twice: with generous shots to learn how many it needs,
// then with its real allowance to prove it.
Made makeLevel(int L) {
    Made made;
    for (int attempt = 0; attempt < 40; ++attempt) {
        made.attempts = attempt + 1;
        // Later attempts simplify: first fewer specials, then no newest element, then fewer colours.
        made.level = generateLevel(L, attempt);
        auto& data = made.level.data;
        // The most shots any proof seed needed; the slowest run sets the allowance.
        int most = 0;
        bool all = true;
        std::vector<PlayResult> free;
        for (auto seed : proofSeeds(L)) {
            auto run = playLevel(data, L, seed, kGenerousShots);
            // One lost seed rejects the board, so the remaining seeds are not played.
            if (!run.won) {
                all = false;
                break;
            }
            most = std::max(most, run.shotsUsed);
        }
        if (!all) continue;
        // Runs that use 20, 24 and 22 shots with a margin of 5 give an allowance of 29.
        data.num = most + shotMargin(L);
        made.proofs.clear();
        bool proved = true;
        for (auto seed : proofSeeds(L)) {
            // No shot limit is passed this time. These runs, not the generous ones, are kept as
            // the proofs, in the order of proofSeeds; the proof file relies on that order.
            auto run = playLevel(data, L, seed);
            proved = proved && run.won && run.shotsUsed <= data.num;
            made.proofs.push_back(run);
        }
        if (!proved) continue;
        // The thresholds come from the proof runs' scores, so they have to exist before the stars
        // of those same runs can be counted.
        data.rec = starThresholds(made.proofs);
        for (auto& run : made.proofs) run.stars = Q5_07_MoTaVe_GameRules::starsFor(run.score, data.rec);
        made.heldOut.clear();
        // Played after the board, shots and thresholds are settled. A loss here does not reject
        // the level; it only lowers the win rate in the report.
        for (auto seed : heldOutSeeds(L)) made.heldOut.push_back(playLevel(data, L, seed));
        return made;
    }
    std::cerr << "level " << L << " found no board the player clears\n";
    // Ends the whole program from a worker thread. The files are written only after all workers
    // have joined, so a failed run leaves the earlier output untouched.
    std::exit(1);
}

// The ordered JSON type keeps the keys in the order they are added, and dump() without an indent
// gives a single line. An empty array is left out altogether.
std::string levelLine(const Q5_07_MoTaVe_Stct_levelData& d) {
    nlohmann::ordered_json j;
    j["data"] = d.data;
    j["num"] = d.num;
    if (!d.array.empty()) j["array"] = d.array;
    j["rec"] = d.rec;
    j["isBoss"] = d.isBoss;
    return j.dump();
}

// Replaces an existing file and creates its folders first. Binary mode keeps "\n" as one byte on
// every platform, so the output does not depend on where it is made.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bubble_levels <repository root> [threads]\n";
        return 2;
    }
    fs::path root = argv[1];
    // Text that is not a number becomes 0 in atoi and is raised to 1, so there is at least one
    // worker.
    int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    auto started = std::chrono::steady_clock::now();
    // Sized in full before the threads start: each worker writes only its own elements and the
    // vector never reallocates, so no lock is needed.
    std::vector<Made> levels(kLevelCount);
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // fetch_add hands each index out once, so a worker stuck on a slow level does not hold
            // up the others. A worker stops at the first index past the end.
            for (int i; (i = next.fetch_add(1)) < kLevelCount;)
                levels[static_cast<size_t>(i)] = makeLevel(i + 1);
        });
    // The results may be read only after this, when every element is complete.
    for (auto& t : pool) t.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    fs::path config = root / "resources/Q5_07_MoTaVe/config";
    // A file holds 100 levels. With 2,160 of them, file 22 starts at 21 * 100 + 1 = 2101 and ends
    // at 2160, because min cuts off the 2200.
    for (int file = 1; file <= levelFileOf(kLevelCount); ++file) {
        std::string text = "{\n";
        int first = (file - 1) * 100 + 1, last = std::min(kLevelCount, file * 100);
        for (int L = first; L <= last; ++L) {
            // The outer object is put together by hand so that each level stays on its own line;
            // the last one goes without a comma to keep the JSON valid.
            text.append(1, '"').append(std::to_string(L)).append("\": ");
            text += levelLine(levels[static_cast<size_t>(L - 1)].level.data);
            text += L < last ? ",\n" : "\n";
        }
        text += "}\n";
        writeText(config / "level" / std::to_string(file), text);
    }
    for (const auto& [name, text] : configurationFiles()) writeText(config / name, text);

    nlohmann::ordered_json proofs = nlohmann::ordered_json::object();
    for (int L = 1; L <= kLevelCount; ++L) {
        const auto& m = levels[static_cast<size_t>(L - 1)];
        nlohmann::ordered_json entry;
        // Asks for the seeds again instead of storing them in Made. Seed and shot count are paired
        // by position, so proofSeeds has to give the same list for the same level.
        auto seeds = proofSeeds(L);
        entry["seeds"] = seeds;
        std::vector<int> used;
        for (const auto& r : m.proofs) used.push_back(r.shotsUsed);
        entry["shotsUsed"] = used;
        proofs[std::to_string(L)] = entry;
    }
    // Laid out like the level files, one level to a line.
    std::string proofText = "{\n";
    for (auto it = proofs.begin(); it != proofs.end(); ++it) {
        proofText.append(1, '"').append(it.key()).append("\": ").append(it.value().dump());
        proofText += std::next(it) != proofs.end() ? ",\n" : "\n";
    }
    proofText += "}\n";
    writeText(root / "tools/bubble_levels/level_proofs.json", proofText);

    // The report per band of 100.
    std::ostringstream report;
    report
        << "# Bubble shooter levels\n\n"
        << "Written by `tools/bubble_levels.cpp` (run `build/test/tools/bubble_levels . 8` from the "
           "repository "
           "root). Every level is proved by the simulated player of `bubble/rules/player.h` on the real "
           "rules "
           "and the real queue: it clears the level within its shots for each of the three proof seeds (the "
           "shots are the most any proof seed needed plus a margin that shrinks from 10 to 2). The win rate "
           "is "
           "measured on three further seeds the generator never tuned on. `tests/bubble/rules/"
           "level_set_test.cpp` checks the format of every level and replays every proof.\n\n"
        << "| levels | colours | special cells | elements | rows | shots | proof spare shots | held-out win "
           "rate |"
           " attempts |\n|---|---|---|---|---|---|---|---|---|\n";
    char line[512];
    // Bands count from 0: band 0 covers levels 1 to 100, and band 21 the last 60, 2101 to 2160.
    for (int band = 0; band * 100 < kLevelCount; ++band) {
        int first = band * 100 + 1, last = std::min(kLevelCount, first + 99);
        double colours = 0, specials = 0, rows = 0, shots = 0, spare = 0, wins = 0, heldRuns = 0,
               attempts = 0;
        int proofRuns = 0;
        std::vector<std::string> kinds;
        for (int L = first; L <= last; ++L) {
            const auto& m = levels[static_cast<size_t>(L - 1)];
            colours += m.level.colours;
            specials += m.level.specialCells;
            rows += m.level.rows;
            shots += m.level.data.num;
            attempts += m.attempts;
            // Collects each element name once, in the order the band first uses it.
            for (const auto& k : m.level.elements)
                if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
            for (const auto& r : m.proofs) {
                // Not negative, since makeLevel accepts a board only when every proof run stays
                // within its shots.
                spare += m.level.data.num - r.shotsUsed;
                ++proofRuns;
            }
            for (const auto& r : m.heldOut) {
                wins += r.won;
                heldRuns += 1;
            }
        }
        // The number of levels in this band, 60 in the last one, so its averages are not thinned
        // out by a fixed 100.
        double n = last - first + 1;
        std::string elementList;
        for (const auto& k : kinds) elementList += (elementList.empty() ? "" : " ") + k;
        // The averages have different divisors: spare shots are per proof run, the win rate is per
        // held-out run, and the rest are per level. snprintf would cut a row at 511 characters,
        // which limits how long the element list can grow.
        std::snprintf(line, sizeof line,
                      "| %d-%d | %.2f | %.1f | %s | %.1f | %.1f | %.1f | %.0f%% | %.2f |\n", first, last,
                      colours / n, specials / n, elementList.empty() ? "-" : elementList.c_str(), rows / n,
                      shots / n, spare / proofRuns, 100.0 * wins / heldRuns, attempts / n);
        report << line;
    }
    // The time covers generating and proving only, as it was taken right after the workers joined.
    std::snprintf(line, sizeof line, "\nGenerated and proved in %.1f s on %d threads.\n", seconds, threads);
    report << line;
    writeText(root / "docs/bubble_levels.md", report.str());
    std::cout << report.str();
    return 0;
}
