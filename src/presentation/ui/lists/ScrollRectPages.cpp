/*
 * Divides a scroll view into pages, spread evenly over its normalised range of 0 to 1, with
 * indicators to match. Drags, arrows and AutoFlip end in ScrollTo, which only sets a target and a
 * flag; OnUpdate then moves the view a step in each frame. A click on an indicator sets another
 * flag, and that ease leaves the indicators alone. Setting one flag clears the other. SetUp counts
 * the pages, makes the indicators and subscribes, and runs from OnStart or from an earlier
 * AutoFlip.
 */
#include "presentation/ui/lists/ScrollRectPages.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/events/EventTriggerListener.h"

namespace vandrel {
namespace {

// The step is per frame, not per second. The way from 0 to 1 has 0.75 left after one frame and
// 0.5625 after two, and takes about 25 frames to come under 1e-3 and 33 to come under 1e-4.
constexpr float kEasing = 0.25f; // the share of the way that a frame covers
constexpr float kScrollArrival = 1e-3f, kToggleArrival = 1e-4f;
constexpr int kMostPages = 1'000'000;

using UIEvent = EventTriggerListener::UIEvent;

// The hub may outlive the pages.
template <class Handler>
void Hear(const Ref<SceneObject>& object, UIEvent kind, Ref<ScrollRectPages> pages, Handler handler)
{
    EventTriggerListener::Get(object)->Regist(static_cast<int>(kind), [=](Ref<SceneObject> go, Ref<EventData> event) {
        if (pages)
            std::invoke(handler, *pages, go, event);
    });
}

} // namespace

void TogglePage::Describe(TypeBuilder<TogglePage>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("Toggle", &TogglePage::Toggle)
        .Field("Icon", &TogglePage::Icon)
        .Field("Index", &TogglePage::Index);
}

void TogglePage::ShowNumber(int number)
{
    if (!Index)
        return;
    Index->SetText(std::to_string(number));
    // The icon of a page that is not current is inactive, and MakeIndicator hides it before it
    // sets the number, so its label is found only with inactive objects included.
    if (const Ref<Text> label = Icon ? Icon->GetComponentInChildren<Text>(/* includeInactive = */ true) : nullptr)
        label->SetText(Index->GetText());
}

void TogglePage::ShowCurrent(bool isCurrent)
{
    if (Toggle)
        Toggle->SetOn(isCurrent);
    if (Icon)
        Icon->SetActive(isCurrent);
}

void ScrollRectPages::Describe(TypeBuilder<ScrollRectPages>& type)
{
    using Pages = ScrollRectPages;
    type.NotGlobal()
        .ForBoth()
        .Field("ScrollPageContainer", &Pages::ScrollPageContainer)
        .Field("TogglePageContainer", &Pages::TogglePageContainer)
        .Field("TogglePageItem", &Pages::TogglePageItem)
        .Field("BtnLeft", &Pages::BtnLeft)
        .Field("BtnRight", &Pages::BtnRight)
        .Field("BtnTop", &Pages::BtnTop)
        .Field("BtnDown", &Pages::BtnDown)
        .Field("PageText", &Pages::PageText)
        .Field("isVertical", &Pages::isVertical);
    // Sensitivity is static, so a script that sets it changes it for all page views at once.
    type.ForScripts()
        .Field("Sensitivity", &Sensitivity)
        .Method("AutoFlip", &Pages::AutoFlip)
        .Method("UpdatePage", &Pages::UpdatePage)
        .Method("GetTargetIndex", &Pages::GetTargetIndex)
        .Method("OnPageIndexClick", &Pages::OnPageIndexClick)
        .Method("OnBtnLeftClick", &Pages::OnBtnLeftClick)
        .Method("OnBtnTopClick", &Pages::OnBtnTopClick)
        .Method("OnBtnRightClick", &Pages::OnBtnRightClick)
        .Method("OnBtnDownClick", &Pages::OnBtnDownClick);
}

void ScrollRectPages::AutoFlip(int index)
{
    // A flip may come before OnStart. SetUp runs again there and jumps to the start, but it leaves
    // the target and the flag, so the ease still goes to the page.
    if (!isListening && _scrollPos.empty())
        SetUp();
    ScrollTo(index);
}

void ScrollRectPages::UpdatePage(int num)
{
    if (num < 0 || num > kMostPages)
        throw Error("there cannot be {} pages", num);
    SpreadPages(num);
    // With 5 pages the target is 4, so a turn back goes to 3. With none it is -1, which OnUpdate
    // passes over.
    _targetIndex = num - 1;
    _scrollRectPage = GetComponent<ScrollView>();
    if (_scrollRectPage)
        ShowStart();
}

void ScrollRectPages::OnPageIndexClick(int index)
{
    _targetIndex = index;
    _toggleCanMove = true;
    _scrollCanMove = false;
}

void ScrollRectPages::OnRectBegainDrag(const Ref<SceneObject>&, const Ref<EventData>&)
{
    _dragPos = Position();
}

void ScrollRectPages::OnRectEndDrag(const Ref<SceneObject>&, const Ref<EventData>&)
{
    if (_scrollPos.empty())
        return;
    const float delta = Position() - _dragPos;
    // With 5 pages and a sensitivity of 0.008 the drag must exceed 0.04. The turn counts from the
    // last target, so a long drag still turns one page, and a short one eases back.
    const bool turnsPage = std::abs(delta) > Sensitivity * static_cast<float>(PageCount());
    TurnBy(!turnsPage ? 0 : delta > 0 ? 1 : -1);
}

void ScrollRectPages::OnUpdate()
{
    if (!_scrollRectPage || _targetIndex < 0 || _targetIndex >= PageCount())
        return;
    const float target = _scrollPos[_targetIndex];
    if (_toggleCanMove) {
        _toggleCanMove = StepTowards(target) >= kToggleArrival;
    } else if (_scrollCanMove && StepTowards(target) < kScrollArrival) {
        _scrollCanMove = false;
        // Each step leaves a part of the way, so the last bit is jumped. During a turn the
        // indicators change only here, at its end.
        SetPosition(target);
        ShowCurrentPage(_targetIndex);
    }
}

void ScrollRectPages::SetUp()
{
    _scrollRectPage = GetComponent<ScrollView>();
    if (!_scrollRectPage)
        return Log::Error("错误，翻页组件{}必须挂载ScrollRect", Name());
    InitTogglePage(CountPages());
    ShowStart();

    // A flip before the start sets up too, and a second set of handlers would turn two pages at a time.
    if (!std::exchange(isListening, true))
        Listen();
}

void ScrollRectPages::Listen()
{
    Hear(GetSceneObject(), UIEvent::OnBeginDrag, this, &ScrollRectPages::OnRectBegainDrag);
    Hear(GetSceneObject(), UIEvent::OnEndDrag, this, &ScrollRectPages::OnRectEndDrag);

    const auto onClick = [this](const Ref<Button>& button, void (ScrollRectPages::*handler)()) {
        if (button)
            button->onClick.Add(this, [this, handler] { (this->*handler)(); });
    };
    onClick(BtnLeft, &ScrollRectPages::OnBtnLeftClick);
    onClick(BtnRight, &ScrollRectPages::OnBtnRightClick);
    onClick(BtnTop, &ScrollRectPages::OnBtnTopClick);
    onClick(BtnDown, &ScrollRectPages::OnBtnDownClick);
}

int ScrollRectPages::CountPages() const
{
    if (!ScrollPageContainer)
        return 0;
    const auto isActive = [](const Ref<Transform>& page) { return page->GetSceneObject()->IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(ScrollPageContainer->GetTransform()->Children(), isActive));
}

void ScrollRectPages::SpreadPages(int count)
{
    _scrollPos.assign(count, 0);
    // Page 0 keeps 0, which also avoids a division by 0 for a single page. Five pages stand at 0,
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i < count; ++i)
        _scrollPos[i] = static_cast<float>(i) / static_cast<float>(count - 1);
}

