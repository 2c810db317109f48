"""The scores of The Jade Key.

Each function builds one piece.  The chord chart is the backbone: bass
lines, arpeggios, pads and strums are patterns read against it, so changing
a chord changes every accompanying part with it.  Melodies are written out
note by note.  Instruments are General MIDI program numbers (0-based).

Every piece is a loop: its last bar leads back into its first.
"""

from notation import Chart, melody, pattern, pad, strum, drums, humanize, F
from midi import Song

# General MIDI programs used here
PIANO, BRIGHT_PIANO, E_PIANO_2 = 0, 1, 5
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 8, 9, 10, 11, 12
NYLON_GUITAR, STEEL_GUITAR, CLEAN_GUITAR = 24, 25, 27
ACOUSTIC_BASS, FINGER_BASS, FRETLESS_BASS, SYNTH_BASS = 32, 33, 35, 38
CELLO, TREMOLO_STRINGS, HARP, STRINGS, SLOW_STRINGS, CHOIR = 42, 44, 46, 48, 49, 52
FLUTE, PAN_FLUTE = 73, 75
NEW_AGE_PAD, WARM_PAD, POLY_PAD, HALO_PAD = 88, 89, 90, 94
KALIMBA, STEEL_DRUMS = 108, 114


def rests(bars, beats=4):
    return f'r:{beats} | ' * bars


# --------------------------------------------------------------------------
def bgm_menu():
    """Title and main menu: an unhurried, sunlit welcome in F major.
    Nylon guitar and a warm pad carry the chords; marimba sings the first
    tune, flute the second; congas and a shaker keep a gentle sway."""
    bpb = 4
    chart = Chart('''
        Fmaj7 | Dm7 | Bbmaj7 | C7sus4:2 C7:2 |
        Fmaj7 | Am7 | Bbmaj7 | C7 | Dm7 | Am7 | Gm7 | C7 |
        Bbmaj7 | C | Am7 | Dm7 | Gm7 | Am7 | Bbmaj7 | C7sus4:2 C7:2 |
        Fmaj7 | Bbmaj7 | F/A:2 Dm7:2 | Gm7:2 C7:2 |
    ''', bpb, 'menu chart')
    song = Song('bgm_menu', 'Title and main menu: warm, gentle, inviting (F major)',
                bpm=92, beats_per_bar=bpb, bars=24, chart=chart)

    marimba = melody(
        rests(2) +
        # intro answer
        'r:2 f5:.5 e5 d5 c5 | bb4:1 g4 c5 r |'
        # first tune
        ' a4:1 c5 e5:1.5 d5:.5 | c5:1 a4 g4:2 | f4:.5 g4 a4:1 d5 c5:.5 bb4 | a4:1 g4:.5 f4 g4:2 |'
        ' a4:1 c5 f5:1.5 e5:.5 | e5:1 c5 a4:2 | bb4:1 a4:.5 g4 f4:1 g4 | e4:1 g4 c5 bb4 |' +
        rests(8) +
        # closing phrase, leading home
        'a4:1.5 c5:.5 f5:2 | d5:1.5 c5:.5 a4:2 | c5:1 a4 f4 a4 | bb4:2 g4:1 e4 |',
        bpb, vel=92, what='menu marimba')
    flute = melody(
        rests(12) +
        'd5:1.5 f5:.5 a5:1 g5:.5 f5 | e5:1.5 c5:.5 g5:2 | e5:1 c5:.5 e5 g5:1 e5 | f5:1.5 e5:.5 d5:1 a4 |'
        ' bb4:1 d5 f5 e5:.5 d5 | c5:1 e5 a5:2 | g5:1 f5:.5 d5 f5:1 e5:.5 d5 | c5:2 bb4:1 g4 |' +
        rests(4),
        bpb, vel=86, what='menu flute')
    song.add('marimba', MARIMBA, humanize(marimba, 'menu-marimba', late=F(1, 96)),
             volume=104, pan=56, reverb=60, lead=True)
    song.add('flute', FLUTE, humanize(flute, 'menu-flute'), volume=80, pan=70,
             reverb=70, lead=True)

    guitar = pattern(chart, 'B:.5 5 ^R ^3 ^5 ^3 ^R 5', low='a2', vel=66, per='chord')
    song.add('nylon guitar', NYLON_GUITAR, humanize(guitar, 'menu-guitar', late=F(1, 64)),
             volume=96, pan=42, reverb=50)
    song.add('warm pad', WARM_PAD, pad(chart, 'f3', 'd5', vel=48), volume=72, pan=64,
             reverb=70, chorus=40)
    marimba_comp = strum(chart, 'r:1 x:.5 r:1.5 x:.5 r:.5', 'c4', 'bb4', vel=50,
                         max_tones=3, bars=(13, 20))
    song.add('marimba comp', MARIMBA, humanize(marimba_comp, 'menu-comp'), volume=80,
             pan=84, reverb=60)
    bass = (pattern(chart, 'B:4', low='a1', vel=70, per='chord', bars=(1, 4)) +
            pattern(chart, 'B:1.5 5:.5 B:1 5:1', low='a1', vel=78, bars=(5, 22)) +
            pattern(chart, 'B:2 B:1 5:1', low='a1', vel=72, bars=(23, 24)))
    song.add('bass', ACOUSTIC_BASS, humanize(bass, 'menu-bass'), volume=100, pan=64,
             reverb=30)

    groove = {
        'maracas':    'o.g.o.g.o.g.o.g.',
        'conga_low':  'o......o..o.....',
        'conga_high': '......o.....o.o.',
        'conga_mute': '..g.......g.....',
        'rim':        '........o.......',
    }
    perc = drums(bpb, [
        (2, {}),
        (2, {'maracas': 'o.g.o.g.o.g.o.g.'}),
        (16, groove),
        (4, dict(groove, rim='................')),
    ], scale=0.9)
    song.add('percussion', 0, humanize(perc, 'menu-perc', vel=6), volume=88, reverb=40,
             drums=True)
    return song


