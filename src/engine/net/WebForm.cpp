/*
 * Builds the body by appending name and value percent-encoded, so that a "&" or "=" inside them
 * cannot split a field.
 */
#include "engine/net/WebForm.h"

#include "engine/net/Url.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void WebForm::Describe(TypeBuilder<WebForm>& type)
{
    type.ForScripts().New<>().Method("AddField", &WebForm::AddField);
}

void WebForm::AddField(std::string_view name, std::string_view value)
{
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
}

} // namespace vandrel
