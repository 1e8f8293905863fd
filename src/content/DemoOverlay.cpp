// DemoOverlay: the demo scene's screen elements, painted straight into the
// UI pass's DrawList while active (title strip, half-full bar, a coin whose
// radial fill runs with game time, a world text). Main thread.
#include "content/DemoOverlay.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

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
  list.FillRect({0, 1700, kCanvasWidth, 220}, Color(0.1f, 0.05f, 0.25f, 0.75f));
  TextStyle title;
  title.fontSize = 110;
  title.bold = true;
  title.color = Color::Hex(0xffd23f);
  list.DrawText({0, 1700, kCanvasWidth, 220}, "Bling Road", title);

  // A status bar, half full.
  list.FillRect({140, 1560, 800, 70}, Color(0, 0, 0, 0.6f));
  list.FillRect({150, 1570, 780, 50}, Color::Hex(0x31d36b), {FillMethod::Horizontal, 0, 0.5f});
  TextStyle small;
  small.fontSize = 44;
  small.alignment = TextAlignment::MiddleLeft;
  list.DrawText({150, 1490, 780, 60}, "Wealth: half way", small);

  // A coin whose radial fill runs with game time.
  float sweep = std::fmod(Time::time() / 3.0f, 1.0f);
  list.DrawImage({60, 180, 120, 120}, coin_, Color::white(), {FillMethod::Radial360, 0, sweep});
  TextStyle count = small;
  count.fontSize = 64;
  count.bold = true;
  list.DrawText({200, 180, 600, 120}, Format::Grouped(1234), count);

  TextStyle label;
  label.fontSize = 0.45f;
  label.bold = true;
  label.color = Color::white();
  list.DrawWorldText(labelPosition, "3D text", label);
}

}  // namespace content
