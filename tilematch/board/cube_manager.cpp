/*
 * Builds the board from a level's layout and runs it until play opens. initGame loads the layout,
 * creates layers and tiles under this component's own object, fits that object to the free screen
 * area and hands the tiles to getSpriteList, which deals the pictures and starts the entry that
 * ends in btnAction. Layers are matched by index with ZaPi_cubePaVecArr, which holds their home
 * positions. The cover test counts a layer only while it stands at its home, so it has to run
 * again when a layer lands. The board's own delayed steps hold a handle and do nothing once it is
 * gone.
 */
#include "tilematch/board/cube_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "framework/kit/level_files.h"
#include "framework/kit/rules/level_catalogue.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/rules/deal.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/guide_flags.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/skin_data.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// The four directions layers slide in from and out to, shuffled for each slide.
std::vector<eng::Vec3> shuffledDirections() {
    std::vector<eng::Vec3> directions{{1500, 0, 0}, {-1500, 0, 0}, {0, 1500, 0}, {0, -1500, 0}};
    zapi::randomList(directions, [](int n) { return eng::random().range(0, n); });
    return directions;
}

// Every level of the tables, numbered by dot level: the layouts' catalogue.
kit::LevelCatalogue layoutCatalogue() {
    // Three stars per level make MaxStar / 3 the number of levels in a map, so the dot level of
    // the last map's last level is the total. With MaxStar 30 that is level 10 of the last map.
    const int lastMap = ZaPi_MapData::mapBiggest();
    const int lastLevel = ZaPi_LevelData::readMapInfo(lastMap).MaxStar / 3;
    return kit::LevelCatalogue{.game = "tile match",
                               .count = std::max(1, ZaPi_LevelData::readDotLevel(lastMap, lastLevel)),
                               .filePattern = "ZaPi/config/CubePathTxt/{level}",
                               .past = kit::PastTheEnd::Refuse};
}

}  // namespace

void ZaPi_CubeManager::awake() {
    instance = handleAs<ZaPi_CubeManager>();
}

void ZaPi_CubeManager::start() {
    eng::Handle<ZaPi_CubeManager> self = handleAs<ZaPi_CubeManager>();
    invoke(
        [self] {
            if (auto* board = self.get(); board && !board->measured()) board->initData();
        },
        0.2f);
}

void ZaPi_CubeManager::onDestroy() {
    // Clears the link only while it still points here, so a board that has since taken it over in
    // awake stays registered.
    if (instance.get() == this) instance = {};
}

eng::GameObject* ZaPi_CubeManager::board() const {
    return &gameObject();
}

eng::Vec2 ZaPi_CubeManager::canvasSize() const {
    if (auto* canvas = canvasTra.get()) return canvas->transform().sizeDelta();
    return {720, 1280};
}

// The canvas origin is its centre, so edges are signed distances from it. With height 1280, 200
// taken at the top and 300 at the bottom, topPos is 440, downPos is -340 and canUseHeight is 780,
// the distance between the two.
void ZaPi_CubeManager::initData() {
    const eng::Vec2 size = canvasSize();
    const float W = size.x, H = size.y;
    canUseWidth = W - ZaPi_GlobeVal::leftOccupyInGame - ZaPi_GlobeVal::rightOccupyInGame;
    canUseHeight = H - ZaPi_GlobeVal::downOccupyInGame - ZaPi_GlobeVal::topOccupyInGame;
    topPos = H / 2 - ZaPi_GlobeVal::topOccupyInGame;
    downPos = ZaPi_GlobeVal::downOccupyInGame - H / 2;
    rightPos = W / 2 - ZaPi_GlobeVal::rightOccupyInGame;
    leftPos = ZaPi_GlobeVal::leftOccupyInGame - W / 2;
    measured_ = true;
}

std::vector<eng::GameObject*> ZaPi_CubeManager::layers() const {
    std::vector<eng::GameObject*> out;
    for (const auto& child : board()->children())
        if (!child->isPendingDestroy()) out.push_back(child.get());
    return out;
}

std::vector<ZaPi_CubeItem*> ZaPi_CubeManager::boardTiles() const {
    std::vector<ZaPi_CubeItem*> out;
    for (eng::GameObject* layer : layers())
        for (const auto& child : layer->children())
            if (auto* tile = child->getComponent<ZaPi_CubeItem>(); tile && !child->isPendingDestroy())
                out.push_back(tile);
    return out;
}

