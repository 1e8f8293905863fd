/*
 * Checks how JSON text becomes a struct whose members are listed in BL_JSON_FIELDS. FromJson
 * starts from the struct's own defaults and overwrites a field only when a key of exactly that
 * name holds a fitting value, so bad values inside a valid object pass quietly. Text that is no
 * JSON object throws platform::Error instead.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonMapper.h"

namespace {

struct Entry {
  std::string gameName;
  std::string gameURL;
  BL_JSON_FIELDS(gameName, gameURL)
};

// The scalar and string defaults differ from zero, false and empty, so that a field left alone can
// be told from one that was reset.
struct Record {
  int frequency = 7;
  float reviewVersion = 1.5f;
  bool enabled = true;
  std::string title = "none";
  std::vector<Entry> games;
  std::vector<int> counts;
  BL_JSON_FIELDS(frequency, reviewVersion, enabled, title, games, counts)
};

TEST(JsonMapper, KeysFillFieldsOfTheSameName) {
  auto r = platform::Json::FromJson<Record>(
      R"({"frequency": 3, "reviewVersion": 2, "enabled": false, "title": "Games",
          "games": [{"gameName": "Road", "gameURL": "https://example.invalid/road", "extra": 1}, {}],
          "counts": [1, "two", 3]})");
  EXPECT_EQ(r.frequency, 3);
  EXPECT_FLOAT_EQ(r.reviewVersion, 2.0f);
  EXPECT_FALSE(r.enabled);
  EXPECT_EQ(r.title, "Games");
  ASSERT_EQ(r.games.size(), 2u);
  EXPECT_EQ(r.games[0].gameName, "Road");
  EXPECT_EQ(r.games[0].gameURL, "https://example.invalid/road");
  EXPECT_EQ(r.games[1].gameName, "");  // an empty element keeps its defaults
  // A wrong-typed element keeps its place as 0 rather than being dropped, so later elements keep
  // their index.
  EXPECT_EQ(r.counts, (std::vector<int>{1, 0, 3}));
}

TEST(JsonMapper, MissingExtraAndWrongTypedKeysLeaveDefaults) {
  struct Case {
    const char* json;
    int frequency;
    float reviewVersion;
    bool enabled;
    const char* title;
  };
  // Key names are case-sensitive and matched at the record's own level only, and a string is not
  // converted to a number nor a number to a bool or string.
  const Case cases[] = {
      {"{}", 7, 1.5f, true, "none"},                                                             // missing keys
      {R"({"unknown": 1, "Frequency": 9, "nested": {"frequency": 4}})", 7, 1.5f, true, "none"},  // other keys
      {R"({"frequency": "3", "reviewVersion": "x", "enabled": 1, "title": 5})", 7, 1.5f, true, "none"},
      {R"({"frequency": 2.5})", 7, 1.5f, true, "none"},         // a fraction is no int
      {R"({"frequency": 4.0})", 4, 1.5f, true, "none"},         // an integral number is
      {R"({"frequency": 9999999999})", 7, 1.5f, true, "none"},  // out of range
      {R"({"frequency": null, "games": {"a": 1}})", 7, 1.5f, true, "none"},
  };
  for (const Case& c : cases) {
    auto r = platform::Json::FromJson<Record>(c.json);
    EXPECT_EQ(r.frequency, c.frequency) << c.json;
    EXPECT_FLOAT_EQ(r.reviewVersion, c.reviewVersion) << c.json;
    EXPECT_EQ(r.enabled, c.enabled) << c.json;
    EXPECT_EQ(r.title, c.title) << c.json;
    EXPECT_TRUE(r.games.empty()) << c.json;
  }
}

TEST(JsonMapper, InvalidTextThrowsWithAMessage) {
  const std::string deep = "{\"games\": " + std::string(200000, '[');  // no stack overflow
  // [1, 2] and 42 are valid JSON but not objects, and they must fail with the same message as
  // broken text.
  for (const std::string& text :
       {std::string(), std::string("{"), std::string(R"({"frequency": 3,})"), std::string("not json"),
        std::string("[1, 2]"), std::string("42"), std::string(R"({"a": "\u12"})"), deep}) {
    try {
      platform::Json::FromJson<Record>(text);
      ADD_FAILURE() << "no error for: " << text.substr(0, 40);
    } catch (const platform::Error& e) {
      EXPECT_NE(std::string(e.what()).find("invalid JSON"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
