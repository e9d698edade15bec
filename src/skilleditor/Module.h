#pragma once

namespace vandrel {

// Describes the skill records, their tables and timelines, and the components of the skill-editor scene.
void RegisterSkillEditor();

} // namespace vandrel