bool ZaPi_CubeManager::onBoard(const ZaPi_CubeItem& tile) const {
    const eng::GameObject* parent = tile.gameObject().parent();
    return parent && parent->parent() == board();
}

void ZaPi_CubeManager::clearLayers() {
    levelTiles_.clear();
    // Works on a copy of the child list because destroying a child changes the original, and the
    // shared pointers keep each object alive through its turn. initGame reuses layers it finds,
    // along with their tiles, so a rebuild from scratch needs this call first.
    for (const auto& child : std::vector<std::shared_ptr<eng::GameObject>>(board()->children()))
        world().destroyImmediate(child.get());
}

std::optional<zapi::ZaPi_CubePathTxt> ZaPi_CubeManager::loadLayout(int dotLevel, std::string* reason) {
    kit::LevelText text = layoutCatalogue().load(dotLevel, kit::readLevelFile);
    if (!text) {
        if (reason) *reason = text.refusal.empty() ? "no layout file" : text.refusal;
        return std::nullopt;
    }
    std::string error;
    auto layout = zapi::parseCubePathTxt(text.text, &error);
    if (!layout) {
        if (reason) *reason = error;
        return std::nullopt;
    }
    if (std::string problem = zapi::layoutProblem(*layout); !problem.empty()) {
        if (reason) *reason = problem;
        return std::nullopt;
    }
    return layout;
}

bool ZaPi_CubeManager::initGame(int level, int mapID, std::function<void()> resolve) {
    if (!measured_) initData();
    transform().setLocalScale({1, 1, 1});
    auto* controller = ZaPi_LevelManager::instance.get();
    const ZaPi_MapInfoOne map =
        controller ? controller->readMapInfo(mapID) : ZaPi_LevelData::readMapInfo(mapID);
    // Turns a level number within the map into the dot level counted over all maps. With EndLevel
    // 25 and MaxStar 30 the map has 10 levels, so level 1 becomes 16 and level 10 becomes 25.
    const int dot = level + map.EndLevel - map.MaxStar / 3;
    std::string reason;
    const auto layout = loadLayout(dot, &reason);
    ZaPi_cubePaVecArr.clear();
    if (!layout) {
        eng::logError("ZaPi 关卡布局无法使用: CubePathTxt/", dot, " (", reason, ")");
        return false;
    }
    eng::World& w = world();
    const std::vector<zapi::BoardTile> placed = zapi::boardTiles(*layout);
    std::vector<ZaPi_CubeItem*> tiles;
    tiles.reserve(placed.size());
    std::vector<eng::GameObject*> layerObjects;
    // Runs on across layers instead of restarting: placed is one flat list and has to follow the
    // same layer and tile order as layout->l.
    size_t next = 0;
    for (size_t k = 0; k < layout->l.size(); ++k) {
        const auto& floor = layout->l[k];
        eng::GameObject* layer = board()->child(k);
        if (!layer) layer = w.instantiate(kLayerTemplate, board());
        if (!layer) {
            eng::logError("ZaPi 缺少层模板 ", kLayerTemplate);
            return false;
        }
        layer->setName("layer" + std::to_string(k));
        ZaPi_cubePaVecArr.push_back(
            {static_cast<float>(floor.p[0]), static_cast<float>(floor.p[1]), static_cast<float>(floor.p[2])});
        // The stored depth is turned into the stacking order: a p[2] of -300 gives index 3, so a
        // more negative depth lies higher.
        layer->transform().setSiblingIndex((-floor.p[2]) / 100);
        std::vector<eng::Transform*> layerTiles;
        for (size_t t = 0; t < floor.t.size(); ++t, ++next) {
            const zapi::BoardTile& at = placed[next];
            eng::GameObject* object = w.instantiate(kTileTemplate, layer);
            auto* tile = object ? object->getComponent<ZaPi_CubeItem>() : nullptr;
            if (!tile) {
                eng::logError("ZaPi 缺少方块模板 ", kTileTemplate);
                return false;
            }
            object->setName("cube" + std::to_string(next));
            object->transform().setLocalPosition({at.localX, at.localY, static_cast<float>(floor.t[t][2])});
            tiles.push_back(tile);
            layerTiles.push_back(&object->transform());
        }
        layer->transform().setLocalScale({1, 1, 1});
        ZaPi_Func::SetSlib(layerTiles);
        layerObjects.push_back(layer);
    }
    const zapi::Extents extents = zapi::extentsOf(placed);
    SetCubeManagerPosAndSca(extents.minX, extents.minY, extents.maxX, extents.maxY);
    cubePaAddY = 0;
    if (!doOpenAni) setCubePaPos();
    const ZaPi_LevelInfoOne info = controller ? controller->readConfigByLevelAndMapID(mapID, level)
                                              : ZaPi_LevelData::readConfigByLevelAndMapID(mapID, level);
    if (controller) controller->ZaPiShouldEliminateNum = static_cast<int>(tiles.size()) / 3;
    levelTiles_.clear();
    // Kept as handles because tiles can be destroyed during play while this list stays for the
    // whole level.
    for (ZaPi_CubeItem* tile : tiles) levelTiles_.push_back(tile->handleAs<ZaPi_CubeItem>());
    getSpriteList(info.Difficulty, tiles);
    // Called once the tiles are dealt and the entry is under way, which is before btnAction sets
    // canOperate when the entry is delayed.
    if (resolve) resolve();
    return true;
}

