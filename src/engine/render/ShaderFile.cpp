/*
 * Reads a shader's text into settings, properties and two sections of GLSL, and builds complete
 * sources from them. Parse goes line by line: up to the first section heading each line is a
 * setting for ReadSetting, after it lines are copied as they are. The small readers throw errors
 * without a position, and Parse adds the line number. VertexSource and FragmentSource start from
 * the same Declarations, so uniforms and varyings agree between the two stages.
 */
#include "engine/render/ShaderFile.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace vandrel {

namespace {

// GLSL wants #version before all else, so the text starts right after the opening bracket and this
// string has to lead every source. The precision line is needed because fragment shaders in GLSL
// ES have no default for float.
constexpr std::string_view kCommonCode = R"(#version 300 es
precision highp float;
uniform mat4 worldToClip;
uniform vec4 screenSize;
uniform float time;
)";

// Declared as "out" for the vertex stage and as "in" for the fragment stage. One that is added
// here also needs its assignment in passThrough.
constexpr std::string_view kVaryings[] = {"vec3 worldPosition", "vec3 normal", "vec4 tangent", "vec4 color",
                                          "vec2 uv0",           "vec2 uv1",    "vec2 uv2",     "vec2 uv3"};

// A vertex section may call passThrough and then change what it has set. Positions are used as
// world positions without another matrix, so vertices must arrive in world space. _MainTex_ST
// holds scale and offset: a coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25. It is
// declared only along with _MainTex, hence the #ifdef.
constexpr std::string_view kVertexCode = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inUv0;
layout(location = 5) in vec2 inUv1;
layout(location = 6) in vec2 inUv2;
layout(location = 7) in vec2 inUv3;

void passThrough()
{
    worldPosition = inPosition;
    normal = inNormal;
    tangent = inTangent;
    color = inColor;
    uv0 = inUv0;
#ifdef HAS_MAIN_TEXTURE
    uv0 = uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    uv1 = inUv1;
    uv2 = inUv2;
    uv3 = inUv3;
    gl_Position = worldToClip * vec4(inPosition, 1.0);
}
)";

constexpr std::string_view kDefaultVertexMain = "void main() { passThrough(); }\n";

// While a mask is written, what is transparent must leave the stencil alone, whichever shader draws the mask.
constexpr std::string_view kFragmentOpening = R"(
out vec4 fragColor;
uniform float leastAlpha;
#define main shade
)";

// The opening has renamed the section's main to shade, so this main can run it and then test the
// alpha. The #undef has to come first, or this main would be renamed too. A leastAlpha of 0 turns
// the test off; at 0.5 a fragment with alpha 0.3 is discarded and so does not touch the stencil.
constexpr std::string_view kFragmentClosing = R"(
#undef main
void main()
{
    shade();
    if (leastAlpha > 0.0 && fragColor.a < leastAlpha)
        discard;
}
)";

using Words = std::vector<std::string>;

Words WordsOf(std::string_view line)
{
    // Runs of blanks leave empty words, which are removed: "float", a tab, "_Glow", two spaces and
    // "0.5" give three words.
    Words words = Split(ReplaceAll(line, "\t", " "), ' ');
    std::erase(words, "");
    return words;
}

// Names that do not match are gathered on the way, so that the error can list every choice.
template <class Value>
Value Choose(const std::string& word, std::initializer_list<std::pair<std::string_view, Value>> choices)
{
    Words known;
    for (const auto& [name, value] : choices) {
        if (word == name)
            return value;
        known.emplace_back(name);
    }
    throw Error("\"{}\" is none of {}", word, Join(known, ", "));
}

bool ReadSwitch(const std::string& word)
{
    return Choose<bool>(word, {{"on", true}, {"off", false}});
}

template <class Number>
Number ReadNumber(const std::string& word)
{
    if (const auto number = ParseNumber<Number>(word))
        return *number;
    throw Error("\"{}\" is not a number", word);
}

Vector4 ReadTextureDefault(const Words& words)
{
    // The third word may be left out, which means white.
    return Choose<Vector4>(words.size() > 2 ? words[2] : "white",
                           {{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"clear", {0, 0, 0, 0}}});
}

Vector4 ReadComponents(const Words& words, size_t count)
{
    // The first two words are the setting and the name. "float _Glow 0.5" has 2 + 1 words and
    // "vector _Wind 1 0 0 0" has 2 + 4; one more or one fewer is an error.
    if (words.size() != 2 + count)
        throw Error("a {} takes a name and {} number(s)", words[0], count);
    Vector4 value;
    for (size_t i = 0; i < count; ++i)
        value[i] = ReadNumber<float>(words[2 + i]);
    return value;
}

