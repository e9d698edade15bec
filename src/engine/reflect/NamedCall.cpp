/*
 * Calls described methods by name, converting the arguments to what the parameters want.
 * CallByName looks the name up in the target's own class and invokes the first overload for which
 * Fit can build a full argument list. A NamedCall keeps such a call as data and, when run, either
 * sets a field or property or goes through CallByName.
 */
#include "engine/reflect/NamedCall.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

std::optional<std::vector<Value>> Fit(const Function& function, RefCounted& target, std::span<const Value> arguments)
{
    std::vector<Value> fitted(arguments.begin(), arguments.end());
    // The target becomes argument 0, so the counts below include it. With three parameters of
    // which two are required, a method takes one or two arguments from the caller.
    if (function.isMethod)
        fitted.emplace(fitted.begin(), target);
    if (fitted.size() < function.required || fitted.size() > function.parameters.size())
        return std::nullopt;
    // A failed conversion only rules out this overload. The method itself runs outside this block,
    // so its own errors are not mistaken for a misfit.
    try {
        for (size_t i = 0; i < fitted.size(); ++i)
            fitted[i] = std::move(fitted[i]).ConvertTo(*function.parameters[i]);
    } catch (const Error&) {
        return std::nullopt;
    }
    while (fitted.size() < function.parameters.size())
        fitted.push_back(function.DefaultFor(fitted.size()));
    return fitted;
}

} // namespace

Value CallByName(RefCounted& target, std::string_view method, std::span<const Value> arguments)
{
    const Type& type = target.GetType();
    const Member* member = type.FindMember(method);
    if (!member || member->form != Member::Form::Function)
        throw Error("{} has no method {}", type.name, method);
    // There is no ranking: an overload described earlier wins even if a later one matches more
    // exactly.
    for (const Function& function : member->overloads) {
        if (auto fitted = Fit(function, target, arguments)) {
            Value result;
            function.Invoke(fitted->data(), result);
            return result;
        }
    }
    throw Error("{}.{} does not take these {} arguments", type.name, method, arguments.size());
}

void NamedCall::Describe(TypeBuilder<NamedCall>& type)
{
    type.ForFiles()
        .Field("target", &NamedCall::target)
        .Field("method", &NamedCall::method)
        .Field("argument", &NamedCall::argument);
}

void NamedCall::operator()() const
{
    if (!target)
        return;
    // Works on a copy, so that the name and argument survive if the call destroys whatever holds
    // this NamedCall.
    Guarded([call = *this] {
        // An unknown name also goes to CallByName, which throws the fitting message. An empty
        // argument means a call without arguments.
        const Member* member = call.target->GetType().FindMember(call.method);
        if (member && member->form != Member::Form::Function)
            member->Set(static_cast<RefCounted*>(call.target.Get()), call.argument);
        else
            CallByName(*call.target, call.method, std::span(&call.argument, call.argument.HasValue() ? 1 : 0));
    });
}

} // namespace vandrel
