"""Score notation for The Jade Key's music.

Everything is measured in beats (quarter notes) as exact fractions, so
triplets and dotted values never drift.

Melody text
    Tokens separated by spaces.  ``|`` is a bar line and is checked: it must
    fall exactly on a bar boundary, so a miscounted bar is an error, not a
    shifted song.
    ``c4:1``        C4 (middle C, MIDI 60) for one beat
    ``f#5:.5``      F sharp 5 for half a beat; ``bb3`` is B flat 3
    ``c4+e4+g4:2``  a chord of three notes for two beats
    ``r:1``         a rest
    ``e5``          no duration: the previous duration is used again
    marks after the duration:
        ``!`` accent, ``?`` soft, ``*`` rolled (steel-pan style tremolo),
        ``~`` tied into the next note of the same pitch
    ``v80``         sets the velocity for the notes that follow

Chord chart text
    ``Fmaj7:4 | Dm7:2 G7:2 |``  chord symbol and length in beats.  Symbols:
    root A-G with optional # or b, a quality from QUALITIES, optional
    ``/bass``.  No length means one whole bar.

Pattern text (bass lines, arpeggios, strums)
    Same layout as melody text, but instead of pitches the tokens name chord
    degrees, read against whatever chord is sounding at that moment:
    ``R`` root, ``3`` third (or the suspended tone), ``5`` fifth,
    ``7`` seventh or sixth (the octave when the chord has neither),
    ``9`` ninth, ``B`` the bass note (differs from R on slash chords),
    ``A`` a chromatic approach to the next chord's bass.
    ``^`` raises a degree an octave, ``_`` lowers it: ``^3`` is the third
    an octave up.  Strum patterns use ``x`` (block chord), ``d`` (down
    stroke), ``u`` (up stroke) and ``r``.

Drum grids
    One character per sixteenth note: ``X`` loud, ``x`` normal, ``o`` soft,
    ``g`` ghost, ``.`` nothing.  Spaces and ``|`` may be used to group.
"""

from fractions import Fraction
import random
import re
import zlib

F = Fraction

NOTE_RE = re.compile(r'^([a-gA-G])(#{1,2}|b{1,2})?(-?\d)$')
TOKEN_RE = re.compile(r'^(?P<body>[^:!?*~]+)(?::(?P<dur>[0-9./]+))?(?P<marks>[!?*~]*)$')
PITCH_CLASS = {'c': 0, 'd': 2, 'e': 4, 'f': 5, 'g': 7, 'a': 9, 'b': 11}

ACCENT = 18          # velocity added by "!" and taken by "?"
ROLL_STEP = F(1, 8)  # length of one stroke of a rolled note, in beats
SEMITONE_PENALTY = 8  # voicings avoid neighbouring voices a semitone apart


class ScoreError(ValueError):
    pass


class Note:
    __slots__ = ('start', 'dur', 'pitch', 'vel')

    def __init__(self, start, dur, pitch, vel):
        self.start = F(start)
        self.dur = F(dur)
        self.pitch = int(pitch)
        self.vel = max(1, min(127, int(vel)))

    @property
    def end(self):
        return self.start + self.dur

    def __repr__(self):
        return f'Note({self.start}, {self.dur}, {self.pitch}, {self.vel})'


def pitch(name):
    """MIDI number of a note name: 'c4' -> 60, 'bb3' -> 58, 'f#5' -> 78."""
    m = NOTE_RE.match(name)
    if not m:
        raise ScoreError(f'not a note name: {name!r}')
    letter, acc, octave = m.groups()
    p = PITCH_CLASS[letter.lower()] + 12 * (int(octave) + 1)
    if acc:
        p += acc.count('#') - acc.count('b')
    return p


def _duration(text, token, where):
    try:
        d = F(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f'{where}: bad duration in {token!r}') from None
    if d <= 0:
        raise ScoreError(f'{where}: duration must be positive in {token!r}')
    return d


