/*
 * Owns the program's life from start-up to exit code. start reads the script, opens the store,
 * then makes renderer, sprites, text cache, world and UI in order of dependence, registers the
 * scenes and loads the first. run calls runFrame until the frame limit or a reason to stop: each
 * frame takes window events and script inputs, steps the world, presents, then runs script
 * outputs, so inputs act on the frame that outputs observe. Failures collect in one flag that ends
 * the loop and sets the exit code, after the final files are written.
 */
#include "app/program.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/demo_scene.h"
#include "app/framework_scene.h"
#include "app/hub_platform_wiring.h"
#include "app/store_dump.h"
#include "app/tilematch_themes_preview.h"
#include "app/tree_dump.h"
#include "blockmodes/classic/classic_scene.h"
#include "blockmodes/common/block_level_pages.h"
#include "blockmodes/jewel/target_scene.h"
#include "blockmodes/ninegrid/sudoku_scene.h"
#include "blockmodes/picturepuzzle/puzzle_scene.h"
#include "blockmodes/savewood/savewood_scene.h"
#include "bubble/bubble_scene.h"
#include "colourblock/colour_scene.h"
#include "engine/anim/anim_registry.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source_component.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "engine/host/desktop_host.h"
#include "engine/net/shared_client.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/clock.h"
#include "engine/sys/data_folder.h"
#include "engine/sys/language.h"
#include "engine/sys/quit.h"
#include "engine/sys/screen.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_wheel.h"
#include "engine/ui/ui_runtime.h"
#include "framework/common_init.h"
#include "framework/framework_components.h"
#include "framework/global_value.h"
#include "hub/hub_registry.h"
#include "numbermerge/frontend/front_scenes.h"
#include "numbermerge/merge_scene.h"
#include "platform/platform_setup.h"
#include "platform/sdk_settings.h"
#include "tilematch/tilematch_scene.h"

#ifndef PB_RESOURCE_DIR
// A build can define this as the path of its own resource folder. Without that, both candidates in
// resourceRoot are the same relative folder.
#define PB_RESOURCE_DIR "resources"
#endif

