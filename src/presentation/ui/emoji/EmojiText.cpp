/*
 * Builds the mesh of a chat label and answers clicks on its links. A rebuild runs through
 * PopulateMesh: the text is parsed and laid out with a two-character placeholder for each key,
 * AddQuads copies the glyphs and puts one emoji quad in place of a known key's pair, and Locate
 * turns runs of characters into vertex ranges and boxes. These steps share the quadsBefore table,
 * which maps a place in the display text to a count of quads and has to agree with the mesh.
 * Clicks are tested later against the link boxes kept from the last rebuild.
 */
#include "presentation/ui/emoji/EmojiText.h"

#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/events/ScreenSpace.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/TextBlock.h"
#include "presentation/common/ReferenceScreen.h"

#include <numeric>

namespace vandrel {
namespace {

// The order in which the generator gives a glyph's vertices. kCorners is their number, so glyph n
// starts at vertex 4 * n.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft, kCorners };

constexpr int kPlaceholderQuads = EMOJI_OCCUPY.size();
constexpr float kSheetInset = 0.01f; // of an emoji's side, so that its neighbours do not bleed in
// From the bottom of a box down to the middle of its line.
constexpr float kUnderlineDrop = 2;
constexpr float kUnderlineHalfHeight = 0.1f; // of the font size

bool UsesIdeographicSpaces()
{
    const std::string& sign = GameSetting::LanguageSign;
    return sign.empty() || EqualsIgnoreCase(sign, "CN") || EqualsIgnoreCase(sign, "Roro");
}

// Needs at least one vertex, as the search starts from the first one; starting from zero would
// stretch the box to the origin.
Rect BoxAround(std::span<const Vertex> vertices)
{
    Vector2 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

} // namespace

void EmojiTextEx::Describe(TypeBuilder<EmojiTextEx>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("sizeOffset", &EmojiTextEx::sizeOffset)
        .Field("offsetX", &EmojiTextEx::offsetX)
        .Field("offsetY", &EmojiTextEx::offsetY);
}

void EmojiText::Describe(TypeBuilder<EmojiText>& type)
{
    type.ForFiles().Field("SizeOffset", &EmojiText::SizeOffset);
    type.ForBoth()
        .Property("OffsetX", &EmojiText::OffsetX, &EmojiText::SetOffsetX)
        .Property("OffsetY", &EmojiText::OffsetY, &EmojiText::SetOffsetY)
        .Property("UnderLine", &EmojiText::UnderLine, &EmojiText::SetUnderLine)
        .Field("RateOffset", &EmojiText::RateOffset);
    type.ForScripts()
        .Function("Init", &Init)
        .Field("onHrefClick", &EmojiText::onHrefClick)
        .Method("SetOnHrefClick", &EmojiText::SetOnHrefClick)
        .Method("OnPointerClick", &EmojiText::OnPointerClick);
}

void EmojiText::Init()
{
    // Labels built before the index arrived show placeholders, so each one found has to be built
    // again when loading ends.
    EmojiIndex::Load([] {
        for (const Ref<EmojiText>& label : SceneObject::FindComponents<EmojiText>()) {
            if (label)
                label->SetVerticesDirty();
        }
    });
}

void EmojiText::SetText(std::string value)
{
    // The replacement comes before any parsing, so it also reaches spaces inside tags and keys.
    Text::SetText(UsesIdeographicSpaces() ? ReplaceAll(value, " ", "\u3000") : std::move(value));
}

// Parses only when the text differs from the one last parsed, so a rebuild can ask for it many
// times. The reference stays the same object, but its content changes with the next new text.
const EmojiMarkup& EmojiText::Markup() const
{
    if (orignText != GetText()) {
        orignText = GetText();
        markup = EmojiMarkup::Parse(orignText);
    }
    return markup;
}

std::string EmojiText::DisplayText() const
{
    return Markup().IsPlain() ? GetText() : EncodeUtf8(Markup().display);
}

void EmojiText::SetOnHrefClick(ScriptTable table, ScriptFunction function)
{
    data = std::move(table);
    // Cleared first, or a second call would leave the earlier function listening beside the new
    // one.
    onHrefClick.Clear();
    onHrefClick.Add([function = std::move(function)](const auto&... arguments) { function(arguments...); });
}

void EmojiText::OnPointerClick(PointerEventData& event)
{
    // A point that cannot be brought into the label's plane counts as its local origin.
    const Vector2 point =
        ScreenSpace::ToLocal(*GetTransform(), event.position, event.PressCamera()).value_or(Vector2(0));
    const Vector3 inWorld = GetTransform()->PointToWorld({point, 0});
    // The first link with a box under the point wins, and the return keeps one click from raising
    // the event twice.
    for (const HrefInfo& link : m_HrefInfos) {
        if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(point); }))
            return onHrefClick(data, link.name, inWorld, link.text);
    }
    onHrefClick(data, std::nullopt, inWorld, std::nullopt);
}

