// ScrollSnapRect: lays out the pages, snaps a drag to one page and glides
// there every frame, and keeps the page icons and end buttons in step.
// Depends on platform/ui (scroll view, scroll bar, pointer events). Main
// thread.
#include "menus/ScrollSnapRect.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

using platform::Log;
using platform::Vec2;

namespace {

// Left squared because comparing needs no root; a limit compared with it must be squared too.
float SqrDistance(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

// The order matters: the count and the direction feed the layout, the layout fills the positions
// SetPage reads, and the icons must be collected before one can be marked.
void ScrollSnapRect::OnStart() {
  if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) {
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
  TakeParts();
  CountPages(false);
  Log::Info("count page" + std::to_string(_pageCount));
  ChooseDirection();
  _lerp = false;
  LayOutPages();
  SetPage(startingPage);
  SetUpPageIcons();
  MarkPage(startingPage);
}

// Runs at start and again from Reset. subscribed_ keeps the second run from adding the drag
// handlers twice, which would turn two pages for one drag.
void ScrollSnapRect::TakeParts() {
  _scrollRectComponent = Get<platform::ScrollRect>();
  _scrollRectRect = Get<platform::RectTransform>();
  _container = _scrollRectComponent ? _scrollRectComponent->content : platform::Ref<platform::RectTransform>();
  scrollbar_ = gameObject().GetInChildren<platform::Scrollbar>(true);
  if (_scrollRectComponent && !subscribed_) {
    subscribed_ = true;
    _scrollRectComponent->onBeginDrag.Add(
        platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnBeginDrag));
    _scrollRectComponent->onDrag.Add(
        platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnDrag));
    _scrollRectComponent->onEndDrag.Add(
        platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnEndDrag));
  }
}

// Removes the same three handlers TakeParts added; they are bound to this object and must not be
// called after it is gone.
void ScrollSnapRect::OnDestruction() {
  if (!subscribed_ || !_scrollRectComponent) return;
  _scrollRectComponent->onBeginDrag.Remove(
      platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnBeginDrag));
  _scrollRectComponent->onDrag.Remove(
      platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnDrag));
  _scrollRectComponent->onEndDrag.Remove(
      platform::Action<const platform::PointerEventData&>(this, &ScrollSnapRect::OnEndDrag));
}

// Counts active pages only, the same test LayOutPages applies, so that the count matches the
// number of positions. Walking backwards affects just the order of the logged names.
void ScrollSnapRect::CountPages(bool logNames) {
  _pageCount = 0;
  if (!_container) return;
  const auto& pages = _container->transform().children();
  for (auto it = pages.rbegin(); it != pages.rend(); ++it)
    if ((*it)->gameObject().activeSelf()) {
      if (logNames) Log::Info("name is " + (*it)->gameObject().name());
      ++_pageCount;
    }
}

// A direction counts only when it is the sole one enabled; both or neither falls back to
// horizontal.
void ScrollSnapRect::ChooseDirection() {
  const bool h = _scrollRectComponent && _scrollRectComponent->horizontal;
  const bool v = _scrollRectComponent && _scrollRectComponent->vertical;
  if (h && !v)
    _horizontal = true;
  else if (v && !h)
    _horizontal = false;
  else {
    Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = true;
  }
}

void ScrollSnapRect::LayOutPages() {
  if (!_container || !_scrollRectRect) return;
  const platform::Rect view = _scrollRectRect->rect();
  const int size = static_cast<int>(_horizontal ? view.width : view.height);
  _fastSwipeThresholdMaxLimit = size;
  const int total = _pageCount * size;
  if (_horizontal) {
    _container->sizeDelta = {static_cast<float>(total), 0};
    _container->anchoredPosition = {static_cast<float>(total / 2), 0};
  } else {
    _container->sizeDelta = {0, static_cast<float>(total)};
    _container->anchoredPosition = {0, static_cast<float>(total / 2)};
  }
  _pagePositions.clear();
  int i = 0;
  for (platform::Transform* child : _container->transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    // Pages are centred around the container's middle. Three pages of 100 give a total of 300 and
    // x = -100, 0, 100; vertically y = 100, 0, -100, so the first page is on top.
    Vec2 at = _horizontal ? Vec2{static_cast<float>(size / 2 - total / 2 + i * size), 0}
                          : Vec2{0, static_cast<float>(total / 2 - size / 2 - i * size)};
    if (auto* rt = child->gameObject().Get<platform::RectTransform>()) rt->anchoredPosition = at;
    // To bring a page into view the container moves the opposite way, hence the negated position:
    // page 0 at -100 needs the container at 100.
    _pagePositions.push_back({-at.x, -at.y});
    ++i;
  }
}

