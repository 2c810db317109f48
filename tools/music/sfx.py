"""The two sound effects, synthesised sample by sample.

sfx_button  a soft, rounded "pop": a sine that glides up a little, with a
            tiny woody tap at its start; 0.09 s.
sfx_thud    a dull knock or fall: a low body whose pitch sinks, a wooden
            knock and a short burst of dark noise; 0.5 s.
"""

import math
import random

RATE = 44100


def _lowpass(samples, cutoff, rate=RATE):
    a = math.exp(-2 * math.pi * cutoff / rate)
    y = 0.0
    out = []
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def _fade_out(samples, seconds, rate=RATE):
    n = int(seconds * rate)
    for i in range(n):
        k = len(samples) - n + i
        samples[k] *= math.cos(0.5 * math.pi * (i + 1) / n) ** 2
    return samples


def _normalise(samples, peak_dbfs):
    peak = max(abs(s) for s in samples)
    g = 10 ** (peak_dbfs / 20) / peak
    return [s * g for s in samples]


def button(rate=RATE):
    n = int(0.09 * rate)
    rng = random.Random(7)
    tap = _lowpass(_lowpass([rng.uniform(-1, 1) for _ in range(n)], 3000, rate), 3000, rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = 950 - 420 * math.exp(-t / 0.007)
        phase += 2 * math.pi * f / rate
        env = (1 - math.exp(-t / 0.0012)) * math.exp(-t / 0.017)
        tone = 0.85 * math.sin(phase) + 0.12 * math.sin(2 * phase + 0.3)
        click = 0.9 * tap[i] * math.exp(-t / 0.0018)
        out.append(env * tone + click)
    return _normalise(_fade_out(out, 0.012, rate), -6.0)


def thud(rate=RATE):
    n = int(0.5 * rate)
    rng = random.Random(11)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    dark = _lowpass(_lowpass(noise, 320, rate), 320, rate)
    rumble = _lowpass(_lowpass(noise, 110, rate), 110, rate)
    out = []
    body_phase = knock_phase = 0.0
    for i in range(n):
        t = i / rate
        attack = 1 - math.exp(-t / 0.0015)
        f = 58 + 80 * math.exp(-t / 0.03)
        body_phase += 2 * math.pi * f / rate
        knock_phase += 2 * math.pi * 185 / rate
        body = math.sin(body_phase) * math.exp(-t / 0.12)
        knock = 0.5 * math.sin(knock_phase) * math.exp(-t / 0.035)
        burst = 3.0 * dark[i] * math.exp(-t / 0.025)
        tail = 4.0 * rumble[i] * math.exp(-t / 0.09)
        out.append(attack * (body + knock + burst + tail))
    return _normalise(_fade_out(out, 0.04, rate), -3.0)


EFFECTS = {'sfx_button': button, 'sfx_thud': thud}