# --------------------------------------------------------------------------
def bgm_possible():
    """On the road: bright, hopeful pop in D major.  Strummed steel-string
    guitar, a clean electric guitar singing the tune, glockenspiel sparkle,
    piano and strings lifting the chorus, a full drum kit."""
    bpb = 4
    chart = Chart('''
        D | A/C# | Bm | G |
        D | A | Bm | G | D | A | G | A |
        Em | F#m | G | A |
        G | D | A | Bm | G | D | G | A |
        D | A/C# | G | A |
    ''', bpb, 'road chart')
    song = Song('bgm_possible', 'On the road: hopeful, bright pop (D major)',
                bpm=116, beats_per_bar=bpb, bars=28, chart=chart)

    hook = ('f#5:1 e5:.5 d5 a4:2 | e5:1 d5:.5 c#5 a4:2 | d5:1 c#5:.5 b4 f#4:1 b4 | g4:2 a4:2 |')
    tag = ('a4:.5 d5 f#5 e5 d5:2 | c#5:.5 e5 a5 g5 f#5:1 e5 | d5:1 b4 g4:2 | a4:2 c#5:2 |')
    verse = ('f#4:.5 a4 a4 b4 a4:1 f#4 | e4:.5 f#4 e4 c#4 e4:2 |'
             ' d4:.5 f#4 f#4 a4 b4:1 a4 | g4:1.5 f#4:.5 d4:2 |'
             ' f#4:.5 a4 d5 c#5 d5:1 a4 | c#5:.5 b4 a4 e4 a4:2 |'
             ' b4:.5 a4 g4 f#4 g4:1 b4 | a4:3 r:1 |')
    pre = 'g4:1 b4 e5 d5 | c#5:1 a4 f#4 a4 | b4:1 d5 g5 f#5:.5 e5 | e5:2 c#5:1 e5 |'
    chorus = ('d5:1 b4:.5 d5 e5:1 d5 | f#5:1.5 e5:.5 d5:1 a4 | c#5:1 e5:.5 c#5 a4:1 e5 |'
              ' d5:1.5 c#5:.5 b4:2 | d5:1 b4:.5 d5 g5:1 f#5 | f#5:1.5 e5:.5 d5:1 f#5 |'
              ' g5:1.5 f#5:.5 e5:1 d5 | e5:3 r:1 |')
    lead = melody(rests(4) + verse + pre + chorus + tag, bpb, vel=94, what='road lead')
    # the glockenspiel plays the hooks and doubles the chorus an octave up
    glock = melody(hook + rests(8) + rests(4) + chorus + tag, bpb, vel=84,
                   transpose=12, what='road glockenspiel')
    song.add('lead guitar', CLEAN_GUITAR, humanize(lead, 'road-lead', late=F(1, 96)),
             volume=104, pan=60, reverb=50, chorus=30, lead=True)
    song.add('glockenspiel', GLOCKENSPIEL, humanize(glock, 'road-glock'), volume=110,
             pan=76, reverb=60)

    strums = strum(chart, 'd:1 d:.5 u r u d u', 'd3', 'e4', vel=74, spread=F(1, 40))
    song.add('acoustic guitar', STEEL_GUITAR, humanize(strums, 'road-strum'), volume=88,
             pan=40, reverb=40)
    piano = (strum(chart, 'x:1.5 x:.5 r:1 x:1', 'a3', 'd5', vel=68, bars=(13, 16)) +
             strum(chart, 'x:.5 x x x x x x x', 'a3', 'd5', vel=66, bars=(17, 24)))
    song.add('piano', BRIGHT_PIANO, humanize(piano, 'road-piano'), volume=104, pan=88,
             reverb=40)
    song.add('strings', STRINGS, pad(chart, 'd4', 'd5', vel=60, bars=(17, 28)), volume=100,
             pan=64, reverb=70)
    bass = (pattern(chart, 'B:2 B:1.5 B:.5', low='e1', vel=84, bars=(1, 4)) +
            pattern(chart, 'B:1.5 B:.5 B:1 5:.5 ^R:.5', low='e1', vel=88, bars=(5, 16)) +
            pattern(chart, 'B:.5 B B B B B B A', low='e1', vel=88, bars=(17, 24)) +
            pattern(chart, 'B:1.5 B:.5 B:1 5:.5 A:.5', low='e1', vel=86, bars=(25, 28)))
    song.add('bass', FINGER_BASS, humanize(bass, 'road-bass'), volume=104, pan=64,
             reverb=20)

    verse_beat = {'kick': 'x.....x.x.......', 'snare': '....x.......x...',
                  'hat': 'x.o.x.o.x.o.x.o.'}
    chorus_beat = {'kick': 'x.....x.x.....x.', 'snare': '....x.......x..g',
                   'hat': 'x.o.x.o.x.o.x.o.', 'open_hat': '..o...o...o...o.'}
    kit = drums(bpb, [
        (3, {'kick': 'x.......x.......', 'hat': 'o.g.o.g.o.g.o.g.'}),
        (1, {'kick': 'x.......x.......', 'hat': 'o.g.o.g.........',
             'snare': '........o.o.x.x.'}),
        (1, dict(verse_beat, crash='o...............')),
        (7, verse_beat),
        (3, {'kick': 'x...x...x...x...', 'snare': '....x.......x...',
             'hat': 'x.x.x.x.x.x.x.x.'}),
        (1, {'kick': 'x...x...x...x...', 'snare': 'o.o.o.o.x.x.xxXX'}),
        (1, dict(chorus_beat, crash='x...............')),
        (3, chorus_beat),
        (1, dict(chorus_beat, crash='x...............')),
        (3, chorus_beat),
        (1, dict(verse_beat, crash='o...............')),
        (2, verse_beat),
        (1, {'kick': 'x.....x.x.......', 'snare': '....x...........',
             'hat': 'x.o.x.o.........', 'tom_high': '........x.x.....',
             'tom_mid': '............x.x.', 'tom_low': '..............x.'}),
    ], scale=1.1)
    song.add('drums', 0, humanize(kit, 'road-kit', vel=7), volume=127, reverb=30,
             drums=True)
    return song