// The order matters: offsets before emoji are placed, layout before its vertices are read, quads
// before runs are measured. Vertex indexes count from zero, so the mesh has to come in empty.
void EmojiText::PopulateMesh(Geometry& mesh)
{
    if (!EmojiIndex::WasRequested())
        Init();
    TakeOffsets();
    Generator().Generate(DisplayText(), GenerationSettings(GetUiRect()->Size()));

    const std::vector<int> quadsBefore = AddQuads(mesh);
    m_HrefInfos = Locate(Markup().links, quadsBefore, mesh);
    // Underlines go in last, behind the vertices that the link indexes refer to. The switch
    // governs only the underline tags; links are located either way.
    if (underLine && !Markup().underlines.empty())
        AddUnderlines(mesh, Locate(Markup().underlines, quadsBefore, mesh));
}

void EmojiText::TakeOffsets()
{
    // Copied at each rebuild, so with this component present a value given to SetOffsetX or
    // SetOffsetY lasts only until the next one.
    if (!emojiTextEx)
        return;
    SizeOffset = emojiTextEx->sizeOffset;
    m_offsetX = emojiTextEx->offsetX;
    m_offsetY = emojiTextEx->offsetY;
}

// How far the alignment's anchor point moves when it is snapped to a pixel. If 10.3 snaps to 10,
// the whole text shifts by -0.3, which keeps the spacing of its glyphs.
Vector2 EmojiText::RoundingOffset() const
{
    const Rect rect = GetUiRect()->LocalRect();
    const Vector2 reference = rect.Min() + rect.Size() * AnchorPivot(Alignment());
    return PixelAdjustPoint(reference) - reference;
}

// The generator's own reader says what is a tag, so no odd spelling of one can put the count out of step.
std::vector<int> EmojiText::CountGlyphQuads() const
{
    const std::u32string& display = Markup().display;
    std::vector<int> quadsBefore(display.size() + 1);
    // Each mark goes one place behind its character, and characters of rich text tags are not
    // visited and stay 0. For "a b" the marks are 0, 1, 0, 1 and their sums 0, 1, 1, 2: entry i
    // counts the quads before character i, and the last entry counts them all.
    for (const StyledCharacter& styled : StyleCharacters(display, {}, IsRichText()))
        quadsBefore[styled.sourceIndex + 1] = IsBlank(styled.character) ? 0 : 1;
    std::partial_sum(quadsBefore.begin(), quadsBefore.end(), quadsBefore.begin());
    return quadsBefore;
}

// Relies on keys in rising order of position, since `next` only moves forward through the glyphs.
// The table it returns counts quads of the finished mesh, no longer those of the generator.
std::vector<int> EmojiText::AddQuads(Geometry& mesh)
{
    const std::span<const GlyphVertex> glyphs = Generator().Vertices();
    const int glyphCount = static_cast<int>(glyphs.size()) / kCorners;
    const float unitsPerPixel = 1 / PixelsPerUnit();
    const Vector2 shift = RoundingOffset();

    int next = 0;
    const auto copyGlyphsUpTo = [&](int end) {
        const auto corner = [&](int which) { return ToVertex(glyphs[next * kCorners + which], unitsPerPixel, shift); };
        for (; next < std::min(end, glyphCount); ++next)
            mesh.AddQuad(corner(kTopLeft), corner(kTopRight), corner(kBottomRight), corner(kBottomLeft));
    };

    std::vector<int> quadsBefore = CountGlyphQuads();
    std::vector<int> saved(quadsBefore.size());
    for (const auto& [position, key] : Markup().keys) {
        const EmojiInfo* emoji = IsRichText() ? EmojiIndex::Find(key) : nullptr;
        const int first = quadsBefore[position], end = quadsBefore[position + kPlaceholderQuads];
        // An unknown key keeps its placeholder glyphs, and so does one whose two characters do not
        // both draw a quad, because the pair could not be swapped as a whole.
        if (!emoji || end - first != kPlaceholderQuads)
            continue;
        copyGlyphsUpTo(first);
        // The generator may have drawn fewer glyphs than the text has, and then there is no glyph
        // to stand on.
        if (first < glyphCount)
            AddEmoji(mesh, glyphs.subspan(first * kCorners, kCorners), *emoji, shift);
        next = end;
        // Two glyph quads became one, so places from the end of the placeholder on count one less.
        // For "A四ZB" the table 0, 1, 2, 3, 4 becomes 0, 1, 2, 2, 3, and B is found at quad 2.
        saved[position + kPlaceholderQuads] = kPlaceholderQuads - 1;
    }
    copyGlyphsUpTo(glyphCount);

    std::partial_sum(saved.begin(), saved.end(), saved.begin());
    std::ranges::transform(quadsBefore, saved, quadsBefore.begin(), std::minus());
    return quadsBefore;
}