void ZaPi_CubeManager::SetCubeManagerPosAndSca(float minX, float minY, float maxX, float maxY) {
    // The extents run between tile centres, so one tile size is added for the half tile at either
    // end. The tighter axis decides: with 700 free, a span of 900 and tiles 100 wide, the width
    // allows 700 / 1000 = 0.7.
    float s = std::min(canUseWidth / (std::fabs(minX - maxX) + ZaPi_GlobeVal::cubeWidth),
                       canUseHeight / (std::fabs(minY - maxY) + ZaPi_GlobeVal::cubeHeight));
    s = std::min(s, 1.2f);
    // Puts the middle of the scaled tiles on the middle of the free area. With the area's centre
    // at x = 50, tiles from -100 to 300 and s = 0.5, x is 50 - 100 * 0.5 = 0.
    const eng::Vec3 position{(rightPos + leftPos) / 2 - (minX + maxX) / 2 * s,
                             (topPos + downPos) / 2 - (minY + maxY) / 2 * s, 0};
    transform().setLocalPosition(position);
    transform().setLocalScale({s, s, 1});
    if (auto* holder = resetPa.get()) {
        holder->transform().setLocalPosition(position);
        holder->transform().setLocalScale({s, s, 1});
    }
}

void ZaPi_CubeManager::setCubePaPos() {
    const auto all = layers();
    for (size_t i = 0; i < all.size() && i < ZaPi_cubePaVecArr.size(); ++i)
        all[i]->transform().setLocalPosition(
            {ZaPi_cubePaVecArr[i].x, ZaPi_cubePaVecArr[i].y + cubePaAddY, 0});
}

void ZaPi_CubeManager::getSpriteList(int kinds, const std::vector<ZaPi_CubeItem*>& tiles) {
    const int n = static_cast<int>(tiles.size());
    kinds = std::max(1, kinds);
    const int cubeUrl = ZaPi_SkinData::cubeSetOf(ZaPi_SkinData::getCurSkinConfig(ZaPi_SkinData::curThemeId));
    std::vector<std::string> pictures = ZaPi_LevelManager::cubeFrames(cubeUrl);
    auto pick = [](int count) { return eng::random().range(0, count); };
    // This shuffle decides which pictures the level uses, since the deck's numbers index the front
    // of the list; the later shuffle of the deck decides which tile gets which.
    zapi::randomList(pictures, pick);
    // A kind number beyond the list would read past its end, so the level falls back to as many
    // kinds as the theme has pictures.
    if (kinds > static_cast<int>(pictures.size())) {
        eng::logError("ZaPi 关卡种类数超过主题图片数: ", kinds);
        kinds = static_cast<int>(pictures.size());
    }
    std::vector<int> deck = zapi::dealDeck(n, kinds);
    zapi::randomList(deck, pick);
    for (int u = 0; u < n; ++u) {
        ZaPi_CubeItem* tile = tiles[static_cast<size_t>(u)];
        // A layout of 3k tiles deals every tile; any tile past the deck stays blank and is never dealt.
        const std::string& picture =
            u < static_cast<int>(deck.size()) ? pictures[static_cast<size_t>(deck[u])] : pictures.front();
        auto* layer = tile->gameObject().parent();
        tile->init(*layer, tile->transform().localPosition(), ZaPi_ENUM_HeightLightType::HEIGHT, picture,
                   tile->transform().siblingIndex(), picture, true, u);
    }
    ZaPi_Func::HideLoading();
    // With the slide, each layer's landing triggers the cover test. Without it the layers already
    // stand at home, so the test runs once here and only the start of play is delayed.
    if (doOpenAni) {
        eng::Handle<ZaPi_CubeManager> self = handleAs<ZaPi_CubeManager>();
        setCubePaPosIn(
            [self] {
                if (auto* board = self.get()) board->btnAction();
            },
            true);
        return;
    }
    freshHeightAndShader();
    eng::Handle<ZaPi_CubeManager> self = handleAs<ZaPi_CubeManager>();
    delayFunc(ZaPi_GlobeVal::openCurtainTime, [self] {
        if (auto* board = self.get()) board->btnAction();
    });
}

