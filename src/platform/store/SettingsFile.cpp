// SettingsFile: the `name = value` text files of the configuration folder:
// the checks before a read (regular file, size cap), the line parser, and the
// write through a file beside the target that is renamed over it.
// Depends on the C++ library only. Threading: the caller's.
#include "platform/store/SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace {

std::string Trim(const std::string& s) {
  const char* space = " \t\r";
  size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  size_t last = s.find_last_not_of(space);
  return s.substr(first, last - first + 1);
}

}  // namespace

const std::string* SettingsFileContents::Find(const std::string& name) const {
  for (const auto& [n, v] : entries)
    if (n == name) return &v;
  return nullptr;
}

SettingsFileContents ReadSettingsFile(const std::string& path) {
  SettingsFileContents file;
  auto fail = [&](const std::string& why) {
    file.entries.clear();
    file.error = path + ": " + why;
    return file;
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      file.missing = true;
      return file;
    }
    return fail(std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > kMaxSettingsFileBytes)
    return fail("longer than " + std::to_string(kMaxSettingsFileBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("read error");
  if (text.size() > kMaxSettingsFileBytes)  // grew since the check
    return fail("longer than " + std::to_string(kMaxSettingsFileBytes) + " bytes");
  if (text.find('\0') != std::string::npos) return fail("not a text file");

  std::istringstream lines(text);
  std::set<std::string> seen;
  int number = 0;
  for (std::string raw; std::getline(lines, raw);) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return fail(where + "expected name = value");
    const std::string name = Trim(line.substr(0, eq));
    if (name.empty()) return fail(where + "a name must come before '='");
    if (!seen.insert(name).second) return fail(where + "'" + name + "' is set twice");
    file.entries.emplace_back(name, Trim(line.substr(eq + 1)));
  }
  return file;
}

std::string WriteSettingsFile(const std::string& path, const std::string& header,
                              const std::vector<std::pair<std::string, std::string>>& entries) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A file the player keeps elsewhere and links here (a dotfiles folder) is
  // written where it is: renamed over, the link would become a plain file.
  fs::path target(path);
  if (fs::is_symlink(target, ec))
    if (fs::path resolved = fs::canonical(target, ec); !ec) target = resolved;
  ec.clear();
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return "cannot write " + path + ": " + ec.message();
  std::ostringstream text;
  std::istringstream headerLines(header);
  for (std::string line; std::getline(headerLines, line);) text << "# " << line << '\n';
  for (const auto& [name, value] : entries) text << name << " = " << value << '\n';

  const std::string temp = target.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text.str();
    if (!out.flush()) {
      fs::remove(temp, ec);
      return "cannot write " + path + ": " + std::strerror(errno);
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return "cannot write " + path + ": " + ec.message();
  }
  return "";
}

}  // namespace platform