namespace app {

namespace {

// The step of headless frames, and of the first frame in a window. Sixty headless frames therefore
// advance the world by about one second, however long they take to compute.
constexpr float kFixedStep = 1.0f / 60.0f;

// Script coordinates are reference units with the origin at the top-left.
eng::Vec2 scriptToScreen(float x, float y) {
    float scale = eng::Screen::referenceScale();
    // The y axis is flipped because screen positions count up from the bottom. At scale 2 on a
    // screen 2560 high, script point (100, 50) becomes (200, 2460).
    return {x * scale, static_cast<float>(eng::Screen::height()) - y * scale};
}

}  // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {}

// Tears down in reverse order of making: the UI holds plain pointers to the renderer, sprites and
// texts, and the sprites and texts were built on the renderer. The store closes last, after the
// world that may still write to it.
Program::~Program() {
    if (clockPinned_) eng::setClockOverride(std::nullopt);
    ui_.reset();
    world_.reset();
    texts_.reset();
    sprites_.reset();
    renderer_.reset();
    eng::preferences().close();
}

std::string Program::resourceRoot() const {
    // Next to the working directory first (an installed copy), then the source tree the build came from.
    for (const char* candidate : {"resources", PB_RESOURCE_DIR}) {
        // With an error code, is_directory answers false for a path that cannot be examined
        // instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return PB_RESOURCE_DIR;
}

bool Program::start() {
    // The script is read and parsed before anything else is set up, so a missing or malformed one
    // ends the start before a window opens.
    if (!options_.script.empty()) {
        auto text = eng::readFile(options_.script);
        if (!text) {
            eng::logError("cannot read script ", text.error);
            return false;
        }
        auto parsed = parseScript(*text.bytes);
        if (!parsed.error.empty()) {
            eng::logError(parsed.error);
            return false;
        }
        script_ = ScriptQueue(std::move(parsed.steps));
    }
    // The seed is an optional, so --seed 0 is a real seed and differs from leaving the flag out.
    if (options_.seed) eng::random().seed(*options_.seed);
    if (options_.lang == "zh") eng::setSystemLanguageOverride("Chinese (Simplified)");
    if (options_.lang == "en") eng::setSystemLanguageOverride("English");

    // The override must come before the first use of dataFolder, which decides where the store is
    // opened and, further down, where the sprite cache goes.
    if (!options_.dataDir.empty()) eng::setDataFolderOverride(options_.dataDir);
    eng::preferences().open(eng::dataFolder());

    eng::RendererConfig config;
    config.headless = options_.headless;
    config.title = "Puzzle Box 方块拼图";
    // Headless frames are painted as a window's are: an unchanged frame is not painted again and a frame
    // that changed in a few places is painted again only there, so screenshots and figures are the window's.
    config.skipUnchangedFrames = !options_.paintWholeFrames;
    config.paintInBands = options_.paintInBands;
    // Width alone tells whether a size was given, since the option parser sets both sides or
    // neither. The size applies to the frame in a headless run and to the window otherwise.
    if (options_.width > 0) {
        if (options_.headless) {
            config.frameWidth = options_.width;
            config.frameHeight = options_.height;
        } else {
            config.windowWidth = options_.width;
            config.windowHeight = options_.height;
        }
    }
    renderer_ = eng::Renderer::create(config);
    if (!renderer_) {
        eng::logError("no renderer could be created", options_.headless ? "" : " (try --headless)");
        return false;
    }
    // Gives Screen its size from the renderer before the world and UI are made and the first scene
    // is loaded.
    fitScreenToFrame();
    eng::Screen::setDpi(renderer_->dpi());
    // After the renderer, whose SDL set-up installs signal handlers of its own.
    eng::installQuitSignals();

    std::string root = resourceRoot();
    auto font = eng::Font::openDefault();
    sprites_ = std::make_unique<eng::SpriteLibrary>(*renderer_, font);
    sprites_->setBakeCacheFolder(eng::dataFolder() / "sprite-cache");
    sprites_->loadGame(root, "");
    // The classic block mode runs as "Q5_BLOCK" (that game sheet is swapped in); its scene and bomb folders'
    // sprites are shared, and so are the nine-grid mode's (it runs as "Q5_BLOCK" too). The hub's sheet is
    // shared as well: every mode opens hub dialogs (store, gift, settings) while its own sheet is the game's,
    // and a game's own sprite of the same name still comes first.
    for (const char* game : {"Q5_BLOCK", "Q5_BBomb", "Q5_BNormal", "Q5_BSudoku", "Q5_H_BlockColor"})
        sprites_->loadSheetFile(root + "/" + game + "/sprites.json");
    sprites_->loadSheetFile(root + "/VoskarSDK/sprites.json");
    // The number-merge panels under Q5_3_2048_ComRes open both in the board (run as "Q5_3_2048_3") and in the
    // module's menu, so their sheet is shared.
    sprites_->loadSheetFile(root + "/Q5_3_2048_ComRes/sprites.json");
    texts_ = std::make_unique<eng::TextCache>(*renderer_, font);

    world_ = std::make_unique<eng::World>(root);
    // The UI receives plain pointers, so all three services must outlive it; this object keeps
    // their ownership.
    ui_ = std::make_unique<eng::UiRuntime>(*world_,
                                           eng::UiServices{renderer_.get(), sprites_.get(), texts_.get()});
    eng::installTweens(*world_);
    eng::registerAnimComponents();
    eng::registerAudioComponents();
    eng::AudioSettings audio;
    audio.openAfterFirstFrame = true;
    eng::installAudio(*world_, audio);

    eng::DesktopHostSettings hostSettings;
    // The framework's defaults are applied first and the --host entries from the command line
    // second.
    hostSettings.applyAll(VoskarSDK_DesktopHostDefaults());
    hostSettings.applyAll(options_.hostSettings);
    VoskarSDK_GlobalValue::developerTools = hostSettings.developerTools;
    if (const auto& pin = hostSettings.pinnedClock) {
        eng::LocalDateTime local;
        local.year = pin->year;
        local.month = pin->month;
        local.day = pin->day;
        local.hour = pin->hour;
        local.minute = pin->minute;
        local.second = pin->second;
        // The override is in milliseconds, hence the factor of 1000. The pinned date is read as
        // local time, so the same pin gives a different instant in another time zone.
        eng::setClockOverride(eng::unixSecondsFromLocal(local) * 1000);
        // Tells the destructor to lift the override, which is global and would otherwise outlive
        // this program object.
        clockPinned_ = true;
        eng::logInfo("the clock is pinned at ", pin->year, "-", pin->month, "-", pin->day, " ", pin->hour,
                     "h", pin->minute, "m", pin->second, "s local time");
    }
    eng::installHost(std::make_unique<eng::DesktopHost>(hostSettings));
    // Messages from the host are passed to the world by object and method name. The lambda reads
    // world_ when it is called, so this object must still be there at that time.
    eng::host().setMessenger(
        [this](const std::string& object, const std::string& method, const std::string& payload) {
            world_->sendMessage(object, method, payload);
        });
    world_->addSystem(eng::FramePhase::Update, [](float dt) {
        eng::host().update(dt);
        // Asks only for a client that already exists, so a run that makes no requests does not
        // create one just to poll it.
        if (eng::HttpClient* client = eng::httpClientIfMade()) client->poll();
    });
    // Changes made to the store during a frame are committed together at its end rather than one
    // at a time.
    world_->addSystem(eng::FramePhase::EndOfFrame, [](float) { eng::preferences().commit(); });

    VoskarSDK_InstallFrameworkServices();
    VoskarSDK_CommonInit::ResetProcessState();  // a new world: the once-only start-up runs again in it
    registerDemoScene(*world_);
    // The --sdk settings are in place before the platform is installed on the next line.
    VoskarSDK_Settings::applyAll(options_.sdkSettings);
    VoskarSDK_InstallPlatform(*world_);
    registerFrameworkScene(*world_);
    registerHubComponents();
    registerHubScenes(*world_);
    registerClassicScene(*world_);
    registerColourBlockScene(*world_);
    registerBlockLevelPages();
    registerNumberMergeScene(*world_);
    registerPuzzleScene(*world_);
    registerSaveWoodScene(*world_);
    registerJewelScene(*world_);
    registerNumberMergeFrontScenes(*world_);
    registerSudokuScene(*world_);
    registerBubbleScenes(*world_);
    registerTileMatchScenes(*world_);
    registerTileThemesPreview(*world_);
    wireHubToPlatform();
    std::string first = options_.scene.empty() ? std::string(kFirstScene) : options_.scene;
    // Can only be asked once the scenes above are registered. An unknown name makes start fail,
    // which main turns into exit code 1.
    if (!world_->hasScene(first)) {
        eng::logError("unknown scene ", first);
        return false;
    }
    world_->loadScene(first);
    return true;
}

// Performs the input steps due by this frame. A tap or drag that cannot be done is logged and
// makes the result false, yet the remaining steps still run, so one pass can report several
// problems.
bool Program::runScriptInputs(int frame) {
    bool ok = true;
    while (const ScriptStep* next = script_.takeInput(frame)) {
        const ScriptStep& step = *next;
        switch (step.action) {
            case ScriptAction::Tap:
                if (!ui_->script().tap(step.paths[0])) {
                    eng::logError("script line ", step.line, ": cannot tap ", step.paths[0]);
                    ok = false;
                }
                break;
            case ScriptAction::TapAt:
                ui_->script().tapScreen(scriptToScreen(step.numbers[0], step.numbers[1]));
                break;
            case ScriptAction::Drag:
                // For a drag between paths the first number is the length in frames. The form with
                // coordinates below uses four numbers for the two points and the fifth for the
                // length.
                if (!ui_->script().drag(step.paths[0], step.paths[1], static_cast<int>(step.numbers[0]))) {
                    eng::logError("script line ", step.line, ": cannot drag ", step.paths[0], " to ",
                                  step.paths[1]);
                    ok = false;
                }
                break;
            case ScriptAction::DragAt:
                ui_->script().dragScreen(scriptToScreen(step.numbers[0], step.numbers[1]),
                                         scriptToScreen(step.numbers[2], step.numbers[3]),
                                         static_cast<int>(step.numbers[4]));
                break;
            default:
                break;  // outputs run after the frame is drawn
        }
    }
    return ok;
}

// Performs the output steps due by this frame, after it was presented. Steps are peeked at rather
// than taken, because an await that is not yet met has to stay at the head of the queue.
bool Program::runScriptOutputs(int frame) {
    bool ok = true;
    while (const ScriptStep* next = script_.peekOutput(frame)) {
        const ScriptStep& step = *next;
        if (step.action == ScriptAction::Await) {
            eng::GameObject* object = world_->find(step.paths[0]);
            const bool met = object && object->activeInHierarchy();
            // Leaving the loop holds back the outputs queued behind the await until a later frame.
            // Waiting is no failure, so the result is unaffected.
            if (!met && !script_.awaitTimedOut(step, frame)) break;  // still waiting
            if (!met) {
                eng::logError("script line ", step.line, ": ", step.paths[0],
                              object ? " exists but stayed inactive" : " did not appear", " within ",
                              static_cast<int>(step.numbers[0]), " frames");
                ok = false;
            }
            // Reached when the await is met or has timed out. Either way it leaves the queue and
            // the next output gets its turn in this same frame.
            script_.popOutput(frame);
            continue;
        }
        script_.popOutput(frame);
        switch (step.action) {
            case ScriptAction::Screenshot:
                if (!renderer_->savePng(step.paths[0])) {
                    eng::logError("script line ", step.line, ": screenshot ", step.paths[0], " not written");
                    ok = false;
                }
                break;
            case ScriptAction::DumpTree:
                // The write stands before the && so that the file is still written when an earlier
                // step has failed.
                ok = writeJsonFile(step.paths[0], treeToJson(*world_)) && ok;
                break;
            case ScriptAction::DumpStore:
                ok = writeJsonFile(step.paths[0], storeToJson(eng::preferences())) && ok;
                break;
            case ScriptAction::Expect: {
                eng::GameObject* object = world_->find(step.paths[0]);
                // Unlike an await, this looks once: an object that is missing or inactive in this
                // frame is a failure straight away.
                if (!object || !object->activeInHierarchy()) {
                    eng::logError("script line ", step.line, ": expected ", step.paths[0],
                                  object ? " to be active" : " to exist");
                    ok = false;
                }
                break;
            }
            case ScriptAction::Quit:
                // Only sets a flag. Outputs still due in this frame run first, then runFrame ends
                // the run.
                quitByScript_ = true;
                break;
            default:
                break;
        }
    }
    return ok;
}

// Drains the event queue and returns false when the user asks to leave. Later events are then left
// unread, as the run ends.
bool Program::pumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        // Tested before text input gets the event, so Escape quits even while an input field is
        // being edited.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return false;
        if (event.type == SDL_MOUSEWHEEL) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            eng::Vec2 area = renderer_->windowToScreenArea({static_cast<float>(x), static_cast<float>(y)});
            // The renderer's area counts y down from the top and the screen counts it up from the
            // bottom: on a screen 1280 high, y = 100 becomes 1180.
            eng::Vec2 screen{area.x, static_cast<float>(eng::Screen::height()) - area.y};
            eng::sendScrollWheel(*world_, screen,
                                 {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            continue;
        }
        // Text input has first refusal; an event it uses does not reach the UI input as well.
        if (eng::handleTextInputEvent(*world_, event)) continue;
        ui_->input().handleSdlEvent(event, renderer_.get());
    }
    return true;
}

// Writes the files asked for on the command line. Each one is tried even if another failed, and
// the result is false if one could not be written.
bool Program::writeOutputs() {
    bool ok = true;
    if (!options_.screenshot.empty() && !renderer_->savePng(options_.screenshot)) {
        eng::logError("screenshot ", options_.screenshot, " not written");
        ok = false;
    }
    if (!options_.dumpTree.empty()) ok = writeJsonFile(options_.dumpTree, treeToJson(*world_)) && ok;
    // Runs even when no store dump was asked for: the last changes must be committed before run
    // looks at what is still pending.
    eng::preferences().commit();
    if (!options_.dumpStore.empty())
        ok = writeJsonFile(options_.dumpStore, storeToJson(eng::preferences())) && ok;
    return ok;
}

// Fits the screen area into the window's pixel size and tells renderer and Screen about it. start
// calls it once, and a windowed run calls it every frame.
void Program::fitScreenToFrame() {
    int width = 0, height = 0;
    renderer_->windowPixelSize(width, height);
    if (width <= 0 || height <= 0) return;  // minimised: keep the last layout
    // The usual case in a windowed frame: the size is the one fitted last, so the layout is left
    // alone.
    if (width == fittedWidth_ && height == fittedHeight_) return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    eng::ScreenArea area = eng::Screen::fitInFrame(width, height);
    renderer_->setFrameLayout(width, height,
                              {static_cast<float>(area.x), static_cast<float>(area.y),
                               static_cast<float>(area.width), static_cast<float>(area.height)});
    // The size is read back from the renderer, so Screen works with the area the renderer really
    // shows.
    eng::PixelRect shown = renderer_->screenArea();
    eng::Screen::setSize(static_cast<int>(shown.w), static_cast<int>(shown.h));
}

// Runs one frame and returns false when it should be the last. A window that was told to close
// returns before the step, so that frame is neither simulated nor drawn.
bool Program::runFrame(int frame) {
    using Clock = std::chrono::steady_clock;
    if (!options_.headless && !pumpWindowEvents()) return false;
    // A resized or maximised window: the frame follows it and the canvases lay out again this frame.
    if (!options_.headless) fitScreenToFrame();
    // Before the step, so that the world handles these inputs in this very frame.
    if (!runScriptInputs(frame)) failed_ = true;
    float dt = kFixedStep;
    if (!options_.headless) {
        auto now = Clock::now();
        // A window uses the real time since the previous frame. The first frame has no predecessor
        // and takes the fixed step instead.
        dt = lastFrameTime_ ? std::chrono::duration<float>(now - *lastFrameTime_).count() : kFixedStep;
        lastFrameTime_ = now;
    }
    world_->step(dt);
    // Comes before the script outputs, so a screenshot step finds this frame already presented.
    renderer_->present();
    if (!runScriptOutputs(frame)) failed_ = true;
    // This frame's new bakes go to the disk cache now that the frame is out.
    sprites_->flushBakeCache();
    // A store made by this start is synced once the first frame is out (it waits for no disk before it);
    // should that fail (another process holds the file), again every two seconds.
    if (!storeSettled_ && (frame == 1 || frame % 120 == 0)) storeSettled_ = eng::preferences().settle();
    // A failed script step ends the run with the frame it failed in; run still writes the exit
    // files afterwards.
    if (failed_ || quitByScript_ || eng::quitRequested()) return false;
    // A headless run without a frame limit ends once its script is through.
    if (options_.headless && options_.frames < 0 && script_.done() && !ui_->script().busy()) return false;
    return true;
}

// Runs frames until the limit or until runFrame says stop, then writes the exit files and chooses
// the exit code.
int Program::run() {
    auto begin = std::chrono::steady_clock::now();
    int frames = 0;
    // Frames count from 1: a limit of 3 runs frames 1, 2 and 3, a limit of 0 runs none but still
    // writes the exit files, and a negative limit means no limit.
    for (int frame = 1; options_.frames < 0 || frame <= options_.frames; ++frame, ++frames)
        if (!runFrame(frame)) break;
    if (!options_.headless) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        eng::logInfo("window: ", frames, " frames in ", seconds, " s, ", renderer_->framesShown(), " shown, ",
                     renderer_->framesSkipped(), " unchanged, paced at ", renderer_->refreshRate(), " Hz");
    }
    if (!writeOutputs()) failed_ = true;
    // Commits that keep failing (a full disk) leave this session's changes in memory only: they are lost
    // with the process, which must not pass for a clean exit.
    const eng::Preferences& store = eng::preferences();
    if (store.isPersistent() && store.pendingChanges() > 0) {
        eng::logError("preferences: ", store.pendingChanges(),
                      " changes of this session could not be saved to ", store.file().string(),
                      " and are lost");
        // Takes precedence over the general failure code, so lost changes are reported even when a
        // script step or an output failed too.
        return kExitChangesLost;
    }
    return failed_ ? 1 : 0;
}

}  // namespace app
