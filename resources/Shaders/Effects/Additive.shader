// For particles, trails and lines. It clips to _ClipRect, unless that is all zero, and to _MinX to _MaxY, in world units.
name Effects/Additive
blend additive
texture _MainTex
color _Color 1 1 1 1
vector _ClipRect 0 0 0 0
float _MinX -1e9
float _MaxX 1e9
float _MinY -1e9
float _MaxY 1e9

[fragment]
bool within(vec4 rect)
{
    return all(greaterThanEqual(worldPosition.xy, rect.xy)) && all(lessThanEqual(worldPosition.xy, rect.zw));
}

void main()
{
    if (!within(vec4(_MinX, _MinY, _MaxX, _MaxY)) || (_ClipRect != vec4(0) && !within(_ClipRect)))
        discard;
    fragColor = texture(_MainTex, uv0) * color * _Color;
}