void ZaPi_CubeManager::btnAction() {
    auto* controller = ZaPi_LevelManager::instance.get();
    const int level = controller ? controller->curLevel : ZaPi_GlobeVal::ZaPi_level;
    const int mapID = controller ? controller->curMapID : ZaPi_GlobeVal::ZaPi_mapID;
    const ZaPi_ENUM_GuideType guide = ZaPi_GuideFlags::levelGuide(mapID, level);
    // The HUD comes in with the board (its intro), and the level's guide, when it has one, once it is in.
    auto step = [guide] {
        if (guide != ZaPi_ENUM_GuideType::NONE && ZaPi_LevelHooks::startGuide)
            ZaPi_LevelHooks::startGuide(static_cast<int>(guide));
    };
    // A hook that is not set counts as 3, so no intro is waited for and the guide step runs
    // directly.
    const int finished = ZaPi_LevelHooks::finishedNum ? ZaPi_LevelHooks::finishedNum() : 3;
    if (finished >= 3 || !ZaPi_LevelHooks::doAction)
        step();
    else
        ZaPi_LevelHooks::doAction(step);
    // Set without waiting for step, so the flag is up when this method returns, even if doAction
    // holds the guide back.
    canOperate = true;
}

bool ZaPi_CubeManager::layerAtHome(int index) const {
    const auto all = layers();
    if (index < 0 || index >= static_cast<int>(all.size()) ||
        index >= static_cast<int>(ZaPi_cubePaVecArr.size()))
        return false;
    const eng::Vec3 p = all[static_cast<size_t>(index)]->transform().localPosition();
    const eng::Vec3 home = ZaPi_cubePaVecArr[static_cast<size_t>(index)];
    // A tolerance of one unit absorbs rounding at the end of a tween. cubePaAddY is part of the
    // home, as it is in setCubePaPos and doCubePaPosIN.
    return std::fabs(p.x - home.x) < 1 && std::fabs(p.y - (home.y + cubePaAddY)) < 1;
}

void ZaPi_CubeManager::freshHeightAndShader(bool) {
    // Every tile is made free and then greyed where a higher layer at home covers it; each tile's state is
    // set once, to its final value (a request that repeats the current state changes nothing).
    struct Placed {
        ZaPi_CubeItem* tile;
        float x, y;
    };
    const auto all = layers();
    std::vector<std::vector<Placed>> byLayer(all.size());
    std::vector<bool> atHome(all.size());
    for (size_t j = 0; j < all.size(); ++j) {
        atHome[j] = layerAtHome(static_cast<int>(j));
        const eng::Vec3 origin = all[j]->transform().localPosition();
        for (const auto& child : all[j]->children()) {
            auto* tile = child->getComponent<ZaPi_CubeItem>();
            if (!tile || child->isPendingDestroy()) continue;
            const eng::Vec3 p = child->transform().localPosition();
            // Layer position plus tile position gives board coordinates, which allows tiles of
            // different layers to be compared; this relies on layers keeping scale 1, as initGame
            // sets it.
            byLayer[j].push_back({tile, origin.x + p.x, origin.y + p.y});
        }
    }
    // Distances are between centres, and both axes must be within reach. With a width of 80 and a
    // cut of 2 the reach is 42: an upper tile shifted by half a tile, 40, covers, while one
    // shifted by a full tile, 80, does not.
    const float reachX = ZaPi_GlobeVal::cubeWidth * 0.5f + ZaPi_GlobeVal::cubeIntervalCutX;
    const float reachY = ZaPi_GlobeVal::cubeHeight * 0.5f + ZaPi_GlobeVal::cubeIntervalCutY;
    for (size_t i = 0; i < byLayer.size(); ++i)
        for (const Placed& lower : byLayer[i]) {
            bool covered = false;
            for (size_t j = i + 1; j < byLayer.size() && !covered; ++j) {
                // A layer away from its home covers nothing, so tiles turn grey step by step as
                // the layers land.
                if (!atHome[j]) continue;
                for (const Placed& upper : byLayer[j])
                    if (std::fabs(lower.x - upper.x) <= reachX && std::fabs(lower.y - upper.y) <= reachY) {
                        covered = true;
                        break;
                    }
            }
            lower.tile->SetZaPiState(
                covered ? ZaPi_ENUM_HeightLightType::SHADER : ZaPi_ENUM_HeightLightType::HEIGHT, true);
        }
}