// A square that stands on the bottom-left corner of the placeholder's first glyph.
void EmojiText::AddEmoji(Geometry& mesh, std::span<const GlyphVertex> glyph, const EmojiInfo& emoji,
                         Vector2 shift) const
{
    // The first glyph's width stands for both: a width of 20 with a SizeOffset of -5 gives a side
    // of 35.
    const float side = SizeOffset + (glyph[kTopRight].position.x - glyph[kTopLeft].position.x) * kPlaceholderQuads;
    // Only the vertical offset follows the screen: at half the reference height, -4 becomes -2.
    const Vector2 offset(m_offsetX, m_offsetY * static_cast<float>(Screen::Height()) / kReferenceHeight);
    const float inset = emoji.size * kSheetInset;
    const float unitsPerPixel = 1 / PixelsPerUnit();

    const auto corner = [&](Corner which, Vector2 along) {
        // Starts from the glyph's own corner to keep its other values, such as the colour; only
        // the position is replaced.
        GlyphVertex placed = glyph[which];
        placed.position = glyph[kBottomLeft].position + offset + along * side;
        Vertex vertex = ToVertex(placed, unitsPerPixel, shift);
        // The inset is taken off at both ends: a size of 0.1 is read from 0.001 to 0.099.
        vertex.uv1 = Vector2(emoji.x, emoji.y) + inset + along * (emoji.size - 2 * inset);
        return vertex;
    };
    // Starts at another corner than the glyph quads do but runs round in the same direction.
    mesh.AddQuad(corner(kBottomLeft, {0, 0}), corner(kTopLeft, {0, 1}), corner(kTopRight, {1, 1}),
                 corner(kBottomRight, {1, 0}));
}

// A run gets boxes for as much of it as is in the mesh.
std::vector<EmojiText::HrefInfo> EmojiText::Locate(const std::vector<EmojiMarkup::Run>& runs,
                                                   const std::vector<int>& quadsBefore, const Geometry& mesh)
{
    const std::span<const Vertex> vertices = mesh.vertices;
    const std::vector<TextLineInfo>& lines = Generator().Lines();
    const auto vertexAt = [&](int position) { return quadsBefore[position] * kCorners; };
    const auto startOf = [&](const TextLineInfo& line) { return vertexAt(line.firstCharacter); };

    std::vector<HrefInfo> infos;
    for (const EmojiMarkup::Run& run : runs) {
        HrefInfo info{vertexAt(run.first), vertexAt(run.end) - 1, run.name, run.text, {}, {}};
        // Text cut off by the generator has counts beyond the mesh. A run wholly beyond it, or one
        // without quads, gets no box and so cannot be clicked.
        const int end = std::min(info.endIndex + 1, static_cast<int>(vertices.size()));
        for (int first = info.startIndex; first < end;) {
            // Finds the first line that starts strictly after `first`, so each pass moves on. A
            // run over vertices 12 to 39 with a line starting at 24 gives the boxes 12 to 23 and
            // 24 to 39.
            const auto nextLine = std::ranges::upper_bound(lines, first, {}, startOf);
            const int endOfLine = nextLine == lines.end() ? end : std::min(end, startOf(*nextLine));
            info.boxes.push_back(BoxAround(vertices.subspan(first, endOfLine - first)));
            info.color = ToColor(vertices[endOfLine - 1].color);
            first = endOfLine;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

// Each line is the font's dash, stretched under a box.
void EmojiText::AddUnderlines(Geometry& mesh, const std::vector<HrefInfo>& runs) const
{
    TextSettings settings = GenerationSettings(GetUiRect()->Size());
    // Keeps the dash from being dropped when the label is too low for a line.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    TextGenerator dash;
    dash.Generate("—", settings);
    if (dash.Vertices().empty())
        return;

    const Rect uv = Rect::Between(dash.Vertices()[kBottomLeft].uv, dash.Vertices()[kTopRight].uv);
    const float halfHeight = kUnderlineHalfHeight * static_cast<float>(FontSize());
    for (const HrefInfo& run : runs) {
        // With a font size of 20 the half height is 2, so the line reaches from 4 below the box up
        // to its bottom edge.
        for (const Rect& box : run.boxes)
            AddUiQuad(mesh, {box.x, box.y - kUnderlineDrop - halfHeight, box.width, 2 * halfHeight}, uv,
                      ToColor32(run.color));
    }
}

} // namespace vandrel
