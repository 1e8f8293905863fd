// CtrPanel: shows one panel, steps with the arrows and the arrow keys.
// Depends on platform/input and platform/ui. Main thread.
#include "menus/CtrPanel.h"

#include "platform/input/Input.h"
#include "platform/ui/Text.h"

// Collects the children of panelTransform as pages and steps through them by switching one off and
// its neighbour on. Arrow buttons and keys share the same click methods, which stop at both ends
// without wrapping and then refresh the title and arrows. Start-up switches no panel on or off, so
// the scene has to begin with just the panel at index page showing.
void CtrPanel::OnStart() {
  textTitle = gameObject().GetInChildren<platform::Text>(true);
  panels.clear();
  if (panelTransform)
    for (platform::Transform* child : panelTransform->transform().children()) panels.emplace_back(&child->gameObject());
  isReady = true;
  UpdateTitle();
}

void CtrPanel::UpdateTitle() {
  if (panels.empty()) return;
  const int last = static_cast<int>(panels.size()) - 1;
  if (page < last) {
    if (arrowBack) arrowBack->SetActive(page > 0);
    if (arrowNext) arrowNext->SetActive(true);
  } else {
    if (arrowBack) arrowBack->SetActive(true);
    if (arrowNext) arrowNext->SetActive(false);
  }
  if (textTitle && panels[static_cast<size_t>(page)]) textTitle->text = panels[static_cast<size_t>(page)]->name();
}

void CtrPanel::Click_Next() {
  // With no panels the size less one is -1, so page 0 already returns here before anything is
  // indexed.
  if (page >= static_cast<int>(panels.size()) - 1) return;
  if (panels[static_cast<size_t>(page)]) panels[static_cast<size_t>(page)]->SetActive(false);
  ++page;
  if (panels[static_cast<size_t>(page)]) panels[static_cast<size_t>(page)]->SetActive(true);
  UpdateTitle();
}

void CtrPanel::Click_Prev() {
  if (page <= 0 || !isReady) return;
  if (panels[static_cast<size_t>(page)]) panels[static_cast<size_t>(page)]->SetActive(false);
  --page;
  if (panels[static_cast<size_t>(page)]) panels[static_cast<size_t>(page)]->SetActive(true);
  UpdateTitle();
}

void CtrPanel::EveryFrame() {
  if (panels.empty() || !isReady) return;
  if (platform::Input::KeyPressed(platform::Key::Left)) Click_Prev();
  if (platform::Input::KeyPressed(platform::Key::Right)) Click_Next();
}