// Without pages the upper bound would be -1, below the lower one, which std::clamp does not allow;
// the inner max keeps it at 0.
int ScrollSnapRect::Clamp(int page) const { return std::clamp(page, 0, std::max(_pageCount - 1, 0)); }

// Jumps straight to the page, while LerpToPage leaves the movement to EveryFrame.
void ScrollSnapRect::SetPage(int page) {
  page = Clamp(page);
  if (_container && static_cast<size_t>(page) < _pagePositions.size())
    _container->anchoredPosition = _pagePositions[page];
  _currentPage = page;
}

// _currentPage changes at once, not on arrival, so quick presses add up: two steps from page 0
// head for page 2.
void ScrollSnapRect::LerpToPage(int page) {
  page = Clamp(page);
  _currentPage = page;
  if (static_cast<size_t>(page) >= _pagePositions.size()) return;
  _lerpTo = _pagePositions[static_cast<size_t>(page)];
  _lerp = true;
}

// A step beyond the last page is clamped to it, so a drag past the end glides back into place.
void ScrollSnapRect::NextScreen() {
  Log::Info("page next");
  LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
  Log::Info("page previouse");
  LerpToPage(_currentPage - 1);
}

// Needs _pageCount to be current. Icons are matched to pages by index, so marking stays off unless
// there is exactly one icon per active page.
void ScrollSnapRect::SetUpPageIcons() {
  _showPageSelection = false;
  _pageSelectionImages.clear();
  if (!unselectedPage || !selectedPage || !pageSelectionIcons) return;
  platform::Transform& icons = pageSelectionIcons->transform();
  if (icons.childCount() != _pageCount) {
    Log::Warning("Different count of pages and selection icons - will not show page selection");
    return;
  }
  _showPageSelection = true;
  for (int i = 0; i < icons.childCount(); ++i) {
    auto* image = icons.GetChild(i).gameObject().Get<platform::Image>();
    if (!image) Log::Warning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
    // A missing image is stored as null to keep later icons at their page's index.
    _pageSelectionImages.emplace_back(image);
  }
  // No icon counts as marked yet, so the next MarkPage cannot be skipped as a repeat.
  _previousPageSelectionIndex = -1;
}

// Repaints just the icon left and the icon entered. The early return keeps repeated calls during a
// drag from setting sprites again.
void ScrollSnapRect::MarkPage(int page) {
  if (!_showPageSelection || page == _previousPageSelectionIndex) return;
  // Any index outside the list gives null, including the -1 that stands for no earlier page.
  auto image = [this](int i) -> platform::Image* {
    return i >= 0 && static_cast<size_t>(i) < _pageSelectionImages.size()
               ? _pageSelectionImages[static_cast<size_t>(i)].get()
               : nullptr;
  };
  if (platform::Image* before = image(_previousPageSelectionIndex)) {
    before->sprite = unselectedPage;
    before->SetNativeSize();
    Log::Info(std::to_string(_previousPageSelectionIndex));
  }
  if (platform::Image* now = image(page)) {
    now->sprite = selectedPage;
    now->SetNativeSize();
  }
  _previousPageSelectionIndex = page;
}

