// The layers of the network addresses: --url over the player's settings file
// over the build over the game's own files; the settings file good, broken
// and missing; one log line per address saying where it came from.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "ads/AdFileDownloader.h"
#include "ads/AdManager.h"
#include "content/AdObject.h"
#include "content/Urls.h"
#include "platform/json/JsonMapper.h"
#include "platform/store/SettingsFile.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

using content::Urls;

namespace {

// Reads in binary mode so a NUL or a line end comes back exactly as it was written, which the
// byte-for-byte comparison further down relies on. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using testing_support::WriteFile;

class UrlsTest : public ::testing::Test {
 protected:
  std::string SettingsPath() const { return dir.str() + "/addresses.conf"; }

  // Declared before the World, so the folder is destroyed after it.
  testing_support::TempDir dir;
  testing_support::TestWorld tw;  // the addresses are its Session's
  platform::LogCapture log;
};

TEST_F(UrlsTest, EachLayerWinsOverTheOnesBelowIt) {
  struct Case {
    const char* what;
    std::optional<std::string> build, file, commandLine;
    std::string url, from;
  };
  // The folder handed in below has a plain space, and the address made from it must carry %20
  // instead.
  const std::string shipped = "file:///opt/blingroad%20x/share/blingroad/ad-settings.json";
  const Case cases[] = {
      {"only the game's own file", {}, {}, {}, shipped, "the game's own files"},
      {"the build over the shipped file",
       "http://build/s",
       {},
       {},
       "http://build/s",
       "the build (BLINGROAD_URL_ADSETTINGS)"},
      {"the file over the build", "http://build/s", "http://file/s", {}, "http://file/s", "the settings file "},
      {"an empty line in the file sets none", "http://build/s", "", {}, "", "the settings file "},
      {"--url over the file", "http://build/s", "http://file/s", "http://cli/s", "http://cli/s", "--url"},
      {"an empty --url sets none", {}, "http://file/s", "", "", "--url"},
  };
  // Each pass starts from the defaults and adds its layers from the lowest up: game folder, build,
  // settings file, command line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Urls::ResetToDefaults();
    Urls::GameFilesFolder("/opt/blingroad x/share/blingroad");
    if (c.build) Urls::BuildLayer({{"adsettings", *c.build}});
    // The cases share one folder, so a case without a file must remove the one left by the case
    // before, or that file would still count as a layer.
    if (c.file)
      WriteFile(SettingsPath(), "# mine\nadsettings = " + *c.file + "\n");
    else
      std::filesystem::remove(SettingsPath());
    // An empty result means no error, and that holds for the cases whose file was just removed
    // too.
    EXPECT_EQ(Urls::LoadSettingsFile(SettingsPath()), "");
    if (c.commandLine) Urls::Set("adsettings", *c.commandLine);
    EXPECT_EQ(Urls::Get("adsettings"), c.url);
    // Compares only the start of the origin, because a settings file's origin goes on with its
    // path, which differs from run to run.
    EXPECT_EQ(Urls::Origin("adsettings").from().rfind(c.from, 0), 0u) << Urls::Origin("adsettings").from();
  }
}

// Asks for each name three times and still expects one line per name, in the order of Names(). The
// whole log is compared, so a repeated or extra line fails too. A name without an address gets a
// line as well, telling how to set it.
TEST_F(UrlsTest, EveryAddressIsLoggedOnceWithItsOrigin) {
  Urls::GameFilesFolder("/usr/share/blingroad");
  WriteFile(SettingsPath(), "catalogue2 = http://127.0.0.1:9/c.json\n");
  ASSERT_EQ(Urls::LoadSettingsFile(SettingsPath()), "");
  for (int i = 0; i < 3; ++i)
    for (const std::string& name : Urls::Names()) Urls::Get(name);
  const std::vector<std::string> expected{
      "network: no address is set for probe (--url probe=URL, or 'probe = URL' in the settings file)",
      "network: adsettings = file:///usr/share/blingroad/ad-settings.json (from the game's own files)",
      "network: no address is set for catalogue1 (--url catalogue1=URL, or 'catalogue1 = URL' in the settings file)",
      "network: catalogue2 = http://127.0.0.1:9/c.json (from the settings file " + SettingsPath() + ")",
  };
  EXPECT_EQ(log.Texts(), expected);
}

