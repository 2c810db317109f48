#!/usr/bin/env python3
"""How far the web's music is from the desktop's: for each track, the Vorbis file the desktop
plays and the one the web build sends, decoded by oggdec, compared sample by sample over the
whole track (signal-to-difference ratio, in dB, and the loudest difference), with both
files' sizes and bit rates.
   python3 web/bench/music_quality.py DESKTOP_MUSIC_FOLDER WEB_MUSIC_FOLDER
(after tools/web.sh: build-web/host/data/music and build-web/web-data/music)."""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave


def samples(ogg, folder):
    out = os.path.join(folder, os.path.basename(ogg) + ".wav")
    subprocess.run(["oggdec", "-Q", "-o", out, ogg], check=True)
    with wave.open(out, "rb") as w:
        data = array.array("h", w.readframes(w.getnframes()))
        seconds = w.getnframes() / w.getframerate()
    os.remove(out)
    return data, seconds


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    desktop, web = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        for name in sorted(os.listdir(desktop)):
            if not name.endswith(".ogg"):
                continue
            a, seconds = samples(os.path.join(desktop, name), folder)
            b, _ = samples(os.path.join(web, name), folder)
            n = min(len(a), len(b))
            signal = sum(x * x for x in a[:n])
            diff = sum((a[i] - b[i]) ** 2 for i in range(n))
            loudest = max(abs(a[i] - b[i]) for i in range(n))
            ratio = 10 * math.log10(signal / diff) if diff else float("inf")
            sizes = [os.path.getsize(os.path.join(f, name)) for f in (desktop, web)]
            rates = [s * 8 / seconds / 1000 for s in sizes]
            print(f"{name}: {sizes[0]} -> {sizes[1]} bytes ({rates[0]:.0f} -> {rates[1]:.0f} kbit/s), "
                  f"signal to difference {ratio:.1f} dB, loudest difference {loudest / 32768:.4f} of full scale")


if __name__ == "__main__":
    main()
