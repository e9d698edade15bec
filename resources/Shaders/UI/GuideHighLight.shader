// A graphic with a window in it: a rectangle, or with the keyword ELLIPSE an ellipse. GuideHighLight sets the window,
// in the units of its canvas, and the two rows that lead there from the world.
name UI/GuideHighLight
texture _MainTex
color _Color 1 1 1 1
vector _Center 0 0 0 0
float _SliderX 0
float _SliderY 0
float _Softness 6
vector _WorldToCanvasX 1 0 0 0
vector _WorldToCanvasY 0 1 0 0

[fragment]
const float kTiny = 0.001;

float distanceOutside(vec2 offset, vec2 halfSize)
{
#ifdef ELLIPSE
    return (length(offset / halfSize) - 1.0) * min(halfSize.x, halfSize.y);
#else
    vec2 beyond = abs(offset) - halfSize;
    return max(beyond.x, beyond.y);
#endif
}

void main()
{
    vec4 world = vec4(worldPosition.xyz, 1.0);
    vec2 offset = vec2(dot(_WorldToCanvasX, world), dot(_WorldToCanvasY, world)) - _Center.xy;
    vec2 halfSize = abs(vec2(_SliderX, _SliderY));
    fragColor = texture(_MainTex, uv0) * color * _Color;
    if (min(halfSize.x, halfSize.y) > kTiny)
        fragColor.a *= smoothstep(0.0, max(_Softness, kTiny), distanceOutside(offset, halfSize));
}
