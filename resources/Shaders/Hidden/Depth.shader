// Fills a camera's depth texture. The depth, 0 at the near plane and 1 at the far one, reads back as r + g / 255.
name Hidden/Depth
blend off
depthWrite on

[fragment]
void main()
{
    float steps = gl_FragCoord.z * 255.0;
    fragColor = vec4(floor(steps) / 255.0, fract(steps), 0.0, 1.0);
}
