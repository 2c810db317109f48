#!/usr/bin/env python3
"""Renders The Jade Key's music and sound effects from their scores.

    python3 tools/music/render.py                  # everything
    python3 tools/music/render.py bgm_menu sfx_thud  # only these
    python3 tools/music/render.py --keep DIR       # also keep MIDI and WAV files in DIR
    python3 tools/music/render.py --midi DIR       # only write the MIDI files

For each piece (see scores.py) this writes a MIDI file of the piece played
twice and the first bar of a third time, renders it with FluidSynth, and
keeps exactly the second pass: so the reverb and the ringing notes of the
end are heard over the start, as they are when the track loops.  The first
few milliseconds of the kept pass are blended from the render's own
continuation of the second pass (the third time), so the last sample of the
file runs on into the first as smoothly as in one unbroken performance.
Then the level is set, the WAV encoded to OGG Vorbis, and check_loops.py
checks what was written.

Needs (Debian packages): python3, fluidsynth, fluid-soundfont-gm, vorbis-tools.
"""

import argparse
import concurrent.futures
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib
from array import array
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True     # leave no cache files in the source tree

import check_loops  # noqa: E402
import scores       # noqa: E402
import sfx          # noqa: E402
from notation import clashes  # noqa: E402

REPO = HERE.parents[1]
MUSIC_DIR = REPO / 'assets' / 'music'
SOUND_DIR = REPO / 'assets' / 'sound'
SOUNDFONT = Path('/usr/share/sounds/sf2/FluidR3_GM.sf2')   # from fluid-soundfont-gm
RATE = 44100
SYNTH_GAIN = 0.5          # FluidSynth renders in floating point: no clipping inside
PEAK_DBFS = -1.0          # the loudest sample of every track
TARGET_LUFS = -16.0       # the loudness every track is brought to, peaks permitting
SEAM_BLEND_S = 0.010      # the blend at the start of each loop
OGG_QUALITY = '4'
TAGS = ['-a', 'Morvessa', '-l', 'The Jade Key']


def need(tool, package):
    if shutil.which(tool) is None:
        sys.exit(f'{tool} not found: apt-get install {package}')


def song_by_name():
    return {fn.__name__: fn for fn in scores.SONGS}


def write_wav(path, interleaved_int16, channels=2, rate=RATE):
    data = array('h', interleaved_int16)
    if sys.byteorder != 'little':
        data.byteswap()
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def encode(wav, ogg, title, quality=OGG_QUALITY):
    # a fixed stream serial number keeps a re-render byte for byte the same
    serial = zlib.crc32(ogg.stem.encode()) & 0x7FFFFFFF
    subprocess.run(['oggenc', '-Q', '-q', quality, '-s', str(serial), '-t', title, *TAGS,
                    '-o', str(ogg), str(wav)], check=True)


def read_raw(path):
    x = array('f')
    x.frombytes(path.read_bytes())
    if sys.byteorder != 'little':
        x.byteswap()
    path.unlink()
    return x


RAW = ['-t', 'raw', '-r', str(RATE), '-e', 'floating-point', '-b', '32', '-c', '2', '-L']


def synth(midi_bytes, mid, soundfont, chorus_hz):
    """FluidSynth's rendering of a MIDI file, dry, as interleaved stereo floats."""
    mid.write_bytes(midi_bytes)
    raw = mid.with_suffix('.raw')
    subprocess.run([
        'fluidsynth', '-ni', '-q', '-g', str(SYNTH_GAIN), '-r', str(RATE), '-R', '0',
        '-T', 'raw', '-O', 'float', '-E', 'little',
        '-o', 'synth.polyphony=512', '-o', f'synth.chorus.speed={chorus_hz:.6f}',
        '-F', str(raw), str(soundfont), str(mid)], check=True, stdout=subprocess.DEVNULL)
    return read_raw(raw)