void ReadSetting(ShaderFile& file, const Words& words)
{
    using Kind = ShaderProperty::Kind;
    // From here on words[1] can be read without a check. The list must hold at least one word,
    // which Parse ensures by skipping blank lines.
    if (words.size() < 2)
        throw Error("\"{}\" needs a value", words[0]);

    const std::string& setting = words[0];
    const std::string& value = words[1];
    // A name may have several words, which are joined by single spaces.
    if (setting == "name")
        file.name = Join(std::span(words).subspan(1), " ");
    else if (setting == "queue")
        file.queue = ReadNumber<int>(value);
    else if (setting == "blend")
        file.raster.blend = Choose<Blend>(value, {{"off", Blend::Off},
                                                  {"alpha", Blend::Alpha},
                                                  {"premultiplied", Blend::Premultiplied},
                                                  {"additive", Blend::Additive},
                                                  {"multiply", Blend::Multiply}});
    else if (setting == "cull")
        file.raster.cull = Choose<Cull>(value, {{"off", Cull::Off}, {"back", Cull::Back}, {"front", Cull::Front}});
    else if (setting == "depthTest")
        file.raster.depthTest = ReadSwitch(value);
    else if (setting == "depthWrite")
        file.raster.depthWrite = ReadSwitch(value);
    else if (setting == "float")
        file.properties.push_back({value, Kind::Float, ReadComponents(words, 1)});
    else if (setting == "vector" || setting == "color")
        file.properties.push_back({value, Kind::Vector, ReadComponents(words, 4)});
    else if (setting == "texture")
        file.properties.push_back({value, Kind::Texture, ReadTextureDefault(words)});
    else
        throw Error("unknown setting \"{}\"", setting);
}

std::string Declarations(const ShaderFile& file, const Keywords& keywords, std::string_view varyingDirection)
{
    std::string code(kCommonCode);
    // The set is sorted, so the same keywords always give the same text.
    for (const std::string& keyword : keywords)
        code += fmt::format("#define {} 1\n", keyword);
    for (const std::string_view varying : kVaryings)
        code += fmt::format("{} {};\n", varyingDirection, varying);
    for (const ShaderProperty& property : file.properties) {
        // One property makes three uniforms: _MainTex also brings _MainTex_ST and
        // _MainTex_TexelSize.
        if (property.kind == ShaderProperty::Kind::Texture)
            code += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST, {0}_TexelSize;\n", property.name);
        else
            code += fmt::format("uniform {} {};\n", property.kind == ShaderProperty::Kind::Float ? "float" : "vec4",
                                property.name);
    }
    // Must precede kVertexCode, whose #ifdef asks for it.
    if (file.FindProperty("_MainTex"))
        code += "#define HAS_MAIN_TEXTURE 1\n";
    return code;
}

} // namespace

ShaderFile ShaderFile::Parse(std::string_view text)
{
    ShaderFile file;
    // Null while settings are read. After the first heading it is never null again, so settings
    // cannot follow a section.
    std::string* section = nullptr;
    int number = 0;
    for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
        ++number;
        // Without a "//" the find gives npos and the whole line stays. Only this view loses its
        // comment; a section receives the full line.
        const std::string_view content = Trim(std::string_view(line).substr(0, line.find("//")));
        try {
            if (content == "[vertex]" || content == "[fragment]") {
                section = content == "[vertex]" ? &file.vertexCode : &file.fragmentCode;
                *section += fmt::format("#line {}\n", number + 1);
            } else if (section) {
                *section += line + '\n';
            } else if (!content.empty()) {
                ReadSetting(file, WordsOf(content));
            }
        } catch (const Error& error) {
            throw Error("line {}: {}", number, error.what());
        }
    }
    // Concerns the file as a whole, so it has no line number. The vertex section is optional, as
    // VertexSource puts in a main that only passes values through.
    if (file.name.empty() || file.fragmentCode.empty())
        throw Error("a shader needs a name and a [fragment] section");
    return file;
}

std::string ShaderFile::VertexSource(const Keywords& keywords) const
{
    return fmt::format("{}{}{}", Declarations(*this, keywords, "out"), kVertexCode,
                       vertexCode.empty() ? kDefaultVertexMain : vertexCode);
}

std::string ShaderFile::FragmentSource(const Keywords& keywords) const
{
    return fmt::format("{}{}{}{}", Declarations(*this, keywords, "in"), kFragmentOpening, fragmentCode,
                       kFragmentClosing);
}

const ShaderProperty* ShaderFile::FindProperty(std::string_view property) const
{
    // The pointer leads into properties and is valid only until that vector changes. Of two
    // properties with one name the first is found.
    const auto found = std::ranges::find(properties, property, &ShaderProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

} // namespace vandrel
