// A character who stands behind the scenery: the main texture at a set opacity, with an optional dark rim.
name ZORVA/ALPHA
texture _MainTex
float _Alpha 1
float _OutlineWidth1 0

[fragment]
void main()
{
    vec4 body = texture(_MainTex, uv0) * color;
    vec2 reach = _MainTex_TexelSize.xy * _OutlineWidth1;
    float rim = max(max(texture(_MainTex, uv0 + vec2(reach.x, 0.0)).a, texture(_MainTex, uv0 - vec2(reach.x, 0.0)).a),
                    max(texture(_MainTex, uv0 + vec2(0.0, reach.y)).a, texture(_MainTex, uv0 - vec2(0.0, reach.y)).a));
    float cover = max(body.a, rim * color.a);
    fragColor = vec4(body.rgb * body.a / max(cover, 0.001), cover * _Alpha);
}
