// ScrollSnapRect, on a scroll view: lays the content's active children side
// by side one view wide (or high), moves one page per drag and glides there,
// marks the current page in a row of icons and hides the previous or next
// button at either end.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

class ScrollSnapRect : public platform::Component {
 public:
  int startingPage = 0;
  /// A drag shorter than this many seconds is a fast swipe.
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  /// The share of the remaining way the glide covers per second.
  float decelerationRate = 10;
  platform::Ref<platform::GameObject> prevButton;
  platform::Ref<platform::GameObject> nextButton;
  std::shared_ptr<platform::Sprite> unselectedPage;
  std::shared_ptr<platform::Sprite> selectedPage;
  /// One child per page.
  platform::Ref<platform::GameObject> pageSelectionIcons;

  int _pageCount = 0;
  int _currentPage = 0;

  void NextScreen();
  void PreviousScreen();
  void LerpToPage(int page);
  void SetPage(int page);
  /// Reset, half a second later.
  void ResetFromDelete();
  void Reset();

  void OnStart() override;
  void EveryFrame() override;
  void OnDestruction() override;

 private:
  void TakeParts();
  void CountPages(bool logNames);
  void ChooseDirection();
  void LayOutPages();
  void SetUpPageIcons();
  void MarkPage(int page);
  int NearestPage() const;
  int Clamp(int page) const;
  void OnBeginDrag(const platform::PointerEventData&);
  void OnDrag(const platform::PointerEventData&);
  void OnEndDrag(const platform::PointerEventData&);

  platform::Ref<platform::ScrollRect> _scrollRectComponent;
  platform::Ref<platform::Scrollbar> scrollbar_;  // beneath the object; read every frame for the end buttons
  platform::Ref<platform::RectTransform> _scrollRectRect;
  platform::Ref<platform::RectTransform> _container;
  bool _horizontal = true;
  int _fastSwipeThresholdMaxLimit = 0;
  bool _lerp = false;
  platform::Vec2 _lerpTo{};
  std::vector<platform::Vec2> _pagePositions;
  bool _dragging = false;
  float _timeStamp = 0;  // game seconds at the drag's start
  platform::Vec2 _startPosition{};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<platform::Ref<platform::Image>> _pageSelectionImages;
  bool subscribed_ = false;
};
