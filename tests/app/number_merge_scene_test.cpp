// The number-merge board scene in a headless program (seeded random, fixed frame step): the props and what
// they charge, the revive with and without the coins, big-tile rewards paid once each, refused shots, the
// saved board written and read back exactly, and damaged saved boards replaced by a fresh game.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_value.h"
#include "engine/ui/text.h"
#include "framework/audio_mgr.h"
#include "framework/coin_data.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/rules/board_record.h"
#include "tests/app/hub_fixture.h"
#include "tests/numbermerge/rules/board_rows.h"

namespace {

// The three strings have to match what the program itself uses, letter for letter. A key spelt
// differently would seed an entry the board never reads, and the case would then run on an empty
// game.
constexpr const char* kScene = "Q5_3_2048_3_Game";
constexpr const char* kMapKey = "Q5_3_2048_3_MapInfo";
constexpr const char* kCoinsKey = "Q5_3_2048_3_MapHveCoinInfo";

// Ints are stored as ints, texts (coins, flags, JSON) as texts, as the game writes them.
using Store = std::map<std::string, eng::PrefValue>;

// Thirty-five pieces and no row-6 value equal to a card of 2: the board is lost as soon as play resumes.
// Each column holds distinct values, and neighbouring columns share none, so whatever a revive removes, what
// rises never merges. Some pieces carry coins.
const std::vector<std::string> kFullRows = {
    "2c 256 2 256 2",      "4 512 4c 512 4",      "8 1024 8 1024c 8",       "16 2048 16 2048 16",
    "32 4096c 32 4096 32", "64 8192 64 8192 64c", "128 16384 128 16384 128"};

// Drives the board scene inside the test process: open() seeds a store, starts the scene and
// accepts the saved game, then the tests call the game's own handlers and advance time with
// steps(). Results are read from three places, the live board, the coin counter and the store,
// because a value can be right in one and late in another. A test that opens the scene more than
// once drops the program and resets the hub state in between.
class NumberMergeScene : public HubProgramTest {
  protected:
    // The board as the hub opens it, not as the module menu runs it (an earlier test may have opened the
    // menu).
    void SetUp() override {
        HubProgramTest::SetUp();
        Q5_3_2048_3_Config::isToghterGame = false;
        Q5_3_2048_3_Config::showRecord = true;
    }
    // Opens the board scene on a store holding `store` (the tutorial seen, the first-run defaults written)
    // and continues the saved game when one is offered.
    void open(const Store& store, std::vector<std::string> host = {}) {
        // The store is filled before the program starts, since the scene reads its saved game on
        // opening. The 30 steps give the continue panel time to appear. Accepting it takes 3 more,
        // so a test gets the board just after play resumed, and boards that are already lost or
        // already hold a pair have yet to react.
        seed(store);
        start(kScene, std::move(host));
        steps(30);
        game = Q5_3_2048_3_Game1::instance;
        ASSERT_NE(game, nullptr);
        // The panel is there only when the seeded board can be continued. With an empty or damaged
        // record the lookup gives null and the helper returns with a fresh game running.
        if (auto* offer = component<Q5_3_2048_ContinueLayer>("Canvas/Q5_3_2048_ContinueLayer")) {
            offer->clickBtn("yes");
            steps(3);
        }
    }
    // A store holding only `store` and what every case shares.
    void seed(const Store& store) {
        // Everything from an earlier case is deleted first, so a key the new case doesn't mention
        // is absent and doesn't keep its old value. The previous program must be gone by now, or
        // it would be working on the directory being emptied.
        for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
            std::filesystem::remove_all(entry.path());
        eng::preferences().open(data_.path());
        Store all = {{"Q5_3_2048_3_firstsign", "0"}, {"Q5_3_2048_3_FirstSign", "0"}};
        // The case's entries are written over the shared defaults, so a case can replace either
        // tutorial flag by naming it.
        for (const auto& [key, value] : store) all[key] = value;
        for (const auto& [key, value] : all) {
            // The type held by the variant picks the kind of entry written. What isn't an int must
            // be a string, since std::get throws for another alternative. A damaged board stored
            // as the number 42 goes through the int branch for this reason.
            if (const int* number = std::get_if<int>(&value))
                eng::preferences().setInt(key, *number);
            else
                eng::preferences().setString(key, std::get<std::string>(value));
        }
        // Closed again so that the program started next opens the directory itself and reads the
        // entries from there.
        eng::preferences().close();
    }
    // A store with the board and both cards of `card` (unless `more` names them).
    static Store withBoard(const std::vector<std::string>& rows, int card, Store more = {}) {
        const merge::Board board = boardFromRows(rows);
        // The board and coin records are assigned, so they replace entries of the same key in
        // `more`, while the cards use try_emplace and give way to it. With card 2 and a
        // SecondTypeNum of 4 in `more`, the launcher starts with a 2 and the next card is a 4.
        more[kMapKey] = merge::mapInfoJson(board);
        more[kCoinsKey] = merge::coinInfoJson(board);
        more.try_emplace("Q5_3_2048_3_MainTypeNum", card);
        more.try_emplace("Q5_3_2048_3_SecondTypeNum", card);
        return more;
    }

    // Arms the prop, then picks its target in the same frame. The charge is settled inside the
    // second call, so callers can check stock and coins without stepping, but need steps for the
    // blow and the rise to finish.
    void hammer(merge::CellPos cell) {
        game->_useToolClick("chuizi");
        tapPiece(cell);
    }
    // The first tap just remembers a piece; the second one, on another cell, makes the exchange.
    // The order of the two cells doesn't change the resulting board.
    void swap(merge::CellPos a, merge::CellPos b) {
        game->_useToolClick("jiaohuan");
        tapPiece(a);
        tapPiece(b);
    }
    // What a tap on the piece's button does in the targeting mode.
    void tapPiece(merge::CellPos cell) {
        // The cell has to be set before the event, which takes its target from this shared static
        // and has no argument for it.
        Q5_3_2048_3_Config::chooseIndex = cell;
        game->_toolUseEvent();
    }

