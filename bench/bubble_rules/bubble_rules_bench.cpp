// The bubble shooter's hot paths: one shot settled on a full 11-row board (search, clear, drop), and one aim
// trace with two wall bounces and its landing march.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bubble/rules/aim.h"
#include "bubble/rules/game.h"

namespace {

using namespace bubble;

// 11 rows, full but one cell: rows 0-8 alternate colours 3 and 4, row 9 is all 1s, row 10 all 2s (held only
// by row 9) with its first cell empty.
Q5_07_MoTaVe_Stct_levelData fullBoard() {
    std::string data;
    for (int line = 0; line < 11; ++line) {
        int width = line % 2 == 0 ? 11 : 10;
        if (line) data += "|";
        for (int lie = 0; lie < width; ++lie) {
            std::string id = (lie + line) % 2 == 0 ? "3" : "4";
            if (line == 9) id = "1";
            if (line == 10) id = lie == 0 ? "0" : "2";
            data += (lie ? "," : "") + id;
        }
    }
    Q5_07_MoTaVe_Stct_levelData level;
    level.data = data;
    level.num = 50;
    level.rec = {1, 2, 3};
    return level;
}

// Boards for the shot benchmarks, made in batches while the clock is stopped so the stop is paid once a
// batch; a small batch stays in the cache as one board does in play.
class BoardBatch {
  public:
    explicit BoardBatch(benchmark::State& state) : state_(state), level_(fullBoard()) {}
    Q5_07_MoTaVe_GameRules& next() {
        if (next_ == kBatch) {
            state_.PauseTiming();
            boards_.clear();
            kept_.clear();
            kept_.reserve(kBatch);
            for (size_t i = 0; i < kBatch; ++i) {
                boards_.push_back(std::make_unique<Q5_07_MoTaVe_GameRules>(random_));
                boards_.back()->gameStart(level_, 1);
                // The shot is a 1 into the hole of row 10: the ten 1s of row 9 clear, the 2s of row 10 drop.
                boards_.back()->queue.shootBallDataInfo.front()->setIds("1");
            }
            next_ = 0;
            state_.ResumeTiming();
        }
        return *boards_[next_++];
    }
    // Keeps a shot's steps alive until the next batch, so freeing them is not timed.
    ShotSteps& keep(ShotSteps steps) { return kept_.emplace_back(std::move(steps)); }
    static const Q5_07_MoTaVe_Stct_GridInfo& hole(const Q5_07_MoTaVe_GameRules& rules) {
        return rules.gridManager.gridInfo[10][0];
    }

  private:
    static constexpr size_t kBatch = 16;
    benchmark::State& state_;
    Q5_07_MoTaVe_Stct_levelData level_;
    eng::Random random_{3};
    std::vector<std::unique_ptr<Q5_07_MoTaVe_GameRules>> boards_;
    std::vector<ShotSteps> kept_;
    size_t next_ = kBatch;
};

void BM_ShotSearchClearAndDrop(benchmark::State& state) {
    BoardBatch batch(state);
    ShotReport report;
    for (auto _ : state) {
        auto& rules = batch.next();
        const auto& cell = BoardBatch::hole(rules);
        report = rules.shootBall({{cell.posX, cell.posY - 600}, cell.pos()}, cell.curInd);
        batch.keep(std::move(report.steps));
    }
    state.counters["cleared"] = report.cleared;
    state.counters["dropped"] = report.dropped;
}
BENCHMARK(BM_ShotSearchClearAndDrop)->Unit(benchmark::kMicrosecond);

// The shot's board work alone: the colour search from the landing cell, the clear and the drop, without the
// queue's draw, the tray and the scroll that a whole shot adds.
void BM_SearchClearAndDrop(benchmark::State& state) {
    BoardBatch batch(state);
    int dropped = 0;
    for (auto _ : state) {
        auto& rules = batch.next();
        auto shot = rules.queue.shootBallDataInfo.front();
        shot->gridInfo = BoardBatch::hole(rules);
        auto group =
            rules.gridManager.findBallSamveInSideByIndex("1", {shot}, {shot}, {shot->gridInfo.curInd});
        ShotSteps steps;
        steps.reserve(32);  // as a whole shot reserves its steps
        dropped = rules.gridOperateManager.eliminateBall(group, shot, false, 2, steps).dropped;
        batch.keep(std::move(steps));
    }
    state.counters["dropped"] = dropped;
}
BENCHMARK(BM_SearchClearAndDrop)->Unit(benchmark::kMicrosecond);

void BM_AimTraceTwoBouncesAndLanding(benchmark::State& state) {
    auto level = fullBoard();
    eng::Random random(3);
    Q5_07_MoTaVe_GameRules rules(random);
    rules.gameStart(level, 1);
    AimSettings aim;
    aim.curSendSidePosY = rules.boardY;
    Q5_07_MoTaVe_graphicMarch march;
    Vec2 target = Q5_07_MoTaVe_Func::circlingMotion(40, 100, aim.lineStartPos.x, aim.lineStartPos.y);
    for (auto _ : state) {
        auto trace = getRefractionPoints(target, aim);
        march.doMovePrepare(rules.gridManager, trace.linePos, trace.ballPos, rules.boardY, false);
        benchmark::DoNotOptimize(march.droppoint);
    }
    auto trace = getRefractionPoints(target, aim);
    state.counters["bounces"] = static_cast<double>(trace.ballPos.size()) - 2;
}
BENCHMARK(BM_AimTraceTwoBouncesAndLanding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
