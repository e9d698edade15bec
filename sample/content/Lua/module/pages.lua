-- The home screen has a button for each of these. sample/README.md says how to add one.
return {
    { name = "Content", title = "内容更新" },
    { name = "Widgets", title = "界面控件" },
    { name = "Lists", title = "列表与视图" },
    { name = "Effects", title = "特效" },
    { name = "Map", title = "地图行走" },
}
