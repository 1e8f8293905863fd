// main: installs the stop signals' handlers, parses the command line and
// hands the options to app::Run; a bad option is one line on stderr and exit
// status 2.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "platform/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include "app/WebApp.h"

// In the page the address is the command line, and the browser runs the frames.
int main() { return app::RunInPage(); }
#else
int main(int argc, char** argv) {
  // First of all: a SIGTERM in the first milliseconds of a start must end the
  // run with its summary line and status, not kill it the default way.
  app::StopSignals signals;
  // A write past the file size limit (ulimit -f) is then an error its writer
  // reports in one line (EFBIG), as on a full disk, and the game goes on;
  // by default the signal would end the game without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    // The line quotes the argument: write its control characters out.
    std::fprintf(stderr, "blingroad: %s\n", platform::EscapeControlCharacters(parsed.error).c_str());
    return 2;
  }
  return app::Run(parsed.options);
}
#endif
