// HelpScene: builder of the "Help" scene, its pages on menus' pagers. Main
// thread, inside a scene build.
#include "content/HelpScene.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Pictures.h"
#include "menus/Pagers.h"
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
    {"Walk", "Hold the screen to walk; move your finger to steer.", HelpTip::Walk},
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

}  // namespace

void BuildHelpScene(Scene&) {
  Transform& c = BeginMenuScene().canvas.transform();
  TitleWithBack(c, "How to play", 88).onClick.AddPersistentListener([] { SceneManager::LoadScene("HomeScreen"); });

  // The pages: a scroll view one page wide, its content the pages side by side.
  RectTransform& view = UiElement("Pages", c, {0.5f, 0.5f}, {1080, 900}, {0, 230});
  view.gameObject().Add<Image>().color = Color::clear();
  RectTransform& content = UiElement("Content", view.transform(), {0.5f, 0.5f}, {1080, 900});
  const auto count = static_cast<int>(std::size(kPages));
  for (int i = 0; i < count; ++i) {
    RectTransform& page = UiElement(kPages[i].name, content.transform(), {0.5f, 0.5f}, {1080, 900});
    UiImage("Picture", page.transform(), {0.5f, 0.5f}, {800, 600}, {0, 130}, Color::white(),
            HelpTipPicture(kPages[i].picture, 800))
        .raycastTarget = false;
    UiText("Text", page.transform(), {0.5f, 0.5f}, {900, 260}, {0, -320}, kPages[i].text, 52, Color::white(), true);
  }
  auto& scroll = view.gameObject().Add<ScrollRect>();
  scroll.content = content;
  scroll.vertical = false;
  scroll.inertia = false;
  Image& barTrack = UiImage("Scrollbar", view.transform(), {0.5f, 0}, {600, 12}, {0, -20}, Color::clear());
  barTrack.raycastTarget = false;
  auto& bar = barTrack.gameObject().Add<Scrollbar>();
  scroll.horizontalScrollbar = bar;

  RectTransform& dots = UiElement("PageIcons", c, {0.5f, 0.5f}, {300, 60}, {0, -270});
  for (int i = 0; i < count; ++i)
    UiImage("Dot" + std::to_string(i), dots.transform(), {0.5f, 0.5f}, {20, 20},
            {-80.0f + 80.0f * static_cast<float>(i), 0}, Color::white(), RoundedRectSprite({40, 40}))
        .raycastTarget = false;
  Button& prev = UiButton("PrevButton", c, {0, 0.5f}, {130, 130}, {100, 230}, "<", Color::Hex(0x7048e8), 70);
  Button& next = UiButton("NextButton", c, {1, 0.5f}, {130, 130}, {-100, 230}, ">", Color::Hex(0x7048e8), 70);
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

  // The hub's screens, one panel at a time; the title is the panel's name.
  Image& box =
      UiImage("Screens", c, {0.5f, 0}, {960, 420}, {0, 330}, Color::Hex(0x3d2b7a), RoundedRectSprite({960, 420}));
  box.raycastTarget = false;
  UiText("Title", box.transform(), {0.5f, 0.5f}, {600, 90}, {0, 140}, "", 60, Color::Hex(0xffd23f), true);
  GameObject& panels = CreateObject("Panels", &box.transform());
  panels.Add<RectTransform>().Stretch();
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    RectTransform& panel = UiElement(kScreens[i].name, panels.transform(), {0.5f, 0.5f}, {720, 240}, {0, -40});
    UiImage("Picture", panel.transform(), {0, 0.5f}, {220, 220}, {110, 0}, Color::white(),
            HelpTipPicture(kScreens[i].picture, 220));
    UiText("Text", panel.transform(), {0.5f, 0.5f}, {480, 240}, {130, 0}, kScreens[i].text, 46, Color::white());
    panel.gameObject().SetActive(i == 0);
  }
  Button& back =
      UiButton("ArrowBack", box.transform(), {0, 0.5f}, {100, 100}, {70, 140}, "<", Color::Hex(0x7048e8), 60);
  Button& forward =
      UiButton("ArrowNext", box.transform(), {1, 0.5f}, {100, 100}, {-70, 140}, ">", Color::Hex(0x7048e8), 60);
  auto& screens = box.gameObject().Add<CtrPanel>();
  screens.panelTransform = panels;
  screens.arrowBack = back.gameObject();
  screens.arrowNext = forward.gameObject();
  CtrPanel* ctr = &screens;
  back.onClick.AddPersistentListener([ctr] { ctr->Click_Prev(); });
  forward.onClick.AddPersistentListener([ctr] { ctr->Click_Next(); });
}

}  // namespace content
