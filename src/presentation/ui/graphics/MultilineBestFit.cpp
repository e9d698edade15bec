/*
 * Generates the text's layout at one font size, or with best fit on at falling sizes until all of
 * it shows, then builds the mesh and the line count from the generator's last run.
 */
#include "presentation/ui/graphics/MultilineBestFit.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Every size is tried in turn, so the search needs an end.
constexpr int kLargestSize = 1000;

} // namespace

void MultilineBestFit::Describe(TypeBuilder<MultilineBestFit>& type)
{
    type.NotGlobal().ForScripts().Property("VisibleLines", &MultilineBestFit::VisibleLines);
}

void MultilineBestFit::PopulateMesh(Geometry& mesh)
{
    const TextSettings settings = GenerationSettings(GetUiRect()->Size());
    if (settings.bestFit)
        GenerateLargestFit(settings);
    else
        Generator().Generate(GetText(), settings);
    AddGeneratedQuads(mesh);
    visibleLines = static_cast<int>(Generator().Lines().size());
}

void MultilineBestFit::GenerateLargestFit(TextSettings settings)
{
    // Counted in characters, not bytes, to match the generator's count.
    const auto length = std::ssize(DecodeUtf8(GetText()));
    const int smallest = std::clamp(settings.bestFitMinSize, 1, kLargestSize);
    // The largest is never below the smallest: limits of 20 and 10 try just 20.
    const int largest = std::clamp(settings.bestFitMaxSize, smallest, kLargestSize);
    settings.bestFit = false;
    // If no size fits, the run at the smallest stays in the generator and is what gets drawn.
    for (settings.fontSize = largest; settings.fontSize >= smallest; --settings.fontSize) {
        Generator().Generate(GetText(), settings);
        if (Generator().VisibleCharacterCount() == length)
            return;
    }
}

} // namespace vandrel
