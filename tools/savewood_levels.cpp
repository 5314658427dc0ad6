// Writes the save-the-wood level files resources/Q5_BSaveWood/config/1_240.json ... 2161_2400.json.
//
// Each family of boards (a random set of woods) is searched whole; its hardest board (the one furthest from
// a solved board) is a candidate, and for the first levels also boards a few moves from solved. Distinct
// candidates are spread over the distances found and ordered by their fewest moves, so the curve rises with
// the level. Run from the repository root: build/dev/tools/savewood_levels [output folder]. Output is
// committed; the run is deterministic.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"

namespace {

using savewood::Axis;
using savewood::WoodRecord;

constexpr int kClimbs = 120;
constexpr int kClimbSteps = 120;
constexpr int kThreads = 6;
constexpr int kEasiest = 2;

std::vector<WoodRecord> randomFamily(std::mt19937_64& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<WoodRecord> woods{{pick(0, 1), savewood::kExitRow, Axis::Heng, true, 2}};
    unsigned long long taken = 0;
    auto cellsOf = [](const WoodRecord& wood) {
        unsigned long long mask = 0;
        for (int k = 0; k < wood.length; ++k) {
            const int col = wood.col + (wood.axis == Axis::Heng ? k : 0);
            const int row = wood.row + (wood.axis == Axis::Su ? k : 0);
            mask |= 1ull << (row * savewood::kBoardCells + col);
        }
        return mask;
    };
    taken |= cellsOf(woods[0]);
    const int wanted = pick(7, 13);
    for (int attempt = 0; attempt < 300 && static_cast<int>(woods.size()) <= wanted; ++attempt) {
        WoodRecord wood;
        wood.axis = pick(0, 1) == 1 ? Axis::Heng : Axis::Su;
        wood.length = pick(0, 9) < 3 ? 3 : 2;
        const int span = savewood::kBoardCells - wood.length;
        wood.col = wood.axis == Axis::Heng ? pick(0, span) : pick(0, 5);
        wood.row = wood.axis == Axis::Su ? pick(0, span) : pick(0, 5);
        // A horizontal wood on the exit row could never leave the hero's road.
        if (wood.axis == Axis::Heng && wood.row == savewood::kExitRow) continue;
        const unsigned long long cells = cellsOf(wood);
        if (taken & cells) continue;
        taken |= cells;
        woods.push_back(wood);
    }
    return woods;
}

// The same board whatever the order of its records.
std::string canonical(std::vector<WoodRecord> woods) {
    std::sort(woods.begin(), woods.end(), [](const WoodRecord& a, const WoodRecord& b) {
        return std::tie(a.row, a.col, a.axis, a.length, a.hero) <
               std::tie(b.row, b.col, b.axis, b.length, b.hero);
    });
    return savewood::levelText(woods);
}

struct Candidate {
    std::string text;
    std::string key;
};

// What one search found: for each distance, boards of its families at that distance.
using Found = std::map<int, std::vector<Candidate>>;

// The hardest distance in the family of `woods`; one board of the family per distance joins `found`.
int harvest(const std::vector<WoodRecord>& woods, std::mt19937_64& random, Found& found) {
    const savewood::WoodPuzzle puzzle(woods);
    const savewood::WoodComponent component = savewood::exploreComponent(puzzle, 1u << 17);
    std::map<int, std::vector<size_t>> atDistance;
    if (!component.complete) return 0;
    for (size_t k = 0; k < component.states.size(); ++k)
        if (component.distance[k] >= kEasiest) atDistance[component.distance[k]].push_back(k);
    for (const auto& [d, states] : atDistance) {
        const size_t pick = std::uniform_int_distribution<size_t>(0, states.size() - 1)(random);
        const auto board = puzzle.woodsAt(component.states[states[pick]]);
        found[d].push_back({savewood::levelText(board) + "\n", canonical(board)});
    }
    return atDistance.empty() ? 0 : atDistance.rbegin()->first;
}

// A climb: random changes to a family (a wood taken away, one added, or both) are kept while the family's
// hardest board gets no easier.
Found climb(uint64_t seed, int steps) {
    std::mt19937_64 random(seed);
    Found found;
    std::vector<WoodRecord> woods = randomFamily(random);
    int best = harvest(woods, random, found);
    for (int step = 0; step < steps; ++step) {
        std::vector<WoodRecord> next = woods;
        const int change = std::uniform_int_distribution<int>(0, 2)(random);
        if (change != 1 && next.size() > 2)
            next.erase(next.begin() +
                       std::uniform_int_distribution<long>(1, static_cast<long>(next.size()) - 1)(random));
        if (change != 0) {
            std::vector<WoodRecord> grown = randomFamily(random);
            // Keep the new family's first wood that fits among the old ones.
            for (size_t k = 1; k < grown.size(); ++k) {
                std::vector<WoodRecord> trial = next;
                trial.push_back(grown[k]);
                if (savewood::parseLevel(savewood::levelText(trial)).ok()) {
                    next = std::move(trial);
                    break;
                }
            }
        }
        Found local;
        const int hardest = harvest(next, random, local);
        if (hardest < best) continue;
        best = hardest;
        woods = std::move(next);
        for (auto& [d, list] : local)
            for (auto& candidate : list) found[d].push_back(std::move(candidate));
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "resources/Q5_BSaveWood/config";
    const int climbs = argc > 2 ? std::atoi(argv[2]) : kClimbs;
    std::vector<Found> results(static_cast<size_t>(climbs));
    std::atomic<int> nextClimb{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int c = nextClimb++; c < climbs; c = nextClimb++)
                results[static_cast<size_t>(c)] = climb(20261229u + static_cast<uint64_t>(c), kClimbSteps);
        });
    for (auto& worker : workers) worker.join();