# --------------------------------------------------------------------------
def bgm_possible_tropical():
    """The island by day: a sunny calypso in G major.  Steel drums lead,
    marimba ripples beneath and takes the second tune, a nylon guitar
    strums high like a ukulele, congas, shaker and claves keep it light."""
    bpb = 4
    a_section = ('G | Em7 | Am7 | D7 | G | E7 | Am7:2 D7:2 | G |')
    chart = Chart('G | C | G | D7 |' + a_section +
                  'C | D | Bm7 | Em7 | Am7 | D7 | G/B:2 C:2 | D7 |' +
                  a_section + 'C | D7 | G | D7 |', bpb, 'island chart')
    song = Song('bgm_possible_tropical',
                'The island by day: sunny calypso, steel drums and marimba (G major)',
                bpm=104, beats_per_bar=bpb, bars=32, chart=chart)

    a_start = ('b4:.5 d5:1 b4:.5 g4 a4 b4:1 | d5:.5 e5:1 d5:.5 b4:1 g4 |'
               ' c5:.5 c5 e5 c5:1 a4:.5 g4:1 | a4:1.5 f#4:.5 a4:1 c5 |')
    a_end = ('b4:.5 d5:1 b4:.5 g5:1.5 e5:.5 | d5:.5 b4:1 g#4:.5 b4:1 d5 |'
             ' c5:1 e5 d5:.5 c5 a4:1 | g4:3* r:1 |')
    a2_end = ('b4:.5 d5:1 b4:.5 d5 e5 g5:1 | g#5:1.5 e5:.5 d5:1 b4 |'
              ' c5:.5 e5 a5:1 f#5:.5 e5 d5:1 | g5:2* r:2 |')
    pan = melody(
        rests(3) + 'r:2 d5:.5 c5 b4 a4 |' +
        a_start + a_end +
        # second tune: the steel drums roll long notes under the marimba
        'v64 g4:4* | a4:4* | f#4:4* | g4:4* | e4:4* | f#4:2* a4:2* | g4:2* e4:2* | f#4:2* a4:2* |'
        ' v92 ' + a_start + a2_end +
        'e5:1 g5:.5 e5 c5:2* | d5:1 f#5:.5 a5 c6:2* | b5:1.5 g5:.5 d5:2* | c5:1 a4 f#4 a4 |',
        bpb, vel=92, what='island steel drums')
    song.add('steel drums', STEEL_DRUMS, humanize(pan, 'island-pan', late=F(1, 96)),
             volume=102, pan=62, reverb=55, lead=True)

    second_tune = (' e5:1 g5:.5 e5 c5:1 e5 | f#5:1 a5:.5 f#5 d5:2 | d5:1 f#5:.5 d5 b4:1 d5 |'
                   ' e5:1.5 d5:.5 b4:2 | c5:.5 e5 a5 g5 e5:1 c5 | d5:.5 f#5 a5 f#5 c5:1 a4 |'
                   ' b4:1 d5 e5 g5 | f#5:1.5 e5:.5 d5:1 c5 | ')
    tune_b = (melody(rests(12) + second_tune + rests(12), bpb, vel=96,
                     what='island marimba tune') +
              melody(rests(12) + second_tune + rests(12), bpb, vel=62, transpose=-12,
                     what='island marimba octave'))
    song.melodies.append(tune_b)
    ripple = (pattern(chart, 'B:.5 5 ^R 5 ^3 5 ^R 5', low='g2', vel=62, bars=(1, 12)) +
              pattern(chart, 'B:.5 5 ^R 5 ^3 5 ^R 5', low='g2', vel=62, bars=(21, 32)))
    song.add('marimba', MARIMBA, humanize(tune_b + ripple, 'island-marimba', late=F(1, 96)),
             volume=100, pan=74, reverb=55)

    uke = strum(chart, 'd:.75 d:.25 r u u:.5 d u d u', 'e4', 'e5', vel=58, max_tones=3,
                spread=F(1, 64), bars=(5, 32))
    song.add('guitar', NYLON_GUITAR, humanize(uke, 'island-uke'), volume=90, pan=34,
             reverb=45)
    bass = (pattern(chart, 'B:2 5:2', low='g1', vel=76, bars=(1, 2)) +
            pattern(chart, 'B:1.5 5:.5 B:1 5:.5 A:.5', low='g1', vel=86, bars=(3, 32)))
    song.add('bass', ACOUSTIC_BASS, humanize(bass, 'island-bass'), volume=92, reverb=25)

    light = {'maracas': 'x.o.x.o.x.o.x.o.', 'claves': 'x..x..x...x.x...',
             'conga_mute': 'o...g...o...g...', 'conga_high': '......o.......o.',
             'conga_low': '..........o.....', 'kick': 'o.......o.......'}
    fuller = dict(light, bongo_high='..g...g...g...go', triangle='..o...o...o...o.')
    perc = drums(bpb, [
        (2, {'maracas': 'x.o.x.o.x.o.x.o.', 'claves': 'x..x..x...x.x...'}),
        (2, light),
        (8, light),
        (8, fuller),
        (8, light),
        (3, fuller),
        (1, dict(fuller, timbale_high='........x.x.x.xx', timbale_low='..............x.')),
    ], scale=0.85)
    song.add('percussion', 0, humanize(perc, 'island-perc', vel=7), volume=92, reverb=35,
             drums=True)
    return song