    int coins() { return static_cast<int>(VoskarSDK_CoinData::coin()); }
    int stored(const std::string& key) { return eng::preferences().getInt(key); }
    // Adds up face values, with empty cells counting as zero. The revive test compares two such
    // sums to find the points that the removed pieces must have brought.
    static int sumOf(const merge::Board& board) {
        int sum = 0;
        for (int r = 0; r < merge::kJudgeRows; ++r)
            for (int c = 0; c < merge::kCols; ++c) sum += board.at(r, c).value;
        return sum;
    }
    // An empty cell is left out whatever its coin flag says, so a flag remaining on a cleared cell
    // can't distort the count.
    static int coinPieces(const merge::Board& board) {
        int n = 0;
        for (int r = 0; r < merge::kJudgeRows; ++r)
            for (int c = 0; c < merge::kCols; ++c) n += board.at(r, c).occupied() && board.at(r, c).coin;
        return n;
    }
    // A panel that is closing can still be found until it is really destroyed, so one marked for
    // destruction counts as closed.
    bool isOpen(const std::string& panel) {
        auto* object = find("Canvas/" + panel);
        return object && !object->isPendingDestroy();
    }

    // Piece views drawn on the board (the aiming preview and the effects are not pieces).
    int piecesOnScreen() {
        eng::GameObject* map = find("Canvas/gameAreaNode/maskNode/mapArea/mapNode");
        int n = 0;
        if (map)
            for (const auto& child : map->children())
                n += child->activeSelf() && !child->isPendingDestroy() &&
                     child->getComponent<Q5_3_2048_3_Piece>();
        return n;
    }
    static int piecesOn(const merge::Board& board) {
        int n = 0;
        for (int r = 0; r < merge::kJudgeRows; ++r)
            for (int c = 0; c < merge::kCols; ++c) n += board.at(r, c).occupied();
        return n;
    }

