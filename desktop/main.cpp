// velmorin: the desktop host. See HostSession.h for what a run does and
// docs/trace.md for scripts, traces and dumps.

#include <csignal>
#include <cstdio>

#include "HostOptions.h"
#include "HostSession.h"

namespace {

void onSignal(int) { velmorin::HostSession::requestStop(); }

}  // namespace

int main(int argc, char** argv) {
    velmorin::OptionsResult parsed = velmorin::HostOptionsParser::parse(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "velmorin: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(velmorin::HostOptionsParser::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts("velmorin 1.0");
        return 0;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    velmorin::HostSession session(parsed.options);
    return session.run();
}
