// SpinSceneBuilder: builder of the "Spin" scene, wired to rewards' SpinScene and
// SpinWheel. Main thread, inside a scene build.
#include "content/SpinSceneBuilder.h"

#include "content/CentredWhenAlone.h"
#include "content/CoinFlight.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Oriented.h"
#include "content/WheelPrizeGlow.h"
#include "content/WheelTicks.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text3D.h"
#include "rewards/InsuficientSpinsUiPanel.h"
#include "rewards/SpinScene.h"
#include "rewards/SpinWheel.h"

namespace content {

using namespace platform;

namespace {

const std::vector<int> kPrizes = {10, 20, 50, 100, 10, 20, 50, 200};
constexpr float kWheelRadius = 2.8f;
constexpr Vec3 kWheelCentre{0, 0.3f, 0};
// Where the camera stands (metres; 45 degrees of view up and down). In a tall
// window the wheel spans most of its width; a wide one has only its height,
// so the camera comes closer and a little up, and the wheel fills that height
// under the title, between the counters and SPIN.
constexpr Vec3 kTallView{0, 0.4f, -16};
constexpr Vec3 kWideView{0, 0.85f, -13};

// The wheel's and the screen's look, in one place.
struct SpinStyle {
  Color rim = Color::Hex(0xffc31f);  // the rim, the spokes and the hub
  Color face = kMenuLook.plate;
  Color sectors[4] = {Color::Hex(0xe64980), Color::Hex(0x4c6ef5), kMenuLook.go, Color::Hex(0xf08c00)};
  Color pointer = kMenuLook.stop;
  Color coins = kMenuLook.gold;
  Color sparkles = Color::white();
  TextStyle count{.fontSize = 64, .bold = true, .shrinkToFit = true};
  TextStyle coinCount{.fontSize = 60, .bold = true, .shrinkToFit = true};
  TextStyle caption{.fontSize = 48, .color = Color(1, 1, 1, 0.8f)};
  TextStyle spinCaption{.fontSize = 52, .bold = true};
};
constexpr SpinStyle kStyle;

/// A flat disc facing the camera (a cylinder turned onto its side).
GameObject& Disc(const std::string& name, Transform& parent, Vec3 at, float radius, float depth, Color color) {
  GameObject& o = Shape(name, PrimitiveType::Cylinder, &parent, at, {2 * radius, depth / 2, 2 * radius}, color);
  o.transform().localEulerAngles({90, 0, 0});
  return o;
}

SpinWheel& BuildWheel(std::vector<Ref<MeshRenderer>>& sectors) {
  GameObject& wheelObj = CreateObject("Wheel");
  wheelObj.transform().localPosition(kWheelCentre);
  Transform& w = wheelObj.transform();
  Disc("Rim", w, {0, 0, 0.1f}, kWheelRadius + 0.25f, 0.2f, kStyle.rim);
  Disc("Face", w, {0, 0, 0}, kWheelRadius, 0.2f, kStyle.face);
  GameObject& texts = CreateObject("Texts", &w);
  const float step = 360.0f / static_cast<float>(kPrizes.size());
  for (size_t i = 0; i < kPrizes.size(); ++i) {
    // Sector i sits where a turn of i sectors brings it under the pointer at the top.
    Quat at = Quat::Euler(0, 0, -step * static_cast<float>(i));
    Vec3 pad = at * Vec3{0, kWheelRadius * 0.66f, -0.12f};
    sectors.emplace_back(Disc("Sector", w, pad, 0.62f, 0.1f, kStyle.sectors[i % 4]).Get<MeshRenderer>());
    GameObject& spoke =
        Shape("Spoke", PrimitiveType::Box, &w,
              Quat::Euler(0, 0, -step * (static_cast<float>(i) + 0.5f)) * Vec3{0, kWheelRadius / 2, -0.12f},
              {0.07f, kWheelRadius, 0.05f}, kStyle.rim);
    spoke.transform().localRotation(Quat::Euler(0, 0, -step * (static_cast<float>(i) + 0.5f)));
    GameObject& label = CreateObject("Prize", &texts.transform());
    label.transform().localPosition(pad + Vec3{0, 0, -0.2f});
    auto& text = label.Add<Text3D>();
    text.lineHeight = 0.5f;
    text.bold = true;
  }
  Disc("Hub", w, {0, 0, -0.2f}, 0.45f, 0.2f, kStyle.rim);

  auto& wheel = wheelObj.Add<SpinWheel>();
  wheel.prize = kPrizes;
  wheel.animationCurves = {AnimationCurve::EaseInOut(0, 0, 1, 1),
                           // Fast away, a long slow-down at the end.
                           AnimationCurve({{0, 0, 2.2f, 2.2f}, {1, 1, 0, 0}})};
  wheel.textsParent = texts;
  AddWheelTicks(wheelObj);
  return wheel;
}

/// The pointer over the top of the wheel, and the coins a prize throws out
/// with sparkles among them; returns the coins.
ParticleSystem& BuildPointerAndBurst() {
  GameObject& pointer = Shape("Pointer", PrimitiveType::Box, nullptr,
                              kWheelCentre + Vec3{0, kWheelRadius + 0.35f, -0.4f}, {0.5f, 0.5f, 0.2f}, kStyle.pointer);
  pointer.transform().localEulerAngles({0, 0, 45});
  GameObject& burst = CreateObject("Burst");
  burst.transform().localPosition(kWheelCentre + Vec3{0, 0, -1.5f});
  auto& coins = burst.Add<ParticleSystem>();
  coins.duration = 0.6f;
  coins.startColor = kStyle.coins;
  coins.startSpeed = 4.5f;
  coins.startLifetime = 1.4f;
  coins.startSize = 0.14f;
  coins.gravityModifier = 0.6f;
  coins.firstBurstCount(40);
  GameObject& sparkleObj = CreateObject("Sparkles", &burst.transform());
  auto& sparkles = sparkleObj.Add<ParticleSystem>();
  sparkles.duration = 0.4f;
  sparkles.startColor = kStyle.sparkles;
  sparkles.startSpeed = 3;
  sparkles.startLifetime = 0.8f;
  sparkles.startSize = 0.06f;
  sparkles.firstBurstCount(40);
  return coins;
}

/// The spins and coins counters, each a pill with its count.
struct Counters {
  Image& spins;
  Image& coins;
};

/// Side by side under the title; in landscape one above the other left of the
/// wheel. The coins' pill is the wider, for long balances.
Counters BuildCounters(Transform& c) {
  const UiImageDef pill{.place = {.anchor = {0.5f, 1}, .size = {360, 110}},
                        .color = kMenuLook.plate,
                        .sprite = RoundedRectSprite({360, 110})};
  UiImageDef spinsAt = pill, coinsAt = pill;
  spinsAt.place.offset = {-220, -350};
  coinsAt.place = {.anchor = {0.5f, 1}, .size = {420, 110}, .offset = {250, -350}};
  coinsAt.sprite = RoundedRectSprite(coinsAt.place.size);
  spinsAt.landscape = UiPlace{.size = pill.place.size, .offset = {-640, 80}};
  coinsAt.landscape = UiPlace{.size = coinsAt.place.size, .offset = {-610, -60}};
  Image& spinsPill = UiImage("Spins", c, spinsAt);
  UiText("Count", spinsPill.transform(),
         {.place = {.size = {140, 100}, .offset = {-90, 0}}, .text = "0", .style = kStyle.count});
  UiText("Caption", spinsPill.transform(),
         {.place = {.size = {200, 100}, .offset = {60, 0}}, .text = "spins", .style = kStyle.caption});
  Image& coinsPill = UiImage("Coins", c, coinsAt);
  UiText("Count", coinsPill.transform(),
         {.place = {.size = {290, 100}, .offset = {45, 0}}, .text = "00", .style = kStyle.coinCount});
  UiImage("CoinIcon", coinsPill.transform(),
          {.place = {.size = {76, 76}, .offset = {-150, 0}}, .sprite = CoinSprite()});
  return {spinsPill, coinsPill};
}

/// The spin button: the spins it costs, and SPIN under it.
Button& BuildSpinButton(Transform& c) {
  Button& spin = UiButton("SpinButton", c,
                          {.place = {.anchor = {0.5f, 0}, .size = {520, 210}, .offset = {0, 260}},
                           .landscape = UiPlace{.size = {520, 210}, .offset = {620, 0}},
                           .label = "5",
                           .color = kMenuLook.go,
                           .fontSize = 72});
  spin.gameObject().transform().GetChild(0).gameObject().Get<RectTransform>()->anchoredPosition = {0, -28};
  UiText("Caption", spin.transform(),
         {.place = {.size = {520, 80}, .offset = {0, 52}}, .text = "SPIN", .style = kStyle.spinCaption});
  return spin;
}

/// The dialog when no spin is left, and its video button (which the screen wires).
struct NoSpinsDialog {
  InsuficientSpinsUiPanel& panel;
  Button& watch;
};

NoSpinsDialog BuildNoSpinsDialog(Transform& c) {
  Dialog dialog = DimmedDialog(c, "InsuficientPanel", {880, 560});
  dialog.text.text = "Insufficient spins";
  Button& close = UiButton("CloseButton", dialog.box,
                           {.place = {.size = {300, 120}, .offset = {-190, -160}},
                            .label = "Close",
                            .color = kMenuLook.step,
                            .fontSize = 56});
  Button& watch = UiButton(
      "WatchVideoButton", dialog.box,
      {.place = {.size = {340, 120}, .offset = {180, -160}}, .label = "Watch", .color = kMenuLook.go, .fontSize = 56});
  // Alone (no video to offer) it stands in the middle.
  auto& centred = close.gameObject().Add<CentredWhenAlone>();
  centred.partner = watch.gameObject();
  centred.besideX = -190;
  auto& panel = dialog.panel.Add<InsuficientSpinsUiPanel>();
  panel.text = dialog.text;
  panel.closeButton = close;
  panel.watchVideoButton = watch;
  ClosesDialog(close, dialog.panel);
  return {panel, watch};
}

}  // namespace

void BuildSpinScene(Scene&) {
  MenuScene scene = BeginMenuScene();
  scene.camera.transform().position(kTallView);
  scene.camera.Get<Camera>()->fieldOfView = 45;

  std::vector<Ref<MeshRenderer>> sectors;
  SpinWheel& wheel = BuildWheel(sectors);
  wheel.particle_System = BuildPointerAndBurst();

  GameObject& canvas = scene.canvas;
  Transform& c = canvas.transform();
  Button& back = TitleWithBack(c, "Lucky Spin");
  // The camera frames the wheel for the window's shape (the view's height is what a turn changes).
  Transform* view = &scene.camera.transform();
  canvas.Add<Oriented>().apply = [view](bool landscape) { view->position(landscape ? kWideView : kTallView); };
  const Counters counters = BuildCounters(c);
  Button& spin = BuildSpinButton(c);
  const NoSpinsDialog dialog = BuildNoSpinsDialog(c);
  GameObject* dialogObject = &dialog.panel.gameObject();

  // The winning plate flashes, and its coins fly from over it to the coins' pill, "+N" rising from it.
  auto& glow = wheel.gameObject().Add<WheelPrizeGlow>();
  glow.wheel = wheel;
  glow.sectors = sectors;
  glow.winningPlace = kWheelCentre + Vec3{0, kWheelRadius * 0.66f, -0.3f};
  glow.spot = UiElement("PrizeSpot", c, {.anchor = {0, 0}, .size = {10, 10}});
  CoinFlight& flight = AddCoinFlight(c);
  flight.from = glow.spot;
  flight.to = counters.coins.transform().Find("CoinIcon")->gameObject().Get<RectTransform>();
  flight.counter = counters.coins.transform().Find("Count")->gameObject().Get<Text>();

  auto& screen = canvas.Add<SpinScene>();
  screen.spinWheel = wheel;
  screen.spinButton = spin;
  screen.spinsParent = counters.spins.gameObject();
  screen.coinsParent = counters.coins.gameObject();
  screen.InsuficientPanel = dialog.panel;
  SpinScene* self = &screen;
  spin.onClick.AddPersistentListener([self] { self->OnSpinButtonCLick(); });
  dialog.watch.onClick.AddPersistentListener([self, dialogObject] {
    dialogObject->SetActive(false);
    self->WatchVideoButtonClick();
  });
  back.onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
}

}  // namespace content
