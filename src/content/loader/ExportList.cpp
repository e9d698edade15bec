#include "content/loader/ExportList.h"

#include "core/logging/LoggerHelper.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"

namespace vandrel {

fs::path ExportList::FilePath()
{
    return (Application::Info().appFolder / "../Config/AssetExport.txt").lexically_normal();
}

void ExportList::Reload()
{
    if (!isCheckRes)
        return;
    exportList.clear();
    try {
        if (!IsFile(FilePath())) {
            Log::Warning("配置文件不存在: {}", FilePath().string());
            return WriteFile(FilePath(), "");
        }
        for (const std::string& line : Split(ReadFile(FilePath()), '\n'))
            Add(line);
        Log::Info("成功加载 {} 条导出资源配置", exportList.size());
        Save();
    } catch (const std::exception& failure) {
        Log::Error("加载配置文件失败: {}", failure.what());
    }
}

void ExportList::Check(const std::string& assetName)
{
    if (!isCheckRes || !Add(ReplaceAll(assetName, "\\", "/")))
        return;
    const std::string name = exportList.back();
    Save();
    LoggerHelper::LogWarning("不在首包的资源 => " + name);
}

bool ExportList::Add(std::string_view name)
{
    name = Trim(name);
    if (name.empty() || std::ranges::find(exportList, name) != exportList.end())
        return false;
    exportList.emplace_back(name);
    return true;
}

void ExportList::Save()
{
    std::ranges::stable_sort(exportList, {}, [](const std::string& name) { return ToUpper(name); });
    std::string text;
    for (const std::string& name : exportList)
        text += name + '\n';
    try {
        WriteFile(FilePath(), text);
        Log::Info("成功保存 {} 条排序后数据到: {}", exportList.size(), FilePath().string());
    } catch (const std::exception& failure) {
        Log::Error("保存导出列表失败: {}", failure.what());
    }
}

} // namespace vandrel
