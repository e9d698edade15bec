#include "engine/scene/Layers.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

using LayerTable = std::map<std::string, int>;

LayerTable ReadTable()
{
    const Ref<TextAsset> file = Resources::Load<TextAsset>("Layers");
    LayerTable table = file ? FromJsonText<LayerTable>(file->Text()) : LayerTable();
    table.insert({{"Default", Layers::kDefault}, {"UI", Layers::kUi}});
    for (const auto& entry : table)
        CheckIndex(entry.second, Layers::kCount);
    return table;
}

const LayerTable& Table()
{
    static const LayerTable table = ReadTable();
    return table;
}

} // namespace

void Layers::Describe(TypeBuilder<Layers>& type)
{
    type.ForScripts().Function("Find", &Find).Function("NameOf", &NameOf);
}

int Layers::Find(const std::string& name)
{
    return Table().contains(name) ? Table().at(name) : -1;
}

std::string Layers::NameOf(int layer)
{
    const auto found = std::ranges::find(Table(), layer, &LayerTable::value_type::second);
    return found == Table().end() ? "" : found->first;
}

} // namespace vandrel
