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
constexpr float kWideHeaderHeight = 200;  // in a landscape window
constexpr int kColumns = 4, kWideColumns = 6;

// The screen's look, in one place.
struct LevelsStyle {
  Color cleared = kMenuLook.step;
  Color current = kMenuLook.gold;
  Color locked = kMenuLook.plate;
  Color lock = Color(1, 1, 1, 0.55f);
  Color highlight = Color(1, 1, 1, 0.3f);
  Color header = Color::Hex(0x24154f);
  TextStyle number{.fontSize = 84, .bold = true, .shrinkToFit = true};
  TextStyle title{.fontSize = 100, .color = kMenuLook.gold, .bold = true};
};
constexpr LevelsStyle kStyle;

/// Makes `o` a level button: its six children in the order the screen reads them.
void FillLevelButton(GameObject& o) {
  auto& rt = o.Add<RectTransform>();
  rt.sizeDelta = kCell;
  o.Add<LevelSelection::Item>();
  Transform& t = o.transform();
  // The three plates take the taps: the cleared and current ones as buttons,
  // the locked one to swallow them.
  const UiImageDef plate{.place = {.size = kCell}, .sprite = RoundedRectSprite(kCell), .raycastTarget = true};
  UiImageDef cleared = plate, current = plate, locked = plate;
  cleared.color = kStyle.cleared;
  current.color = kStyle.current;
  locked.color = kStyle.locked;
  UiImage("ClearBg", t, cleared).gameObject().Add<Button>();
  UiImage("ActiveBg", t, current).gameObject().Add<Button>();
  UiImage("LockedBg", t, locked);
  UiText("Number", t, {.place = {.size = kCell, .offset = {0, 16}}, .text = "1", .style = kStyle.number});
  UiImage("Lock", t, {.place = {.size = {90, 90}, .offset = {0, 6}}, .color = kStyle.lock, .sprite = LockSprite()});
  UiImage("Stars", t, {.place = {.anchor = {0.5f, 0}, .size = {128, 64}, .offset = {0, 40}}, .sprite = StarsSprite(0)});
}

/// The scrolling grid of level buttons: the window, the page in it, and the page's grid.
struct LevelGrid {
  RectTransform& view;
  RectTransform& page;
  GridLayoutGroup& grid;
};

/// The grid scrolls in the window below the header. Its clear image catches
/// the drag between the buttons.
LevelGrid BuildLevelGrid(Transform& c) {
  Image& viewImage = UiImage("Viewport", c, {.color = Color::clear(), .raycastTarget = true});
  RectTransform& view = *viewImage.rectTransform();
  RectTransform& page = UiElement("Page0", view.transform(), {.anchor = {0.5f, 1}, .size = {0, kCell.y}});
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
  return {view, page, grid};
}

/// Header and window span the screen's width; a landscape window has a lower
/// header and more buttons to a row.
void FitToOrientation(LevelGrid grid, RectTransform& header) {
  RectTransform* headerRt = &header;
  RectTransform& view = grid.view;
  RectTransform& page = grid.page;
  GridLayoutGroup& layout = grid.grid;
  view.gameObject().Add<Oriented>().apply = [&view, headerRt, &page, &layout](bool wide) {
    const float height = wide ? kWideHeaderHeight : kHeaderHeight;
    headerRt->anchorMin = {0, 1};
    headerRt->anchorMax = {1, 1};
    headerRt->sizeDelta = {0, height};
    headerRt->anchoredPosition = {0, -height / 2};
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, -height};
    view.anchoredPosition = {0, -height / 2};
    layout.columns = wide ? kWideColumns : kColumns;
    page.sizeDelta.x =
        static_cast<float>(layout.columns) * kCell.x + static_cast<float>(layout.columns - 1) * layout.spacing.x;
  };
}

}  // namespace

void BuildLevelSelectionScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  const LevelGrid grid = BuildLevelGrid(c);

  // The highlight that slides onto the level to play.
  Image& effect =
      UiImage("Highlight", c,
              {.place = {.size = {228, 228}}, .color = kStyle.highlight, .sprite = RoundedRectSprite({228, 228})});

  // The header comes last, so buttons scrolled up pass beneath it; it takes
  // the taps on them there.
  Image& header = UiImage("Header", c, {.color = kStyle.header, .raycastTarget = true});
  UiText("Title", c,
         {.place = {.anchor = {0.5f, 1}, .size = {700, 140}, .offset = {0, -kHeaderHeight + 150}},
          .landscape = UiPlace{.anchor = {0.5f, 1}, .size = {700, 140}, .offset = {0, -kWideHeaderHeight / 2}},
          .text = "Levels",
          .style = kStyle.title});
  Button& back =
      UiButton("BackButton", c,
               {.place = {.anchor = {0, 1}, .size = {170, 120}, .offset = {130, -kHeaderHeight + 150}},
                .landscape = UiPlace{.anchor = {0, 1}, .size = {170, 120}, .offset = {130, -kWideHeaderHeight / 2}},
                .label = "<",
                .color = kMenuLook.stop,
                .fontSize = 80});

  FitToOrientation(grid, *header.rectTransform());

  auto& screen = canvas.Add<LevelSelection::LevelSelection>();
  screen.starsSprites = {StarsSprite(0), StarsSprite(1), StarsSprite(2)};
  screen.pageParent = grid.view.gameObject();
  screen.btnEffect = effect.gameObject();
  auto& click = canvas.Add<AudioSource>();
  click.clip = AudioClip::Tone("level click", 880, 0.08f, 0.4f);
  screen.clickLvl = click;
  screen.itemPrefab = Prefab{"LevelButton", FillLevelButton};
  LevelSelection::LevelSelection* self = &screen;
  back.onClick.AddPersistentListener([self] { self->BackBtnClick(); });
}

}  // namespace content
