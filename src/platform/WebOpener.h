#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace medal {

// Opens a web address in the system browser through the desktop's opener ("xdg-open"). The
// address is passed as one argument of the opener's argument list, never through a shell, and
// only an http or https address without spaces or control characters is passed at all.
class WebOpener {
public:
    // Starts a program from its argument list (argv[0] is looked up on the PATH) without waiting
    // for it; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static bool IsOpenableAddress(std::string_view address);
    // False when the address is refused or the opener could not be started.
    static bool Open(std::string_view address);
    // Tests put a double in the opener's place; an empty launcher restores the system's.
    static void SetLauncher(Launcher launcher);
};

}  // namespace medal
