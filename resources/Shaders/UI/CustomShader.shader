// For the graphics that lie over an effect in a scroll view. It clips to _MaskClipRect, in world units.
name UI/CustomShader
texture _MainTex
color _Color 1 1 1 1
vector _MaskClipRect -1e9 -1e9 1e9 1e9

[fragment]
void main()
{
    if (any(lessThan(worldPosition.xy, _MaskClipRect.xy)) || any(greaterThan(worldPosition.xy, _MaskClipRect.zw)))
        discard;
    fragColor = texture(_MainTex, uv0) * color * _Color;
}
