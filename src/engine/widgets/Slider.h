// A value within a range, shown by a fill and a handle. Both are optional, and each moves within its parent.
#pragma once

#include "engine/widgets/Selectable.h"

namespace vandrel {

class Slider : public Selectable, public DragPossibleHandler, public DragHandler, public MoveHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(TypeBuilder<Slider>& type);

    // Constrained on reading as well, because before creation the field may hold a number outside
    // the range.
    float GetValue() const { return Constrained(value); }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, GetValue()); }
    // A drag past the end of the track gives a share outside 0..1; SetValue brings the result back
    // to the limit.
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    float MinValue() const { return minValue; }
    void SetMinValue(float setting) { ChangeSetting(minValue, setting); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float setting) { ChangeSetting(maxValue, setting); }
    bool HasWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool setting) { ChangeSetting(wholeNumbers, setting); }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction setting) { ChangeSetting(direction, setting); }
    const Ref<UiRect>& FillRect() const { return fillRect; }
    void SetFillRect(Ref<UiRect> setting) { ChangeSetting(fillRect, std::move(setting)); }
    const Ref<UiRect>& HandleRect() const { return handleRect; }
    void SetHandleRect(Ref<UiRect> setting) { ChangeSetting(handleRect, std::move(setting)); }

    void OnPointerDown(PointerEventData& event) override;
    // Small movements should already move the value, so the drag does not wait for a threshold.
    void OnDragPossible(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnMove(MoveEventData& event) override;

    Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    // The setters for range, rounding, direction and parts come through here. Setting the value
    // again fits it to the new setting and redraws the parts. With a value of 8, lowering the
    // maximum from 10 to 5 stores 5 and raises onValueChanged; raising it again does not bring
    // back the 8. Before creation the value stays as given, so settings may arrive in any order.
    template <class T>
    void ChangeSetting(T& field, T newSetting)
    {
        field = std::move(newSetting);
        SetValue(value);
    }

    int Axis() const;
    // In these directions the minimum lies at the right or at the top, so a place along the axis
    // is 1 minus the share.
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float Constrained(float wanted) const;
    std::optional<float> ShareAt(const PointerEventData& event) const;
    void ShowValue();

    // May lie outside the range until the slider is created; read it through GetValue.
    float value = 0;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<UiRect> fillRect, handleRect;
    float grabOffset = 0; // so that a handle taken by its edge does not jump
};

} // namespace vandrel
