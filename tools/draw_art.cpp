// blingroad-draw-art: writes the game's icon and the house-ad pictures of our
// example catalogue, drawn by content/Pictures, as PNG files:
//
//   build/blingroad-draw-art data/icons docs/examples
//
// gives data/icons/blingroad-256.png and blingroad-64.png, and
// docs/examples/house-ad-1.png .. house-ad-3.png. The files are committed; run
// it again after changing their drawings. Existing files of those names are
// replaced; nothing else in the folders is touched.
//
//   build/blingroad-draw-art --pictures DIR
//
// writes every story, help and hub picture into DIR at twice the size the
// game draws them, to look at them closely. Single-threaded.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "content/Pictures.h"
#include "platform/backend/PngWriter.h"
#include "platform/core/World.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: blingroad-draw-art ICON_DIR HOUSE_AD_DIR\n       blingroad-draw-art --pictures DIR\n");
  return 2;
}

bool IsFolder(const std::filesystem::path& dir) {
  std::error_code error;
  if (std::filesystem::is_directory(dir, error)) return true;
  std::fprintf(stderr, "blingroad-draw-art: '%s' is not a folder\n", dir.c_str());
  return false;
}

void Write(const std::filesystem::path& path, const platform::Texture& texture) {
  platform::WritePng(path.string(), texture);
  std::printf("%s\n", path.c_str());
}

int WritePictures(const std::filesystem::path& dir) {
  platform::World world;  // the sprites are cached per World
  for (int i = 0; i < content::kStorySlideCount; ++i)
    Write(dir / ("story-slide-" + std::to_string(i) + ".png"), *content::StorySlidePicture(i, 1920)->texture);
  for (int i = 0; i < content::kStoryChapterCount; ++i)
    Write(dir / ("story-chapter-" + std::to_string(i) + ".png"), *content::StoryPicture(i, 960)->texture);
  for (int i = 0; i < content::kHelpTipCount; ++i)
    Write(dir / ("help-tip-" + std::to_string(i) + ".png"),
          *content::HelpTipPicture(static_cast<content::HelpTip>(i), 960)->texture);
  Write(dir / "hub-runner.png", *content::HubRunnerPicture(600)->texture);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  if (std::string(argv[1]) == "--pictures") {
    if (!IsFolder(argv[2])) return 2;
    try {
      return WritePictures(argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "blingroad-draw-art: %s\n", e.what());
      return 1;
    }
  }
  const std::filesystem::path icons = argv[1], ads = argv[2];
  if (!IsFolder(icons) || !IsFolder(ads)) return 2;
  try {
    for (int size : {256, 64}) {
      Write(icons / ("blingroad-" + std::to_string(size) + ".png"), *content::DrawIcon(size));
    }
    for (int i = 0; i < content::kHouseAdCount; ++i) {
      const auto path = ads / ("house-ad-" + std::to_string(i + 1) + ".png");
      platform::WritePng(path.string(), *content::DrawHouseAd(i));
      std::printf("%s  (%s)\n", path.c_str(), content::HouseAdGameName(i));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "blingroad-draw-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