void ZaPi_CubeManager::setCubeShaderOneByOne(std::function<void()> callback) {
    std::vector<eng::Handle<ZaPi_CubeItem>> free;
    for (ZaPi_CubeItem* tile : boardTiles())
        if (tile->ZaPiState == ZaPi_ENUM_HeightLightType::HEIGHT)
            free.push_back(tile->handleAs<ZaPi_CubeItem>());
    if (free.empty()) {
        if (callback) callback();
        return;
    }
    // Spreads the greying over 0.2 seconds whatever the count: four tiles turn at 0, 0.05, 0.1 and
    // 0.15. The callback belongs to the last step and runs even when that tile is gone by then.
    const float interval = 0.2f / static_cast<float>(free.size());
    for (size_t k = 0; k < free.size(); ++k) {
        const bool last = k + 1 == free.size();
        auto grey = [tile = free[k], last, callback] {
            if (auto* t = tile.get()) t->SetZaPiState(ZaPi_ENUM_HeightLightType::SHADER, true);
            if (last && callback) callback();
        };
        if (k == 0)
            grey();
        else
            delayFunc(interval * static_cast<float>(k), grey);
    }
}

void ZaPi_CubeManager::setCubePaPosIn(std::function<void()> callback, bool isInitPos) {
    zapi_module::play("yuansuchulai");
    if (isInitPos) {
        const auto directions = shuffledDirections();
        const auto all = layers();
        // The remainder gives four neighbouring layers four different sides; the fifth starts from
        // the same side as the first.
        for (size_t k = 0; k < all.size(); ++k) all[k]->transform().setLocalPosition(directions[k % 4]);
    }
    if (ZaPi_cubePaVecArr.empty()) {
        if (callback) callback();
        return;
    }
    doCubePaPosIN(0, std::move(callback), 0.5f);
}

void ZaPi_CubeManager::doCubePaPosIN(int index, std::function<void()> callback, float duration) {
    const auto all = layers();
    // The chain ends here without the callback, so the callback is reached only when there are at
    // least as many layers as homes.
    if (index >= static_cast<int>(all.size()) || index >= static_cast<int>(ZaPi_cubePaVecArr.size())) return;
    eng::GameObject* layer = all[static_cast<size_t>(index)];
    const eng::Vec3 home{ZaPi_cubePaVecArr[static_cast<size_t>(index)].x,
                         ZaPi_cubePaVecArr[static_cast<size_t>(index)].y + cubePaAddY, 0};
    eng::Handle<ZaPi_CubeManager> self = handleAs<ZaPi_CubeManager>();
    eng::tweenLocalMove(layer->handle(), home, duration).setEase(eng::Ease::OutQuart).onComplete([self] {
        if (auto* board = self.get()) board->freshHeightAndShader();
    });
    const bool last = index == static_cast<int>(ZaPi_cubePaVecArr.size()) - 1;
    if (last) {
        // The callback comes before the last layer lands: with 0.5 it runs 0.2 seconds into that
        // slide, when OutQuart has covered about 87% of the way. Layers start 0.05 apart, so with
        // four of them it runs 0.35 seconds after the first started.
        delayFunc(duration - 0.3f, std::move(callback));
        return;
    }
    delayFunc(0.05f, [self, index, callback = std::move(callback), duration]() mutable {
        if (auto* board = self.get()) board->doCubePaPosIN(index + 1, std::move(callback), duration);
    });
}

void ZaPi_CubeManager::setCubePaPosOut(std::function<void()> callback) {
    std::vector<eng::Handle<eng::GameObject>> listed;
    for (eng::GameObject* layer : layers()) {
        bool holds = false;
        for (const auto& child : layer->children())
            if (child->getComponent<ZaPi_CubeItem>() && !child->isPendingDestroy()) holds = true;
        if (holds) listed.push_back(layer->handle());
    }
    if (listed.empty()) {
        if (callback) callback();
        return;
    }
    // Taken before the call below: the order in which arguments are evaluated is not fixed, so
    // reading listed.size() beside std::move(listed) could see an emptied list.
    const int first = static_cast<int>(listed.size()) - 1;
    doCubePaPosOut(shuffledDirections(), std::move(listed), first, std::move(callback));
}