def tokens(text, beats_per_bar, what, sticky=True):
    """Yields (start, dur, body, marks, vel) for every sounding or silent
    token, checking bar lines.  ``v`` tokens update vel.  A token without a
    length repeats the previous length (sticky) or lasts a whole bar."""
    t = F(0)
    last = F(beats_per_bar)
    vel = None
    bar = 1
    for tok in text.replace('|', ' | ').split():
        where = f'{what}, bar {bar}'
        if tok == '|':
            if t % beats_per_bar:
                raise ScoreError(f'{where}: bar line at beat {float(t % beats_per_bar) + 1:g} '
                                 f'of the bar; the bar does not add up to {beats_per_bar} beats')
            bar = int(t // beats_per_bar) + 1
            continue
        if tok[0] == 'v' and tok[1:].isdigit():
            vel = int(tok[1:])
            yield (t, F(0), 'v', '', vel)
            continue
        m = TOKEN_RE.match(tok)
        if not m:
            raise ScoreError(f'{where}: cannot read {tok!r}')
        d = _duration(m['dur'], tok, where) if m['dur'] else last
        if sticky:
            last = d
        yield (t, d, m['body'], m['marks'], vel)
        t += d
    yield (t, F(0), None, '', vel)


def length_of(text, beats_per_bar):
    for start, _, body, _, _ in tokens(text, beats_per_bar, 'length'):
        if body is None:
            return start


def melody(text, beats_per_bar=4, vel=90, offset=0, transpose=0, what='melody'):
    """Notes of a melody written in melody text."""
    notes = []
    tied = {}
    offset = F(offset)
    for start, dur, body, marks, v in tokens(text, beats_per_bar, what):
        if body is None:
            break
        if body == 'v':
            vel = v
            continue
        if body == 'r':
            tied = {}
            continue
        velocity = vel + ACCENT * (marks.count('!') - marks.count('?'))
        new_tied = {}
        for name in body.split('+'):
            p = pitch(name) + transpose
            held = tied.get(p)
            if held is not None and held.end == start + offset:
                held.dur += dur
                note = held
            elif '*' in marks:
                note = None
                s = F(0)
                i = 0
                while s < dur:
                    step = min(ROLL_STEP, dur - s)
                    swell = -14 if i % 2 else -6
                    notes.append(Note(start + offset + s, step, p, velocity + swell))
                    s += step
                    i += 1
            else:
                note = Note(start + offset, dur, p, velocity)
                notes.append(note)
            if '~' in marks and note is not None:
                new_tied[p] = note
        tied = new_tied
    return notes


# ---------------------------------------------------------------- chords

QUALITIES = {
    '': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'maj7': (0, 4, 7, 11),
    'm7': (0, 3, 7, 10), 'sus4': (0, 5, 7), 'sus2': (0, 2, 7),
    '7sus4': (0, 5, 7, 10), 'add9': (0, 4, 7, 14), 'madd9': (0, 3, 7, 14),
    '6': (0, 4, 7, 9), 'm6': (0, 3, 7, 9), '9': (0, 4, 7, 10, 14),
    'maj9': (0, 4, 7, 11, 14), 'm9': (0, 3, 7, 10, 14), 'dim': (0, 3, 6),
    'dim7': (0, 3, 6, 9), 'm7b5': (0, 3, 6, 10), 'aug': (0, 4, 8),
    '7b9': (0, 4, 7, 10, 13), 'maj7#11': (0, 4, 7, 11, 18),
}
CHORD_RE = re.compile(r'^([A-G])([#b]?)([^/]*)(?:/([A-G])([#b]?))?$')


def _pc(letter, acc):
    return (PITCH_CLASS[letter.lower()] + (1 if acc == '#' else -1 if acc == 'b' else 0)) % 12


class Chord:
    def __init__(self, symbol):
        m = CHORD_RE.match(symbol)
        if not m or m.group(3) not in QUALITIES:
            raise ScoreError(f'not a chord symbol: {symbol!r}')
        self.symbol = symbol
        self.root = _pc(m.group(1), m.group(2))
        self.intervals = QUALITIES[m.group(3)]
        self.bass = _pc(m.group(4), m.group(5)) if m.group(4) else self.root
        self.dominant = 4 in self.intervals and 10 in self.intervals

    @property
    def pitch_classes(self):
        return {(self.root + i) % 12 for i in self.intervals}

    def interval_for(self, degree):
        """Semitones above the root for a degree name."""
        ranges = {'R': (0, 0, 0), '3': (1, 5, 4), '5': (6, 8, 7),
                  '7': (9, 11, 12), '9': (13, 15, 14)}
        lo, hi, fallback = ranges[degree]
        for i in self.intervals:
            if lo <= i <= hi:
                return i
        return fallback

    def tones(self, limit):
        """Chord tones to voice, most characteristic first kept."""
        ivs = list(self.intervals)
        drop_order = [7, 0]          # the fifth goes first, then the root
        while len(ivs) > limit:
            for d in drop_order:
                if d in ivs and len(ivs) > 2:
                    ivs.remove(d)
                    break
            else:
                ivs.pop()
        return sorted({i % 12 for i in ivs})

    def __repr__(self):
        return f'Chord({self.symbol})'


class Chart:
    """A chord chart: chords with their start and length in beats."""

    def __init__(self, text, beats_per_bar=4, what='chart'):
        self.beats_per_bar = beats_per_bar
        self.items = []
        for start, dur, body, marks, _ in tokens(text, beats_per_bar, what, sticky=False):
            if body is None:
                self.length = start
                break
            if body == 'v' or marks:
                raise ScoreError(f'{what}: unexpected {body}{marks} in a chord chart')
            self.items.append((start, dur, Chord(body)))

    def at(self, t):
        """(start, end, chord) sounding at beat t; the chart wraps around,
        because every piece loops."""
        t = F(t) % self.length
        for start, dur, chord in self.items:
            if start <= t < start + dur:
                return start, start + dur, chord
        raise ScoreError(f'no chord at beat {t}')


def _place(pc, low):
    """The pitch of pitch class pc in the octave starting at MIDI note low."""
    return low + (pc - low) % 12


def _degree_pitch(chord, token, low):
    ups = token.count('^') - token.count('_')
    name = token.strip('^_')
    if name == 'B':
        return _place(chord.bass, low) + 12 * ups
    root = _place(chord.root, low)
    return root + chord.interval_for(name) + 12 * ups


def _windows(chart, per, bars):
    """Start and end of each repetition of a pattern: every bar or every chord."""
    bpb = chart.beats_per_bar
    first, last = bars if bars else (1, int(chart.length // bpb))
    lo, hi = F((first - 1) * bpb), F(last * bpb)
    if per == 'bar':
        t = lo
        while t < hi:
            yield t, t + bpb
            t += bpb
    else:
        for start, dur, _ in chart.items:
            if lo <= start < hi:
                yield start, min(start + dur, hi)


def _pattern_events(text, beats_per_bar, per, what):
    events = list(tokens(text, beats_per_bar, what))
    total = events[-1][0]
    if per == 'bar' and total != beats_per_bar:
        raise ScoreError(f'{what}: the pattern {text!r} lasts {float(total):g} beats, '
                         f'a bar has {beats_per_bar}')
    return [e for e in events if e[2] not in (None, 'v', 'r')]


def pattern(chart, text, low, vel=80, per='bar', bars=None, hold=False, what='pattern'):
    """Bass lines and arpeggios: a pattern of chord degrees repeated every bar
    (per='bar') or restarted on every chord (per='chord').  low is the lowest
    MIDI note a root may take.  hold=True lets each note ring to the end of
    its chord, like a sustain pedal."""
    events = _pattern_events(text, chart.beats_per_bar, per, what)
    low = pitch(low) if isinstance(low, str) else low
    notes = []
    for w_start, w_end in _windows(chart, per, bars):
        for offset, dur, body, marks, v in events:
            t = w_start + offset
            if t >= w_end:
                continue
            c_start, c_end, chord = chart.at(t)
            end = min(t + dur, w_end)
            if hold:
                end = max(end, min(c_end, w_end))
            velocity = (v or vel) + ACCENT * (marks.count('!') - marks.count('?'))
            if body.strip('^_') == 'A':
                _, _, target = chart.at(t + dur)
                if target.bass == chord.bass:
                    p = _place((chord.root + chord.interval_for('5')) % 12, low)
                else:
                    p = _place(target.bass, low) - 1
                p += 12 * (body.count('^') - body.count('_'))
            else:
                p = _degree_pitch(chord, body, low)
            notes.append(Note(t, end - t, p, velocity))
    return notes


class Voicer:
    """Chooses close voicings that move as little as possible from the last."""

    def __init__(self, low, high, max_tones=4):
        self.low = pitch(low) if isinstance(low, str) else low
        self.high = pitch(high) if isinstance(high, str) else high
        self.max_tones = max_tones
        self.last = None

    def candidates(self, chord):
        pcs = [(chord.root + i) % 12 for i in chord.tones(self.max_tones)]
        out = []
        for base in range(self.low, self.low + 12):
            if base % 12 not in pcs:
                continue
            v = [base]
            for pc in sorted(pcs, key=lambda pc: (pc - base) % 12)[1:]:
                v.append(base + (pc - base) % 12)
            if v[-1] <= self.high:
                out.append(v)
            if len(v) >= 4:
                # the "drop 2" spread: second voice from the top an octave down
                d = sorted(v[:-2] + [v[-2] - 12] + v[-1:])
                if d[0] >= self.low and d[-1] <= self.high:
                    out.append(d)
        if not out:
            raise ScoreError(f'cannot voice {chord.symbol} between {self.low} and {self.high}')
        return out

    def voice(self, chord):
        cands = self.candidates(chord)
        def rub(v):
            # neighbouring voices a semitone apart sound muddy in a close voicing
            return SEMITONE_PENALTY * sum(1 for a, b in zip(v, v[1:]) if b - a == 1)

        if self.last is None:
            centre = (self.low + self.high) / 2
            best = min(cands, key=lambda v: abs(sum(v) / len(v) - centre) + rub(v))
        else:
            prev = self.last

            def cost(v):
                if len(v) == len(prev):
                    move = sum(abs(a - b) for a, b in zip(v, prev))
                else:
                    move = abs(sum(v) / len(v) - sum(prev) / len(prev)) * len(v)
                return move + rub(v)
            best = min(cands, key=cost)
        self.last = best
        return best


def pad(chart, low, high, vel=60, bars=None, max_tones=4):
    """Sustained chords, one per chord of the chart."""
    voicer = Voicer(low, high, max_tones)
    notes = []
    for start, end in _windows(chart, 'chord', bars):
        _, _, chord = chart.at(start)
        for p in voicer.voice(chord):
            notes.append(Note(start, end - start, p, vel))
    return notes


def strum(chart, text, low, high, vel=70, bars=None, spread=F(1, 48), max_tones=4,
          what='strum'):
    """Rhythm chords: x block, d down stroke (low to high), u up stroke.
    spread is the time between strings of a stroke, in beats."""
    events = _pattern_events(text, chart.beats_per_bar, 'bar', what)
    voicer = Voicer(low, high, max_tones)
    notes = []
    for w_start, w_end in _windows(chart, 'bar', bars):
        for offset, dur, body, marks, v in events:
            t = w_start + offset
            if t >= w_end:
                continue
            _, _, chord = chart.at(t)
            voicing = voicer.voice(chord)
            velocity = (v or vel) + ACCENT * (marks.count('!') - marks.count('?'))
            if body == 'u':
                voicing = voicing[::-1]
                velocity -= 8
            elif body not in ('d', 'x'):
                raise ScoreError(f'{what}: unknown stroke {body!r}')
            for i, p in enumerate(voicing):
                delay = spread * i if body != 'x' else F(0)
                end = min(t + dur, w_end)
                if delay < end - t:
                    notes.append(Note(t + delay, end - t - delay, p, velocity - 3 * i))
    return notes


DRUM_NOTES = {
    'kick': 36, 'rim': 37, 'snare': 38, 'clap': 39, 'tom_floor': 41, 'hat': 42,
    'tom_low': 45, 'pedal_hat': 44, 'open_hat': 46, 'tom_mid': 47, 'tom_high': 50,
    'crash': 49, 'ride': 51, 'ride_bell': 53, 'tambourine': 54, 'splash': 55,
    'cowbell': 56, 'bongo_high': 60, 'bongo_low': 61, 'conga_mute': 62,
    'conga_high': 63, 'conga_low': 64, 'timbale_high': 65, 'timbale_low': 66,
    'agogo_high': 67, 'agogo_low': 68, 'cabasa': 69, 'maracas': 70,
    'claves': 75, 'wood_high': 76, 'wood_low': 77, 'triangle_mute': 80,
    'triangle': 81,
}
DRUM_VEL = {'X': 118, 'x': 96, 'o': 72, 'g': 46}


def drums(beats_per_bar, sections, scale=1.0):
    """sections: list of (number of bars, {drum name: grid}).  A grid of
    several bars is cycled through bar by bar."""
    steps = beats_per_bar * 4
    notes = []
    bar = 0
    for count, grids in sections:
        for name, grid in grids.items():
            if name not in DRUM_NOTES:
                raise ScoreError(f'unknown drum {name!r}')
            cells = grid.replace(' ', '').replace('|', '')
            if not cells or len(cells) % steps:
                raise ScoreError(f'drum grid for {name} has {len(cells)} steps, '
                                 f'not a multiple of {steps}')
            grid_bars = len(cells) // steps
            for b in range(count):
                row = cells[(b % grid_bars) * steps:(b % grid_bars + 1) * steps]
                for i, ch in enumerate(row):
                    if ch == '.':
                        continue
                    if ch not in DRUM_VEL:
                        raise ScoreError(f'drum grid for {name}: unknown mark {ch!r}')
                    t = F(bar + b) * beats_per_bar + F(i, 4)
                    notes.append(Note(t, F(1, 4), DRUM_NOTES[name], DRUM_VEL[ch] * scale))
        bar += count
    return notes


def humanize(notes, seed, vel=5, late=F(0)):
    """Small, repeatable variations of velocity (and lateness, in beats)."""
    rng = random.Random(zlib.crc32(seed.encode()))
    for n in notes:
        n.vel = max(1, min(127, n.vel + rng.randint(-vel, vel)))
        if late:
            shift = F(rng.randint(0, 4), 4) * late
            n.start += shift
            n.dur = max(F(1, 64), n.dur - shift)
    return notes


def clashes(notes, chart, min_dur=F(1)):
    """Long melody notes that rub a semitone above a chord tone without
    belonging to the chord (the 'avoid notes'); a flat ninth over a
    dominant seventh is allowed.  Returns readable warnings."""
    out = []
    names = ['C', 'C#', 'D', 'Eb', 'E', 'F', 'F#', 'G', 'Ab', 'A', 'Bb', 'B']
    for n in notes:
        if n.dur < min_dur:
            continue
        _, _, chord = chart.at(n.start)
        pc = n.pitch % 12
        if pc in chord.pitch_classes:
            continue
        for tone in chord.pitch_classes | {chord.bass}:
            if (pc - tone) % 12 == 1 and not (chord.dominant and tone == chord.root):
                bar = int(n.start // chart.beats_per_bar) + 1
                beat = float(n.start % chart.beats_per_bar) + 1
                out.append(f'bar {bar} beat {beat:g}: {names[pc]} over {chord.symbol}')
                break
    return out
