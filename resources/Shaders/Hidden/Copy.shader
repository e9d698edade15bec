// Replaces the target's pixels with the texture's.
name Hidden/Copy
blend off
depthTest off
texture _MainTex

[fragment]
void main()
{
    fragColor = texture(_MainTex, uv0);
}