# --------------------------------------------------------------------------
def bgm_calm_night():
    """Night on the island: a slow piano song in E flat major over a soft
    pad, strings joining for the second half.  It closes on a held E flat
    chord that dies away before the end of the file, so it can be played
    once and end, or loop back to its quiet opening."""
    bpb = 4
    chart = Chart('''
        Ebmaj7 | Abmaj7 |
        Ebmaj7 | Cm7 | Abmaj7 | Bb7sus4:2 Bb7:2 | Eb/G | Abmaj7 | Fm7 | Bb7sus4 |
        Abmaj7 | Bb/Ab | Gm7 | Cm7 | Fm7 | Bb7 | Gm7:2 C7:2 | Fm7:2 Bb7:2 |
        Abmaj7 | Bb7sus4 | Ebmaj9:8 |
    ''', bpb, 'night chart')
    song = Song('bgm_calm_night',
                'Night: gentle piano and pads (E flat major); ends gracefully when played once',
                bpm=68, beats_per_bar=bpb, bars=22, chart=chart, reverberance=70,
                damping=60, predelay_ms=15, wet_db=3, ending=True)

    tune = melody(
        rests(2) +
        'g4:1.5 bb4:.5 d5:2 | eb5:1 d5:.5 c5 g4:2 | c5:1.5 bb4:.5 ab4:1 g4 | f4:2 d4:1 f4 |'
        ' g4:1.5 bb4:.5 eb5:1.5 f5:.5 | g5:2 eb5:1 c5 | ab4:1 c5 eb5 d5:.5 c5 | bb4:3 r:1 |'
        ' c5:1 eb5 g5:1.5 f5:.5 | f5:2 d5:1 bb4 | bb4:1.5 d5:.5 f5:1 eb5:.5 d5 | eb5:2 g4:2 |'
        ' ab4:1 c5 f5:1.5 eb5:.5 | d5:2 ab4:1 bb4 | bb4:1 d5 e5 g5 | ab5:1.5 g5:.5 f5:1 d5 |'
        ' eb5:1.5 c5:.5 g4:2 | ab4:1.5 f4:.5 bb4:2 |'
        # the last chord, rolled from the bottom, let go early enough to fade
        ' r:.25 g4:4.75 r:3 |',
        bpb, vel=78, what='night melody')
    final = melody(rests(20) + 'eb2:5 r:3 |', bpb, vel=70, what='night final bass')
    final += melody(rests(20) + 'r:.05 bb2:4.95 r:3 |', bpb, vel=60)
    final += melody(rests(20) + 'r:.1 f3:4.9 r:3 |', bpb, vel=58)
    final += melody(rests(20) + 'r:.15 d4:4.85 r:3 |', bpb, vel=56)
    final += melody(rests(20) + 'r:.2 eb4:4.8 r:3 |', bpb, vel=56)
    # the left hand rolls under the tune and rings on, as if on the pedal
    left = pattern(chart, 'B:.5 5 9 ^3 ^R 9 5 9', low='c2', vel=54, per='chord',
                   bars=(1, 20), hold=True)
    # the hands on two channels, so a left-hand note never cuts short the
    # same note in the tune
    song.add('piano right hand', PIANO, humanize(tune, 'night-right', vel=4, late=F(1, 64)),
             volume=108, pan=62, reverb=75, lead=True)
    song.add('piano left hand', PIANO, humanize(final + left, 'night-left', vel=4,
                                               late=F(1, 64)),
             volume=108, pan=58, reverb=75)
    song.add('pad', WARM_PAD, pad(chart, 'g3', 'eb5', vel=40, bars=(1, 20)) +
             melody(rests(20) + 'g3+bb3+d4+f4:5 r:3 |', bpb, vel=38),
             volume=64, pan=64, reverb=80, chorus=50)
    song.add('strings', SLOW_STRINGS, pad(chart, 'bb3', 'g5', vel=46, bars=(11, 19)),
             volume=58, pan=70, reverb=85)
    return song


