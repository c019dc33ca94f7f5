/*
 * Turns the arguments into a CommandLine, left to right, stopping at the first error or at a help
 * flag. Fields are assigned only when their option appears, so the caller passes in a struct
 * holding the defaults, and a repeated option keeps its last value. After an Error or Help
 * outcome, `out` may be partly filled.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace medal {

const char* UsageText() {
    return "usage: medal-arcade [--headless] [--save-dir DIR] [--seed N] [--scene NAME]\n"
           "                    [--seconds S] [--autoplay] [--screenshot FILE.png] [--help]\n"
           "  --headless         run without window, drawing or sound, as fast as possible\n"
           "  --save-dir DIR     keep the save files in DIR instead of the user's data folder\n"
           "  --seed N           seed the random engine (a whole number >= 0)\n"
           "  --scene NAME       start in the named scene instead of the start screen\n"
           "  --seconds S        run S seconds of game time, save as on losing focus, exit\n"
           "  --autoplay         a scripted player plays the scene; prints a JSON report at exit\n"
           "  --screenshot FILE  write the last frame as PNG (with --seconds)\n";
}

ParseOutcome ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    // Advances the loop's own index, so the value is not parsed again as an option. It takes
    // whatever comes next: "--scene --headless" asks for a scene called "--headless". At the end
    // of the arguments it returns null with `error` set.
    auto value = [&](int& i, std::string_view flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--save-dir" || arg == "--scene" || arg == "--screenshot") {
            const char* v = value(i, arg);
            if (!v) return ParseOutcome::Error;
            // An empty string in these fields stands for "not given" in RunApp, so an explicit
            // empty value would otherwise be silently ignored.
            if (*v == '\0') {
                error = std::string(arg) + " needs a non-empty value";
                return ParseOutcome::Error;
            }
            (arg == "--save-dir" ? out.saveDir : arg == "--scene" ? out.scene : out.screenshot) = v;
        } else if (arg == "--seed") {
            const char* v = value(i, arg);
            if (!v) return ParseOutcome::Error;
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
            // would reject a good number.
            errno = 0;
            const unsigned long long n = std::strtoull(v, &end, 10);
            // strtoull would accept "-1" and wrap it to a huge value, hence the test for the sign.
            // "12x" fails because `end` stops at the x, and 18446744073709551616 fails with ERANGE
            // where unsigned long long has 64 bits.
            if (*v == '\0' || *v == '-' || *end != '\0' || errno == ERANGE) {
                error = std::string("--seed wants a whole number >= 0, not '") + v + "'";
                return ParseOutcome::Error;
            }
            out.seed = n;
        } else if (arg == "--seconds") {
            const char* v = value(i, arg);
            if (!v) return ParseOutcome::Error;
            char* end = nullptr;
            const double s = std::strtod(v, &end);
            // strtod also reads "inf" and "nan" and turns "1e999" into infinity, which isfinite
            // refuses; "2.5" passes and "0" does not.
            if (*v == '\0' || *end != '\0' || !std::isfinite(s) || s <= 0.0) {
                error = std::string("--seconds wants a number of seconds > 0, not '") + v + "'";
                return ParseOutcome::Error;
            }
            out.seconds = s;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return ParseOutcome::Error;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!out.screenshot.empty() && !out.seconds) {
        error = "--screenshot needs --seconds, so that there is a last frame";
        return ParseOutcome::Error;
    }
    return ParseOutcome::Run;
}

}  // namespace medal
