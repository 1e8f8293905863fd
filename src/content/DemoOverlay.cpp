// DemoOverlay: the demo scene's screen elements, painted straight into the
// UI pass's DrawList while active (title strip, half-full bar, a coin whose
// radial fill runs with game time, a world text). Main thread.
#include "content/DemoOverlay.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/PanelFrame.h"

namespace content {

using namespace platform;

void DemoOverlay::OnCreation() {
  // A gold coin with a darker rim, drawn into a texture.
  auto tex = std::make_shared<Texture>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
      if (d < 26)
        tex->SetPixel(x, y, Color::Hex(0xffd23f));
      else if (d < 31)
        tex->SetPixel(x, y, Color::Hex(0xc98a00));
    }
  coin_ = Sprite::Create(tex, "coin");
}

void DemoOverlay::OnActivation() {
  World::Get().Service<DrawSources>().paint.Add(Action<DrawList&>(this, &DemoOverlay::Paint));
}

void DemoOverlay::OnDeactivation() {
  World::Get().Service<DrawSources>().paint.Remove(Action<DrawList&>(this, &DemoOverlay::Paint));
}

void DemoOverlay::Paint(DrawList& list) {
  // Laid out for the window's shape: a wide window gets the strip across its width, the rest as large as in a tall one.
  const PanelFrame f =
      PanelFrame::For(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight()));
  const UiRect strip = f.wide ? f.Map({0, kWidePanelReference.y - 220, kWidePanelReference.x, 220})
                              : UiRect{0, kCanvasHeight - 220, kCanvasWidth, 220};
  list.FillRect(strip, Color(0.1f, 0.05f, 0.25f, 0.75f));
  TextStyle title;
  title.fontSize = f.Size(110);
  title.bold = true;
  title.color = Color::Hex(0xffd23f);
  list.DrawText(strip, "Bling Road", title);

  // A status bar, half full, under the strip: across a tall window, at the left of a wide one (the scene in the
  // middle).
  const UiRect bar = f.wide ? f.Map({60, 760, 600, 60}) : UiRect{140, 1560, 800, 70};
  const float inset = f.Size(f.wide ? 8 : 10);
  list.FillRect(bar, Color(0, 0, 0, 0.6f));
  list.FillRect({bar.x + inset, bar.y + inset, bar.width - 2 * inset, bar.height - 2 * inset}, Color::Hex(0x31d36b),
                {FillMethod::Horizontal, 0, 0.5f});
  TextStyle small;
  small.fontSize = f.Size(44);
  small.alignment = TextAlignment::MiddleLeft;
  list.DrawText({bar.x + inset, bar.y - f.Size(70), bar.width, f.Size(60)}, "Wealth: half way", small);

  // A coin whose radial fill runs with game time, at the bottom left.
  float sweep = std::fmod(Time::time() / 3.0f, 1.0f);
  const Vec2 corner{0, 0};
  list.DrawImage(f.Place({60, 180, 120, 120}, corner), coin_, Color::white(), {FillMethod::Radial360, 0, sweep});
  TextStyle count = small;
  count.fontSize = f.Size(64);
  count.bold = true;
  list.DrawText(f.Place({200, 180, 600, 120}, corner), Format::Grouped(1234), count);

  TextStyle label;
  label.fontSize = 0.45f;
  label.bold = true;
  label.color = Color::white();
  list.DrawWorldText(labelPosition, "3D text", label);
}

}  // namespace content
