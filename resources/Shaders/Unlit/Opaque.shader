// For solid meshes: hides what lies behind it, whatever the order of drawing.
name Unlit/Opaque
queue 2000
blend off
cull back
depthWrite on
texture _MainTex
color _Color 1 1 1 1

[fragment]
void main()
{
    fragColor = vec4((texture(_MainTex, uv0) * color * _Color).rgb, 1.0);
}