# --------------------------------------------------------------------------
def bgm_party_tropical():
    """The beach party: 120 bpm tropical dance in A minor.  Pan flute and
    kalimba hook, marimba riff in 3-3-2, electric piano off-beats, synth
    bass, four-on-the-floor kick with claps, shakers and congas."""
    bpb = 4
    loop4 = 'Am | F | C | G |'
    chart = Chart(loop4 * 3 + 'F | G | Em7 | G |' + loop4 * 2 + 'F | G | Am | G |' + loop4,
                  bpb, 'party chart')
    song = Song('bgm_party_tropical', 'Beach party: danceable tropical, 120 bpm (A minor)',
                bpm=120, beats_per_bar=bpb, bars=32, chart=chart, reverberance=35, wet_db=1)

    verse = ('a4:1.5 c5:.5 e5:1 d5 | c5:1.5 a4:.5 f4:2 | g4:1.5 c5:.5 e5:1 g5 | d5:2 b4:1 d5 |'
             ' e5:1.5 d5:.5 c5:1 a4 | c5:1 a4 f5:2 | e5:1.5 d5:.5 c5:1 e5 | d5:4 |')
    build = 'f5:2 e5:2 | d5:2 g5:2 | e5:2 b4:2 | d5:1 e5 f5 g5 |'
    drop_a = ('e5:.5 e5 r:.25 e5 d5:.5 c5 d5 e5:1 | c5:.5 a4 r a4 c5 d5 c5:1 |'
              ' e5:.5 g5 r:.25 g5 e5:.5 d5 c5 d5:1 | d5:.75 b4 g4:.5 b4 d5:1.5 |')
    drop_b = ('e5:.5 e5 r:.25 e5 d5:.5 c5 d5 e5:1 | a5:.75 g5 f5:.5 e5 c5:1.5 |'
              ' e5:.5 g5 c6 b5 g5 e5 d5:1 | d5:1.5 b4:.5 d5:1 g5 |')
    brk = 'c5:2 a4:2 | b4:2 d5:2 | e5:3 r:1 | g4:1 b4 d5 g5 |'
    last = ('e5:.5 e5 r:.25 e5 d5:.5 c5 d5 e5:1 | c5:.5 a4 r a4 c5 d5 c5:1 |'
            ' e5:.5 g5 r:.25 g5 e5:.5 d5 c5 d5:1 | d5:1.5 b4:.5 g4:2 |')
    flute = melody(rests(4) + verse + build + drop_a + drop_b + brk + last, bpb, vel=96,
                   what='party pan flute')
    song.add('pan flute', PAN_FLUTE, humanize(flute, 'party-flute', late=F(1, 128)),
             volume=106, pan=60, reverb=50, lead=True)
    kalimba = melody(rests(16) + drop_a + drop_b + rests(4) + last, bpb, vel=84,
                     what='party kalimba')
    song.add('kalimba', KALIMBA, humanize(kalimba, 'party-kalimba'), volume=100, pan=78,
             reverb=45)

    riff = 'R:.75 5 ^R:.5 3:.75 5 ^R:.5'
    marimba = (pattern(chart, riff, low='a3', vel=70, bars=(1, 16)) +
               pattern(chart, riff, low='a3', vel=80, bars=(17, 32)))
    song.add('marimba', MARIMBA, humanize(marimba, 'party-marimba'), volume=92, pan=44,
             reverb=40)
    skank = strum(chart, 'r:.5 x r x r x r x', 'c4', 'c5', vel=60, max_tones=3,
                  bars=(17, 24)) + \
        strum(chart, 'r:.5 x r x r x r x', 'c4', 'c5', vel=60, max_tones=3, bars=(29, 32))
    song.add('electric piano', E_PIANO_2, humanize(skank, 'party-ep'), volume=80, pan=84,
             reverb=40)
    song.add('pad', POLY_PAD, pad(chart, 'a3', 'e5', vel=44, bars=(5, 32)), volume=64,
             reverb=60, chorus=40)
    bass = (pattern(chart, 'B:1.5 B:.5 5:1.5 B:.5', low='e1', vel=86, bars=(5, 12)) +
            pattern(chart, 'B:2 B:2', low='e1', vel=80, bars=(13, 16)) +
            pattern(chart, 'B:.75 B ^R:.5 B:.75 B 5:.5', low='e1', vel=92, bars=(17, 24)) +
            pattern(chart, 'B:4', low='e1', vel=76, bars=(25, 28)) +
            pattern(chart, 'B:.75 B ^R:.5 B:.75 B 5:.5', low='e1', vel=92, bars=(29, 32)))
    song.add('synth bass', SYNTH_BASS, humanize(bass, 'party-bass', vel=3), volume=100,
             reverb=15)

    four = 'x...x...x...x...'
    groove = {'kick': four, 'clap': '....x.......x...', 'open_hat': '..o...o...o...o.',
              'maracas': 'gogogogogogogogo', 'conga_high': '......o.......o.',
              'conga_low': '...o.......o....'}
    peak = dict(groove, hat='x.x.x.x.x.x.x.x.', tambourine='....o.......o...',
                bongo_high='.g.g.g.g.g.g.g.g')
    kit = drums(bpb, [
        (1, {'kick': 'o...o...o...o...', 'open_hat': '..o...o...o...o.',
             'maracas': 'gogogogogogogogo', 'crash': 'o...............'}),
        (3, {'kick': 'o...o...o...o...', 'open_hat': '..o...o...o...o.',
             'maracas': 'gogogogogogogogo'}),
        (8, groove),
        (1, {'kick': four, 'snare': 'o...o...o...o...', 'maracas': 'gogogogogogogogo'}),
        (1, {'kick': four, 'snare': 'o.o.o.o.o.o.o.o.', 'maracas': 'gogogogogogogogo'}),
        (1, {'kick': four, 'snare': 'oooooooooooooooo', 'maracas': 'gogogogogogogogo'}),
        (1, {'snare': 'xxxxxxxxXXXXXXXX'}),
        (1, dict(peak, crash='x...............')),
        (7, peak),
        (3, {'clap': '....x.......x...', 'maracas': 'gogogogogogogogo',
             'conga_high': '......o.......o.', 'conga_low': '...o.......o....'}),
        (1, {'clap': '....x.......x...', 'maracas': 'gogogogogogogogo',
             'snare': '........o.o.xxXX'}),
        (1, dict(peak, crash='x...............')),
        (2, peak),
        (1, dict(peak, tom_high='........x.x.....', tom_low='............x.x.')),
    ])
    song.add('drums', 0, humanize(kit, 'party-kit', vel=5), volume=127, reverb=25,
             drums=True)
    return song


