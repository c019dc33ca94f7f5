/*
 * Turns the command line into a run or an exit code: 0 after printing help, 2 after a parse error
 * reported on stderr, otherwise whatever RunApp returns.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    medal::CommandLine options;
    std::string error;
    switch (medal::ParseCommandLine(argc, argv, options, error)) {
        case medal::ParseOutcome::Help:
            std::fputs(medal::UsageText(), stdout);
            return 0;
        case medal::ParseOutcome::Error:
            std::fprintf(stderr, "medal-arcade: %s\n%s", error.c_str(), medal::UsageText());
            return 2;
        case medal::ParseOutcome::Run:
            break;
    }
    return medal::RunApp(options);
}
