// A graphic without its hues, for controls that are switched off.
name Unlit/ImageGrayShader
texture _MainTex
color _Color 1 1 1 1

[fragment]
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main()
{
    vec4 shown = texture(_MainTex, uv0) * color * _Color;
    fragColor = vec4(vec3(dot(shown.rgb, kLuminance)), shown.a);
}