void ZaPi_CubeManager::doCubePaPosOut(std::vector<eng::Vec3> directions,
                                      std::vector<eng::Handle<eng::GameObject>> listed, int index,
                                      std::function<void()> callback) {
    // A layer destroyed since the list was made is passed over, and the chain still goes on to the
    // next.
    if (auto* layer = listed[static_cast<size_t>(index)].get()) {
        zapi_module::play("failCubeOut");
        eng::tweenLocalMove(layer->handle(), directions[static_cast<size_t>(index) % 4], 0.5f)
            .setEase(eng::Ease::InQuad);
    }
    if (index == 0) {
        // Counted from the start of the lowest layer's slide, so the callback runs while that
        // layer is still moving.
        delayFunc(0.2f, std::move(callback));
        return;
    }
    eng::Handle<ZaPi_CubeManager> self = handleAs<ZaPi_CubeManager>();
    delayFunc(0.05f, [self, directions = std::move(directions), listed = std::move(listed), index,
                      callback = std::move(callback)]() mutable {
        if (auto* board = self.get())
            board->doCubePaPosOut(std::move(directions), std::move(listed), index - 1, std::move(callback));
    });
}

// Goes through the tiles lowest layer first and takes covered ones too. With num 3 and an empty
// id, the first tile names the kind and leaves 2, two more matches bring it to 0, and a fourth
// makes it -1 and ends the search.
void ZaPi_CubeManager::moveCubeByID(int num, const std::string& id) {
    std::string wanted = id;
    std::vector<eng::Handle<ZaPi_CubeItem>> taken;
    for (ZaPi_CubeItem* tile : boardTiles()) {
        if (wanted.empty()) {
            wanted = tile->ID;
            --num;
            taken.push_back(tile->handleAs<ZaPi_CubeItem>());
            continue;
        }
        if (tile->ID != wanted) continue;
        --num;
        if (num < 0) break;
        taken.push_back(tile->handleAs<ZaPi_CubeItem>());
    }
    auto* box = ZaPi_BoxManager::instance.get();
    if (!box) return;
    // Moving starts only after the search, and each handle is resolved again, so a tile that went
    // away while an earlier one was added is skipped.
    for (const auto& handle : taken)
        if (auto* tile = handle.get()) {
            tile->SetZaPiState(ZaPi_ENUM_HeightLightType::HEIGHT, true);
            box->addBox(*tile);
        }
}

// Permutes the pictures already on the board, so the number of tiles per picture stays the same
// and triples stay complete. Nothing moves, so the cover states remain valid.
void ZaPi_CubeManager::freshOperate(bool isDoAction) {
    const auto tiles = boardTiles();
    std::vector<std::string> pictures;
    pictures.reserve(tiles.size());
    for (ZaPi_CubeItem* tile : tiles) pictures.push_back(tile->picture());
    zapi::randomList(pictures, [](int n) { return eng::random().range(0, n); });
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetSpr(pictures[i]);
        // moveCubeByID and findCubeInFront compare IDs, so the ID has to change together with the
        // picture.
        tiles[i]->ID = pictures[i];
        if (isDoAction) tiles[i]->scale2Action(0.5f);
    }
}

std::vector<ZaPi_CubeItem*> ZaPi_CubeManager::findCubeInFront() {
    const auto all = layers();
    if (all.size() < 2) return {};
    // The two lists run in parallel and keep kinds in order of first appearance. For IDs a, b, b,
    // b, a, a the result is the three a tiles, although b is complete earlier.
    std::vector<std::string> order;
    std::vector<std::vector<ZaPi_CubeItem*>> groups;
    for (const auto& child : all[1]->children()) {
        auto* tile = child->getComponent<ZaPi_CubeItem>();
        if (!tile) continue;
        auto at = std::find(order.begin(), order.end(), tile->ID);
        if (at == order.end()) {
            order.push_back(tile->ID);
            groups.push_back({tile});
        } else {
            groups[static_cast<size_t>(at - order.begin())].push_back(tile);
        }
    }
    for (auto& group : groups)
        if (group.size() > 2) return {group[0], group[1], group[2]};
    return {};
}

void ZaPi_CubeManager::delayFunc(float seconds, std::function<void()> callback) {
    if (!callback) return;
    // A computed delay can fall below zero, as duration - 0.3 does for a slide of 0.2 seconds; it
    // then counts as 0.
    invoke(std::move(callback), std::max(0.0f, seconds));
}
