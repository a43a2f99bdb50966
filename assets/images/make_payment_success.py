#!/usr/bin/env python3
# Draws the payment-success video (../video/payment_success.mp4, 480 × 480, 6 s at 24 frames a
# second) and its still (payment_success.png, the last frame) with ImageMagick and ffmpeg: run it
# from assets/images. The whole frame is the deep blue, so the hero's white wordmark and texts
# read over it in both palettes, and the art fills the hero when scaled to cover it. The first
# 4 s draw a gold disc, the tick and a burst of confetti; from 4.04 s (where the hero loops) to
# the end a ring swells and fades once, so the loop has no seam.
import math
import os
import subprocess
import tempfile

S = 480
FPS = 24
FRAMES = 6 * FPS
CX, CY = 240, 200
NAVY = "#263A61"; GOLD = "#D4A72C"; CREAM = "#F5F0E6"; RED = "#E5787A"; SKY = "#7BA6D9"
R = 66  # the disc's radius: small enough to stay clear of the texts under it once the hero shrinks
LOOP_FROM = 4.04


def ease_out(t):
    t = min(max(t, 0.0), 1.0)
    return 1 - (1 - t) ** 3


def frame(t):
    m = []
    # the ring of the loop: swells from the disc's edge and fades, once per loop
    if t >= LOOP_FROM:
        u = (t - LOOP_FROM) / (6.0 - LOOP_FROM)
        rr = R + 8 + 70 * u
        a = 0.55 * (1 - u)
        m.append(f"fill none stroke rgba(245,240,230,{a:.3f}) stroke-width 6 circle {CX},{CY} {CX + rr:.1f},{CY}")
    # the disc grows in the first second, overshooting a little
    g = ease_out(t / 0.9)
    r = R * (g + 0.08 * math.sin(math.pi * min(t / 0.9, 1.0)))
    if r > 0.5:
        m.append(f"stroke none fill {GOLD} circle {CX},{CY} {CX + r:.1f},{CY}")
    # the tick draws itself between 0.9 s and 1.6 s: down-stroke, then the long up-stroke
    k = min(max((t - 0.9) / 0.7, 0.0), 1.0)
    if k > 0:
        a = (CX - 29, CY + 1); b = (CX - 9, CY + 23); c = (CX + 31, CY - 22)
        first = min(k / 0.35, 1.0)
        pts = [a, (a[0] + (b[0] - a[0]) * first, a[1] + (b[1] - a[1]) * first)]
        if k > 0.35:
            second = (k - 0.35) / 0.65
            pts.append((b[0] + (c[0] - b[0]) * second, b[1] + (c[1] - b[1]) * second))
        path = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        m.append(f"fill none stroke {NAVY} stroke-width 12 stroke-linecap round stroke-linejoin round polyline {path}")
    # confetti from 1.4 s: 18 pieces fly out, slow down and fade before the loop begins
    if 1.4 <= t < LOOP_FROM:
        u = (t - 1.4) / (LOOP_FROM - 1.4)
        colours = [GOLD, CREAM, RED, SKY]
        for i in range(18):
            ang = i * 2 * math.pi / 18 + 0.3 * (i % 3)
            dist = R + 20 + (120 + 25 * (i % 4)) * ease_out(u * 1.6)
            x = CX + dist * math.cos(ang); y = CY + dist * math.sin(ang) + 40 * u * u
            size = 7 - 2 * (i % 3)
            alpha = 1 - max(0.0, (u - 0.6) / 0.4)
            col = colours[i % 4]
            m.append(f"stroke none fill {col} fill-opacity {alpha:.3f} circle {x:.1f},{y:.1f} {x + size:.1f},{y:.1f} fill-opacity 1")
    return " ".join(m)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for i in range(FRAMES):
            t = i / FPS
            args = ["convert", "-size", f"{S}x{S}", f"xc:{NAVY}"]
            mvg = frame(t)
            if mvg:
                args += ["-draw", mvg]
            args += ["-strip", os.path.join(tmp, f"f{i:03d}.png")]
            subprocess.check_call(args)
        subprocess.check_call(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", os.path.join(tmp, "f%03d.png"),
                               "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "30", "-preset", "veryslow",
                               "-movflags", "+faststart", "-an", "../video/payment_success.mp4"])
        subprocess.check_call(["convert", os.path.join(tmp, f"f{FRAMES - 1:03d}.png"), "-strip", "payment_success.png"])


if __name__ == "__main__":
    main()