void ScrollRectPages::InitTogglePage(int count)
{
    SpreadPages(count);
    std::vector<Ref<TogglePage>> indicators(count);
    for (int i = 0; i < count; ++i) {
        indicators[i] = MakeIndicator(i);
        if (!indicators[i]) {
            Log::Warning("翻页组件错误，页签物体必须要挂载TogglePage类！");
            // The places that remain stay null, but they still count in the total of the page
            // text.
            break;
        }
    }
    _togglePages = std::move(indicators);
    ResetIndicators(count);

    if (count == 0 || !_togglePages.front())
        Log::Warning("{}没有生成分页", Name());
    if (count > 0)
        ShowCurrentPage(0);
}

Ref<TogglePage> ScrollRectPages::MakeIndicator(int index)
{
    if (!TogglePageItem)
        return nullptr;
    toggles.resize(std::max<size_t>(toggles.size(), index + 1));
    if (!toggles[index])
        toggles[index] = Instantiate(TogglePageItem->GetSceneObject(), TogglePageContainer);

    const Ref<SceneObject> object = toggles[index];
    const Ref<TogglePage> indicator = object->GetComponent<TogglePage>();
    if (!indicator)
        return nullptr;
    indicator->ShowCurrent(false);
    indicator->ShowNumber(index + 1);
    object->SetActive(true);
    // A later SetUp reuses the indicator. A listener on it is taken to mean that the click is
    // hooked up already, so the template must not carry one of its own.
    if (indicator->Toggle && !object->GetComponent<EventTriggerListener>())
        Hear(object, UIEvent::OnClick, this,
             [index](ScrollRectPages& pages, auto&&...) { pages.OnPageIndexClick(index); });
    return indicator;
}

void ScrollRectPages::ResetIndicators(int count)
{
    for (int i = 0; i < std::ssize(toggles); ++i) {
        if (const Ref<Toggle> toggle = toggles[i] ? toggles[i]->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(false);
        // Indicators past the count are hidden, not destroyed, and MakeIndicator takes them up
        // again when the count grows.
        if (toggles[i])
            toggles[i]->SetActive(i < count);
    }
}

void ScrollRectPages::ShowCurrentPage(int index)
{
    for (int i = 0; i < std::ssize(_togglePages); ++i) {
        if (_togglePages[i])
            _togglePages[i]->ShowCurrent(i == index);
    }
    if (PageText)
        PageText->SetText(fmt::format("{0}/{1}", index + 1, _togglePages.size()));
}

void ScrollRectPages::ScrollTo(int64_t index)
{
    // The wide type lets TurnBy add 1 to any target without overflow. Without pages the result is
    // 0, which OnUpdate rejects.
    _targetIndex = static_cast<int>(std::clamp<int64_t>(index, 0, std::max(PageCount() - 1, 0)));
    _scrollCanMove = true;
    _toggleCanMove = false;
}

float ScrollRectPages::StepTowards(float target)
{
    const float position = Lerp(Position(), target, kEasing);
    SetPosition(position);
    return std::abs(target - position);
}

} // namespace vandrel
