#!/usr/bin/env python3
"""Checks the rendered music and sound effects as a listener would want
them: length, peak level, loudness, and above all a seamless loop seam.

    python3 tools/music/check_loops.py            # checks assets/music and assets/sound
    python3 tools/music/check_loops.py FILE.ogg   # checks the given files

Each OGG file is decoded with oggdec (vorbis-tools).  The exit status is 1
when any check fails.

The seam: a looping track plays its last sample and then its first.  A
click is a step at that join that the music itself does not make, so the
jump |last - first| is compared with the largest sample-to-sample steps the
track takes on either side of the join.  A smaller break shows as a bend:
the second difference x[i+1] - 2 x[i] + x[i-1] (how far a sample strays from
the straight line through its neighbours) at the join, compared with the
bends of the music around it.  The short-window level (RMS) just before and
just after the join is compared too: sound that stops dead at the end, or
digital silence before a sounding start, is a gap, not a loop.
"""

import math
import os
import subprocess
import sys
import tempfile
import wave
from array import array
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

PEAK_LIMIT_DBFS = -0.1     # decoded peaks at or above this are clipping
SEAM_WINDOW_S = 0.005      # where the local sample steps are measured
SEAM_STEP_FACTOR = 1.5     # the join may step at most this much more than its neighbours
SEAM_BEND_FACTOR = 3.0     # ...and bend (second difference) this much more than most of them
SEAM_FLOOR = 10 ** (-50 / 20)  # smaller steps are lost under the music (and are codec noise)
RMS_WINDOW_S = 0.010
GAP_DB = 20.0              # the end may not be this much louder than the start...
GAP_LOUD_DBFS = -45.0      # ...when the end is at least this loud
SILENCE_DBFS = -80.0       # an end this quiet before a sounding start is dead air
LOUDNESS_SPREAD_LU = 3.0   # tracks within this many LU of their median


def db(x):
    return 20 * math.log10(x) if x > 0 else -float('inf')


def read_wav(path):
    """(rate, [channel arrays of floats in -1..1]) of a 16-bit PCM WAV."""
    with wave.open(str(path), 'rb') as w:
        if w.getsampwidth() != 2:
            raise ValueError(f'{path}: expected 16-bit samples')
        rate, nch = w.getframerate(), w.getnchannels()
        data = array('h')
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder != 'little':
        data.byteswap()
    return rate, [array('f', (v / 32768.0 for v in data[c::nch])) for c in range(nch)]


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / 'decoded.wav'
        subprocess.run(['oggdec', '-Q', '-b', '16', '-o', str(out), str(path)], check=True)
        return read_wav(out)