int ScrollSnapRect::NearestPage() const {
  if (!_container || _pagePositions.empty()) return 0;
  const Vec2 at = _container->anchoredPosition;
  int best = 0;
  // With positions 100, 0, -100 and the container at -30, the squares are 16900, 900 and 4900, so
  // page 1 wins. The strict comparison gives a tie to the lower page.
  for (size_t i = 1; i < _pagePositions.size(); ++i)
    if (SqrDistance(_pagePositions[i], at) < SqrDistance(_pagePositions[static_cast<size_t>(best)], at))
      best = static_cast<int>(i);
  return best;
}

// Stops a running glide so that it does not pull against the drag, and lets the first OnDrag
// record a new starting point.
void ScrollSnapRect::OnBeginDrag(const platform::PointerEventData&) {
  _dragging = false;
  _lerp = false;
}

void ScrollSnapRect::OnDrag(const platform::PointerEventData&) {
  if (!_dragging) {
    _dragging = true;
    _timeStamp = platform::Time::unscaledTime();
    if (_container) _startPosition = _container->anchoredPosition;
  } else if (_showPageSelection) {
    MarkPage(NearestPage());
  }
}

void ScrollSnapRect::OnEndDrag(const platform::PointerEventData&) {
  if (!_container) return;
  const Vec2 at = _container->anchoredPosition;
  // Positive means towards later pages on either axis. Horizontally the container moves left, so 0
  // to -40 gives 40; vertically it moves up, so 0 to 40 gives 40 as well.
  const float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
  if (difference > 0)
    NextScreen();
  else
    PreviousScreen();
  _dragging = false;
}

void ScrollSnapRect::EveryFrame() {
  if (_lerp && _container) {
    // Capped at 1 so that a long frame lands on the target instead of overshooting: a rate of 10
    // over 0.2 s would give 2.
    const float t = std::min(decelerationRate * platform::Time::deltaTime(), 1.0f);
    Log::Info("ssdsds" + std::to_string(t));
    Vec2 at = _container->anchoredPosition;
    at = {at.x + (_lerpTo.x - at.x) * t, at.y + (_lerpTo.y - at.y) * t};
    _container->anchoredPosition = at;
    auto stop = [this] {
      _container->anchoredPosition = _lerpTo;
      _lerp = false;
      if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    };
    // Each step covers a share of what remains, so the glide would only creep closer; within half
    // a unit (0.5 squared is 0.25) it is set exactly on the target.
    if (SqrDistance(at, _lerpTo) < 0.25f) {
      Log::Info("stop is called 111");
      stop();
    }
    if (_showPageSelection) {
      Log::Info("stop is called");
      Log::Info("stop is called 111");
      stop();
      MarkPage(NearestPage());
    }
  }
  if (platform::Scrollbar* bar = scrollbar_.get()) {
    // The end buttons follow the scroll bar, not _currentPage, so they also react while the player
    // drags.
    const float v = bar->value();
    if (prevButton) prevButton->SetActive(v != 0);
    if (nextButton) nextButton->SetActive(v != 1);
  }
}

// Pages are counted when the delay ends, so those deactivated in the meantime are left out.
void ScrollSnapRect::ResetFromDelete() {
  Invoke("Reset", 0.5f, [this] { Reset(); });
}

void ScrollSnapRect::Reset() {
  // Done before SetUpPageIcons, which rebuilds this list and forgets the marked page without
  // touching any sprite.
  for (size_t i = 0; i < _pageSelectionImages.size(); ++i)
    if (auto* image = _pageSelectionImages[i].get()) image->sprite = i == 0 ? selectedPage : unselectedPage;
  Log::Info("reset start");
  _lerp = false;
  _lerpTo = {};
  _currentPage = 0;
  _dragging = false;
  _timeStamp = 0;
  _showPageSelection = false;
  _startPosition = {};
  TakeParts();
  CountPages(true);
  Log::Info("Reset Count" + std::to_string(_pageCount));
  startingPage = 0;
  ChooseDirection();
  SetPage(0);
  SetUpPageIcons();
  // Comes last, after the state has been put back to the first page for the next time the object
  // is shown.
  gameObject().SetActive(false);
}
