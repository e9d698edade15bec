// The cover of a scratch card: hidden where the mask's alpha is 0.
name Unlit/Erase
texture _MainTex
texture _RendTex white
color _Color 1 1 1 1

[fragment]
void main()
{
    fragColor = texture(_MainTex, uv0) * color * _Color;
    fragColor.a *= texture(_RendTex, uv0).a;
}