def _biquad_coefficients(rate):
    """The two K-weighting filters of ITU-R BS.1770 for any sample rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, highpass


def _weighted_power(x, rate, step):
    """Mean square of the K-weighted signal in consecutive steps of `step` samples."""
    (b0, b1, b2, a1, a2), (c0, c1, c2, d1, d2) = _biquad_coefficients(rate)
    x1 = x2 = y1 = y2 = z1 = z2 = 0.0
    out = []
    acc = 0.0
    count = 0
    for v in x:
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        z = c0 * y + c1 * y1 + c2 * y2 - d1 * z1 - d2 * z2
        y2, y1 = y1, y
        z2, z1 = z1, z
        acc += z * z
        count += 1
        if count == step:
            out.append(acc / step)
            acc = 0.0
            count = 0
    return out


def loudness(channels, rate):
    """Integrated loudness in LUFS (BS.1770 gating: 400 ms blocks, 75 % overlap)."""
    step = rate // 10
    powers = [_weighted_power(c, rate, step) for c in channels]
    n = min(len(p) for p in powers)
    blocks = []
    for i in range(n - 3):
        blocks.append(sum(sum(p[i:i + 4]) / 4 for p in powers))
    if not blocks:
        return -float('inf')

    def lufs(z):
        return -0.691 + 10 * math.log10(z) if z > 0 else -float('inf')
    gated = [z for z in blocks if lufs(z) > -70]
    if not gated:
        return -float('inf')
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [z for z in gated if lufs(z) > relative]
    return lufs(sum(gated) / len(gated))


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if len(x) else 0.0


def _percentile(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(q * len(v)))]


def seam(channels, rate):
    """Measures the join of the end of the track onto its start.
    Returns (problems, details)."""
    problems = []
    details = []
    w = max(4, int(SEAM_WINDOW_S * rate))
    rw = max(2, int(RMS_WINDOW_S * rate))
    for ci, x in enumerate(channels):
        n = len(x)
        # the join, as a listener hears it: ... x[n-2], x[n-1], x[0], x[1] ...
        jump = abs(x[0] - x[-1])
        bend = max(abs(x[0] - 2 * x[-1] + x[-2]), abs(x[1] - 2 * x[0] + x[-1]))
        side = list(range(n - w, n - 1)) + list(range(1, w))
        steps = [abs(x[i + 1] - x[i]) for i in range(n - w - 1, n - 1)] + \
                [abs(x[i + 1] - x[i]) for i in range(0, w)]
        bends = [abs(x[i + 1] - 2 * x[i] + x[i - 1]) for i in side]
        local_step = max(steps)
        local_bend = _percentile(bends, 0.99)
        end_rms, start_rms = rms(x[-rw:]), rms(x[:rw])
        details.append(f'ch{ci}: jump {jump:.5f} (neighbours up to {local_step:.5f}), '
                       f'bend {bend:.5f} (neighbours {local_bend:.5f}), '
                       f'RMS end {db(end_rms):.1f} / start {db(start_rms):.1f} dBFS')
        if jump > SEAM_FLOOR and jump > SEAM_STEP_FACTOR * local_step:
            problems.append(f'ch{ci}: the seam jumps by {jump:.5f}, '
                            f'the music around it by at most {local_step:.5f}: a click')
        elif bend > SEAM_FLOOR and bend > SEAM_BEND_FACTOR * local_bend:
            problems.append(f'ch{ci}: the waveform breaks at the seam (bend {bend:.5f}, '
                            f'{bend / local_bend:.1f} times its neighbours): a click')
        if db(end_rms) > GAP_LOUD_DBFS and db(end_rms) - db(start_rms) > GAP_DB:
            problems.append(f'ch{ci}: the sound drops from {db(end_rms):.1f} to '
                            f'{db(start_rms):.1f} dBFS at the seam: a gap')
        if db(end_rms) < SILENCE_DBFS and db(start_rms) > GAP_LOUD_DBFS:
            problems.append(f'ch{ci}: the track ends in silence ({db(end_rms):.1f} dBFS) '
                            f'and starts sounding: a gap')
    return problems, details


def check_file(path, loop):
    rate, channels = decode(path)
    frames = len(channels[0])
    peak = max(max(abs(min(c)), abs(max(c))) for c in channels)
    info = {'file': path, 'rate': rate, 'channels': len(channels),
            'seconds': frames / rate, 'peak': db(peak), 'bytes': os.path.getsize(path)}
    problems = []
    if rate != 44100 or len(channels) != 2:
        problems.append(f'{rate} Hz, {len(channels)} channels; want 44100 Hz stereo')
    if db(peak) >= PEAK_LIMIT_DBFS:
        problems.append(f'peak {db(peak):.2f} dBFS: clipping')
    details = []
    if loop:
        info['lufs'] = loudness(channels, rate)
        p, details = seam(channels, rate)
        problems += p
    return info, problems, details


def main(argv):
    files = [Path(a) for a in argv]
    if not files:
        files = sorted((REPO / 'assets' / 'music').glob('bgm_*.ogg')) + \
            sorted((REPO / 'assets' / 'sound').glob('sfx_*.ogg'))
    if not files:
        print('nothing to check')
        return 1
    failed = set()
    music = []
    for f in files:
        loop = f.name.startswith('bgm_')
        info, problems, details = check_file(f, loop)
        line = (f"{f.name}: {info['seconds']:.2f} s, {info['bytes'] / 1024:.0f} KiB, "
                f"peak {info['peak']:.2f} dBFS")
        if loop:
            line += f", {info['lufs']:.1f} LUFS"
            music.append(info)
        print(line)
        for d in details:
            print('    seam ' + d)
        for p in problems:
            print('    FAIL ' + p)
        if problems:
            failed.add(f.name)
    if len(music) > 1:
        levels = sorted(i['lufs'] for i in music)
        median = levels[len(levels) // 2]
        for i in music:
            if abs(i['lufs'] - median) > LOUDNESS_SPREAD_LU:
                print(f"FAIL {i['file'].name}: {i['lufs']:.1f} LUFS is more than "
                      f'{LOUDNESS_SPREAD_LU} LU from the other tracks ({median:.1f})')
                failed.add(i['file'].name)
        total = sum(i['bytes'] for i in music)
        print(f'music total {total / 1e6:.2f} MB, loudness {levels[0]:.1f} to {levels[-1]:.1f} LUFS')
    print(f'{len(files) - len(failed)} passed, {len(failed)} failed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
