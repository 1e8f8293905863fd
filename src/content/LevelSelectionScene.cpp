// LevelSelectionScene: builder of the "LevelSelection" scene, its grid
// wired to menus' LevelSelection. Main thread, inside a scene build.
#include "content/LevelSelectionScene.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "menus/LevelItem.h"
#include "menus/LevelPage.h"
#include "menus/LevelSelection.h"
#include "platform/core/World.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace content {

using namespace platform;

namespace {

// The first container starts with enough buttons that the level to play
// always has one: the screen adds copies only once the progress passes 16.
constexpr int kButtonsAtStart = 20;
constexpr Vec2 kCell{200, 200};
constexpr float kHeaderHeight = 330;

/// Makes `o` a level button: its six children in the order the screen reads them.
void FillLevelButton(GameObject& o) {
  auto& rt = o.Add<RectTransform>();
  rt.sizeDelta = kCell;
  o.Add<LevelSelection::Item>();
  Transform& t = o.transform();
  UiImage("ClearBg", t, {0.5f, 0.5f}, kCell, {}, Color::Hex(0x7048e8), RoundedRectSprite(kCell))
      .gameObject()
      .Add<Button>();
  UiImage("ActiveBg", t, {0.5f, 0.5f}, kCell, {}, Color::Hex(0xffd23f), RoundedRectSprite(kCell))
      .gameObject()
      .Add<Button>();
  UiImage("LockedBg", t, {0.5f, 0.5f}, kCell, {}, Color::Hex(0x3d2b7a), RoundedRectSprite(kCell));
  UiText("Number", t, {0.5f, 0.5f}, kCell, {0, 16}, "1", 84, Color::white(), true);
  UiImage("Lock", t, {0.5f, 0.5f}, {90, 90}, {0, 6}, Color(1, 1, 1, 0.55f), LockSprite()).raycastTarget = false;
  UiImage("Stars", t, {0.5f, 0}, {128, 64}, {0, 40}, Color::white(), StarsSprite(0)).raycastTarget = false;
}

}  // namespace

void BuildLevelSelectionScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();

  // The grid scrolls in the window below the header.
  const float viewHeight = 1920 - kHeaderHeight;
  RectTransform& view = UiElement("Viewport", c, {0.5f, 1}, {1080, viewHeight}, {0, -kHeaderHeight - viewHeight / 2});
  const float gridWidth = 4 * kCell.x + 3 * 40;
  RectTransform& page = UiElement("Page0", view.transform(), {0.5f, 1}, {gridWidth, kCell.y});
  page.pivot = {0.5f, 1};
  auto& grid = page.gameObject().Add<GridLayoutGroup>();
  grid.cellSize = kCell;
  grid.spacing = {40, 44};
  grid.columns = 4;
  grid.padding = {0, 60};
  page.gameObject().Add<LevelSelection::Page>();
  for (int i = 0; i < kButtonsAtStart; ++i) FillLevelButton(CreateObject("LevelButton", &page.transform()));
  auto& scroll = view.gameObject().Add<ScrollRect>();
  scroll.content = page;
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  // Something to catch the drag between the buttons.
  view.gameObject().Add<Image>().color = Color::clear();

  // The highlight that slides onto the level to play.
  Image& effect =
      UiImage("Highlight", c, {0.5f, 0.5f}, {228, 228}, {}, Color(1, 1, 1, 0.3f), RoundedRectSprite({228, 228}));
  effect.raycastTarget = false;

  // The header comes last, so buttons scrolled up pass beneath it.
  UiImage("Header", c, {0.5f, 1}, {1080, kHeaderHeight}, {0, -kHeaderHeight / 2}, Color::Hex(0x24154f));
  UiText("Title", c, {0.5f, 1}, {700, 140}, {0, -180}, "Levels", 100, Color::Hex(0xffd23f), true);
  Button& back = UiButton("BackButton", c, {0, 1}, {170, 120}, {130, -180}, "<", Color::Hex(0xe03131), 80);

  auto& screen = canvas.Add<LevelSelection::LevelSelection>();
  screen.starsSprites = {StarsSprite(0), StarsSprite(1), StarsSprite(2)};
  screen.pageParent = view.gameObject();
  screen.btnEffect = effect.gameObject();
  auto& click = canvas.Add<AudioSource>();
  click.clip = AudioClip::Tone("level click", 880, 0.08f, 0.4f);
  screen.clickLvl = click;
  screen.itemPrefab = Prefab{"LevelButton", FillLevelButton};
  LevelSelection::LevelSelection* self = &screen;
  back.onClick.AddPersistentListener([self] { self->BackBtnClick(); });
}

}  // namespace content
