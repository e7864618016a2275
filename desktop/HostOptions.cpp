/*
 * Turns the command line into a HostOptions value, reading the arguments once from left to right.
 * An option that needs a value takes the next argument, and the first mistake ends the parse with
 * a message in error. Defaults that depend on other options are filled in after the loop.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace desktop {
namespace {
// Long enough for any state of the game; short enough that a typo such as
// "1e9" does not hang a test run.
constexpr double kMaxSeconds = 3600.0;

bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but never clears it, so an old value would reject good
    // input.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The end check refuses trailing text such as "5s"; out is written only when every test
    // passes.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0.0 || v > kMaxSeconds)
        return false;
    out = v;
    return true;
}
} // namespace

const char* HostOptions::usage() {
    return "usage: zorvel [--headless] [--seconds N] [--screenshot FILE.png] [--help]\n"
           "  (no option)        open the 480 x 800 game window\n"
           "  --headless         run without a window (software rendering)\n"
           "  --seconds N        stop after N seconds of game time (headless: default 1)\n"
           "  --screenshot FILE  when stopping, write the screen as a 480 x 800 PNG to FILE\n"
           "  --help             show this text\n";
}

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& args, std::string& error) {
    HostOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advancing i makes the loop skip the value. It is taken as it stands, so "--screenshot
        // --headless" names a file "--headless".
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            double s = 0.0;
            if (!parseSeconds(*v, s)) {
                error = "--seconds: not a number of seconds from 0 to 3600: " + *v;
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot: empty file name";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    // Done last so that the order of options does not matter. It tests presence, not value: an
    // explicit "--seconds 0" stays 0.
    if (o.headless && !o.seconds) o.seconds = 1.0;
    return o;
}

} // namespace desktop