def hall(send, stem, r):
    """The reverb of the send: sox's reverb, which has no modulation, so a
    piece played twice rings identically the second time."""
    src, dst = stem.with_suffix('.dry.raw'), stem.with_suffix('.wet.raw')
    data = array('f', send)
    if sys.byteorder != 'little':
        data.byteswap()
    src.write_bytes(data.tobytes())
    subprocess.run(['sox', '-G', '-D', *RAW, str(src), *RAW, str(dst), 'reverb', '-w',
                    str(r['reverberance']), str(r['damping']), str(r['room']), '100',
                    str(r['predelay_ms']), str(r['wet_db'])], check=True)
    src.unlink()
    return read_raw(dst)


def render_song(name, work, soundfont):
    """Renders one piece to assets/music; returns its measurements."""
    song = song_by_name()[name]()
    notes = []
    for m in song.melodies:
        notes += clashes(m, song.chart)
    # the chorus sways at about 0.3 Hz; tuned to a whole number of sways per
    # loop, it is at the same point of its sway at every pass
    chorus_hz = max(1, round(0.3 * song.loop_seconds)) / song.loop_seconds
    x = synth(song.midi(), work / f'{name}.mid', soundfont, chorus_hz)
    send = synth(song.midi(send=True), work / f'{name}.send.mid', soundfont, chorus_hz)
    wet = hall(send, work / f'{name}.send', song.reverb)
    del send
    x = array('f', [a + b for a, b in zip(x, wet)])
    del wet

    L = song.loop_samples_44k
    n_blend = int(SEAM_BLEND_S * RATE)
    if len(x) < 2 * (2 * L + n_blend):
        raise RuntimeError(f'{name}: the render is shorter than two passes')
    loop = x[2 * L:4 * L]                      # the second pass, interleaved stereo
    after = x[4 * L:4 * L + 2 * n_blend]       # how the second pass continues
    # how far the start of the second pass differs from the start of the third:
    # the loop is only as seamless as the two are alike
    span = min(2 * RATE, L)
    diff = sum((loop[i] - x[4 * L + i]) ** 2 for i in range(0, 2 * span))
    energy = sum(loop[i] ** 2 for i in range(0, 2 * span)) or 1e-30
    pass_difference_db = 10 * math.log10(diff / energy + 1e-30)
    for k in range(n_blend):
        w = math.sin(0.5 * math.pi * k / n_blend) ** 2
        for c in (0, 1):
            i = 2 * k + c
            loop[i] = (1 - w) * after[i] + w * loop[i]

    channels = [loop[0::2], loop[1::2]]
    lufs = check_loops.loudness(channels, RATE)
    gain = 10 ** ((TARGET_LUFS - lufs) / 20)
    env, reduction = limiter(loop, gain, 10 ** (PEAK_DBFS / 20))
    scale = gain * 32767.0
    pcm = [int(round(v * scale * env[i >> 1])) for i, v in enumerate(loop)]
    peak = max(abs(v) for v in pcm) / 32767.0
    lufs = check_loops.loudness([array('f', (v / 32767.0 for v in pcm[c::2])) for c in (0, 1)],
                                RATE)

    wav = work / f'{name}.wav'
    write_wav(wav, pcm)
    encode(wav, MUSIC_DIR / f'{name}.ogg', song.description)
    return {
        'name': name, 'seconds': L / RATE, 'bpm': song.bpm, 'bars': song.bars,
        'lufs': lufs, 'peak': db(peak), 'reduction': reduction,
        'pass_difference_db': pass_difference_db, 'clashes': notes,
    }


def limiter(x, gain, ceiling, attack_s=0.005, release_s=0.060):
    """A gain curve (one value per stereo frame) that holds the few peaks
    that would pass the ceiling at it: each such peak gets a smooth dip that
    starts attack_s before it and recovers over release_s.  The curve wraps
    around the end of the loop, so the seam is treated like any other point.
    Returns (curve, deepest dip in dB)."""
    frames = len(x) // 2
    env = array('f', [1.0]) * frames
    limit = ceiling / gain
    over = []
    for i in range(frames):
        m = max(abs(x[2 * i]), abs(x[2 * i + 1]))
        if m > limit:
            over.append((limit / m, i))
    if not over:
        return env, 0.0
    att, rel = int(attack_s * RATE), int(release_s * RATE)
    for r, i in sorted(over):
        if env[i] <= r:
            continue
        for k in range(-att, rel + 1):
            if k <= 0:
                s = r + (1 - r) * (0.5 - 0.5 * math.cos(math.pi * -k / att))
            else:
                s = r + (1 - r) * (0.5 - 0.5 * math.cos(math.pi * k / rel))
            j = (i + k) % frames
            if s < env[j]:
                env[j] = s
    return env, -db(min(r for r, _ in over))


