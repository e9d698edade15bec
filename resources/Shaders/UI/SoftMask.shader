// Fades a graphic by the alpha of a picture that is laid over _MaskRect (x, y, width, height, in world units).
// It shows in full where that alpha reaches _Cutoff, and not at all where it is _Softness below it.
name UI/SoftMask
texture _MainTex
texture _SoftMaskTex
color _Color 1 1 1 1
vector _MaskRect 0 0 1 1
float _Softness 0.5
float _Cutoff 1

[fragment]
void main()
{
    vec2 place = (worldPosition.xy - _MaskRect.xy) / _MaskRect.zw;
    float mask = texture(_SoftMaskTex, place).a;
    if (place != clamp(place, 0.0, 1.0))
        discard;
    float ramp = max(min(_Softness, _Cutoff), 0.0001);
    fragColor = texture(_MainTex, uv0) * color * _Color;
    fragColor.a *= 1.0 - clamp((_Cutoff - mask) / ramp, 0.0, 1.0);
}