    // Set by open() and valid while that program lives. After program_.reset() it must not be used
    // until the scene has been started and the instance fetched again.
    Q5_3_2048_3_Game1* game = nullptr;
};

// ---------------------------------------------------------------- props

const std::vector<std::string> kPropRows = {"2 4 8 . .", "16 32c . . .", "64 . . . ."};

// The props have different prices and the stock goes first: with 3 in stock the 1000 coins stay
// and the stock drops to 2, while with none a hammer leaves 1000 - 150 = 850 and a swap 1000 - 250
// = 750. The hammer on the 2 at the top left lets 16 and 64 rise one row each. The swap trades
// that 2 for the 32 diagonally below, and no equal neighbours result, so nothing merges.
TEST_F(NumberMergeScene, PropsTakeFromStockFirstThenCoinsAndCountEachUse) {
    struct Case {
        const char* what;
        bool hammerProp;
        int stock;
        int gold;
        int goldAfter;
        int stockAfter;
        std::vector<std::string> rowsAfter;
    };
    const Case cases[] = {
        {"a hammer from stock; the column rises", true, 3, 1000, 1000, 2, {"16 4 8 . .", "64 32c . . ."}},
        {"a hammer for 150 coins", true, 0, 1000, 850, 0, {"16 4 8 . .", "64 32c . . ."}},
        {"a swap from stock, the coin going with its value",
         false,
         3,
         1000,
         1000,
         2,
         {"32c 4 8 . .", "16 2 . . .", "64 . . . ."}},
        {"a swap for 250 coins", false, 0, 1000, 750, 0, {"32c 4 8 . .", "16 2 . . .", "64 . . . ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* stockKey = c.hammerProp ? "Q5_3_2048_HammerTool" : "Q5_3_2048_ChangeTool";
        open(withBoard(kPropRows, 2, {{stockKey, c.stock}, {"Key_Gold", std::to_string(c.gold)}}));
        if (c.hammerProp)
            hammer({0, 0});
        else
            swap({0, 0}, {1, 1});
        // Long enough for the prop's animation and the rise to end; canFire is checked below and
        // comes back only when the board is at rest.
        steps(240);
        EXPECT_EQ(game->board(), boardFromRows(c.rowsAfter));
        EXPECT_EQ(coins(), c.goldAfter);
        EXPECT_EQ(stored(stockKey), c.stockAfter);
        EXPECT_EQ(stored("useToolNum"), 1);
        // For the stock cases this expects 0, so a prop taken from stock must not be counted as
        // coins spent.
        EXPECT_EQ(stored("costCoinNum"), c.gold - c.goldAfter) << "coins paid count as spent";
        EXPECT_EQ(game->useToolIndex, "null");
        EXPECT_TRUE(game->canFire) << "play goes on after the prop";
        // The program is dropped first, then the hub's static state is reset, so that the next
        // open() starts as a new process would.
        program_.reset();
        resetHubState();
    }
}

// The piece's coin is stored when the hammer takes the piece, before its flight: the store holds it once
// whether the flight plays out or the program closes in the middle of the blow.
TEST_F(NumberMergeScene, AHammerOnACoinPiecePaysItsCoinOnce) {
    // 240 frames let the flight finish and 2 frames cut it off. Both must end on 100 + 5 = 105: a
    // coin paid again on landing would give 110 in the long run, and one paid only on landing
    // would give 100 in the short one.
    for (const int framesAfter : {240, 2}) {
        SCOPED_TRACE(framesAfter);
        open(withBoard(kPropRows, 2, {{"Key_Gold", "100"}, {"Q5_3_2048_HammerTool", 1}}));
        hammer({1, 1});
        EXPECT_EQ(pref("Key_Gold"), "105") << "stored at the tap";
        steps(framesAfter);
        EXPECT_EQ(coins(), 105);
        EXPECT_FALSE(game->board().at(1, 1).occupied());
        program_.reset();
        resetHubState();
        // Opened afresh from the directory after the program is gone, so the value read is the one
        // that was kept and not one held in the running program's memory.
        eng::preferences().open(data_.path());
        EXPECT_EQ(pref("Key_Gold"), "105");
        eng::preferences().close();
    }
}

// Armed while the balance covered its price, the prop finds it short when the piece is chosen (the coins went
// elsewhere meanwhile): the price is refused, the board and the balance stay, the prop is put down unused
// and the shop opens.
TEST_F(NumberMergeScene, APropWhosePriceIsNoLongerCoveredIsRefusedAndPutDownUnused) {
    // The balance is checked twice, at arming and at the choice of the piece. 1000 coins pass the
    // first check for either prop; the 100 set in between are below both 150 and 250, so the
    // second one must refuse.
    for (const bool hammerProp : {true, false}) {
        SCOPED_TRACE(hammerProp ? "hammer" : "swap");
        open(withBoard(kPropRows, 2,
                       {{"Key_Gold", "1000"}, {"Q5_3_2048_HammerTool", 0}, {"Q5_3_2048_ChangeTool", 0}}));
        const merge::Board before = game->board();
        game->_useToolClick(hammerProp ? "chuizi" : "jiaohuan");
        ASSERT_EQ(game->useToolIndex, hammerProp ? "chuizi" : "jiaohuan");
        // With an argument, coin() sets the balance; without one, as in coins(), it reads it.
        VoskarSDK_CoinData::coin(100);
        tapPiece({0, 0});
        // The swap has its full choice, and so its price, only at the second tap; the hammer is
        // settled by the first.
        if (!hammerProp) tapPiece({1, 1});
        steps(240);
        EXPECT_EQ(game->board(), before);
        EXPECT_EQ(coins(), 100);
        EXPECT_EQ(pref("Key_Gold"), "100");
        EXPECT_EQ(stored("costCoinNum"), 0);
        EXPECT_EQ(stored("useToolNum"), 0);
        EXPECT_EQ(game->useToolIndex, "null");
        // A piece left in the list would count as the first choice the next time the swap is
        // armed.
        EXPECT_TRUE(game->changePieceArr.empty());
        EXPECT_TRUE(isOpen("Q5_3_2048_Shopping"));
        program_.reset();
        resetHubState();
    }
}

// With no stock and 100 coins against a price of 150, the refusal comes already at the prop
// button, before a piece can be chosen.
TEST_F(NumberMergeScene, AnUnaffordablePropOpensTheShopAndChargesNothing) {
    open(withBoard(kPropRows, 2, {{"Key_Gold", "100"}, {"Q5_3_2048_HammerTool", 0}}));
    const merge::Board before = game->board();
    game->_useToolClick("chuizi");
    steps(2);
    int openingSounds = 0;
    // Entries that no longer have a source are not counted. A count of 2 would mean that the
    // opening was triggered twice, which a look at the panel alone wouldn't show.
    for (const auto& playing : VoskarSDK_AudioMgr::GetInstance().audioList)
        openingSounds += playing.name == "openShop" && playing.source;
    EXPECT_EQ(openingSounds, 1) << "the shop's opening sound, once";
    steps(60);
    EXPECT_TRUE(isOpen("Q5_3_2048_Shopping"));
    EXPECT_EQ(game->useToolIndex, "null");
    EXPECT_EQ(game->board(), before);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(stored("useToolNum"), 0);
}

TEST_F(NumberMergeScene, ASwapIgnoresTheSameCellTwiceAndArmingAgainDisarmsWithoutCharge) {
    open(withBoard(kPropRows, 2, {{"Q5_3_2048_ChangeTool", 5}}));
    const merge::Board before = game->board();
    game->_useToolClick("jiaohuan");
    tapPiece({0, 0});
    tapPiece({0, 0});
    // The second tap on the same cell neither completes the swap nor cancels the choice; the list
    // keeps its single entry and the prop stays armed.
    EXPECT_EQ(game->changePieceArr.size(), 1u);
    game->_useToolClick("jiaohuan");  // the prop button again, one piece chosen
    steps(120);
    EXPECT_EQ(game->useToolIndex, "null");
    EXPECT_EQ(game->board(), before);
    EXPECT_EQ(stored("Q5_3_2048_ChangeTool"), 5);
    EXPECT_EQ(stored("useToolNum"), 0);

    // Had the cancelled choice of (0, 0) survived, the first tap here would have completed a swap
    // with it. The expected board has just 4 and 16 exchanged, and the stock falls from 5 to 4 for
    // this one use.
    swap({0, 1}, {1, 0});  // armed again, the earlier choice is gone
    steps(240);
    EXPECT_EQ(game->board(), boardFromRows({"2 16 8 . .", "4 32c . . .", "64 . . . ."}));
    EXPECT_EQ(stored("Q5_3_2048_ChangeTool"), 4);
}

// What counts is the card fired, not the number of taps. The launcher holds 2 with 4 next: one
// exchange fires the 4 and takes the stock from 3 to 2, while two exchanges bring the 2 back and
// leave it at 3.
TEST_F(NumberMergeScene, TheSwapCardIsSpentOnlyWhenAnotherCardThanTheDealtOneIsFired) {
    struct Case {
        const char* what;
        int swaps;  // swap-card taps before the shot
        int cardsAfter;
    };
    const Case cases[] = {
        {"no swap", 0, 3},
        {"one swap, then the shot", 1, 2},
        {"a swap and a swap back", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(withBoard({"64 . . . ."}, 2,
                       {{"Q5_3_2048_3_SecondTypeNum", 4}, {"Q5_3_2048_3_changCardNum", 3}}));
        // Each exchange is given 60 steps to finish, so that the following tap or shot doesn't
        // arrive while the cards are still moving.
        for (int i = 0; i < c.swaps; ++i) {
            game->useChangeNumClick();
            steps(60);
        }
        // An odd number of exchanges puts the 4 in the launcher, an even one the dealt 2. The shot
        // goes into the empty column 1, so the same value must turn up in its top cell.
        EXPECT_EQ(game->firePieceNum(), c.swaps % 2 ? 4 : 2);
        game->firePiece(1);
        steps(120);
        EXPECT_EQ(stored("Q5_3_2048_3_changCardNum"), c.cardsAfter);
        EXPECT_EQ(game->board().at(0, 1).value, c.swaps % 2 ? 4 : 2);
        program_.reset();
        resetHubState();
    }
}

TEST_F(NumberMergeScene, WithNoSwapCardsLeftTheCardButtonPlaysAVideoForTen) {
    for (const auto& [result, after] : {std::pair{"success", 10}, {"failure", 0}}) {
        SCOPED_TRACE(result);
        open(withBoard({"64 . . . ."}, 2, {{"Q5_3_2048_3_changCardNum", 0}}),
             {"video_delay=0.2", std::string("video_result=") + result});
        // The press starts a video that lasts 0.2 s, well inside the 30 steps waited. Success adds
        // ten cards; failure leaves zero and shows the toast. In both cases the button lock has to
        // be released, or no further video could be started.
        game->useChangeNumClick();
        steps(30);
        EXPECT_EQ(stored("Q5_3_2048_3_changCardNum"), after);
        EXPECT_EQ(find("Canvas/Q5_3_2048_TipPrefab") != nullptr, after == 0) << "the no-video toast";
        EXPECT_EQ(game->firePieceNum(), 2) << "a video swaps nothing";
        EXPECT_TRUE(game->adBtnCanClick);
        program_.reset();
        resetHubState();
    }
}

TEST_F(NumberMergeScene, TheFreeCoinsVideoStoresTwoHundredBeforeTheSummaryAndTheFlight) {
    // Starting at 100, the balance must read 300 as soon as the summary is up, so closing the
    // program on that panel would lose nothing.
    open(withBoard({"64 . . . ."}, 2, {{"Key_Gold", "100"}}), {"video_delay=0.2", "video_result=success"});
    game->_useToolClick("shipin");
    steps(30);
    auto* summary = component<Q5_3_2048_AwardTipLayer>("Canvas/Q5_3_2048_AwardTipLayer");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(coins(), 300) << "granted when the video ended";
    EXPECT_TRUE(find("Canvas/Q5_3_2048_AwardTipLayer/Window/awardNodes/1")->activeSelf()) << "one row: coins";
    summary->onBtnClick();
    // The second press comes in the same frame, before the panel can be gone. Neither it nor the
    // coin flight may add another 200.
    summary->onBtnClick();
    steps(240);
    EXPECT_FALSE(isOpen("Q5_3_2048_AwardTipLayer"));
    EXPECT_EQ(coins(), 300) << "the flight pays nothing more";
    EXPECT_TRUE(game->adBtnCanClick);
}

// ---------------------------------------------------------------- revive

TEST_F(NumberMergeScene, ARevivePaidWithExactlyTwoHundredCoinsClearsTwoThirdsIntoTheScore) {
    // The balance equals the price, which tests the edge of the comparison: exactly enough is
    // enough. It drops to 0, and what is left afterwards comes from removed coin pieces alone.
    open(withBoard(kFullRows, 2, {{"Key_Gold", "200"}, {"Q5_3_2048_3_GameScoreNum", 1000}}));
    const merge::Board full = game->board();
    steps(90);
    auto* revive = component<Q5_3_2048_Resurgence>("Canvas/Q5_3_2048_Resurgence");
    ASSERT_NE(revive, nullptr) << "the full board is lost";
    EXPECT_TRUE(game->gameLose);
    revive->onBtnClick("cost");
    const merge::Board after = game->board();
    // 35 pieces times two thirds is 23.3, so 23 go and 12 stay. The board is read before any step,
    // which shows that the removal is done at the press and doesn't wait for the animation.
    EXPECT_EQ(after.blankCount(), 23) << "two thirds of 35, rounded down";
    // Which pieces go is up to the seeded random, so the test derives the coins and points from
    // the boards before and after. The full board has five coin pieces, so the revive can return
    // 25 coins at most.
    const int removedCoins = coinPieces(full) - coinPieces(after);
    EXPECT_EQ(coins(), 5 * removedCoins) << "200 paid; each removed coin piece pays 5 once";
    EXPECT_EQ(stored("costCoinNum"), 200);
    // The removed pieces add their face values to the score. The full board sums to 65,786, so the
    // result is 1,000 plus that sum less what the 12 remaining pieces hold.
    EXPECT_EQ(game->scoreNum, 1000 + sumOf(full) - sumOf(after));
    steps(240);
    EXPECT_FALSE(isOpen("Q5_3_2048_Resurgence"));
    EXPECT_FALSE(game->gameLose);
    EXPECT_TRUE(game->canFire);
    EXPECT_EQ(coins(), 5 * removedCoins) << "the flights pay nothing more";
    EXPECT_EQ(game->board().blankCount(), 23) << "the rest rose without merging";
    EXPECT_FALSE(isOpen("Q5_3_2048_LoseLayer"));
}

TEST_F(NumberMergeScene, WithOneCoinTooFewTheReviveRefusesAndKeepsCountingDown) {
    // 199 is one below the price, the other side of the edge tested above.
    open(withBoard(kFullRows, 2, {{"Key_Gold", "199"}}));
    steps(90);
    auto* revive = component<Q5_3_2048_Resurgence>("Canvas/Q5_3_2048_Resurgence");
    ASSERT_NE(revive, nullptr);
    auto* number = component<eng::Text>("Canvas/Q5_3_2048_Resurgence/Window/clock/num");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(revive->lableNum, 7) << "the first tick comes at once";
    EXPECT_EQ(number->text, "7");
    const int shown = revive->lableNum;
    revive->onBtnClick("cost");
    EXPECT_EQ(coins(), 199);
    EXPECT_NE(find("Canvas/Q5_3_2048_Resurgence/Q5_3_2048_TipPrefab"), nullptr) << "the no-coins toast";
    EXPECT_EQ(game->board().blankCount(), 0);
    // The refused press starts the countdown's timer anew, and a new timer ticks straight away. So
    // 7 becomes 6 after one step, then 5 after 60 more, one tick a second.
    steps(1);
    EXPECT_EQ(revive->lableNum, shown - 1) << "the restarted countdown ticks at once";
    steps(60);
    EXPECT_EQ(revive->lableNum, shown - 2);
    EXPECT_EQ(number->text, std::to_string(shown - 2));
    // Eight seconds cover the remaining count from 5 and leave time for the panel to close and the
    // next to open.
    steps(60 * 8);
    EXPECT_FALSE(isOpen("Q5_3_2048_Resurgence"));
    EXPECT_TRUE(isOpen("Q5_3_2048_LoseLayer")) << "the countdown ran out";
    EXPECT_EQ(coins(), 199);
}

TEST_F(NumberMergeScene, DecliningTheReviveStoresTheBestAndOpensGameOver) {
    // The score of 4,321 beats the stored best of 4,000, so the record must change. All checks
    // follow the press with no step between, so the record and the flag that makes the next visit
    // a new game are written at once.
    open(withBoard(kFullRows, 2, {{"Q5_3_2048_3_GameScoreNum", 4321}, {"Q5_3_2048_3_RecordNum", 4000}}));
    steps(90);
    auto* revive = component<Q5_3_2048_Resurgence>("Canvas/Q5_3_2048_Resurgence");
    ASSERT_NE(revive, nullptr);
    revive->onBtnClick("next");
    EXPECT_EQ(stored("Q5_3_2048_3_RecordNum"), 4321);
    EXPECT_EQ(pref("Q5_3_2048_3_AgainGame"), "1");
    EXPECT_TRUE(isOpen("Q5_3_2048_LoseLayer"));
}

// ---------------------------------------------------------------- game over

// The game-over coins (5,000 points pay 10; the video doubles them) are stored at the press, before they fly,
// and once, however the panel ends: the flight played out and home, another button mid-flight, the scene
// left mid-flight, the program closed mid-flight.
TEST_F(NumberMergeScene, TheGameOverCoinsAreStoredAtThePressOnceHoweverThePanelEnds) {
    // How the panel's life ends after the press. Each ending is run for both buttons, because the
    // coins fly in after the press and each of these could cut the flight short or pay a second
    // time.
    enum class End { PlayedOut, AnotherButton, SceneLeft, ProgramClosed };
    for (const char* press : {"back", "watchAd"}) {
        for (const End end : {End::PlayedOut, End::AnotherButton, End::SceneLeft, End::ProgramClosed}) {
            SCOPED_TRACE(std::string(press) + " " + std::to_string(static_cast<int>(end)));
            // The game pays 5,000 / 500 = 10 coins on top of the 100 seeded, or 20 when the video
            // doubles them.
            const std::string paid = std::string(press) == "back" ? "110" : "120";
            open(withBoard(kFullRows, 2, {{"Key_Gold", "100"}, {"Q5_3_2048_3_GameScoreNum", 5000}}),
                 {"video_delay=0.2", "video_result=success"});
            steps(90);
            auto* revive = component<Q5_3_2048_Resurgence>("Canvas/Q5_3_2048_Resurgence");
            ASSERT_NE(revive, nullptr);
            revive->onBtnClick("next");
            steps(200);
            auto* lose = component<Q5_3_2048_LoseLayer>("Canvas/Q5_3_2048_LoseLayer");
            ASSERT_NE(lose, nullptr);
            ASSERT_EQ(lose->getCoinNum, 10);
            EXPECT_EQ(pref("Key_Gold"), "100");
            lose->clickBtn(press);
            if (std::string(press) == "watchAd") steps(20);  // the video ends after 0.2 s
            EXPECT_EQ(pref("Key_Gold"), paid) << "stored before the flight";
            switch (end) {
                case End::PlayedOut:
                    EXPECT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
                    break;
                case End::AnotherButton:
                    for (const char* other : {"again", "back", "watchAd"}) {
                        // Opening the guard by hand before each press means that the guard can't
                        // be what prevents a second payment; the payment itself has to happen
                        // once.
                        lose->canClick = true;  // past the click guard, as a tap in the same frame
                        lose->clickBtn(other);
                    }
                    steps(30);
                    EXPECT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
                    break;
                case End::SceneLeft:
                    steps(5);
                    Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
                    EXPECT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
                    // Keeps the home scene running for a while, so that anything the board scene
                    // left scheduled gets the chance to fire and show up as a wrong balance.
                    steps(120);
                    break;
                case End::ProgramClosed:
                    steps(5);
                    break;
            }
            // The closed case makes no check here and relies on the reopened store below, which is
            // read for all four endings.
            if (end != End::ProgramClosed) {
                EXPECT_EQ(pref("Key_Gold"), paid);
            }
            program_.reset();
            resetHubState();
            eng::preferences().open(data_.path());
            EXPECT_EQ(pref("Key_Gold"), paid) << "paid once, and kept";
            eng::preferences().close();
        }
    }
}

// ---------------------------------------------------------------- big tiles

TEST_F(NumberMergeScene, BigTilesAreRewardedTheFirstAndSecondTimeOnlyAndPaidOnce) {
    // The list of big tiles made decides the reaction, counted for the new tile's own value. No
    // 1024 yet gives the reward panel, one gives the doubling offer, and two give nothing; the
    // 2048 in the third case doesn't count. The new tile is appended each time, also when no panel
    // opens.
    struct Case {
        const char* made;  // the big tiles of this game so far
        const char* panel;
        const char* madeAfter;
    };
    const Case cases[] = {
        {"[]", "Q5_3_2048_GetAwardLayer", "[1024]"},
        {"[1024]", "Q5_3_2048_CompoundAwardLayer", "[1024,1024]"},
        {"[1024,2048,1024]", nullptr, "[1024,2048,1024,1024]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        open(
            withBoard({"512 4 . . ."}, 512, {{"Key_Gold", "100"}, {"Q5_3_2048_3_CompoundomNumArr", c.made}}));
        // The 512 lands under the 512 in column 0 and the pair becomes 1024 in the top cell. The 4
        // beside it keeps the chain from going further.
        game->firePiece(0);
        steps(120);
        EXPECT_EQ(game->board().at(0, 0).value, 1024);
        EXPECT_EQ(pref("Q5_3_2048_3_CompoundomNumArr"), c.madeAfter);
        // For the case without a panel both lookups must be false. The null check comes first
        // because a string can't be compared with a null pointer.
        for (const char* panel : {"Q5_3_2048_GetAwardLayer", "Q5_3_2048_CompoundAwardLayer"})
            EXPECT_EQ(isOpen(panel), c.panel && std::string(panel) == c.panel) << panel;
        if (auto* award = component<Q5_3_2048_GetAwardLayer>("Canvas/Q5_3_2048_GetAwardLayer")) {
            steps(200);
            award->onClickBtn("get");
            EXPECT_EQ(coins(), 140) << "20 coins doubled, stored at the press";
            // Pressing again, by the same button and by the other one, must not pay a second time.
            award->onClickBtn("get");
            award->onClickBtn("close");
            steps(240);
            EXPECT_FALSE(isOpen("Q5_3_2048_GetAwardLayer"));
            EXPECT_EQ(coins(), 140) << "paid once";
            EXPECT_FALSE(game->haveLayer);
        }
        program_.reset();
        resetHubState();
    }
}

// The offer must act on the tile's present cell, not on the cell where the merge happened. In the
// second case the 256 lands in row 1 of column 1 with a 256 above and another to its left; three
// of them make 256 x 4 = 1024, which then rises to row 0. Doubling has to give 2048 there, not
// leave a second tile in row 1.
TEST_F(NumberMergeScene, TheDoublingOfferPaidWithCoinsDoublesTheTileWhereItNowIsWithoutRecordingIt) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int card;
        int column;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a pair made in place", {"512 4 . . ."}, 512, 0, {"2048 4 . . ."}},
        // The L's corner takes the 1024 in row 1 and then rises into the top cell its upper piece left.
        {"an L whose made tile rose", {"2 256 . . .", "256 . . . ."}, 256, 1, {"2 2048 . . ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(withBoard(c.rows, c.card, {{"Key_Gold", "300"}, {"Q5_3_2048_3_CompoundomNumArr", "[1024]"}}));
        game->firePiece(c.column);
        steps(120);
        auto* offer = component<Q5_3_2048_CompoundAwardLayer>("Canvas/Q5_3_2048_CompoundAwardLayer");
        ASSERT_NE(offer, nullptr);
        auto* question = component<eng::Text>("Canvas/Q5_3_2048_CompoundAwardLayer/Window/tipLable");
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text.ends_with("2K?")) << question->text;
        const int score = game->scoreNum;
        offer->clickBtn("cost");
        // The second press in the same frame must be ignored: 300 - 200 leaves 100, too little for
        // another purchase, so the balance alone couldn't tell the two apart and the board below
        // has to show a single doubling.
        offer->clickBtn("cost");
        EXPECT_EQ(coins(), 100);
        steps(120);
        const merge::Board expected = boardFromRows(c.after);
        EXPECT_EQ(game->board(), expected);
        EXPECT_EQ(pref(kMapKey), merge::mapInfoJson(expected)) << "the saved board is the one drawn";
        // The counts would differ if the doubled tile were drawn beside the old one or left
        // without a view.
        EXPECT_EQ(piecesOnScreen(), piecesOn(expected));
        EXPECT_EQ(game->scoreNum, score) << "the doubling adds no score";
        EXPECT_EQ(pref("Q5_3_2048_3_CompoundomNumArr"), "[1024,1024]");
        EXPECT_FALSE(game->haveLayer);
        EXPECT_TRUE(game->canFire);
        program_.reset();
        resetHubState();
    }
}

TEST_F(NumberMergeScene, TheFirstTimeRewardPanelPaysByButtonAndCloseLeavesTheBarRunning) {
    open(withBoard({"512 4 . . ."}, 512, {{"Key_Gold", "100"}, {"Q5_3_2048_3_CompoundomNumArr", "[]"}}));
    game->firePiece(0);
    steps(120);
    auto* award = component<Q5_3_2048_GetAwardLayer>("Canvas/Q5_3_2048_GetAwardLayer");
    ASSERT_NE(award, nullptr);
    steps(200);  // the buttons are out and the bar sweeps
    // The bar's multiplier changes as it sweeps. The loop steps until it shows something other
    // than 2, so that paying the shown value can be told from a fixed doubling; the limit of 240
    // steps keeps a stuck bar from hanging the test.
    for (int i = 0; i < 240 && award->beiNum == 2; ++i) steps(1);
    const int shown = award->beiNum;
    ASSERT_NE(shown, 2) << "the bar left the x2 zones";
    eng::GameObject* pointer = find("Canvas/Q5_3_2048_GetAwardLayer/Window/randomNode/moveNode");
    ASSERT_NE(pointer, nullptr);
    award->onClickBtn("close");
    EXPECT_EQ(coins(), 100 + shown * 20) << "close pays at the multiplier shown, stored at the press";
    // Read after the press, so a difference six steps later proves that the bar moves on while the
    // panel is closing.
    const float x = pointer->transform().localPosition().x;
    steps(6);
    EXPECT_NE(pointer->transform().localPosition().x, x) << "the bar still sweeps";
    steps(240);
    EXPECT_FALSE(isOpen("Q5_3_2048_GetAwardLayer"));
    EXPECT_EQ(coins(), 100 + shown * 20) << "paid once";
}

TEST_F(NumberMergeScene, WithoutVideosTheRewardPanelShowsOnlyItsGetButtonInTheLoweredLayout) {
    open(withBoard({"512 4 . . ."}, 512, {{"Key_Gold", "100"}, {"Q5_3_2048_3_CompoundomNumArr", "[]"}}),
         {"video=0"});
    game->firePiece(0);
    // Five seconds are waited so that a close button which merely appears late would be out by
    // now, and its zero scale below means that it doesn't come.
    steps(5 * 60);
    const std::string window = "Canvas/Q5_3_2048_GetAwardLayer/Window";
    ASSERT_NE(find(window), nullptr);
    const std::pair<const char*, eng::Vec3> places[] = {
        {"", {0, -85, 0}}, {"/coinNode", {0, 14, 0}}, {"/anniu", {0, -188, 0}}};
    for (const auto& [child, at] : places) {
        const eng::Vec3 pos = find(window + child)->transform().localPosition();
        EXPECT_EQ(pos.x, at.x) << child;
        EXPECT_EQ(pos.y, at.y) << child;
    }
    EXPECT_FALSE(find(window + "/anniuDouble")->activeSelf());
    EXPECT_FALSE(find(window + "/randomNode")->activeSelf());
    EXPECT_EQ(find(window + "/closeNode")->transform().localScale().x, 0) << "no way out but \"get\"";
    EXPECT_EQ(find(window + "/anniu")->transform().localScale().x, 1);
}

TEST_F(NumberMergeScene, ABigTileMadeWhileAPanelIsOpenIsNeitherRewardedNorRecorded) {
    open(withBoard({"512 4 . . ."}, 512, {{"Key_Gold", "100"}, {"Q5_3_2048_3_CompoundomNumArr", "[]"}}));
    // Only the flag is set and no panel is opened, which shows that the game decides by the flag.
    // The merge itself still happens; since the tile isn't recorded, the list stays empty and the
    // next 1024 is still the first.
    game->haveLayer = true;
    game->firePiece(0);
    steps(120);
    EXPECT_EQ(game->board().at(0, 0).value, 1024);
    EXPECT_FALSE(isOpen("Q5_3_2048_GetAwardLayer"));
    EXPECT_EQ(pref("Q5_3_2048_3_CompoundomNumArr"), "[]");
}

// ---------------------------------------------------------------- shots

TEST_F(NumberMergeScene, ShotsIntoAFullColumnOfAnotherValueAreRefusedAndKeepTheCardAndTheSwapCard) {
    // Column 0 full with a 16 at its foot; the cards are 2 and 4, and three swap cards are held.
    open(withBoard(
        {"2 . . . .", "4 . . . .", "2 . . . .", "4 . . . .", "2 . . . .", "4 . . . .", "16 . . . ."}, 2,
        {{"Q5_3_2048_3_SecondTypeNum", 4}, {"Q5_3_2048_3_changCardNum", 3}}));
    // Exchanging the cards first puts a 4 in the launcher that would cost a swap card when fired.
    // The stock must stay at 3 through the refusals and go to 2 with the shot that lands.
    game->useChangeNumClick();
    steps(60);
    ASSERT_EQ(game->firePieceNum(), 4) << "the swap card exchanged the cards";
    const merge::Board before = game->board();
    // Column 0 is full and ends in a 16, which a 4 can't merge with. -1 and 5 lie just outside the
    // columns 0 to 4 and must be refused without touching the board.
    for (int column : {0, -1, 5}) {
        game->firePiece(column);
        steps(60);
        EXPECT_EQ(game->board(), before) << column;
        EXPECT_TRUE(game->canFire) << column;
        EXPECT_EQ(game->firePieceNum(), 4) << column;
        EXPECT_EQ(stored("Q5_3_2048_3_changCardNum"), 3) << "a refused shot spends no swap card";
    }
    game->firePiece(1);
    // Column 2 is empty and would take the card, so it staying empty shows that the shot was
    // dropped because another was in flight.
    game->firePiece(2);  // while the first shot flies
    steps(120);
    EXPECT_EQ(game->board().at(0, 1).value, 4);
    EXPECT_FALSE(game->board().at(0, 2).occupied());
    EXPECT_EQ(stored("Q5_3_2048_3_changCardNum"), 2) << "the swapped card was fired";
}

TEST_F(NumberMergeScene, AFullColumnWithTheCardsValueAtItsFootTakesTheShotIntoTheOverflowRow) {
    open(withBoard(
        {"2 . . . .", "4 . . . .", "2 . . . .", "4 . . . .", "2 . . . .", "4 . . . .", "16 . . . ."}, 16));
    // The seven rows are full, so the card goes into the overflow cell below them. There it meets
    // the 16 in row 6 and both become a 32 in row 6; the 4 above doesn't match, so the chain ends
    // and the overflow cell is free again.
    game->firePiece(0);
    steps(200);
    EXPECT_EQ(game->board().at(6, 0).value, 32);
    EXPECT_FALSE(game->board().at(merge::kOverflowRow, 0).occupied());
}

TEST_F(NumberMergeScene, AShotOntoAnOverflowCellStillHeldIsRefusedAndNoViewIsLost) {
    // Column 0 full with a 16 at its foot, and a 2 left in its overflow cell by a saved game.
    const std::vector<std::string> rows = {"2 . . . .", "4 . . . .", "2 . . . .",  "4 . . . .",
                                           "2 . . . .", "4 . . . .", "16 . . . .", "2 . . . ."};
    open(withBoard(rows, 16));
    steps(30);
    const merge::Board before = game->board();
    ASSERT_EQ(before.at(merge::kOverflowRow, 0).value, 2);
    // The card equals the 16 at the foot, which alone would allow the shot. The overflow cell it
    // would need is taken by the 2, so the value test isn't enough and the cell must also be free.
    game->firePiece(0);
    steps(200);
    EXPECT_EQ(game->board(), before);
    EXPECT_EQ(piecesOnScreen(), piecesOn(before));
    EXPECT_TRUE(game->canFire);
    EXPECT_EQ(game->firePieceNum(), 16) << "the card stays";
}

TEST_F(NumberMergeScene, TheOpeningFlashesStandOverTheColumnsNotOverTheLauncher) {
    open({});
    steps(1);
    eng::GameObject* panel = find("Canvas/bgPanlNode");
    ASSERT_NE(panel, nullptr);
    const eng::Rect board = panel->transform().worldRect();
    int flashes = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The strips are created and removed while the scene runs, so the panel is searched again
        // in every frame. Those without height are skipped, as there is nothing to measure on them
        // yet.
        for (const auto& child : panel->children()) {
            if (!child->getComponent<Q5_3_2048_3_RunPanl>()) continue;
            eng::GameObject* strip = child->find("yuansu");
            ASSERT_NE(strip, nullptr);
            const eng::Rect r = strip->transform().worldRect();
            if (r.h <= 0) continue;
            ++flashes;
            EXPECT_NEAR(r.y, board.y, 1) << "the flash covers the column from its foot";
            EXPECT_NEAR(r.h, board.h, 1) << "to its top";
        }
        steps(1);
    }
    // Without this the test would pass even if no flash ever appeared, since the checks in the
    // loop would simply not run.
    EXPECT_GT(flashes, 0);
}

TEST_F(NumberMergeScene, ThePropHintLiesOnScreenWithNothingDrawnOverIt) {
    open(withBoard(kPropRows, 2, {{"Q5_3_2048_HammerTool", 3}}));
    game->_useToolClick("chuizi");
    steps(30);
    eng::GameObject* hint = find("Canvas/gameAreaNode/toolTipNode");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    const eng::Rect tip = hint->transform().worldRect();
    const eng::Rect screen = find("Canvas")->transform().worldRect();
    // The hint lies inside the screen when its lowest and highest corners both do.
    EXPECT_TRUE(screen.contains(tip.min()) && screen.contains(tip.min() + eng::Vec2{tip.w, tip.h}));
    // Drawn later, so over the hint wherever they meet.
    for (const char* later :
         {"Canvas/launcher/firePanlNode", "Canvas/launcher/firePanlNode1", "Canvas/allToolNode/tools"}) {
        const eng::Rect r = find(later)->transform().worldRect();
        // Two rectangles are apart when one ends at or before the other's start along either axis.
        // Touching edges count as apart.
        const bool apart =
            r.x >= tip.x + tip.w || tip.x >= r.x + r.w || r.y >= tip.y + tip.h || tip.y >= r.y + r.h;
        EXPECT_TRUE(apart) << later;
    }
}

// ---------------------------------------------------------------- saved board

TEST_F(NumberMergeScene, TheSavedBoardIsWrittenExactlyAndContinuedAsItWas) {
    const Store seeded = withBoard({"2 8c . . .", "64 . . . 1024"}, 4, {{"Q5_3_2048_3_GameScoreNum", 300}});
    open(seeded);
    steps(30);
    EXPECT_EQ(pref(kMapKey), std::get<std::string>(seeded.at(kMapKey))) << "continued and saved unchanged";
    EXPECT_EQ(pref(kCoinsKey), std::get<std::string>(seeded.at(kCoinsKey)));
    // The 4 goes to the top of the empty column 2 beside an 8, so nothing merges and the score
    // stays at 300; only the new piece and the next card change what is saved.
    game->firePiece(2);
    steps(120);
    EXPECT_EQ(pref(kMapKey),
              "[[2,8,4,0,0],[64,0,0,0,1024],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],"
              "[0,0,0,0,0]]");
    EXPECT_EQ(pref(kCoinsKey), merge::coinInfoJson(boardFromRows({"2 8c 4 . .", "64 . . . 1024"})));
    EXPECT_EQ(stored("Q5_3_2048_3_GameScoreNum"), 300);
    const merge::Board board = game->board();
    // The board and the next card are noted before the program goes away, because the restart has
    // to bring back this card, not deal another.
    const int current = game->firePieceNum();

    program_.reset();
    resetHubState();
    // Started without seeding, so the scene finds exactly what the first run left in the store.
    start(kScene);
    steps(30);
    game = Q5_3_2048_3_Game1::instance;
    ASSERT_NE(game, nullptr);
    auto* offer = component<Q5_3_2048_ContinueLayer>("Canvas/Q5_3_2048_ContinueLayer");
    ASSERT_NE(offer, nullptr) << "the saved game is offered";
    offer->clickBtn("yes");
    steps(30);
    EXPECT_EQ(game->board(), board);
    EXPECT_EQ(game->scoreNum, 300);
    EXPECT_EQ(game->firePieceNum(), current);
}

// No shot is fired: the pair merges on its own once the game is continued. The cell of the last
// shot decides which of two equal neighbours stays, and its starting value points at column 0, so
// the 16 stands there above the 2.
TEST_F(NumberMergeScene, TheFirstChainOfAContinuedGameMergesAPairIntoTheStartingShotColumn) {
    // The shot cell starts as (0, 0): a pair across columns 0 and 1 keeps the piece of column 0.
    open(withBoard({"8 8 . . .", "2 . . . ."}, 4));
    steps(120);
    EXPECT_EQ(game->board(), boardFromRows({"16 . . . .", "2 . . . ."}));
}

TEST_F(NumberMergeScene, ADamagedSavedBoardLogsOneLineStartsFreshAndKeepsTheRestOfTheStore) {
    const std::string row = "[0,0,0,0,0]";
    // Seven empty rows to follow a first row, eight in all as a valid record has. Each damaged
    // text is thus wrong in one respect: four cells in the first row, or a 6 among its values.
    const std::string rest =
        "," + row + "," + row + "," + row + "," + row + "," + row + "," + row + "," + row;
    const std::pair<const char*, eng::PrefValue> cases[] = {
        {"not JSON", "[[2,4,0,0,0],[0,0"},
        {"the wrong shape", "[[2,4,0,0]" + rest + "]"},
        {"a value not a power of two", "[[2,6,0,0,0]" + rest + "]"},
        {"stored as a number", 42},
    };
    for (const auto& [what, record] : cases) {
        SCOPED_TRACE(what);
        std::vector<std::string> warnings;
        // Collects warnings and worse. The sink refers to the local list, so the earlier sink has
        // to be back before the list goes out of scope.
        eng::LogSink previous = eng::setLogSink([&warnings](eng::LogLevel level, std::string_view line) {
            if (level >= eng::LogLevel::Warning) warnings.emplace_back(line);
        });
        // Seeded without withBoard(), which would write a good board over the damaged one.
        open({{kMapKey, record},
              {"Q5_3_2048_3_GameScoreNum", 900},
              {"Q5_3_2048_3_RecordNum", 5000},
              {"Key_Gold", "777"},
              {"Q5_3_2048_HammerTool", 4},
              {"useToolNum", 6}});
        steps(30);
        eng::setLogSink(previous);
        int boardLines = 0;
        // Only lines that speak of the board are counted, so an unrelated warning doesn't upset
        // the test. The count must be exactly 1: zero would mean the record was dropped silently.
        for (const std::string& line : warnings) boardLines += line.find("board") != std::string::npos;
        EXPECT_EQ(boardLines, 1) << "one line says why the board is dropped";
        EXPECT_FALSE(isOpen("Q5_3_2048_ContinueLayer")) << "nothing to continue";
        EXPECT_EQ(game->board(), merge::Board{});
        // The saved 900 points belonged to the dropped board and go with it, while the best score,
        // coins, hammers and use count stand on their own and must stay.
        EXPECT_EQ(game->scoreNum, 0);
        EXPECT_TRUE(game->canFire);
        EXPECT_EQ(pref("Key_Gold"), "777");
        EXPECT_EQ(stored("Q5_3_2048_3_RecordNum"), 5000);
        EXPECT_EQ(stored("Q5_3_2048_HammerTool"), 4);
        EXPECT_EQ(stored("useToolNum"), 6);
        game->firePiece(0);
        steps(120);
        EXPECT_EQ(game->board().at(0, 0).value, 2) << "the fresh game plays";
        program_.reset();
        resetHubState();
    }
}

}  // namespace