def db(x):
    return 20 * math.log10(x) if x > 0 else -float('inf')


def render_effect(name, work):
    samples = sfx.EFFECTS[name]()
    pcm = []
    for v in samples:
        s = int(round(v * 32767))
        pcm += (s, s)
    wav = work / f'{name}.wav'
    write_wav(wav, pcm)
    encode(wav, SOUND_DIR / f'{name}.ogg', name, quality='6')
    return {'name': name, 'seconds': len(samples) / RATE}


def main(argv):
    ap = argparse.ArgumentParser(description='Render the music and sound effects.')
    ap.add_argument('names', nargs='*', help='bgm_... or sfx_... names (default: all)')
    ap.add_argument('--keep', metavar='DIR', help='keep the MIDI and WAV files in DIR')
    ap.add_argument('--midi', metavar='DIR', help='only write the MIDI files to DIR')
    ap.add_argument('--soundfont', default=str(SOUNDFONT))
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    ap.add_argument('--no-check', action='store_true', help='skip check_loops.py')
    args = ap.parse_args(argv)

    songs = song_by_name()
    names = args.names or list(songs) + list(sfx.EFFECTS)
    unknown = [n for n in names if n not in songs and n not in sfx.EFFECTS]
    if unknown:
        ap.error(f"unknown: {', '.join(unknown)}; known: {', '.join(list(songs) + list(sfx.EFFECTS))}")

    if args.midi:
        out = Path(args.midi)
        out.mkdir(parents=True, exist_ok=True)
        for n in names:
            if n in songs:
                (out / f'{n}.mid').write_bytes(songs[n]().midi(passes=1, lead_in_beats=0,
                                                              tail_seconds=2))
                print(f'{out / n}.mid')
        return 0

    need('fluidsynth', 'fluidsynth')
    need('oggenc', 'vorbis-tools')
    need('oggdec', 'vorbis-tools')
    if not Path(args.soundfont).is_file():
        sys.exit(f'{args.soundfont} not found: apt-get install fluid-soundfont-gm')
    MUSIC_DIR.mkdir(parents=True, exist_ok=True)
    SOUND_DIR.mkdir(parents=True, exist_ok=True)

    work = Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix='jadekey-music-'))
    work.mkdir(parents=True, exist_ok=True)
    try:
        with concurrent.futures.ProcessPoolExecutor(max(1, args.jobs)) as pool:
            jobs = [pool.submit(render_song, n, work, args.soundfont) for n in names if n in songs]
            jobs += [pool.submit(render_effect, n, work) for n in names if n in sfx.EFFECTS]
            for job in jobs:
                r = job.result()
                if 'bpm' in r:
                    print(f"{r['name']}: {r['bars']} bars at {r['bpm']:.2f} bpm = "
                          f"{r['seconds']:.2f} s, {r['lufs']:.1f} LUFS, peak {r['peak']:.2f} dBFS "
                          f"(peaks held down by up to {r['reduction']:.1f} dB), passes differ by "
                          f"{r['pass_difference_db']:.1f} dB")
                    for c in r['clashes']:
                        print(f'    melody rubs against the chord: {c}')
                else:
                    print(f"{r['name']}: {r['seconds']:.2f} s")
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    if args.no_check:
        return 0
    outputs = [MUSIC_DIR / f'{n}.ogg' for n in names if n in songs] + \
              [SOUND_DIR / f'{n}.ogg' for n in names if n in sfx.EFFECTS]
    return check_loops.main([str(p) for p in outputs])


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
