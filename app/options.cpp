/*
 * Parses the command line in one pass from left to right into a result that holds both the options
 * and an error text. The first error stops the pass and returns at once, with the options read so
 * far still in the result, so callers must look at the error first. Flags with a value pull it
 * from the next argument through a shared lambda that moves the loop index on. When a single-value
 * flag is repeated, the last one wins.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {

// The whole text must be a number: from_chars stops at the first character it cannot use, so "12a"
// fails on the end check. Empty text, a leading space or plus sign, and values too big for long
// long fail as well.
bool parseInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "720x1280" gives 720 and 1280, while "720x1280x2" fails because
// "1280x2" is no number. The outputs are written only on success.
bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!parseInt(text.substr(0, x), a) || !parseInt(text.substr(x + 1), b)) return false;
    // Checked while the values are still long long, so the casts to int below cannot lose
    // anything.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    ProgramOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Captures the index by reference: taking a value also skips it in the outer loop. The
        // next argument is taken whatever it looks like, so one that starts with dashes counts as
        // the value here.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                result.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless")
            o.headless = true;
        else if (flag == "--help" || flag == "-h")
            o.help = true;
        else if (flag == "--size") {
            if (!value(v)) return result;
            if (!parseSize(v, o.width, o.height)) {
                result.error = "--size takes WxH, e.g. 720x1280";
                return result;
            }
        } else if (flag == "--scene") {
            if (!value(o.scene)) return result;
        } else if (flag == "--frames") {
            long long n = 0;
            if (!value(v)) return result;
            // The upper limit fits an int, and refusing negatives keeps -1 free for its meaning of
            // no limit.
            if (!parseInt(v, n) || n < 0 || n > 100000000) {
                result.error = "--frames takes a whole number of frames";
                return result;
            }
            o.frames = static_cast<int>(n);
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return result;
            if (o.dataDir.empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
        } else if (flag == "--seed") {
            long long n = 0;
            if (!value(v)) return result;
            if (!parseInt(v, n) || n < 0) {
                result.error = "--seed takes a non-negative whole number";
                return result;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (flag == "--lang") {
            if (!value(o.lang)) return result;
            // An explicitly empty value is refused too; the empty default can only mean that the
            // flag was not given.
            if (o.lang != "zh" && o.lang != "en") {
                result.error = "--lang takes zh or en";
                return result;
            }
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else if (flag == "--dump-tree") {
            if (!value(o.dumpTree)) return result;
        } else if (flag == "--dump-store") {
            if (!value(o.dumpStore)) return result;
        } else if (flag == "--script") {
            if (!value(o.script)) return result;
            if (o.script.empty()) {
                result.error = "--script needs a file";
                return result;
            }
        } else if (flag == "--host") {
            if (!value(v)) return result;
            // Only the presence of the equals sign is checked here. Key and value stay together in
            // one string, and repeated flags add up in the order given.
            if (v.find('=') == std::string::npos) {
                result.error = "--host takes KEY=VALUE";
                return result;
            }
            o.hostSettings.push_back(v);
        } else if (flag == "--sdk") {
            if (!value(v)) return result;
            if (v.find('=') == std::string::npos) {
                result.error = "--sdk takes KEY=VALUE";
                return result;
            }
            o.sdkSettings.push_back(v);
        } else {
            result.error = "unknown flag " + flag + " (see --help)";
            return result;
        }
    }
    return result;
}

std::string usageText() {
    return R"(usage: puzzlebox [flags]
  --headless            no window: dummy video and audio drivers, fixed 1/60 s step
  --size WxH            screen size in pixels
  --scene NAME          start scene
  --frames N            run N frames, then exit
  --data-dir DIR        where the saved game lives (default: the XDG data folder)
  --seed N              seed of the random source
  --lang zh|en          text language (default: from the system locale)
  --screenshot FILE     PNG of the last frame, written at exit
  --dump-tree FILE      the live object tree as JSON, written at exit
  --dump-store FILE     every stored key with type and value as JSON, written at exit
  --script FILE         scripted input, one action a line: at FRAME ACTION ARGS...
                        actions: tap PATH | tap-at X Y | drag PATH PATH FRAMES |
                        drag-at X1 Y1 X2 Y2 FRAMES | screenshot FILE | dump-tree FILE |
                        dump-store FILE | expect PATH | quit
                        (coordinates in reference units, 720 wide, origin top-left)
  --host KEY=VALUE      a setting of the simulated Android host (repeatable)
  --sdk KEY=VALUE       a platform setting: api=URL, data=URL, umid=KEY, mock_host=URL,
                        mock_project=ID, video_timeout=SECONDS (repeatable)
  --help                this text
)";
}

}  // namespace app
