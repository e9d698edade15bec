/*
 * Makes Lua source text: turns names into string literals and fills the named places of a chunk
 * with lists.
 */
#include "engine/script/ValueChunks.h"

#include "engine/base/Error.h"

namespace vandrel::lua {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Three digits always, so a digit that follows is not drawn in: a newline before "1" gives
        // \0101, where \101 would be "A".
        if (byte < ' ' || byte > '~' || c == '"' || c == '\\')
            quoted += fmt::format("\\{:03}", byte);
        else
            quoted += c;
    }
    return quoted + '"';
}

std::string Splice(std::string_view source, std::initializer_list<std::pair<std::string_view, std::string>> lists)
{
    std::string spliced;
    for (size_t at = 0;;) {
        const size_t open = source.find("${", at);
        spliced.append(source.substr(at, open - at));
        if (open == source.npos)
            return spliced;
        const size_t close = source.find('}', open);
        const std::string_view name = source.substr(open + 2, close - open - 2);
        const auto list = std::ranges::find(lists, name, &std::pair<std::string_view, std::string>::first);
        if (list == lists.end())
            throw Error("the binding's Lua names ${{{}}}, which nothing fills", name);
        spliced.append(list->second);
        // Goes on after the brace, so text just put in is not searched for places of its own.
        at = close + 1;
    }
}

} // namespace vandrel::lua
