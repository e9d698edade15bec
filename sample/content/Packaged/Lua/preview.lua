-- Loads the sample's skill records, fills the stand, and shows where the play clock is in the chain of skills.
local preview = {}

local editor = SkillEditorArt.GetInstance()
local state = editor.SkillVo
local view, handle

-- The store is written to, so it is a copy in the data folder of the one that ships.
local function OpenStore()
    local store = Application.persistentDataPath .. "/SkillEditorAsset"
    if not LuaUtil.DirectoryExists(store) then
        local packaged = Application.packagedContentPath:gsub("^jar:file://(.*)!", "%1")
        IOUtils.CopyFolder(packaged .. "/SkillEditorAsset", store, nil)
    end
    MyStaticEffect.EffectPath, MyStaticModel.ModelPath = store .. "/Effect", store .. "/Model"
    MyStaticSkill.SkillPath, MyStaticSkillClient.SkillClientPath = store .. "/SKill", store .. "/SKillClient"
    for _, records in ipairs({ MyStaticEffect, MyStaticModel, MyStaticSkill, MyStaticSkillClient }) do
        records.ClearCache()
        records.ReWriteAll()
    end
end

local function FillStand(slots, model, count)
    for i = 1, count do
        slots[i].IsToggle = true
        slots[i].PlayerData.modelId, slots[i].PlayerData.modelData = model.id, model
    end
end

local function DescribeSide(slots)
    local lines = {}
    for _, slot in ipairs(slots:ToTable()) do
        lines[#lines + 1] = ("%d  %s"):format(slot.Index, slot.IsToggle and slot.PlayerData.modelData.name or "—")
    end
    return table.concat(lines, "\n")
end

local function DescribeSkills()
    local lines = {}
    for _, skill in ipairs(state.AeSkillDataList:ToTable()) do
        local effect = MyStaticEffect.GetData(skill.Expression.effects_action[1])
        lines[#lines + 1] = ("%d  %s  ·  %s  ·  %s"):format(
            skill.id, skill.name_preview, skill.Expression.actions, effect.effects_name)
    end
    return table.concat(lines, "\n")
end

local function Find(path, type)
    return view.transform:Find(path):GetComponent(type)
end

local function Play()
    editor:StartPlayTime(state.AeSkillDataList[1].id, true)
end

local function ShowClock()
    local length = state:GetMaxEndActionTime()
    Find("Clock", Text).text = ("%d / %d ms"):format(editor.playTime, length)
    Find("Track/Fill", UiRect).anchorMax = Vector2.New(editor.playTime / length, 1)
end

local function Show(template, templateHandle)
    handle = assert(templateHandle, "the preview's template is missing")
    view = Object.Instantiate(template, SceneObject.Find("LayerRoot").transform)
    Find("Own", Text).text = DescribeSide(state.SelfPos)
    Find("Enemy", Text).text = DescribeSide(state.EnemyPos)
    Find("Skills", Text).text = DescribeSkills()
    Find("Play", Button).onClick:Add(Play)
    Find("Stop", Button).onClick:Add(function() editor:StopPlayTime() end)
    MainProcess.Instance.sceneObject:SetActive(false)
    Frame.OnUpdate(ShowClock)
    Play()
end

function preview.Start()
    OpenStore()
    state.IsUseTheSameModelId, state.ActionMergePosIndex = false, 1
    FillStand(state.SelfPos, MyStaticModel.GetData(10), 2)
    FillStand(state.EnemyPos, MyStaticModel.GetData(20), 3)
    state.AeSkillDataList = MyStaticSkill.GetSkills()
    for _, skill in ipairs(state.AeSkillDataList:ToTable()) do
        skill.Expression = MyStaticSkillClient.GetData(skill.skill_client_id)
    end
    ResourcesMgr.Instance:LoadAssetLua("ArtResources/SkillEditor/Preview.template", Show, SceneObject, 0)
end

function preview.Stop()
    if Object.IsAlive(view) then Object.Destroy(view) end
    if handle then handle:Release() end
end

return preview
