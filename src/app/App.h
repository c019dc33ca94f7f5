#pragma once
#include "app/CommandLine.h"

namespace medal {

// Runs the app as the command line asks; returns the process exit status.
int RunApp(const CommandLine& options);

}  // namespace medal