// One bad line rejects the whole file. The first two cases put a good catalogue2 line ahead of the
// bad one, and catalogue2 must still come back empty. The message has to name the file and the
// reason, and the file's bytes must stay as they were.
TEST_F(UrlsTest, ABrokenSettingsFileIsSaidOnceUsedNotAtAllAndKept) {
  struct Case {
    const char* what;
    std::string text;
    std::string error;  // a part of the message
  };
  // The explicit length of 12 keeps the NUL inside the "not text" case; without it the string
  // would end at "probe = a". The last case is 65537 bytes, one over the limit its message names.
  const Case cases[] = {
      {"a line without '='", "catalogue2 = http://127.0.0.1:9/c.json\nprobe http://x\n",
       "line 2: expected name = value"},
      {"an unknown name", "catalogue2 = http://127.0.0.1:9/c.json\nprobes = http://x\n", "unknown name 'probes'"},
      {"a name twice", "probe = http://a\nprobe = http://b\n", "line 2: 'probe' is set twice"},
      {"no name", " = http://a\n", "line 1: a name must come before '='"},
      {"not text", std::string("probe = a\0b\n", 12), "not a text file"},
      {"too long", std::string(platform::kMaxSettingsFileBytes + 1, '#'), "longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Urls::ResetToDefaults();
    WriteFile(SettingsPath(), c.text);
    const std::string error = Urls::LoadSettingsFile(SettingsPath());
    EXPECT_NE(error.find(SettingsPath()), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find("none of its addresses is used"), std::string::npos) << error;
    EXPECT_EQ(Urls::Get("catalogue2"), "");
    EXPECT_EQ(ReadAll(SettingsPath()), c.text);
  }
  // A folder where the file should be is no file either.
  std::filesystem::remove(SettingsPath());
  // The file left by the last case has to be gone first, since a directory cannot be created where
  // a regular file stands.
  std::filesystem::create_directory(SettingsPath());
  EXPECT_NE(Urls::LoadSettingsFile(SettingsPath()).find("not a regular file"), std::string::npos);
}

// A missing file returns the same empty message as a good one and simply adds no addresses.
TEST_F(UrlsTest, AMissingSettingsFileIsNoError) {
  EXPECT_EQ(Urls::LoadSettingsFile(dir.str() + "/nothing-here.conf"), "");
  EXPECT_EQ(Urls::Get("probe"), "");
}

// Applies the settings file from the source tree to a fresh AdManager and expects nothing to
// change: the same network priority as before the call, and the same frequency as a
// default-constructed settings object.
TEST(ShippedAdSettings, KeepTheNetworkOrderTheGameHasWithoutThem) {
  const auto settings = platform::Json::FromJson<CoustomAdsScriptsByQZ::parseJSON_AdManager>(
      ReadAll(std::string(BLINGROAD_SOURCE_DIR) + "/data/ad-settings.json"));
  testing_support::TestWorld tw;
  auto* manager = content::AddAdObject().Get<CoustomAdsScriptsByQZ::AdManager>();
  ASSERT_NE(manager, nullptr);
  // Taken before ChangePriority, so the comparison is with the order the manager was built with.
  const auto builtIn = manager->priority;
  manager->ChangePriority(settings.isLocationNetworkFirst);
  EXPECT_EQ(manager->priority, builtIn);
  EXPECT_EQ(settings.frequency, CoustomAdsScriptsByQZ::parseJSON_AdManager{}.frequency);
}

}  // namespace
