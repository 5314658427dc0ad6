// Writes the 5,000 jewel levels, "resources/Q5_BTarget/config/level<F>.json" for F = 50, 100, ..., 5000, and
// the proof that each is winnable, "tools/jewel_levels/level_proofs.json" (seed and moves, replayed by the
// tests). Every level is proved by playing it with the mode's rules and piece generator. The files are split
// over worker processes (the rules keep process-wide state). Run from the repository root:
//   build/dev/blockmodes/jewel_levels [--jobs 8] [--files 1-100]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "blockmodes/jewel/rules/jewel_board.h"
#include "blockmodes/jewel/rules/jewel_level.h"
#include "blockmodes/jewel/rules/jewel_level_maker.h"
#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "hub/rules/block_check.h"

namespace fs = std::filesystem;

namespace {

// The parent process loads the block catalogue, then forks workers that each write their share of
// the level files and leave one proof chunk per finished file in a temporary folder. It waits for
// every worker before folding the chunks into the proof file, so that file has a single writer.
// After the fork no memory is shared: a worker reports back only through its chunks and its exit
// status.
constexpr const char* kCatalogue = "resources/Q5_BTarget/config/blockItem.json";
constexpr const char* kLevelDir = "resources/Q5_BTarget/config";
constexpr const char* kProofFile = "tools/jewel_levels/level_proofs.json";

std::string recordLine(const jewel::JewelLevel& level) {
    std::ostringstream out;
    out << "{\"level\":" << level.level << ",\"step\":" << level.step << ",\"jewelType\":" << level.jewelType
        << ",\"jewelNumber\":" << level.jewelNumber << ",\"content\":[";
    for (int n = 0; n < jewel::kSide; ++n) {
        out << (n ? "," : "") << "[";
        for (int m = 0; m < jewel::kSide; ++m) out << (m ? "," : "") << level.content.at(n, m);
        out << "]";
    }
    out << "]}";
    return out.str();
}

// One level file and its proofs; false when a level could not be proved.
bool makeFile(int fileIndex, const fs::path& proofChunk) {
    // Files count from 1 and are named by their last level: with 50 levels per file, file 3 holds
    // levels 101 to 150 and becomes level150.json.
    const int last = fileIndex * jewel::kLevelsPerFile;
    std::string levels = "[\n";
    nlohmann::json proofs = nlohmann::json::object();
    for (int level = last - jewel::kLevelsPerFile + 1; level <= last; ++level) {
        auto made = jewel::makeLevel(level);
        if (!made) {
            std::fprintf(stderr, "level %d: no winnable board found\n", level);
            // Leaving before either write keeps the previous level file on disk and produces no
            // chunk, so the merge in main keeps the old proofs too.
            return false;
        }
        levels += recordLine(made->level);
        levels += level == last ? "\n" : ",\n";
        proofs[std::to_string(level)] = {{"seed", made->proof.seed},
                                         {"moves", jewel::encodeMoves(made->proof.moves)}};
    }
    levels += "]\n";
    const fs::path file = fs::path(kLevelDir) / ("level" + std::to_string(last) + ".json");
    if (!eng::writeFileAtomic(file, levels).ok()) return false;
    return eng::writeFileAtomic(proofChunk, proofs.dump()).ok();
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = 8;
    int first = 1;
    int lastFile = jewel::kMaxLevel / jewel::kLevelsPerFile;
    // Flags and values are read in pairs; a last flag without a value is ignored.
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string flag = argv[k];
        // At least 1, because the workers step through the files by this number.
        if (flag == "--jobs") jobs = std::max(1, std::atoi(argv[k + 1]));
        // A lone number sets only the start: "--files 7" runs from file 7 to the last one.
        if (flag == "--files") std::sscanf(argv[k + 1], "%d-%d", &first, &lastFile);
    }
    const auto started = std::chrono::steady_clock::now();
    auto catalogue = eng::readFile(kCatalogue);
    // Done before the fork, so each child inherits the state this call sets up.
    if (!catalogue || !Q5_BLOCK_Check::initBlockItem(*catalogue.bytes, true)) {
        std::fprintf(stderr, "cannot load %s (run from the repository root)\n", kCatalogue);
        return 1;
    }
    const fs::path chunks = fs::temp_directory_path() / ("jewel_proofs_" + std::to_string(getpid()));
    fs::create_directories(chunks);
    std::vector<pid_t> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        const pid_t pid = fork();
        if (pid == 0) {
            bool ok = true;
            // With 8 jobs from file 1, worker 2 takes files 3, 11, 19 and so on, so no file has
            // two writers. A failure is remembered but the remaining files are still made.
            for (int f = first + worker; f <= lastFile; f += jobs)
                ok = makeFile(f, chunks / (std::to_string(f) + ".json")) && ok;
            // Ends the child here, without flushing stdio buffers copied from the parent or going
            // on to the merge.
            std::_Exit(ok ? 0 : 1);
        }
        workers.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A worker killed by a signal counts as failed too.
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Merge with the proofs of files not made this run.
    nlohmann::json all = nlohmann::json::object();
    if (auto old = eng::readFile(kProofFile); old)
        if (auto doc = eng::parseJson(*old.bytes, kProofFile); doc && doc->is_object()) all = *doc;
    for (int f = first; f <= lastFile; ++f) {
        auto chunk = eng::readFile(chunks / (std::to_string(f) + ".json"));
        if (!chunk) continue;
        if (auto doc = eng::parseJson(*chunk.bytes, "proof chunk"))
            for (auto& [level, proof] : doc->items()) all[level] = proof;
    }
    fs::remove_all(chunks);
    std::string text = "{\n";
    // JSON keys sort as text, "100" before "50"; integer keys restore level order.
    std::map<int, std::string> ordered;
    for (auto& [level, proof] : all.items()) ordered[std::stoi(level)] = proof.dump();
    for (auto it = ordered.begin(); it != ordered.end(); ++it)
        text += "\"" + std::to_string(it->first) + "\":" + it->second +
                (std::next(it) == ordered.end() ? "\n" : ",\n");
    text += "}\n";
    // The write comes first in the expression, so proofs that were made are saved even when a
    // worker failed.
    ok = eng::writeFileAtomic(kProofFile, text).ok() && ok;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("jewel levels: files %d-%d, %d workers, %.1f s, %s\n", first, lastFile, jobs, seconds,
                ok ? "all proved" : "FAILED");
    return ok ? 0 : 1;
}
