"""A small writer for standard MIDI files (format 1) and the song model the
scores are built from."""

from fractions import Fraction
from math import gcd
import struct

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9

# The synthesiser renders in blocks of 64 samples and keeps its clock in
# whole milliseconds.  A loop whose length is a whole number of 0.64 s
# (28224 samples at 44.1 kHz: a multiple of both) lands every pass on the
# same block grid, so each pass of the loop is rendered identically.
LOOP_GRAIN_US = 640000


def loop_tempo(bpm, beats):
    """The tempo (microseconds per beat) nearest to bpm that makes a loop of
    the given number of beats last a whole number of loop grains."""
    step = LOOP_GRAIN_US // gcd(beats, LOOP_GRAIN_US)
    return max(step, round(60e6 / bpm / step) * step)


class Part:
    def __init__(self, name, program, notes, volume=100, pan=64, reverb=40,
                 chorus=0, drums=False, lead=False):
        self.name = name
        self.program = program
        self.notes = notes
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.chorus = chorus
        self.drums = drums
        self.lead = lead


class Song:
    def __init__(self, name, description, bpm, beats_per_bar, bars, chart,
                 reverberance=50, damping=50, room=100, predelay_ms=10, wet_db=2.5,
                 ending=False):
        self.name = name
        self.description = description
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.beats = beats_per_bar * bars
        self.tempo_us = loop_tempo(bpm, self.beats)
        self.bpm = 60e6 / self.tempo_us
        self.chart = chart
        self.parts = []
        # the hall every part is sent to, in the terms of sox's reverb effect
        self.reverb = dict(reverberance=reverberance, damping=damping, room=room,
                           predelay_ms=predelay_ms, wet_db=wet_db)
        self.ending = ending
        self.melodies = []      # note lists checked against the chart
        if chart.length != self.beats:
            raise ValueError(f'{name}: the chord chart lasts {chart.length} beats, '
                             f'the song {self.beats}')

    def add(self, *args, **kwargs):
        part = Part(*args, **kwargs)
        for n in part.notes:
            if not 0 <= n.start < self.beats:
                raise ValueError(f'{self.name}/{part.name}: a note starts at beat '
                                 f'{float(n.start):g}, outside the song')
            if not 0 <= n.pitch <= 127:
                raise ValueError(f'{self.name}/{part.name}: pitch {n.pitch} out of range')
        self.parts.append(part)
        if part.lead:
            self.melodies.append(part.notes)
        return part

    @property
    def loop_seconds(self):
        return self.beats * self.tempo_us / 1e6

    @property
    def loop_samples_44k(self):
        us = self.beats * self.tempo_us
        assert (us * 441) % 10000 == 0
        return us * 441 // 10000

    def midi(self, passes=2, lead_in_beats=None, tail_seconds=3.0, send=False):
        """The song played `passes` times in a row, then the notes that start
        in the first `lead_in_beats` of one more pass (enough to see how the
        loop continues), then silence for the reverb to ring out.

        send=True gives the reverb send instead of the mix: every part at its
        volume scaled by its reverb amount (MIDI volume acts on amplitude as
        its square, hence the square root)."""
        if lead_in_beats is None:
            lead_in_beats = self.beats_per_bar
        tracks = []
        end_tick = (passes * self.beats + lead_in_beats) * TICKS_PER_BEAT
        end_tick += round(tail_seconds * 1e6 / self.tempo_us * TICKS_PER_BEAT)

        conductor = [
            (0, 0, meta(0x03, self.name.encode())),
            (0, 0, meta(0x51, struct.pack('>I', self.tempo_us)[1:])),
            (0, 0, meta(0x58, bytes([self.beats_per_bar, 2, 24, 8]))),
            (end_tick, 3, meta(0x01, b'end')),
        ]
        tracks.append(conductor)

        channels = iter(c for c in range(16) if c != DRUM_CHANNEL)
        for part in self.parts:
            ch = DRUM_CHANNEL if part.drums else next(channels)
            ev = [(0, 0, meta(0x03, part.name.encode()))]
            ev.append((0, 0, bytes([0xC0 | ch, part.program])))
            volume, reverb = part.volume, part.reverb
            if send:
                volume, reverb = round(part.volume * (part.reverb / 127) ** 0.5), 0
            for cc, val in ((7, volume), (10, part.pan), (11, 127),
                            (91, reverb), (93, part.chorus), (64, 0)):
                ev.append((0, 0, bytes([0xB0 | ch, cc, val])))
            every = []
            for k in range(passes + 1):
                for n in part.notes:
                    if k == passes and n.start >= lead_in_beats:
                        continue
                    every.append((n.start + k * self.beats, n.end + k * self.beats,
                                  n.pitch, n.vel))
            for start, end, p, vel in _spans(every):
                ev.append((start, 2, bytes([0x90 | ch, p, vel])))
                ev.append((end, 1, bytes([0x80 | ch, p, 0])))
            tracks.append(ev)
        return write_midi(tracks)


def _ticks(beats):
    t = Fraction(beats) * TICKS_PER_BEAT
    return int(round(t))


def _spans(notes):
    """(start, end, pitch, velocity) in beats to tick spans; a note is cut
    short where the same pitch starts again (also across the join of two
    passes), so no note-off ever silences a newer note."""
    spans = []
    by_pitch = {}
    for n in sorted(notes):
        by_pitch.setdefault(n[2], []).append(n)
    for p, ns in by_pitch.items():
        for i, (start, end, _, vel) in enumerate(ns):
            start, end = _ticks(start), _ticks(end)
            if i + 1 < len(ns):
                end = min(end, _ticks(ns[i + 1][0]))
            if end > start:
                spans.append((start, end, p, vel))
    return spans


def meta(kind, data):
    return bytes([0xFF, kind]) + vlq(len(data)) + data


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def write_midi(tracks):
    data = bytearray(b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), TICKS_PER_BEAT))
    for events in tracks:
        body = bytearray()
        last = 0
        for tick, _, ev in sorted(events, key=lambda e: (e[0], e[1])):
            body += vlq(tick - last) + ev
            last = tick
        body += vlq(0) + b'\xff\x2f\x00'
        data += b'MTrk' + struct.pack('>I', len(body)) + body
    return bytes(data)
