// What a graphic draws with until it is given a material. The glyph atlas reads as white with an alpha.
name UI/Default
texture _MainTex
color _Color 1 1 1 1

[fragment]
void main()
{
    fragColor = texture(_MainTex, uv0) * color * _Color;
}
