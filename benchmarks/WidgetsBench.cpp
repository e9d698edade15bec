// Rebuilds of an emoji label, against a plain text's and against a shorter one's.
#include "Ratio.h"
#include "engine/ui/Canvas.h"
#include "presentation/ui/emoji/EmojiText.h"

namespace vandrel {
namespace {

constexpr std::string_view kPlainLine = "今晚八点公会战，大家准时上线 see you there ";
constexpr std::string_view kMarkedLine = "看{smile}这把<url=item_7>星辉{smile}长剑</url>，<u>今晚</u>上线 ";

// A label that gets a new text for every rebuild.
template <class Label>
class ChangingLabel {
public:
    ChangingLabel(std::string_view line, int64_t lines)
    {
        root->AddComponent<Canvas>();
        label = SceneObject::New("Label", root->GetTransform())->AddComponent<Label>();
        label->GetUiRect()->SetSize({600, 100});
        label->SetVerticalOverflow(VerticalOverflow::Overflow);
        while (lines-- > 0)
            text += line;
    }

    ~ChangingLabel() { DestroyNow(root); }

    void operator()()
    {
        label->SetText(text + ((isOdd = !isOdd) ? "1" : "2"));
        label->RebuildIfStale(1);
    }

private:
    Ref<SceneObject> root = SceneObject::New("Chat");
    Ref<Text> label;
    std::string text;
    bool isOdd = false;
};

void EmojiLabelWithoutMarkup(benchmark::State& state)
{
    MeasureAgainst(state, ChangingLabel<EmojiText>(kPlainLine, state.range()),
                   ChangingLabel<Text>(kPlainLine, state.range()));
}
BENCHMARK(EmojiLabelWithoutMarkup)->Arg(1)->Arg(100);

// A ratio of 10 is linear.
void EmojiLabelTenTimesAsLong(benchmark::State& state)
{
    EmojiText::Init();
    EmojiSheetAsset sheet;
    sheet.infos.push_back({.key = "{smile}", .size = 1});
    EmojiIndex::Add(sheet);
    MeasureAgainst(state, ChangingLabel<EmojiText>(kMarkedLine, 10 * state.range()),
                   ChangingLabel<EmojiText>(kMarkedLine, state.range()));
}
BENCHMARK(EmojiLabelTenTimesAsLong)->Arg(10)->Arg(100);

} // namespace
} // namespace vandrel
