// HelpScene: builder of the "Help" scene, its pages on menus' pagers. Main
// thread, inside a scene build.
#include "content/HelpScene.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Pictures.h"
#include "menus/CtrPanel.h"
#include "menus/ScrollSnapRect.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"

namespace content {

using namespace platform;

namespace {

struct Tip {
  const char* name;
  const char* text;
  HelpTip picture;
};

constexpr Tip kPages[] = {
    {"Walk", "Hold the mouse button or Space to walk; move the mouse or press Left/Right to steer.", HelpTip::Walk},
    {"Get rich",
     "Coins make you richer, faster and better dressed. Rags make you poorer: below zero, the level is lost.",
     HelpTip::GetRich},
    {"Giants", "While you hold, your cannon fires giants. Gates multiply them; one at the enemy base wins the level.",
     HelpTip::Giants},
};
constexpr Tip kScreens[] = {
    {"Daily gift", "A present of coins every four hours.", HelpTip::DailyGift},
    {"Lucky spin", "Five spins, one back every five minutes, each turning the wheel to a prize.", HelpTip::LuckySpin},
    {"Ball shop", "Balls to buy with your coins, each with its own weight and bounce.", HelpTip::BallShop},
    {"Free coins", "Watch videos: each pays more than the last.", HelpTip::FreeCoins},
};

// The help's look, in one place.
struct HelpStyle {
  TextStyle tip{.fontSize = 52, .bold = true};
  TextStyle screenName{.fontSize = 60, .color = kMenuLook.gold, .bold = true};
  TextStyle screenText{.fontSize = 46};
  Color picture = Color::white();
};
constexpr HelpStyle kStyle;

/// A round purple arrow button, placed elsewhere in landscape when `wide` is given.
Button& Arrow(const std::string& name, Transform& parent, UiPlace place, const char* label, int fontSize,
              std::optional<UiPlace> wide = std::nullopt) {
  return UiButton(name, parent,
                  {.place = place, .landscape = wide, .label = label, .color = kMenuLook.step, .fontSize = fontSize});
}

// In landscape the pages stand on the left, the screens' panel on the right,
// each at least 60 units (a title button's margin) from the window's edge.
// The pages' view keeps its width, by which the pager spaces them.
constexpr Vec2 kWidePages{-400, -60};
constexpr UiPlace kWideScreens{.size = {760, 420}, .offset = {520, -60}};

/// The tips, one page each, in a scroll view one page wide that the player
/// drags, with its scroll bar; returns the view.
Transform& BuildTipPages(Transform& c) {
  // The view's clear image catches the drags.
  Image& viewImage = UiImage("Pages", c,
                             {.place = {.size = {1080, 900}, .offset = {0, 230}},
                              .landscape = UiPlace{.size = {1080, 860}, .offset = kWidePages},
                              .color = Color::clear(),
                              .raycastTarget = true});
  Transform& view = viewImage.transform();
  RectTransform& content = UiElement("Content", view, {.size = {1080, 900}});
  for (const auto& tip : kPages) {
    RectTransform& page = UiElement(tip.name, content.transform(), {.size = {1080, 900}});
    UiImage("Picture", page.transform(),
            // Narrower than the page, so that its paging arrows stand beside it, not over it.
            {.place = {.size = {760, 570}, .offset = {0, 140}},
             .landscape = UiPlace{.size = {600, 450}, .offset = {0, 150}},
             .color = kStyle.picture,
             .sprite = HelpTipPicture(tip.picture, 800)});
    UiText("Text", page.transform(),
           {.place = {.size = {900, 260}, .offset = {0, -320}},
            .landscape = UiPlace{.size = {860, 240}, .offset = {0, -230}},
            .text = tip.text,
            .style = kStyle.tip});
  }
  auto& scroll = view.gameObject().Add<ScrollRect>();
  scroll.content = content;
  scroll.vertical = false;
  scroll.inertia = false;
  Image& barTrack =
      UiImage("Scrollbar", view,
              {.place = {.anchor = {0.5f, 0}, .size = {600, 12}, .offset = {0, -20}}, .color = Color::clear()});
  auto& bar = barTrack.gameObject().Add<Scrollbar>();
  scroll.horizontalScrollbar = bar;
  return view;
}

/// The page dots and the paging arrows, and the pager on `view` that they drive.
void BuildPager(Transform& c, Transform& view) {
  RectTransform& dots = UiElement("PageIcons", c, {.size = {300, 60}, .offset = {0, -270}});
  PlaceByOrientation(dots, {.size = {300, 60}, .offset = {0, -270}},
                     {.size = {300, 60}, .offset = {kWidePages.x, -490}});
  for (size_t i = 0; i < std::size(kPages); ++i)
    UiImage("Dot" + std::to_string(i), dots.transform(),
            {.place = {.size = {20, 20}, .offset = {-80.0f + 80.0f * static_cast<float>(i), 0}},
             .sprite = RoundedRectSprite({40, 40})});
  // Beside the picture, placed from the middle so that they stay beside it in a window wider than the reference.
  Button& prev = Arrow("PrevButton", c, {.size = {130, 130}, .offset = {-455, 230}}, "<", 70,
                       UiPlace{.size = {130, 130}, .offset = {kWidePages.x - 435, 90}});
  Button& next = Arrow("NextButton", c, {.size = {130, 130}, .offset = {455, 230}}, ">", 70,
                       UiPlace{.size = {130, 130}, .offset = {kWidePages.x + 435, 90}});
  auto& snap = view.gameObject().Add<ScrollSnapRect>();
  snap.prevButton = prev.gameObject();
  snap.nextButton = next.gameObject();
  snap.pageSelectionIcons = dots.gameObject();
  // Native sizes: the current page's dot 32, the others 20.
  snap.selectedPage = DotSprite();
  snap.unselectedPage = RoundedRectSprite({40, 40});
  ScrollSnapRect* pager = &snap;
  prev.onClick.AddPersistentListener([pager] { pager->PreviousScreen(); });
  next.onClick.AddPersistentListener([pager] { pager->NextScreen(); });
}

/// The hub's screens, one panel at a time, with their arrows; the title is the panel's name.
void BuildScreensBox(Transform& c) {
  Image& box = UiImage("Screens", c,
                       {.place = {.anchor = {0.5f, 0}, .size = {960, 420}, .offset = {0, 330}},
                        .landscape = kWideScreens,
                        .color = kMenuLook.plate,
                        .sprite = RoundedRectSprite({960, 420})});
  UiText("Title", box.transform(), {.place = {.size = {600, 90}, .offset = {0, 140}}, .style = kStyle.screenName});
  GameObject& panels = CreateObject("Panels", &box.transform());
  panels.Add<RectTransform>().Stretch();
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    RectTransform& panel = UiElement(kScreens[i].name, panels.transform(), {.size = {720, 240}, .offset = {0, -40}});
    UiImage("Picture", panel.transform(),
            {.place = {.anchor = {0, 0.5f}, .size = {220, 220}, .offset = {110, 0}},
             .color = kStyle.picture,
             .sprite = HelpTipPicture(kScreens[i].picture, 220)});
    UiText("Text", panel.transform(),
           {.place = {.size = {480, 240}, .offset = {130, 0}}, .text = kScreens[i].text, .style = kStyle.screenText});
    panel.gameObject().SetActive(i == 0);
  }
  Button& back =
      Arrow("ArrowBack", box.transform(), {.anchor = {0, 0.5f}, .size = {100, 100}, .offset = {70, 140}}, "<", 60);
  Button& forward =
      Arrow("ArrowNext", box.transform(), {.anchor = {1, 0.5f}, .size = {100, 100}, .offset = {-70, 140}}, ">", 60);
  auto& screens = box.gameObject().Add<CtrPanel>();
  screens.panelTransform = panels;
  screens.arrowBack = back.gameObject();
  screens.arrowNext = forward.gameObject();
  CtrPanel* ctr = &screens;
  back.onClick.AddPersistentListener([ctr] { ctr->Click_Prev(); });
  forward.onClick.AddPersistentListener([ctr] { ctr->Click_Next(); });
}

}  // namespace

void BuildHelpScene(Scene&) {
  Transform& c = BeginMenuScene().canvas.transform();
  TitleWithBack(c, "How to play", 88).onClick.AddPersistentListener([] { SceneManager::LoadScene("HomeScreen"); });
  Transform& view = BuildTipPages(c);
  BuildPager(c, view);
  BuildScreensBox(c);
}

}  // namespace content
