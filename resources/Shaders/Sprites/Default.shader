// What a sprite renderer draws with until it is given a material.
name Sprites/Default
texture _MainTex
color _Color 1 1 1 1

[fragment]
void main()
{
    fragColor = texture(_MainTex, uv0) * color * _Color;
}