    std::mt19937_64 random(20261229);
    std::map<int, std::vector<Candidate>> byMoves;
    std::set<std::string> seen;
    for (Found& found : results)
        for (auto& [d, list] : found)
            for (auto& candidate : list)
                if (seen.insert(candidate.key).second) byMoves[d].push_back(std::move(candidate));
    for (const auto& [moves, list] : byMoves) std::printf("%d moves: %zu boards\n", moves, list.size());

    // Spread the levels evenly over the distances, giving what a short bucket cannot fill to the others.
    std::vector<int> distances;
    for (const auto& [moves, list] : byMoves)
        if (list.size() >= 12) distances.push_back(moves);
    std::map<int, size_t> quota;
    size_t left = savewood::kLevelCount;
    std::vector<int> open = distances;
    while (left > 0 && !open.empty()) {
        const size_t share = std::max<size_t>(1, left / open.size());
        std::vector<int> still;
        for (int d : open) {
            const size_t room = byMoves[d].size() - quota[d];
            const size_t give = std::min({share, room, left});
            quota[d] += give;
            left -= give;
            if (byMoves[d].size() > quota[d]) still.push_back(d);
        }
        open = still;
    }
    if (left > 0) {
        std::fprintf(stderr, "only %d levels found\n", savewood::kLevelCount - static_cast<int>(left));
        return 1;
    }
    std::vector<std::string> levels;
    for (int d : distances) {
        auto& list = byMoves[d];
        std::shuffle(list.begin(), list.end(), random);
        for (size_t k = 0; k < quota[d]; ++k) levels.push_back(list[k].text);
    }
    std::filesystem::create_directories(out);
    for (int first = 1; first <= savewood::kLevelCount; first += savewood::kLevelsPerFile) {
        nlohmann::json data = nlohmann::json::array();
        for (int level = first; level < first + savewood::kLevelsPerFile; ++level)
            data.push_back({{"board", levels[static_cast<size_t>(level - 1)]}});
        std::ofstream(out / (savewood::levelFileName(first) + ".json"))
            << nlohmann::json{{"data", data}}.dump(0) << "\n";
    }
    std::printf("levels 1 .. %d: %d to %d moves\n", savewood::kLevelCount, byMoves.begin()->first,
                distances.back());
    return 0;
}
