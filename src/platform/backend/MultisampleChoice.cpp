// MultisampleChoice: the driver's name and BLINGROAD_MSAA to a sample count.
// No dependencies beyond the standard library. Any thread.
#include "platform/backend/MultisampleChoice.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

/// The largest of 0, 2, 4, 8, 16 that is at most `n`.
int PowerAtMost(int n) {
  int s = 0;
  // The list ascends, so the last power that fits wins: 6 gives 4, while 1 fits none and leaves 0.
  for (int p : {2, 4, 8, 16})
    if (p <= n) s = p;
  return s;
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& rendererName) {
  const std::string name = Lower(rendererName);
  for (const char* part : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer", "lavapipe"})
    if (name.find(part) != std::string::npos) return true;
  return false;
}

MultisampleChoice ChooseMultisampling(const std::string& rendererName, int maxSamples, const char* forced) {
  MultisampleChoice choice;
  const int most = PowerAtMost(std::max(0, maxSamples));
  if (forced) {
    const std::string text = forced;
    // At most two digits, none of them a sign or space, so std::stoi can neither throw nor
    // overflow; anything else becomes -1 and is rejected below.
    const bool digits = !text.empty() && text.size() <= 2 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int n = digits ? std::stoi(text) : -1;
    if (n == 0 || n == 1 || n == 2 || n == 4 || n == 8 || n == 16) {
      // One sample means no multisampling, so 1 counts as 0. With maxSamples 6, a forced 8 is cut
      // to 4 and the reason says so.
      choice.samples = std::min(n == 1 ? 0 : n, most);
      choice.why = "BLINGROAD_MSAA=" + text;
      if (choice.samples < (n == 1 ? 0 : n)) choice.why += ", the driver's most";
      return choice;
    }
    // No return here: the warning stays in the result while the driver's choice fills in the rest.
    choice.warning =
        "BLINGROAD_MSAA=\"" + text + "\" is not a sample count (0, 2, 4, 8 or 16): the renderer chooses by the driver";
  }
  const bool software = IsSoftwareRasteriser(rendererName);
  choice.samples = std::min(software ? kSoftwareSamples : kHardwareSamples, most);
  choice.why = software ? "a software rasteriser" : "a hardware driver";
  return choice;
}

}  // namespace platform
