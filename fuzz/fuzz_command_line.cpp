// Fuzz target: the command-line parser (and with it the --clock date
// parser). The input is split into arguments at NUL bytes; parsing must
// either fill Options or name one bad option.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  app::ParseResult result = app::ParseCommandLine(args);
  if (result.options.clock && !result.options.clock->IsValid()) __builtin_trap();
  return 0;
}
