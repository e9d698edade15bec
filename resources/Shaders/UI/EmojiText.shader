// For an EmojiText: glyphs come from the font by the first texture coordinates, emoji from the sheet by the second.
name UI/EmojiText
texture _MainTex
texture _EmojiTex clear
color _Color 1 1 1 1

[fragment]
void main()
{
    vec4 glyph = texture(_MainTex, uv0) * color;
    vec4 emoji = texture(_EmojiTex, uv1) * vec4(1.0, 1.0, 1.0, color.a);
    fragColor = (uv1 == vec2(0.0) ? glyph : emoji) * _Color;
}
