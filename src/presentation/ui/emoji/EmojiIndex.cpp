/*
 * Fills one static table of emoji places from a template. Load asks the resource manager for it,
 * the callback finds the sheet through SheetOf and hands it to Add, and Find then answers from the
 * table. Until the callback has run, keys are unknown.
 */
#include "presentation/ui/emoji/EmojiIndex.h"

#include "content/loader/ResourcesMgr.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/Holders.h"

namespace vandrel {
namespace {

// Null when the object, its holder or the first entry is not there, which Load reports as an
// error.
Ref<EmojiSheetAsset> SheetOf(const Ref<SceneObject>& index)
{
    const Ref<SpecialBuildObjects> holder = index ? index->GetComponent<SpecialBuildObjects>() : nullptr;
    if (!holder || holder->buildDepObjects.empty())
        return {};
    return Cast<EmojiSheetAsset>(holder->buildDepObjects.front());
}

} // namespace

void EmojiData::Describe(TypeBuilder<EmojiData>& type)
{
    type.ForFiles()
        .Field("name", &EmojiData::name)
        .Field("key", &EmojiData::key)
        .Field("frames", &EmojiData::frames)
        .Field("x", &EmojiData::x)
        .Field("y", &EmojiData::y)
        .Field("size", &EmojiData::size);
}

void EmojiSheetAsset::Describe(TypeBuilder<EmojiSheetAsset>& type)
{
    type.ForFiles().Field("infos", &EmojiSheetAsset::infos);
}

void EmojiIndex::Load(std::function<void()> onFilled)
{
    // Pointers that Find gave out earlier are invalid from here on.
    infos.clear();
    // Before the package is up there is nothing to ask, and the next label to be drawn asks again. A content without
    // the template fails as any other load does, in the loader's log.
    if (!ResourcesMgr::Instance || !ResourcesMgr::Instance->bCaskelInitSuccess)
        return;
    // Set only when a request really goes out, so that after an early return WasRequested still
    // says false and the caller can try again.
    wasRequested = true;

    const auto onLoaded = [onFilled = std::move(onFilled)](const Ref<Object>& asset, const Ref<HandleBase>& handle) {
        // Without a handle nothing is released, and onFilled is not called.
        if (!handle)
            return;
        if (const Ref<EmojiSheetAsset> sheet = SheetOf(Cast<SceneObject>(asset)))
            Add(*sheet);
        else
            Log::Error("{} holds no EmojiSheetAsset", kLocation);
        // Add has copied the numbers out of the sheet by now, so the table does not depend on the
        // asset. onFilled runs even if no sheet was found.
        handle->Release();
        onFilled();
    };
    ResourcesMgr::Instance->LoadAssetNative(kLocation, onLoaded, &TypeOf<SceneObject>());
}

void EmojiIndex::Add(const EmojiSheetAsset& sheet)
{
    // try_emplace leaves an entry that is already there untouched.
    for (const EmojiData& data : sheet.infos)
        infos.try_emplace(data.key, EmojiInfo{data.x, data.y, data.size});
}

const EmojiInfo* EmojiIndex::Find(const std::string& key)
{
    const auto found = infos.find(key);
    return found == infos.end() ? nullptr : &found->second;
}

} // namespace vandrel
