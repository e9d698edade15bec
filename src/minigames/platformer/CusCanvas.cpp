/*
 * Writes the counts held in Prefs into three labels, in the form "X3". The labels do not follow
 * the store by themselves: whoever changes a count must store it first and then call the matching
 * update. Creation fills all three.
 */
#include "minigames/platformer/CusCanvas.h"

#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/Progress.h"

namespace vandrel::platformer {

namespace {

void ShowCount(Text& label, const char* key)
{
    label.SetText(fmt::format("X{}", Prefs::GetInt(key)));
}

} // namespace

void CusCanvas::Describe(TypeBuilder<CusCanvas>& type)
{
    type.ForFiles()
        .Field("lifeText", &CusCanvas::lifeText)
        .Field("kunaiText", &CusCanvas::kunaiText)
        .Field("stoneText", &CusCanvas::stoneText);
}

void CusCanvas::lifeUpdate()
{
    ShowCount(*lifeText, kLifeKey);
}

void CusCanvas::KunaiUpdate()
{
    ShowCount(*kunaiText, kKunaiKey);
}

void CusCanvas::StoneUpdate()
{
    ShowCount(*stoneText, kStoneKey);
}

void CusCanvas::OnCreate()
{
    lifeUpdate();
    KunaiUpdate();
    StoneUpdate();
}

} // namespace vandrel::platformer
