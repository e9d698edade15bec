// Makes its scroll view show whole pages: it eases to one after a drag, an arrow button or a click on an indicator.
#pragma once

#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

namespace vandrel {

// The indicator of one page.
class TogglePage : public Component {
public:
    static void Describe(TypeBuilder<TogglePage>& type);

    void ShowNumber(int number);
    void ShowCurrent(bool isCurrent);

    Ref<vandrel::Toggle> Toggle;
    Ref<SceneObject> Icon; // shown while its page is the current one
    Ref<Text> Index;
};

class ScrollRectPages : public Component {
public:
    // The normalised drag that turns a page, for each page that there is.
    static inline float Sensitivity = 0.008f;

    static void Describe(TypeBuilder<ScrollRectPages>& type);

    // Eases to the page, or to the nearest that there is.
    void AutoFlip(int index);

    // Takes a new page count, aims at the last page and shows the start. The indicators stay as they are.
    void UpdatePage(int num);
    int GetTargetIndex() const { return _targetIndex; }

    // Eases there without a change to the indicators or the page text.
    void OnPageIndexClick(int index);

    // The arrows name the way that the pages move, so the left one advances.
    void OnBtnLeftClick() { TurnBy(1); }
    void OnBtnTopClick() { TurnBy(1); }
    void OnBtnRightClick() { TurnBy(-1); }
    void OnBtnDownClick() { TurnBy(-1); }

    void OnRectBegainDrag(const Ref<SceneObject>& go, const Ref<EventData>& eventData);
    void OnRectEndDrag(const Ref<SceneObject>& go, const Ref<EventData>& eventData);

    Ref<SceneObject> ScrollPageContainer; // its active children are the pages
    Ref<Transform> TogglePageContainer;
    Ref<TogglePage> TogglePageItem;
    Ref<Button> BtnLeft, BtnRight, BtnTop, BtnDown;
    Ref<Text> PageText;
    bool isVertical = false;

private:
    void OnStart() override { SetUp(); }
    void OnUpdate() override;

    void SetUp();
    void Listen();
    int CountPages() const;
    void SpreadPages(int count);
    void InitTogglePage(int count);
    Ref<TogglePage> MakeIndicator(int index);
    void ResetIndicators(int count);
    void ShowCurrentPage(int index);

    int PageCount() const { return static_cast<int>(_scrollPos.size()); }
    int Axis() const { return isVertical ? kVertical : kHorizontal; }
    float Position() const { return _scrollRectPage->NormalizedPosition()[Axis()]; }
    void SetPosition(float position) { _scrollRectPage->SetNormalizedPositionOnAxis(Axis(), position); }
    void ShowStart() { SetPosition(isVertical ? 1 : 0); }
    void TurnBy(int pages) { ScrollTo(int64_t{_targetIndex} + pages); }
    void ScrollTo(int64_t index);

    // Gives the way that is left.
    float StepTowards(float target);

    Ref<ScrollView> _scrollRectPage;
    std::vector<float> _scrollPos; // normalised, by page
    float _dragPos = 0;
    int _targetIndex = 0;
    bool _toggleCanMove = false, _scrollCanMove = false;
    std::vector<Ref<TogglePage>> _togglePages; // by page
    std::vector<Ref<SceneObject>> toggles;     // every indicator made so far
    bool isListening = false;
};

} // namespace vandrel