# --------------------------------------------------------------------------
def bgm_beautiful_mystery():
    """The legend stirs: a slow waltz in D minor, eerie but beautiful.
    Celesta sings over slow strings, harp arpeggios and a halo pad; the
    middle turns to the flat-second E flat for a chill, choir and tremolo
    strings gather, and a music box opens and closes the circle."""
    bpb = 3
    a_first = 'Dm | Bbmaj7 | Gm6 | A7 |'
    chart = Chart('Dm | Bb/D | Gm/D | A7/C# |' +
                  a_first + 'Dm | Fmaj7/C | Bbmaj7 | Asus4:1.5 A:1.5 |' +
                  'Gm | Dm/F | Ebmaj7 | A7 | Bbmaj7 | Gm6 | Ebmaj7 | A7sus4:1.5 A7:1.5 |' +
                  a_first + 'Dm | Bb | Gm6:1.5 A7:1.5 | Dm |' +
                  'Dmadd9 | Bbmaj7 | Eb | A7 |', bpb, 'mystery chart')
    song = Song('bgm_beautiful_mystery',
                'The legend: eerie but beautiful waltz, celesta and strings (D minor)',
                bpm=80, beats_per_bar=bpb, bars=32, chart=chart, reverberance=85,
                damping=35, predelay_ms=20, wet_db=3)

    a_start = 'a4:1 d5 e5 | f5:2 d5:1 | e5:1.5 d5:.5 bb4:1 | c#5:2 a4:1 |'
    celesta = melody(
        rests(4, 3) + a_start +
        'a4:1 d5 f5 | a5:2 g5:.5 f5 | e5:1 f5 d5 | d5:1.5 c#5:1.5 |'
        'bb4:1 d5 g5 | f5:1.5 e5:.5 d5:1 | g5:1 bb5 d6 | c#6:2 a5:1 |'
        ' a5:1.5 f5:.5 d5:1 | e5:1 g5 bb5 | bb5:1.5 g5:.5 eb5:1 | d5:1.5 c#5:1.5 |' +
        a_start + 'a4:1 d5 f5 | f5:1.5 d5:.5 bb4:1 | bb4:1 g4:.5 a4 c#5:1 | d5:3 |'
        'r:1 a5 e5 | f5:1 d5:2 | g5:1 eb5 bb4 | c#5:2 e5:1 |',
        bpb, vel=88, what='mystery celesta')
    song.add('celesta', CELESTA, humanize(celesta, 'mystery-celesta', late=F(1, 64)),
             volume=112, pan=58, reverb=80, lead=True)
    box = melody('r:1 d6 a5 | f5:3 | r:1 d6 bb5 | a5:3 |' + rests(24, 3) +
                 'r:1 e6 a5 | f5:3 | r:1 g5 bb5 | a5:3 |', bpb, vel=62, what='music box')
    song.add('music box', MUSIC_BOX, humanize(box, 'mystery-box'), volume=112, pan=86,
             reverb=90)

    song.add('strings', SLOW_STRINGS,
             pad(chart, 'd3', 'a4', vel=50, bars=(1, 12)) +
             pad(chart, 'f3', 'd5', vel=60, bars=(13, 20)) +
             pad(chart, 'd3', 'a4', vel=52, bars=(21, 32)),
             volume=88, pan=64, reverb=85)
    song.add('halo pad', HALO_PAD, pad(chart, 'a3', 'f5', vel=40), volume=62, pan=64,
             reverb=90, chorus=60)
    song.add('choir', CHOIR, pad(chart, 'a3', 'd5', vel=44, max_tones=3, bars=(13, 28)),
             volume=96, pan=52, reverb=90)
    song.add('tremolo strings', TREMOLO_STRINGS,
             pad(chart, 'd4', 'f5', vel=36, max_tones=3, bars=(13, 20)), volume=90, pan=80,
             reverb=80)
    harp = (pattern(chart, 'B:.5 5 ^R ^3 ^5 ^3', low='d2', vel=58, per='chord',
                    bars=(1, 12)) +
            pattern(chart, 'B:1 5 ^R', low='d2', vel=52, per='chord', bars=(13, 20)) +
            pattern(chart, 'B:.5 5 ^R ^3 ^5 ^3', low='d2', vel=58, per='chord',
                    bars=(21, 32)))
    song.add('harp', HARP, humanize(harp, 'mystery-harp', late=F(1, 96)), volume=92, pan=40,
             reverb=75)
    song.add('cello', CELLO, pattern(chart, 'B:3', low='c2', vel=56, per='chord'),
             volume=90, pan=56, reverb=70)
    return song


SONGS = [bgm_menu, bgm_possible, bgm_possible_tropical, bgm_calm_night,
         bgm_party_tropical, bgm_beautiful_mystery]
