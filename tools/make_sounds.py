#!/usr/bin/env python3
"""Synthesises Meadow House's soft sounds as small WAV files (mono, 16-bit, 22.05 kHz), and its
music loops as Ogg Vorbis.

Every sound is built from sine and triangle tones with gentle envelopes: a few milliseconds of
fade-in, a smooth decay and a fade to exact silence at the end, so nothing clicks. Peaks stay low
(about a third of full scale) because these play right next to a child's ear.

Regenerate everything after changing a recipe:

    python3 tools/make_sounds.py            # writes assets/sounds/... and tests/data/audio/...
    python3 tools/make_sounds.py --out DIR  # writes the game's sounds under DIR instead
    python3 tools/make_sounds.py PlayGround/ # only the sounds whose names start so

Only the Python standard library is used, plus vorbis-tools' oggenc for the music, and the
output is deterministic (seeded noise, a fixed Ogg stream serial), so running the script twice
gives byte-identical files. A designer may replace any file by hand;
the game reads whatever WAV or OGG sits at the same resource path.
"""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
REPO = Path(__file__).resolve().parent.parent


# --- building blocks -------------------------------------------------------------------------

def seconds(n):
    return int(round(n * RATE))


def sine(phase):
    return math.sin(2 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def smooth_step(x):
    x = min(max(x, 0.0), 1.0)
    return x * x * (3 - 2 * x)


def envelope(i, n, attack, decay_rate):
    """Soft attack, exponential decay, and a short fade that lands on zero at the last sample."""
    t = i / RATE
    a = smooth_step(t / attack) if attack > 0 else 1.0
    d = math.exp(-decay_rate * t)
    tail = seconds(0.012)
    f = smooth_step((n - 1 - i) / tail) if n - 1 - i < tail else 1.0
    return a * d * f


def tone(length, freq_at, wave_fn=sine, attack=0.006, decay_rate=8.0, partials=((1, 1.0),)):
    """A note whose pitch may glide (freq_at(t) in Hz), with optional soft overtones."""
    n = seconds(length)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += freq_at(t) / RATE
        s = sum(w * wave_fn(phase * k) for k, w in partials)
        out[i] = s * envelope(i, n, attack, decay_rate)
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0] * len(tracks)
    n = max(o + len(t) for t, o in zip(tracks, offsets))
    out = [0.0] * n
    for t, o in zip(tracks, offsets):
        for i, s in enumerate(t):
            out[o + i] += s
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def low_pass(samples, cutoff):
    """One-pole low-pass: takes the hiss off noise so it stays soft."""
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def crossfade_loop(samples, fade):
    """Folds the last `fade` samples over the first ones so the end flows into the start."""
    body = samples[: len(samples) - fade]
    tail = samples[len(samples) - fade:]
    for i in range(fade):
        w = math.sqrt(i / fade)
        body[i] = body[i] * w + tail[i] * math.sqrt(1 - w * w)
    return body


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path.relative_to(REPO) if path.is_relative_to(REPO) else path}: {len(samples) / RATE:.3f} s")


# --- the game's sounds -----------------------------------------------------------------------

def tap():
    # A soft wooden "tok": a short sine that drops a little in pitch, with a quiet octave above.
    return normalise(tone(0.12, lambda t: 740 - 900 * t, decay_rate=30, partials=((1, 1.0), (2, 0.15))), 0.32)


def pop():
    # A bubble: the pitch rises quickly, like a drop leaving water.
    return normalise(tone(0.16, lambda t: 380 + 2600 * t, attack=0.004, decay_rate=22), 0.30)


def place():
    # Two soft low notes, a settling "da-dum" when something lands on its spot.
    first = tone(0.11, lambda t: 523.25, wave_fn=triangle, decay_rate=26)
    second = tone(0.16, lambda t: 392.0, wave_fn=triangle, decay_rate=20)
    return normalise(mix(first, second, offsets=[0, seconds(0.07)]), 0.30)


def sparkle():
    # A quick rising arpeggio of little bells (C major pentatonic), each ringing out.
    notes = [1046.5, 1318.5, 1568.0, 2093.0]
    bells = [tone(0.45, lambda t, f=f: f, attack=0.003, decay_rate=9, partials=((1, 1.0), (2.76, 0.12)))
             for f in notes]
    return normalise(mix(*bells, offsets=[seconds(0.07 * i) for i in range(len(notes))]), 0.26)


def sizzle():
    # Frying: soft filtered noise that breathes, with tiny scattered crackles; loops seamlessly.
    rng = random.Random(7)
    length, fade = seconds(2.0), seconds(0.25)
    n = length + fade
    noise = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 2600), 3200)
    breath = [0.75 + 0.25 * sine(i / n * 3) for i in range(n)]
    crackle = [0.0] * n
    for _ in range(90):
        at, size = rng.randrange(n - 200), rng.uniform(0.3, 1.0)
        pop_len = rng.randrange(40, 120)
        for j in range(pop_len):
            crackle[at + j] += size * math.sin(math.pi * j / pop_len) * rng.uniform(-1, 1)
    raw = [noise[i] * breath[i] * 3 + 0.35 * crackle[i] for i in range(n)]
    return normalise(crossfade_loop(low_pass(raw, 4000), fade), 0.22)


def music():
    # A gentle music-box tune over soft bass notes, 8 s at 90 beats a minute. Notes are written
    # into a circular buffer, so the ringing of the last notes carries into the start of the loop.
    beat = 60 / 90
    n = seconds(12 * beat)
    out = [0.0] * n
    C4, D4, E4, G4, A4 = 261.63, 293.66, 329.63, 392.0, 440.0
    C5, D5, E5, G5 = 523.25, 587.33, 659.25, 783.99
    melody = [(0, E5), (1, G5), (2, E5), (3, D5), (4, C5), (5, D5), (5.5, E5), (6, G4),
              (7, A4), (8, C5), (9, D5), (9.5, E5), (10, C5), (11, G4)]
    bass = [(0, C4 / 2), (3, A4 / 4), (6, E4 / 2), (9, G4 / 4)]

    def place_note(start_beat, freq, length, peak, wave_fn, decay, partials):
        note = tone(length, lambda t: freq, wave_fn=wave_fn, attack=0.01, decay_rate=decay, partials=partials)
        start = seconds(start_beat * beat)
        for i, s in enumerate(note):
            out[(start + i) % n] += peak * s

    for b, f in melody:
        place_note(b, f, 1.4, 1.0, sine, 3.5, ((1, 1.0), (2, 0.2), (3, 0.05)))
    for b, f in bass:
        place_note(b, f, 2.2, 0.55, triangle, 1.6, ((1, 1.0),))
    return normalise(out, 0.28)


def button():
    # The demo button: a friendly two-tone "bloop" going up a fourth.
    low = tone(0.09, lambda t: 587.33, decay_rate=18, partials=((1, 1.0), (2, 0.1)))
    high = tone(0.14, lambda t: 783.99, decay_rate=20, partials=((1, 1.0), (2, 0.1)))
    return normalise(mix(low, high, offsets=[0, seconds(0.06)]), 0.30)


def door_open():
    # A door swinging open: a soft airy whoosh under a gentle rising hum, then the latch lets go.
    rng = random.Random(11)
    n = seconds(0.42)
    air = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 900), 1200)
    swell = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    whoosh = [air[i] * swell[i] * 4 for i in range(n)]
    hum = tone(0.42, lambda t: 260 + 160 * t, wave_fn=triangle, attack=0.05, decay_rate=4)
    latch = tone(0.05, lambda t: 1400, attack=0.002, decay_rate=60)
    return normalise(mix(whoosh, [0.45 * x for x in hum], latch, offsets=[0, 0, 0]), 0.26)


def door_close():
    # A door closing softly: a low wooden thud and the click of the latch just after.
    thud = tone(0.22, lambda t: 170 - 120 * t, attack=0.004, decay_rate=22, partials=((1, 1.0), (2, 0.25)))
    click = tone(0.04, lambda t: 1250, attack=0.002, decay_rate=70)
    return normalise(mix(thud, [0.5 * x for x in click], offsets=[0, seconds(0.05)]), 0.30)
# --- the kitchen's furniture and the things in it ------------------------------------------------

def noise(length, seed, cutoff):
    """Soft filtered noise, the breath under rustles, slides and steam."""
    rng = random.Random(seed)
    return low_pass(low_pass([rng.uniform(-1, 1) for _ in range(seconds(length))], cutoff), cutoff)


def shaped(samples, attack, decay_rate):
    n = len(samples)
    return [s * envelope(i, n, attack, decay_rate) for i, s in enumerate(samples)]


def knock(freq, length=0.12, decay=34):
    return tone(length, lambda t: freq * (1 - 0.25 * t / length), wave_fn=triangle, attack=0.002, decay_rate=decay,
                partials=((1, 1.0), (2.4, 0.2)))


def cupboard_open():
    # A cupboard door swinging out: a soft low creak that rises, then a light tok as it stops.
    creak = tone(0.42, lambda t: 210 + 90 * t + 12 * math.sin(2 * math.pi * 9 * t), wave_fn=triangle,
                 attack=0.05, decay_rate=3.5, partials=((1, 1.0), (2, 0.3)))
    return normalise(mix(creak, knock(330, 0.1), offsets=[0, seconds(0.36)]), 0.24)


def cupboard_close():
    # Shutting: a soft double knock of wood on wood.
    return normalise(mix(knock(220, 0.14, 30), knock(180, 0.16, 26), offsets=[0, seconds(0.07)]), 0.30)


def fridge_open():
    # The seal lets go with a little pop, and cool air sighs out.
    pop_up = tone(0.1, lambda t: 180 + 1400 * t, attack=0.003, decay_rate=26)
    air = shaped(noise(0.5, 11, 900), 0.04, 6)
    return normalise(mix(pop_up, [0.6 * s for s in air], offsets=[0, seconds(0.05)]), 0.26)


def fridge_close():
    # A muffled thump of a heavy soft door.
    thump = tone(0.22, lambda t: 120 - 50 * t, attack=0.003, decay_rate=20, partials=((1, 1.0), (2, 0.25)))
    puff = shaped(noise(0.12, 12, 700), 0.005, 30)
    return normalise(mix(thump, [0.5 * s for s in puff]), 0.32)


def drawer_open():
    # Wood sliding on wood, swelling as the drawer comes out.
    slide = shaped(noise(0.36, 13, 1500), 0.12, 5)
    return normalise(mix(slide, knock(400, 0.08, 40), offsets=[0, seconds(0.3)]), 0.24)


def drawer_close():
    slide = shaped(noise(0.22, 14, 1300), 0.02, 9)
    return normalise(mix(slide, knock(300, 0.1, 36), offsets=[0, seconds(0.16)]), 0.26)


def basket_rustle():
    # Wicker and a cloth: three soft rustles.
    parts = [shaped(noise(0.09, 20 + k, 2400), 0.01, 30) for k in range(3)]
    return normalise(mix(*parts, offsets=[0, seconds(0.06), seconds(0.13)]), 0.22)


def crate_knock():
    return normalise(mix(knock(260), knock(300), offsets=[0, seconds(0.09)]), 0.30)


def knob_click():
    click = tone(0.04, lambda t: 1800, attack=0.001, decay_rate=90)
    tick = tone(0.06, lambda t: 1200, attack=0.001, decay_rate=70)
    return normalise(mix(click, tick, offsets=[0, seconds(0.05)]), 0.24)


def kettle_steam():
    # Steam: an airy hiss that breathes, with small bubbles under it; loops seamlessly.
    rng = random.Random(31)
    length, fade = seconds(2.0), seconds(0.3)
    n = length + fade
    hiss = low_pass(noise((n + 1) / RATE, 32, 3600)[:n], 5000)
    breath = [0.7 + 0.3 * sine(i / n * 2) for i in range(n)]
    bubbles = [0.0] * n
    for _ in range(26):
        at, f = rng.randrange(n - seconds(0.08)), rng.uniform(300, 520)
        b = tone(0.07, lambda t, f=f: f + 900 * t, attack=0.004, decay_rate=40)
        for j, s in enumerate(b):
            bubbles[at + j] += 0.5 * s
    raw = [hiss[i] * breath[i] * 2.5 + bubbles[i] for i in range(n)]
    return normalise(crossfade_loop(raw, fade), 0.2)


def towel_flap():
    # A cloth flicked: a quick "fwip".
    flap = shaped(noise(0.16, 40, 2000), 0.02, 22)
    return normalise(flap, 0.22)


def radio_tune():
    # A little music-box phrase, as if the radio had just been tuned in.
    notes = [659.25, 783.99, 1046.5, 987.77, 1046.5]
    bells = [tone(0.35, lambda t, f=f: f, attack=0.004, decay_rate=8, partials=((1, 1.0), (2, 0.12)))
             for f in notes]
    return normalise(mix(*bells, offsets=[seconds(0.11 * i) for i in range(len(notes))]), 0.24)


def duck_squeak():
    # A squeaky toy: the pitch rises and falls with a little wobble.
    return normalise(tone(0.26, lambda t: 900 + 900 * math.sin(math.pi * t / 0.26) + 30 * math.sin(2 * math.pi * 28 * t),
                          attack=0.01, decay_rate=5, partials=((1, 1.0), (2, 0.15))), 0.22)


def lamp_click():
    return normalise(mix(tone(0.03, lambda t: 2200, attack=0.001, decay_rate=120),
                         tone(0.08, lambda t: 900, attack=0.001, decay_rate=60), offsets=[0, seconds(0.02)]), 0.22)


def jar_clink():
    # A glass jar: a bright clink with a ringing overtone.
    return normalise(tone(0.3, lambda t: 1760, attack=0.002, decay_rate=14, partials=((1, 1.0), (2.7, 0.3))), 0.22)


def cookie_rattle():
    clicks = [tone(0.05, lambda t, f=f: f, attack=0.001, decay_rate=60) for f in (900, 1100, 800, 1000)]
    return normalise(mix(*clicks, offsets=[0, seconds(0.04), seconds(0.09), seconds(0.12)]), 0.22)


def soft_thud():
    # Bread on wood: a soft, low thud.
    thud = tone(0.16, lambda t: 170 - 60 * t, wave_fn=triangle, attack=0.004, decay_rate=24)
    return normalise(mix(thud, [0.3 * s for s in shaped(noise(0.1, 50, 800), 0.004, 30)]), 0.30)


def orange_bop():
    return normalise(tone(0.14, lambda t: 480 - 700 * t, attack=0.003, decay_rate=22, partials=((1, 1.0), (2, 0.1))), 0.30)


def spoon_tok():
    return normalise(knock(520, 0.1, 40), 0.28)


def whisk_ting():
    tings = [tone(0.25, lambda t, f=f: f, attack=0.002, decay_rate=16, partials=((1, 1.0), (3.1, 0.2)))
             for f in (2093.0, 2637.0)]
    return normalise(mix(*tings, offsets=[0, seconds(0.06)]), 0.2)


# --- the farm ------------------------------------------------------------------------------

def noise_burst(length, cutoff, decay_rate, seed, attack=0.004, peak=0.3):
    """Soft filtered noise that fades out: rustles, pats and splashes are made of it."""
    rng = random.Random(seed)
    n = seconds(length)
    raw = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], cutoff), cutoff * 1.2)
    return normalise([s * envelope(i, n, attack, decay_rate) for i, s in enumerate(raw)], peak)


def rustle(length, cutoff, grains, seed, peak=0.26):
    """Dry leaves, straw or husks: many tiny crackles inside a soft breath of noise."""
    rng = random.Random(seed)
    n = seconds(length)
    out = noise_burst(length, cutoff * 0.6, 6.0, seed + 1, attack=0.02, peak=0.4)
    for _ in range(grains):
        at, size = rng.randrange(n - 400), rng.uniform(0.3, 1.0)
        grain = rng.randrange(60, 300)
        for j in range(grain):
            out[at + j] += size * math.sin(math.pi * j / grain) * rng.uniform(-1, 1)
    shaped = [s * envelope(i, n, 0.02, 3.0) for i, s in enumerate(low_pass(out, cutoff))]
    return normalise(shaped, peak)


def thud(freq=110, length=0.22, peak=0.32):
    """Something soft landing: a low sine that drops, with a puff of low noise."""
    body = tone(length, lambda t: freq * (1 - 0.5 * t / length), decay_rate=18)
    puff = noise_burst(0.08, 700, 40, 3, peak=1.0)
    return normalise(mix(body, [0.35 * s for s in puff]), peak)


def hollow_knock(freq, count=2, gap=0.11, peak=0.3):
    """Hollow knocks (a pumpkin, a crate): short tocks with a quiet fifth above."""
    one = tone(0.12, lambda t: freq * (1 - 0.3 * t), decay_rate=32, partials=((1, 1.0), (1.5, 0.25), (2.4, 0.1)))
    return normalise(mix(*([one] * count), offsets=[seconds(gap * i) for i in range(count)]), peak)


def ting(freq, length=0.6, peak=0.24):
    """A small metal ring (a watering can, a bucket): inharmonic partials that ring out."""
    return normalise(tone(length, lambda t: freq, attack=0.002, decay_rate=7,
                          partials=((1, 1.0), (2.76, 0.35), (5.4, 0.12))), peak)


def clonk(peak=0.3):
    # A wheelbarrow's tray: a low metal "clonk" with a short rattle.
    body = tone(0.35, lambda t: 190, attack=0.002, decay_rate=12, partials=((1, 1.0), (2.3, 0.5), (3.9, 0.2)))
    rattle = noise_burst(0.12, 2400, 30, 9, peak=1.0)
    return normalise(mix(body, [0.25 * s for s in rattle]), peak)


def plop(peak=0.3):
    # A carrot coming out of the soil: a round "plop" that rises, then a pat of earth.
    up = tone(0.14, lambda t: 260 + 1500 * t, attack=0.003, decay_rate=20)
    earth = noise_burst(0.12, 900, 30, 4, peak=1.0)
    return normalise(mix(up, [0.3 * s for s in earth], offsets=[0, seconds(0.05)]), peak)


def water_loop():
    # Sprinkling water: bright soft noise with many droplets; loops seamlessly.
    rng = random.Random(21)
    length, fade = seconds(2.0), seconds(0.25)
    n = length + fade
    hiss = low_pass([rng.uniform(-1, 1) for _ in range(n)], 3800)
    drops = [0.0] * n
    for _ in range(160):
        at = rng.randrange(n - 800)
        f = rng.uniform(900, 2400)
        d = tone(0.03, lambda t, f=f: f * (1 + 8 * t), attack=0.001, decay_rate=80)
        for j, s in enumerate(d):
            drops[at + j] += rng.uniform(0.2, 0.6) * s
    raw = [0.5 * hiss[i] + drops[i] for i in range(n)]
    return normalise(crossfade_loop(low_pass(raw, 5000), fade), 0.2)


def boing(peak=0.28, up=1.0):
    # A springy hop: a pitch that swings up and wobbles back down.
    return normalise(tone(0.4, lambda t: 300 + up * 500 * math.sin(min(t, 0.4) * 7.5) * math.exp(-3 * t)
                          + 40 * math.sin(2 * math.pi * 14 * t), attack=0.004, decay_rate=7), peak)


# Animal voices: a buzzing source (harmonics of a moving pitch) shaped by moving vowel formants.

def voice(length, f0_at, formants_at, vibrato=(0, 0), attack=0.03, decay_rate=2.5, harmonics=14, breath=0.0,
          seed=1):
    rng = random.Random(seed)
    n = seconds(length)
    out = [0.0] * n
    phase = 0.0
    depth, rate = vibrato
    for i in range(n):
        t = i / RATE
        f0 = f0_at(t) * (1 + depth * math.sin(2 * math.pi * rate * t))
        phase += f0 / RATE
        forms = formants_at(t)
        s = 0.0
        for h in range(1, harmonics + 1):
            fh = f0 * h
            if fh > RATE / 2.2:
                break
            g = sum(a / (1 + ((fh - f) / bw) ** 2) for f, bw, a in forms)
            s += g * math.sin(2 * math.pi * phase * h) / h ** 0.3
        if breath:
            s += breath * rng.uniform(-1, 1)
        out[i] = s * envelope(i, n, attack, decay_rate)
    return low_pass(out, 5000)


def glide(points):
    """A pitch or value that moves straight between (time, value) points."""
    def at(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
        return points[-1][1]
    return at


def moo(low=1.0):
    f1, f2 = glide([(0, 320), (0.5, 560), (1.1, 420)]), glide([(0, 760), (0.5, 980), (1.1, 820)])
    v = voice(1.1, lambda t: low * glide([(0, 118), (0.35, 150), (1.1, 112)])(t),
              lambda t: [(f1(t), 90, 1.0), (f2(t), 140, 0.5)], vibrato=(0.012, 5), attack=0.08, decay_rate=1.2)
    return normalise(v, 0.3)


def cluck(count=3, seed=2):
    notes = []
    rng = random.Random(seed)
    for k in range(count):
        f = rng.uniform(340, 420) * (1.25 if k == count - 1 else 1.0)
        length = 0.09 if k < count - 1 else 0.2
        notes.append(voice(length, lambda t, f=f: f * (1 - 0.6 * t), lambda t: [(900, 160, 1.0), (1800, 260, 0.5)],
                           attack=0.006, decay_rate=14 if k < count - 1 else 7, breath=0.05, seed=seed + k))
    return normalise(mix(*notes, offsets=[seconds(0.13 * k) for k in range(count)]), 0.28)


def peep():
    chirp = lambda: tone(0.09, lambda t: 2600 + 5000 * t, attack=0.004, decay_rate=18)
    return normalise(mix(chirp(), chirp(), offsets=[0, seconds(0.14)]), 0.22)


def crow():
    parts, at = [], 0.0
    offsets = []
    for f, length in ((520, 0.12), (600, 0.12), (640, 0.16), (720, 0.5)):
        parts.append(voice(length, lambda t, f=f, L=length: f * (1 + 0.15 * math.sin(math.pi * t / L)),
                           lambda t: [(1100, 220, 1.0), (2300, 320, 0.6)], attack=0.01, decay_rate=2, breath=0.04))
        offsets.append(seconds(at))
        at += length + 0.03
    return normalise(mix(*parts, offsets=offsets), 0.26)


def quack():
    one = lambda: voice(0.2, glide([(0, 300), (0.2, 220)]), lambda t: [(1400, 200, 1.0), (2500, 300, 0.7)],
                        attack=0.008, decay_rate=8, breath=0.08)
    return normalise(mix(one(), one(), offsets=[0, seconds(0.24)]), 0.25)


def neigh(high=1.0):
    v = voice(0.9, lambda t: high * glide([(0, 620), (0.2, 880), (0.9, 520)])(t),
              lambda t: [(1000, 250, 1.0), (2200, 350, 0.5)], vibrato=(0.06, 11), attack=0.03, decay_rate=2.5,
              breath=0.06)
    return normalise(v, 0.26)


def woof():
    one = voice(0.18, glide([(0, 210), (0.18, 130)]), lambda t: [(650, 180, 1.0), (1300, 260, 0.4)],
                attack=0.006, decay_rate=12, breath=0.15)
    return normalise(one, 0.3)


def meow():
    f1 = glide([(0, 2200), (0.25, 1400), (0.6, 800)])
    v = voice(0.6, glide([(0, 480), (0.2, 700), (0.6, 430)]), lambda t: [(f1(t), 300, 1.0), (700, 150, 0.5)],
              attack=0.04, decay_rate=2.5)
    return normalise(v, 0.25)


def oink():
    one = lambda: voice(0.16, glide([(0, 170), (0.16, 140)]), lambda t: [(600, 120, 1.0), (1500, 200, 0.8)],
                        attack=0.01, decay_rate=10, breath=0.12)
    return normalise(mix(one(), one(), offsets=[0, seconds(0.2)]), 0.28)


def ribbit():
    one = lambda: voice(0.12, lambda t: 210 * (1 + 0.3 * math.sin(2 * math.pi * 40 * t)),
                        lambda t: [(500, 120, 1.0), (1200, 200, 0.6)], attack=0.006, decay_rate=10)
    return normalise(mix(one(), one(), offsets=[0, seconds(0.16)]), 0.27)


def hen_egg():
    # "Bok bok ba-gawk": the hen's proud song when her egg wobbles.
    return normalise(mix(cluck(2, 5), cluck(2, 8), offsets=[0, seconds(0.3)]), 0.28)


NOTE = {"F#3": 185.0, "G3": 196.0, "A3": 220.0, "B3": 246.94, "C4": 261.63, "D4": 293.66, "E4": 329.63,
        "F#4": 369.99, "G4": 392.0, "A4": 440.0, "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25,
        "F#5": 739.99, "G5": 783.99, "A5": 880.0}
CHORDS = {"G": ("G3", "B3", "D4"), "C": ("C4", "E4", "G4"), "D": ("D4", "F#4", "A4"), "Em": ("E4", "G4", "B4")}
ROOT = {"G": 98.0, "C": 130.81, "D": 146.83, "Em": 164.81}

FARM_A = [("G", [("D5", 1), ("B4", .5), ("G4", .5), ("A4", 1), ("B4", 1)]),
          ("C", [("C5", 1), ("E5", 1), ("D5", 1), ("C5", 1)]),
          ("D", [("B4", 1), ("A4", .5), ("B4", .5), ("D5", 1), ("A4", 1)]),
          ("G", [("G4", 2), ("B4", 1), ("D5", 1)]),
          ("Em", [("E5", 1), ("D5", .5), ("B4", .5), ("G4", 1), ("B4", 1)]),
          ("C", [("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1)]),
          ("D", [("F#5", 1), ("E5", .5), ("D5", .5), ("A4", 1), ("F#4", 1)]),
          ("G", [("G4", 3), (None, 1)])]
FARM_B = [("C", [("E5", 2), ("G5", 2)]),
          ("G", [("D5", 2), ("B4", 2)]),
          ("D", [("A4", 1), ("B4", 1), ("C5", 1), ("D5", 1)]),
          ("Em", [("E5", 3), ("D5", 1)]),
          ("C", [("C5", 2), ("E5", 2)]),
          ("G", [("D5", 2), ("B4", 1), ("G4", 1)]),
          ("D", [("A4", 1), ("B4", 1), ("A4", 1), ("F#4", 1)]),
          ("D", [("A4", 4)])]


def farm_music():
    # The farm's tune: a plucked melody over a walking bass and soft strums, with a whistle in
    # the second half, 32 bars at 110 beats a minute (about 70 s). Like the house music, notes go
    # into a circular buffer so the last ones ring into the start and the loop has no seam.
    beat = 60 / 110
    form = [(FARM_A, False), (FARM_B, False), (FARM_A, True), (FARM_B, True)]
    n = seconds(32 * 4 * beat)
    out = [0.0] * n
    rng = random.Random(17)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    pluck = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.004, decay_rate=4.5,
                                   partials=((1, 1.0), (2, 0.3), (3, 0.12)))
    whistle = lambda f, length: tone(length, lambda t: f * (1 + 0.006 * math.sin(2 * math.pi * 5.5 * t)),
                                     attack=0.06, decay_rate=1.2)
    bar_at = 0
    for section, second_time in form:
        for chord, melody in section:
            at = bar_at * 4
            for b in (0, 2):
                f = ROOT[chord] * (1.5 if b == 2 else 1.0)
                put(at + b, tone(beat * 1.8, lambda t, f=f: f, wave_fn=triangle, attack=0.01, decay_rate=2.2), 0.5)
            for b in (1, 3):
                for k, name in enumerate(CHORDS[chord]):
                    put(at + b + 0.02 * k, pluck(NOTE[name], beat * 0.9), 0.16)
            for b in range(8):
                shake = noise_burst(0.05, 6000, 60, rng.randrange(1000), peak=1.0)
                put(at + b * 0.5, shake, 0.025 if b % 2 else 0.04)
            t = 0.0
            for name, length in melody:
                if name:
                    put(at + t, pluck(NOTE[name], beat * length + 0.6), 0.55)
                    if second_time:
                        put(at + t, whistle(NOTE[name] * 2, beat * length * 0.95), 0.14)
                t += length
            bar_at += 1
    return normalise(out, 0.3)


# --- the mini-games ------------------------------------------------------------------------------
# The celebration every mini-game plays (a cheer "Front" and a jingle "Task", drawn at random),
# the title's arrival, the bedroom's shapes and the office's buttons, and each game's music.

def cheer(syllables, seed=1, peak=0.28):
    """A child's happy shout without words: each syllable is (length, pitch from, pitch to, vowel
    formants from, vowel formants to), sung one after another with a breath of air in it."""
    parts, offsets, at = [], [], 0.0
    for k, (length, f_from, f_to, v_from, v_to) in enumerate(syllables):
        pitch = glide([(0, f_from), (length * 0.7, f_to), (length, f_to * 0.97)])
        forms = [glide([(0, a), (length, b)]) for (a, _, _), (b, _, _) in zip(v_from, v_to)]
        widths = [(w, g) for _, w, g in v_from]
        parts.append(voice(length, pitch, lambda t, forms=forms, widths=widths:
                           [(f(t), w, g) for f, (w, g) in zip(forms, widths)],
                           vibrato=(0.02, 6.5), attack=0.025, decay_rate=2.2, harmonics=10, breath=0.02,
                           seed=seed + k))
        offsets.append(seconds(at))
        at += length * 0.92
    return normalise(mix(*parts, offsets=offsets), peak)


# Vowel formants (frequency, width, gain) for a child's voice.
AH = [(900, 130, 1.0), (1500, 180, 0.6)]
AY = [(750, 120, 1.0), (2100, 200, 0.55)]
EE = [(380, 90, 1.0), (2800, 240, 0.5)]
OO = [(380, 90, 1.0), (950, 140, 0.45)]
OH = [(560, 110, 1.0), (1050, 150, 0.5)]
AW = [(780, 120, 1.0), (1150, 160, 0.55)]

CHEERS = [
    [(0.42, 360, 520, AY, EE)],                                       # "yay!"
    [(0.22, 330, 360, OO, OO), (0.36, 420, 560, OO, OH)],             # "woo-hoo!"
    [(0.18, 300, 330, OO, OH), (0.4, 400, 540, AY, EE)],              # "hoo-ray!"
    [(0.16, 440, 450, AH, AH), (0.38, 560, 660, AH, AH)],             # "ta-daa!"
    [(0.5, 380, 470, AW, OO)],                                        # "wow!"
    [(0.14, 420, 430, EE, EE), (0.14, 470, 480, EE, EE), (0.3, 560, 640, EE, EE)],  # "yip-pi-ee!"
    [(0.3, 520, 420, OO, OO), (0.34, 440, 560, AY, EE)],              # "ooh-yay!"
    [(0.2, 350, 380, AH, AH), (0.2, 420, 440, AH, AH), (0.3, 520, 600, AY, EE)],  # "ha-ha-yay!"
    [(0.55, 300, 620, OO, EE)],                                       # a rising "wheee!"
    [(0.2, 400, 420, OH, OH), (0.38, 470, 600, AY, EE)],              # "oh-yeah!"
]


def bells(notes, gap, length=0.55, decay=7.0, partials=((1, 1.0), (2.76, 0.14), (5.4, 0.04)), peak=0.26):
    """Little bells one after another, each ringing out."""
    rung = [tone(length, lambda t, f=f: f, attack=0.003, decay_rate=decay, partials=partials) for f in notes]
    return normalise(mix(*rung, offsets=[seconds(gap * i) for i in range(len(notes))]), peak)


def marimba(notes, gap, peak=0.28):
    """Soft wooden bars: a quick knock that rings a little, the fourth partial quiet above."""
    return bells(notes, gap, length=0.4, decay=11, partials=((1, 1.0), (4, 0.12), (10, 0.02)), peak=peak)


def fanfare(notes, lengths, peak=0.26):
    """A toy trumpet: a reedy triangle with a touch of vibrato, notes that swell in."""
    parts, offsets, at = [], [], 0.0
    for f, length in zip(notes, lengths):
        parts.append(tone(length + 0.1, lambda t, f=f: f * (1 + 0.006 * math.sin(2 * math.pi * 6 * t)),
                          wave_fn=triangle, attack=0.02, decay_rate=2.5, partials=((1, 1.0), (2, 0.35), (3, 0.15))))
        offsets.append(seconds(at))
        at += length
    return normalise(mix(*parts, offsets=offsets), peak)


def glitter(seed, count=14, length=0.9):
    """A shower of tiny high bells at random moments, thinning out."""
    rng = random.Random(seed)
    scale = [1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0]
    rung, offsets = [], []
    for k in range(count):
        rung.append(tone(0.3, lambda t, f=rng.choice(scale): f, attack=0.002, decay_rate=14,
                         partials=((1, 1.0), (2.76, 0.1))))
        offsets.append(seconds(length * (k / count) ** 1.4))
    return normalise(mix(*rung, offsets=offsets), 0.22)


def harp(low, high, steps=9, gap=0.045):
    """A quick glissando up a major pentatonic, ending on a held note."""
    ratios = [1, 9 / 8, 5 / 4, 3 / 2, 5 / 3]
    notes = [low * (2 ** (k // 5)) * ratios[k % 5] for k in range(steps)]
    notes = [f for f in notes if f <= high] + [high]
    return bells(notes, gap, length=0.7, decay=5, partials=((1, 1.0), (2, 0.2), (3, 0.05)), peak=0.24)


JINGLES = [
    lambda: bells([1046.5, 1318.5, 1568.0, 2093.0], 0.08),                      # up the chord
    lambda: bells([1568.0, 1318.5, 1568.0, 2093.0, 2637.0], 0.07, peak=0.24),    # a twirl
    lambda: marimba([523.25, 659.25, 783.99, 1046.5, 783.99, 1046.5], 0.075),    # wooden run
    lambda: fanfare([523.25, 659.25, 783.99, 1046.5], [0.12, 0.12, 0.12, 0.45]), # toot-toot-ta-daa
    lambda: glitter(5),
    lambda: harp(523.25, 2093.0),
    lambda: bells([2093.0, 1568.0, 2637.0], 0.12, length=0.8, decay=5),           # three chimes
    lambda: marimba([392.0, 523.25, 659.25, 783.99, 1046.5, 1318.5], 0.06),
    lambda: fanfare([392.0, 523.25, 659.25, 783.99], [0.1, 0.1, 0.14, 0.5], peak=0.24),
    lambda: normalise(mix(glitter(9, 10, 0.6), bells([1046.5, 1568.0, 2093.0], 0.1, peak=1.0)), 0.24),
    lambda: harp(587.33, 2349.3, steps=8, gap=0.05),
]


def title_arrival():
    # The title springs up: a soft rising whoosh, then a bright two-bell "ding-ding".
    rng = random.Random(33)
    n = seconds(0.35)
    air = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 1800), 2400)
    whoosh = [air[i] * math.sin(math.pi * i / n) ** 2 * 3 for i in range(n)]
    ding = bells([1318.5, 1975.5], 0.12, length=0.6, decay=6, peak=1.0)
    return normalise(mix(whoosh, [0.7 * s for s in ding], offsets=[0, seconds(0.22)]), 0.26)


def bloop(freq):
    # A shape lifted off the floor: a round "bloop" that rises, pitched to its shape.
    return normalise(tone(0.18, lambda t: freq * (1 + 1.6 * t), attack=0.004, decay_rate=18,
                          partials=((1, 1.0), (2, 0.12))), 0.28)


def key_click(freq):
    # A toy keyboard's key picked up: a small plastic click with a tiny pitch on it.
    click = noise_burst(0.03, 5000, 90, int(freq), peak=1.0)
    pitch = tone(0.09, lambda t: freq, attack=0.002, decay_rate=40, partials=((1, 1.0), (3, 0.2)))
    return normalise(mix([0.5 * s for s in click], pitch), 0.26)


def waltz_music(bars, beat, melody, bass_notes, box_decay=3.0):
    """A three-four music-box tune over soft bass, in a circular buffer so its end rings into its
    start: `melody` is (bar, beat in bar, note, length) and `bass_notes` one root a bar."""
    n = seconds(bars * 3 * beat)
    out = [0.0] * n

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    box = lambda f, length: tone(length, lambda t: f, attack=0.004, decay_rate=box_decay,
                                 partials=((1, 1.0), (2, 0.25), (3.01, 0.08), (5.4, 0.03)))
    soft = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.03, decay_rate=1.6)
    for bar, root in enumerate(bass_notes):
        put(bar * 3, soft(root, beat * 2.6), 0.4)
        for b in (1, 2):
            put(bar * 3 + b, soft(root * 1.5, beat * 0.9), 0.16)
            put(bar * 3 + b, soft(root * 2, beat * 0.9), 0.12)
    for bar, at, f, length in melody:
        put(bar * 3 + at, box(f, beat * length + 0.9), 0.6)
    return normalise(out, 0.28)


# The bedroom's lullaby: a 16-bar tune of three-four at 132 beats a minute, played three times
# (plain, with every few notes an octave up like a second music box, plain again), so a loop
# lasts about 65 s.
LULLABY = [  # (bar, beat, note, beats)
    (0, 0, "E5", 2), (0, 2, "D5", 1), (1, 0, "C5", 2), (1, 2, "E5", 1), (2, 0, "G5", 2), (2, 2, "E5", 1),
    (3, 0, "D5", 3), (4, 0, "C5", 2), (4, 2, "D5", 1), (5, 0, "E5", 2), (5, 2, "C5", 1), (6, 0, "D5", 1),
    (6, 1, "E5", 1), (6, 2, "D5", 1), (7, 0, "G4", 3), (8, 0, "A4", 2), (8, 2, "C5", 1), (9, 0, "F5", 2),
    (9, 2, "E5", 1), (10, 0, "D5", 2), (10, 2, "C5", 1), (11, 0, "E5", 3), (12, 0, "G5", 2), (12, 2, "E5", 1),
    (13, 0, "C5", 2), (13, 2, "D5", 1), (14, 0, "E5", 1), (14, 1, "D5", 1), (14, 2, "B4", 1), (15, 0, "C5", 3),
]
LULLABY_BASS = ["C", "C", "C", "G", "F", "C", "G", "G", "F", "F", "G", "C", "C", "F", "G", "C"]
NOTES_BRIGHT = {"G4": 392.0, "A4": 440.0, "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25, "F5": 698.46,
                "G5": 783.99, "A5": 880.0}
BASS_ROOTS = {"C": 130.81, "F": 174.61, "G": 98.0}


def bedroom_game_music():
    beat = 60 / 132
    melody = []
    for rep in range(3):
        for k, (bar, at, name, length) in enumerate(LULLABY):
            up = 2 if rep == 1 and k % 3 else 1
            melody.append((bar + 16 * rep, at, NOTES_BRIGHT[name] * up, length))
    return waltz_music(48, beat, melody, [BASS_ROOTS[c] for c in LULLABY_BASS * 3])


# The office's tune: a bouncy marimba over a plucked bass and a soft brush, 36 bars of four-four
# at 116 beats a minute (about 74 s).
OFFICE_TUNE = [
    ("C", [("E5", .5), ("G5", .5), ("E5", .5), ("C5", .5), ("D5", 1), ("G4", 1)]),
    ("F", [("A4", .5), ("C5", .5), ("F5", .5), ("E5", .5), ("D5", 1), ("C5", 1)]),
    ("G", [("B4", .5), ("D5", .5), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5), ("B4", 1)]),
    ("C", [("C5", 1), ("E5", 1), ("C5", 2)]),
    ("Am", [("A4", .5), ("C5", .5), ("E5", .5), ("A5", .5), ("G5", 1), ("E5", 1)]),
    ("F", [("F5", .5), ("E5", .5), ("D5", .5), ("C5", .5), ("A4", 1), ("C5", 1)]),
    ("G", [("D5", .5), ("E5", .5), ("F5", .5), ("D5", .5), ("G5", 1), ("B4", 1)]),
    ("C", [("C5", 2), (None, 2)]),
    ("F", [("A5", 1), ("F5", 1), ("C5", 1), ("F5", 1)]),
]
OFFICE_NOTES = {"G4": 392.0, "A4": 440.0, "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25, "F5": 698.46,
                "G5": 783.99, "A5": 880.0}
OFFICE_ROOTS = {"C": 130.81, "F": 87.31, "G": 98.0, "Am": 110.0}
OFFICE_CHORDS = {"C": (261.63, 329.63, 392.0), "F": (261.63, 349.23, 440.0), "G": (246.94, 293.66, 392.0),
                 "Am": (261.63, 329.63, 440.0)}


def office_game_music():
    beat = 60 / 116
    bars = len(OFFICE_TUNE) * 4
    n = seconds(bars * 4 * beat)
    out = [0.0] * n
    rng = random.Random(23)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    bar_tone = lambda f, length: tone(length, lambda t: f, attack=0.003, decay_rate=6,
                                      partials=((1, 1.0), (4, 0.1), (10, 0.015)))
    pluck = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.005, decay_rate=4)
    for rep in range(4):
        for k, (chord, melody) in enumerate(OFFICE_TUNE):
            at = (rep * len(OFFICE_TUNE) + k) * 4
            root = OFFICE_ROOTS[chord]
            for b, f in ((0, root), (1.5, root * 1.5), (2, root * 2), (3, root * 1.5)):
                put(at + b, pluck(f, beat * 1.2), 0.42)
            for b in (1, 3):
                for j, f in enumerate(OFFICE_CHORDS[chord]):
                    put(at + b + 0.015 * j, bar_tone(f, beat * 0.8), 0.09)
            for b in range(8):
                put(at + b * 0.5, noise_burst(0.06, 5200, 50, rng.randrange(1000), peak=1.0), 0.02 + 0.015 * (b % 2))
            t = 0.0
            for name, length in melody:
                if name:
                    f = OFFICE_NOTES[name] * (2 if rep == 2 else 1)
                    put(at + t, bar_tone(f, beat * length + 0.5), 0.5 if rep != 2 else 0.32)
                    if rep == 3:
                        put(at + t, bar_tone(f / 2, beat * length + 0.5), 0.18)
                t += length
    return normalise(out, 0.28)


# --- the kitchen's cooking, juice and tea, and its walking game ----------------------------------

def fry():
    # Meat in the pan: a fuller sizzle than the shared one, with fat popping now and then; loops.
    rng = random.Random(17)
    length, fade = seconds(3.0), seconds(0.3)
    n = length + fade
    hiss = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 3000), 3600)
    breath = [0.7 + 0.3 * sine(i / n * 5) for i in range(n)]
    pops = [0.0] * n
    for _ in range(60):
        at = rng.randrange(n - 600)
        pop = tone(0.025, lambda t, f=rng.uniform(1400, 2600): f, attack=0.001, decay_rate=90)
        for j, v in enumerate(pop):
            pops[at + j] += rng.uniform(0.3, 0.8) * v
    return normalise(crossfade_loop([hiss[i] * breath[i] * 3 + pops[i] for i in range(n)], fade), 0.2)


def pour(length=2.8):
    # Juice or tea pouring: a soft stream of noise with little bubbling blips, swelling in and
    # tailing off as the jug stands up again.
    rng = random.Random(27)
    n = seconds(length)
    stream = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 1600), 2200)
    blips = [0.0] * n
    for _ in range(70):
        at = rng.randrange(n - 1500)
        f = rng.uniform(300, 700)
        b = tone(0.06, lambda t, f=f: f * (1 + 3 * t), attack=0.004, decay_rate=40)
        for j, v in enumerate(b):
            blips[at + j] += 0.5 * v
    shape_at = lambda i: smooth_step(i / seconds(0.25)) * smooth_step((n - 1 - i) / seconds(0.5))
    return normalise([(stream[i] * 2.5 + blips[i]) * shape_at(i) for i in range(n)], 0.22)


def fire_crackle(length=5.0):
    # The oven's fire: a low warm rumble with dry cracks, dying away over five seconds.
    rng = random.Random(37)
    n = seconds(length)
    rumble = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 300), 400)
    cracks = [0.0] * n
    for _ in range(70):
        at = rng.randrange(n - 900)
        grain = rng.randrange(80, 500)
        size = rng.uniform(0.3, 1.0)
        for j in range(grain):
            cracks[at + j] += size * math.exp(-8 * j / grain) * rng.uniform(-1, 1)
    fade = lambda i: smooth_step(i / seconds(0.2)) * smooth_step((n - 1 - i) / seconds(1.5))
    return normalise([(rumble[i] * 5 + 0.5 * cracks[i]) * fade(i) for i in range(n)], 0.24)


def freezer_chime():
    # Something put in the freezer: a breath of cold air and a frosty twinkle.
    whoosh = noise_burst(0.5, 2400, 5, 47, attack=0.06, peak=1.0)
    twinkle = mix(*[tone(0.5, lambda t, f=f: f, attack=0.002, decay_rate=9, partials=((1, 1.0), (2.76, 0.1)))
                    for f in (2637.0, 3136.0, 3951.1)], offsets=[seconds(0.05), seconds(0.13), seconds(0.21)])
    return normalise(mix([0.4 * v for v in whoosh], twinkle), 0.22)


def juicer_whirr():
    # A fruit dropped into the juicer: a plop, then the little motor whirring up and down.
    plunk = tone(0.12, lambda t: 420 - 900 * t, decay_rate=26)
    motor = tone(0.9, lambda t: 140 + 120 * math.sin(math.pi * t / 0.9), wave_fn=triangle, attack=0.05,
                 decay_rate=1.5, partials=((1, 1.0), (2, 0.4), (3, 0.2)))
    return normalise(mix(plunk, [0.5 * v for v in low_pass(motor, 1800)], offsets=[0, seconds(0.15)]), 0.24)


def water_run(length=2.2):
    # The tap running into the pot: bright noise that fills a little as the water rises.
    rng = random.Random(57)
    n = seconds(length)
    hiss = low_pass([rng.uniform(-1, 1) for _ in range(n)], 3400)
    body = low_pass([rng.uniform(-1, 1) for _ in range(n)], 700)
    fade = lambda i: smooth_step(i / seconds(0.1)) * smooth_step((n - 1 - i) / seconds(0.4))
    return normalise([(hiss[i] * (1.2 - 0.5 * i / n) + body[i] * (1 + 2 * i / n)) * fade(i) for i in range(n)], 0.2)


def crunch():
    # A crisp green apple or cucumber picked up: a short juicy crunch.
    return normalise(mix(rustle(0.16, 3000, 30, 67, peak=1.0), tone(0.08, lambda t: 500 - 800 * t, decay_rate=40)),
                     0.26)


def footstep():
    # One soft step on the garden's sand.
    return normalise(mix(noise_burst(0.09, 900, 38, 77, attack=0.006, peak=1.0),
                         tone(0.07, lambda t: 120 - 300 * t, decay_rate=45)), 0.18)


# The walking game's tune: a strolling two-step, a tuba-ish bass on the beats, a whistle-like
# melody and a light shaker, 16 bars of four-four at 112 beats a minute played twice (the second
# time an octave up over a low echo), about 69 s.
STROLL = [
    ("C", [("G4", .5), ("C5", .5), ("E5", 1), ("D5", .5), ("C5", .5), ("E5", 1)]),
    ("G", [("D5", .5), ("B4", .5), ("G4", 1), ("A4", .5), ("B4", .5), ("D5", 1)]),
    ("C", [("E5", .5), ("G5", .5), ("E5", .5), ("C5", .5), ("D5", 1), ("E5", 1)]),
    ("G", [("D5", 2), (None, 1), ("G4", 1)]),
    ("F", [("A4", .5), ("C5", .5), ("F5", 1), ("E5", .5), ("D5", .5), ("C5", 1)]),
    ("C", [("E5", .5), ("D5", .5), ("C5", 1), ("G4", 1), ("C5", 1)]),
    ("G", [("B4", .5), ("C5", .5), ("D5", .5), ("E5", .5), ("D5", 1), ("B4", 1)]),
    ("C", [("C5", 3), (None, 1)]),
]
STROLL_NOTES = {"G4": 392.0, "A4": 440.0, "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25, "F5": 698.46,
                "G5": 783.99}
STROLL_ROOTS = {"C": 65.41, "F": 87.31, "G": 98.0}


def walking_game_music():
    beat = 60 / 112
    bars = len(STROLL) * 2 * 2
    n = seconds(bars * 4 * beat)
    out = [0.0] * n
    rng = random.Random(87)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    tuba = lambda f, length: tone(length, lambda t: f, attack=0.02, decay_rate=5, partials=((1, 1.0), (2, 0.5), (3, 0.2)))
    whistle = lambda f, length: tone(length, lambda t: f * (1 + 0.004 * sine(5.5 * t)), attack=0.02, decay_rate=2.2,
                                     partials=((1, 1.0), (2, 0.06)))
    for rep in range(2):
        for k, (chord, melody) in enumerate(STROLL * 2):
            at = (rep * 2 * len(STROLL) + k) * 4
            root = STROLL_ROOTS[chord]
            for b, f in ((0, root * 2), (1, root * 3), (2, root * 2), (3, root * 3)):
                put(at + b, tuba(f, beat * 0.8), 0.38)
            for b in range(8):
                put(at + b * 0.5, noise_burst(0.05, 6000, 60, rng.randrange(1000), peak=1.0), 0.018 + 0.012 * (b % 2))
            t = 0.0
            for name, length in melody:
                if name:
                    f = STROLL_NOTES[name] * (2 if rep == 1 else 1)
                    put(at + t, whistle(f, beat * length + 0.25), 0.28 if rep == 1 else 0.42)
                    if rep == 1:
                        put(at + t + 0.5, whistle(f / 2, beat * length + 0.25), 0.14)
                t += length
    return normalise(out, 0.27)


COOKING_SOUNDS = {
    "KitchenScene/Fry.wav": fry,
    "KitchenScene/Pour.wav": pour,
    "KitchenScene/FireCrackle.wav": fire_crackle,
    "KitchenScene/FreezerChime.wav": freezer_chime,
    "KitchenScene/JuicerWhirr.wav": juicer_whirr,
    "KitchenScene/WaterRun.wav": water_run,
    "KitchenScene/GlassClink.wav": lambda: ting(2200, 0.35, 0.2),
    "KitchenScene/GlassSet.wav": lambda: normalise(mix(ting(1760, 0.3, 1.0), hollow_knock(900, 1, peak=0.8)), 0.22),
    "KitchenScene/TeapotTok.wav": lambda: normalise(mix(ting(1320, 0.25, 1.0), hollow_knock(520, 1, peak=0.9)), 0.24),
    "KitchenScene/JugSet.wav": lambda: normalise(mix(ting(1180, 0.4, 1.0), hollow_knock(380, 1, peak=0.9)), 0.24),
    "KitchenScene/PotClank.wav": lambda: normalise(mix(ting(980, 0.45, 1.0), hollow_knock(300, 1, peak=0.8)), 0.24),
    "KitchenScene/LogKnock.wav": lambda: hollow_knock(240, 1, peak=0.3),
    "KitchenScene/LogSet.wav": lambda: hollow_knock(180, 2, 0.08, peak=0.28),
    "KitchenScene/Crunch.wav": crunch,
    "KitchenMiniGame/Step.wav": footstep,
}

MINIGAME_MUSIC = {
    "BedroomMiniGame/Music.ogg": bedroom_game_music,
    "OfficeMiniGame/Music.ogg": office_game_music,
    "KitchenMiniGame/Music.ogg": walking_game_music,
}

MINIGAME_SOUNDS = {
    **{f"MiniGame/Front{k + 1}.wav": (lambda k=k: cheer(CHEERS[k], seed=40 + k)) for k in range(len(CHEERS))},
    **{f"MiniGame/Task{k + 1}.wav": make for k, make in enumerate(JINGLES)},
    "MiniGame/TitleArrival.wav": title_arrival,
    # The bedroom's six shapes, each its own note of a C major chord going up.
    **{f"BedroomMiniGame/Lift{k + 1}.wav": (lambda f=f: bloop(f))
       for k, f in enumerate([392.0, 440.0, 523.25, 587.33, 659.25, 783.99])},
    # The office's keys: three clicks a little apart in pitch.
    **{f"OfficeMiniGame/KeyClick{k + 1}.wav": (lambda f=f: key_click(f)) for k, f in enumerate([1400, 1650, 1900])},
}



MENU_A = [("G", [("B4", 1), ("D5", 1), ("G5", 1)]), ("C", [("E5", 2), ("C5", 1)]),
          ("D", [("D5", 1), ("A4", 1), ("F#4", 1)]), ("G", [("G4", 2), ("B4", 1)]),
          ("Em", [("B4", 1), ("E5", 1), ("G5", 1)]), ("C", [("G5", 1), ("E5", 1), ("C5", 1)]),
          ("D", [("D5", 1.5), ("E5", .5), ("F#5", 1)]), ("G", [("G5", 3)])]
MENU_B = [("C", [("E5", 1), ("G5", 1), ("E5", 1)]), ("G", [("D5", 1), ("B4", 1), ("G4", 1)]),
          ("C", [("C5", 1), ("E5", 1), ("G5", 1)]), ("D", [("A4", 3)]),
          ("Em", [("G4", 1), ("B4", 1), ("E5", 1)]), ("C", [("E5", 1), ("D5", 1), ("C5", 1)]),
          ("D", [("B4", 1), ("A4", 1), ("F#4", 1)]), ("G", [("G4", 2), (None, 1)])]


def menu_music():
    # The menu's tune: a music-box waltz over a soft bass and gentle chord plucks, 32 bars at 96
    # beats a minute (one minute), its second time round with a flute an octave up. Notes go into
    # a circular buffer like the other tunes, so the loop has no seam.
    beat = 60 / 96
    form = [(MENU_A, False), (MENU_B, False), (MENU_A, True), (MENU_B, True)]
    n = seconds(32 * 3 * beat)
    out = [0.0] * n

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, v in enumerate(samples):
            out[(start + i) % n] += gain * v

    box = lambda f, length: tone(length, lambda t: f, attack=0.004, decay_rate=3.2,
                                 partials=((1, 1.0), (2, 0.25), (4, 0.08)))
    flute = lambda f, length: tone(length, lambda t: f * (1 + 0.004 * math.sin(2 * math.pi * 5 * t)),
                                   attack=0.08, decay_rate=1.0)
    bar_at = 0
    for section, second_time in form:
        for chord, melody in section:
            at = bar_at * 3
            put(at, tone(beat * 2.6, lambda t, f=ROOT[chord]: f, wave_fn=triangle, attack=0.02, decay_rate=1.8), 0.5)
            for b in (1, 2):
                for k, name in enumerate(CHORDS[chord]):
                    put(at + b + 0.015 * k, tone(beat * 0.8, lambda t, f=NOTE[name]: f, attack=0.01, decay_rate=5.0), 0.1)
            t = 0.0
            for name, length in melody:
                if name:
                    put(at + t, box(NOTE[name], beat * length + 0.9), 0.5)
                    if second_time:
                        put(at + t, flute(NOTE[name] * 2, beat * length * 0.95), 0.1)
                t += length
            bar_at += 1
    return normalise(out, 0.28)


def chosen():
    # A room is chosen: a bright little "ta-da", up the chord.
    notes = [tone(0.3, lambda t, f=f: f, decay_rate=9, partials=((1, 1.0), (2, 0.2))) for f in (523.25, 659.25, 783.99)]
    top = tone(0.5, lambda t: 1046.5, decay_rate=6, partials=((1, 1.0), (2, 0.15)))
    return normalise(mix(*notes, top, offsets=[0, seconds(0.07), seconds(0.14), seconds(0.21)]), 0.28)


def not_yet():
    # A room still being built: a soft, friendly "uh-uh", two notes down.
    a = tone(0.16, lambda t: 523.25, wave_fn=triangle, attack=0.01, decay_rate=10)
    b = tone(0.24, lambda t: 392.0, wave_fn=triangle, attack=0.01, decay_rate=9)
    return normalise(mix(a, b, offsets=[0, seconds(0.15)]), 0.22)
# --- the gaming room and its ball game -------------------------------------------------------------
# The toys' sounds ("BtnsS" the plane's propeller, "Click" the rod toys, "Hitter" the boxing bag and
# the computer), each thing's own sound, the room's tune, the speaker's song and the ball game's.

def put_into(out, beat):
    """A writer of notes into a circular buffer: what rings past the end carries into the start."""
    n = len(out)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, x in enumerate(samples):
            out[(start + i) % n] += gain * x
    return put


def propeller_buzz():
    # A toy plane's propeller: a soft "brrrm" that flutters fast, rises and winds down.
    n = seconds(0.75)
    body = tone(0.75, lambda t: 150 + 120 * math.sin(math.pi * t / 0.75), wave_fn=triangle, attack=0.04,
                decay_rate=2.5, partials=((1, 1.0), (2, 0.3)))
    flutter = [0.55 + 0.45 * sine(i / RATE * 34) for i in range(n)]
    air = noise_burst(0.75, 1400, 3.0, 61, attack=0.05, peak=1.0)
    return normalise([body[i] * flutter[i] + 0.25 * air[i] * flutter[i] for i in range(n)], 0.26)


def rod_click():
    # A rod toy tipped over its spring: a plastic click, then a springy wobble.
    click = noise_burst(0.03, 4000, 80, 62, peak=1.0)
    return normalise(mix([0.5 * x for x in click], boing(1.0, up=0.7)), 0.26)


def hitter():
    # A soft punch on something padded: a low "whump" with a puff of air.
    body = tone(0.26, lambda t: 140 - 220 * t, attack=0.003, decay_rate=16, partials=((1, 1.0), (2, 0.2)))
    puff = noise_burst(0.1, 900, 34, 63, peak=1.0)
    return normalise(mix(body, [0.4 * x for x in puff]), 0.32)


def bleeps(freqs, gap=0.085, length=0.08):
    rung = [tone(length, lambda t, f=f: f, wave_fn=triangle, attack=0.003, decay_rate=20) for f in freqs]
    return normalise(mix(*rung, offsets=[seconds(gap * i) for i in range(len(freqs))]), 0.22)


def robot_beep():
    # "Beep-boop": two round tones with a tiny wobble, the second lower.
    beep = tone(0.14, lambda t: 880 * (1 + 0.01 * math.sin(2 * math.pi * 30 * t)), attack=0.005, decay_rate=8)
    boop = tone(0.2, lambda t: 587 * (1 + 0.01 * math.sin(2 * math.pi * 30 * t)), attack=0.005, decay_rate=8)
    return normalise(mix(beep, boop, offsets=[0, seconds(0.16)]), 0.24)


def whoosh(length=0.45, seed=64, rise=1.0):
    # Air rushing past, swelling and fading, with a faint rising whistle.
    n = seconds(length)
    air = noise(length, seed, 1600)
    swell = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    whistle = tone(length, lambda t: 500 + rise * 900 * t / length, attack=0.05, decay_rate=3)
    return normalise([air[i] * swell[i] * 4 + 0.12 * whistle[i] for i in range(n)], 0.24)


def plastic_clack():
    clicks = [noise_burst(0.035, 4200, 70, 65 + k, peak=1.0) for k in range(3)]
    pitches = [tone(0.05, lambda t, f=f: f, attack=0.001, decay_rate=60) for f in (1300, 1100, 1500)]
    return normalise(mix(*clicks, *pitches, offsets=[seconds(x) for x in (0, 0.06, 0.11, 0, 0.06, 0.11)]), 0.24)


def vroom():
    # A toy car pushed along: an engine hum that revs up and away.
    n = seconds(0.7)
    hum = tone(0.7, glide([(0, 110), (0.35, 220), (0.7, 170)]), wave_fn=triangle, attack=0.03, decay_rate=2.5,
               partials=((1, 1.0), (2, 0.4), (3, 0.15)))
    rumble = [0.7 + 0.3 * sine(i / RATE * 22) for i in range(n)]
    return normalise([hum[i] * rumble[i] for i in range(n)], 0.26)


def drum_boom():
    # A toy drum: a round tom with a soft skin slap on top.
    tom = tone(0.4, lambda t: 150 * (1 - 0.35 * min(t / 0.15, 1)), attack=0.002, decay_rate=10,
               partials=((1, 1.0), (1.6, 0.2)))
    slap = noise_burst(0.05, 2500, 60, 66, peak=1.0)
    return normalise(mix(tom, [0.3 * x for x in slap]), 0.32)


def dino_rawr():
    # A toy dinosaur's friendly "rawr": a low growly voice that rises and falls.
    v = voice(0.55, glide([(0, 150), (0.2, 230), (0.55, 140)]), lambda t: [(700, 160, 1.0), (1200, 220, 0.6)],
              vibrato=(0.05, 18), attack=0.04, decay_rate=3, breath=0.08, seed=67)
    return normalise(v, 0.26)


def whirr():
    # A spinning top: a hum that wobbles quicker and quicker as it spins.
    return normalise(tone(0.8, lambda t: 520 + 40 * math.sin(2 * math.pi * (6 + 14 * t) * t), attack=0.02,
                          decay_rate=3, partials=((1, 1.0), (2, 0.15))), 0.2)


def block_tok(freq):
    return normalise(mix(knock(freq, 0.1, 38), knock(freq * 1.25, 0.1, 40), offsets=[0, seconds(0.07)]), 0.28)


def chest_open():
    # A toy chest's lid lifted: a wooden creak going up, then a soft bump as it leans back.
    creak = tone(0.4, lambda t: 190 + 120 * t + 10 * math.sin(2 * math.pi * 11 * t), wave_fn=triangle,
                 attack=0.04, decay_rate=3.5, partials=((1, 1.0), (2, 0.3)))
    return normalise(mix(creak, knock(260, 0.12, 30), offsets=[0, seconds(0.34)]), 0.24)


def chest_close():
    return normalise(mix(knock(170, 0.18, 24), [0.3 * x for x in noise_burst(0.08, 800, 40, 68, peak=1.0)]), 0.3)


def lava_bloop():
    # A lava lamp changing colour: two slow round bubbles.
    return normalise(mix(bloop(330.0), bloop(440.0), offsets=[0, seconds(0.14)]), 0.26)


def disco_on():
    # The disco ball lights up: a sweep of sparkly bells going up.
    return normalise(mix(glitter(69, 10, 0.5), bells([1046.5, 1318.5, 1568.0, 2093.0], 0.06, peak=1.0)), 0.22)


def net_rustle():
    return normalise(mix(rustle(0.35, 3000, 30, 70, peak=1.0), knock(300, 0.1, 40), offsets=[0, seconds(0.2)]), 0.24)


def ball_bounce(up=1.0):
    return boing(0.26, up=up)


# The room's tune: a cheerful game-console melody on soft triangle "chips" over a bouncy bass and
# light claps, 36 bars of four-four at 124 beats a minute (about 70 s).
ROOM_TUNE = [
    ("C", [("G4", .5), ("C5", .5), ("E5", .5), ("G5", .5), ("E5", 1), ("C5", 1)]),
    ("Am", [("A4", .5), ("C5", .5), ("E5", 1), ("D5", .5), ("C5", .5), ("A4", 1)]),
    ("F", [("F4", .5), ("A4", .5), ("C5", .5), ("F5", .5), ("E5", 1), ("D5", 1)]),
    ("G", [("D5", 1), ("B4", .5), ("D5", .5), ("G5", 2)]),
    ("C", [("E5", .5), ("G5", .5), ("E5", .5), ("C5", .5), ("D5", .5), ("E5", .5), ("C5", 1)]),
    ("F", [("A4", 1), ("C5", .5), ("A4", .5), ("F5", 1), ("E5", 1)]),
    ("G", [("D5", .5), ("E5", .5), ("D5", .5), ("B4", .5), ("G4", 1), ("B4", 1)]),
    ("C", [("C5", 2), (None, 1), ("G4", 1)]),
    ("F", [("A4", .5), ("F5", .5), ("E5", .5), ("C5", .5), ("D5", 2)]),
]
ROOM_NOTES = {"F4": 349.23, "G4": 392.0, "A4": 440.0, "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25,
              "F5": 698.46, "G5": 783.99}
ROOM_ROOTS = {"C": 65.41, "Am": 55.0, "F": 87.31, "G": 98.0}


def chip(f, length, decay=6.0):
    # A soft game-console tone: a triangle with a gentle octave, never a harsh square.
    return tone(length, lambda t: f, wave_fn=triangle, attack=0.004, decay_rate=decay, partials=((1, 1.0), (2, 0.18)))


def clap(seed):
    return noise_burst(0.07, 3200, 45, seed, peak=1.0)


def playground_music():
    beat = 60 / 124
    out = [0.0] * seconds(len(ROOM_TUNE) * 4 * 4 * beat)
    put = put_into(out, beat)
    rng = random.Random(71)
    for rep in range(4):
        for k, (chord, melody) in enumerate(ROOM_TUNE):
            at = (rep * len(ROOM_TUNE) + k) * 4
            root = ROOM_ROOTS[chord]
            for b, f in ((0, root * 2), (0.5, root * 4), (1, root * 3), (1.5, root * 4), (2, root * 2), (2.5, root * 4),
                         (3, root * 3), (3.5, root * 4)):
                put(at + b, chip(f, beat * 0.45, decay=9), 0.3 if b % 1 == 0 else 0.16)
            for b in (1, 3):
                put(at + b, clap(rng.randrange(1000)), 0.05)
            t = 0.0
            for name, length in melody:
                if name:
                    f = ROOM_NOTES[name] * (2 if rep == 1 else 1)
                    put(at + t, chip(f, beat * length + 0.3, decay=3.5), 0.42 if rep != 1 else 0.26)
                    if rep == 3:
                        put(at + t + 0.5, chip(f, beat * length * 0.6, decay=5), 0.12)
                t += length
    return normalise(out, 0.28)


# The speaker's song: a funky dance groove that plays once (about 25 s): a walking bass, claps,
# a "bell" riff and a shaker, louder than the room's tune because it is the speaker's turn.
SPEAKER_RIFF = [("C5", 0), ("E5", .5), ("G5", 1), ("E5", 1.5), ("A5", 2), ("G5", 2.75), ("E5", 3.25)]
SPEAKER_NOTES = {"C5": 523.25, "E5": 659.25, "G5": 783.99, "A5": 880.0, "D5": 587.33, "F5": 698.46}
SPEAKER_BASS = [65.41, 65.41, 87.31, 98.0]


def speaker_music():
    beat = 60 / 118
    bars = 12
    out = [0.0] * seconds(bars * 4 * beat + 2.0)
    n = len(out)
    rng = random.Random(72)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, x in enumerate(samples):
            if start + i < n:
                out[start + i] += gain * x

    for bar in range(bars):
        at = bar * 4
        root = SPEAKER_BASS[bar % 4]
        for b, mul in ((0, 1), (0.75, 2), (1.5, 1.5), (2, 1), (2.75, 2), (3.5, 1.5)):
            put(at + b, chip(root * 2 * mul, beat * 0.5, decay=8), 0.36)
        for b in (1, 3):
            put(at + b, clap(rng.randrange(1000)), 0.1)
        for b in range(8):
            put(at + b * 0.5, noise_burst(0.04, 6000, 80, rng.randrange(1000), peak=1.0), 0.03)
        if bar >= 2:
            lift = 2 if bar >= 8 else 1
            for name, b in SPEAKER_RIFF:
                put(at + b, bells([SPEAKER_NOTES[name] * (lift if b < 2 else 1)], 0, length=0.5, decay=7, peak=1.0),
                    0.3)
    # The last chord rings out and fades to silence.
    end = bars * 4
    for f in (261.63, 329.63, 392.0, 523.25):
        put(end, chip(f, 1.8, decay=2.2), 0.22)
    return normalise(out, 0.3)


# The ball game's tune: a bright bouncy march with a cheering whistle, 32 bars at 126 beats a
# minute (about 61 s).
BALL_TUNE = [
    ("C", [("E5", 1), ("G5", .5), ("E5", .5), ("C5", 1), ("G4", 1)]),
    ("F", [("A4", 1), ("C5", .5), ("F5", .5), ("E5", 1), ("C5", 1)]),
    ("G", [("D5", 1), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5), ("B4", 1)]),
    ("C", [("C5", 1), ("E5", 1), ("G5", 2)]),
    ("F", [("F5", 1), ("E5", .5), ("D5", .5), ("C5", 1), ("A4", 1)]),
    ("C", [("G4", 1), ("C5", .5), ("E5", .5), ("G5", 1), ("E5", 1)]),
    ("G", [("D5", .5), ("E5", .5), ("F5", .5), ("D5", .5), ("B4", 1), ("G4", 1)]),
    ("C", [("C5", 3), (None, 1)]),
]


def ball_game_music():
    beat = 60 / 126
    out = [0.0] * seconds(len(BALL_TUNE) * 4 * 4 * beat)
    put = put_into(out, beat)
    rng = random.Random(73)
    notes = {**ROOM_NOTES, **SPEAKER_NOTES}
    pluck = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.004, decay_rate=4.5,
                                   partials=((1, 1.0), (2, 0.3), (3, 0.1)))
    whistle = lambda f, length: tone(length, lambda t: f * (1 + 0.006 * math.sin(2 * math.pi * 5.5 * t)),
                                     attack=0.05, decay_rate=1.4)
    for rep in range(4):
        for k, (chord, melody) in enumerate(BALL_TUNE):
            at = (rep * len(BALL_TUNE) + k) * 4
            root = ROOM_ROOTS[chord]
            for b in (0, 1, 2, 3):
                put(at + b, chip(root * (2 if b % 2 == 0 else 3), beat * 0.8, decay=6), 0.36)
            for b in (1, 3):
                put(at + b, clap(rng.randrange(1000)), 0.07)
            t = 0.0
            for name, length in melody:
                if name:
                    put(at + t, pluck(notes[name], beat * length + 0.5), 0.5)
                    if rep % 2 == 1:
                        put(at + t, whistle(notes[name] * 2, beat * length * 0.9), 0.12)
                t += length
    return normalise(out, 0.28)


GAMING_ROOM_SOUNDS = {
    "PlayGround/PropellerBuzz.wav": propeller_buzz,
    "PlayGround/RodClick.wav": rod_click,
    "PlayGround/Hitter.wav": hitter,
    "PlayGround/PadBeep.wav": lambda: bleeps([1318.5, 1760.0]),
    "PlayGround/Headphones.wav": lambda: bells([659.25, 987.77, 1318.5], 0.05, length=0.5, decay=8, peak=0.22),
    "PlayGround/RobotBeep.wav": robot_beep,
    "PlayGround/RocketWhoosh.wav": lambda: whoosh(0.5, 64, rise=1.4),
    "PlayGround/TrophyDing.wav": lambda: ting(1568.0, length=0.8, peak=0.22),
    "PlayGround/CubeClack.wav": plastic_clack,
    "PlayGround/Vroom.wav": vroom,
    "PlayGround/DrumBoom.wav": drum_boom,
    "PlayGround/FootballBoing.wav": lambda: boing(0.28, up=0.8),
    "PlayGround/DinoRawr.wav": dino_rawr,
    "PlayGround/TopWhirr.wav": whirr,
    "PlayGround/Xylophone.wav": lambda: marimba([523.25, 659.25, 783.99, 1046.5], 0.08, peak=0.26),
    "PlayGround/BlockTok.wav": lambda: block_tok(420),
    "PlayGround/BouncyBall.wav": lambda: ball_bounce(1.3),
    "PlayGround/ChestOpen.wav": chest_open,
    "PlayGround/ChestClose.wav": chest_close,
    "PlayGround/LavaBloop.wav": lava_bloop,
    "PlayGround/DiscoOn.wav": disco_on,
    "PlayGround/NetRustle.wav": net_rustle,
    "GamingRoomMiniGame/Throw.wav": lambda: whoosh(0.4, 74, rise=0.8),
}

GAMING_ROOM_MUSIC = {
    "PlayGround/Music.ogg": playground_music,
    "PlayGround/SpeakerMusic.ogg": speaker_music,
    "GamingRoomMiniGame/Music.ogg": ball_game_music,
}


# --- the washroom and the laundry game ---------------------------------------------------------

def squeak(high=1.0, peak=0.26):
    # A rubber duck: a squeezed, breathy "squee-ak" whose pitch jumps up and slides back.
    f = glide([(0, 900 * high), (0.05, 1500 * high), (0.22, 1200 * high), (0.3, 1000 * high)])
    v = voice(0.3, f, lambda t: [(2200, 400, 1.0), (3300, 500, 0.5)], attack=0.01, decay_rate=4, breath=0.12)
    return normalise(v, peak)


def splash(seed, length=0.45, peak=0.26):
    # Water: a burst of soft noise with a few bright drops on it.
    body = noise_burst(length, 2400, 7, seed, attack=0.008, peak=1.0)
    rng = random.Random(seed)
    drops = [tone(0.05, lambda t, f=rng.uniform(900, 2000): f * (1 + 6 * t), attack=0.001, decay_rate=60)
             for _ in range(6)]
    return normalise(mix(body, *[[0.4 * x for x in d] for d in drops],
                         offsets=[0] + [seconds(rng.uniform(0.02, length * 0.6)) for _ in drops]), peak)


def glug(peak=0.26):
    # A bottle: two low hollow bubbles rising.
    one = lambda f: tone(0.12, lambda t, f=f: f * (1 + 2.2 * t), attack=0.004, decay_rate=22, partials=((1, 1.0),))
    return normalise(mix(one(260), one(330), offsets=[0, seconds(0.11)]), peak)


def bubbles(seed, count=7, length=0.6, peak=0.24):
    # A froth of little bubbles popping one after another, each a rising blip.
    rng = random.Random(seed)
    blips = [tone(0.07, lambda t, f=rng.uniform(500, 1200): f * (1 + 5 * t), attack=0.002, decay_rate=35)
             for _ in range(count)]
    return normalise(mix(*blips, offsets=[seconds(length * (k / count) + rng.uniform(0, 0.03)) for k in range(count)]),
                     peak)


def squish(seed, length=0.22, peak=0.26):
    # Something soft squeezed: low, wet noise that swells and sinks.
    n = seconds(length)
    raw = noise_burst(length, 900, 3, seed, attack=0.03, peak=1.0)
    return normalise([raw[i] * math.sin(math.pi * i / n) for i in range(n)], peak)


def swish(seed, length=0.35, cutoff=2600, peak=0.22):
    # Cloth moving through the air: filtered noise that rises and falls.
    n = seconds(length)
    raw = low_pass(noise_burst(length, cutoff, 1, seed, attack=0.02, peak=1.0), cutoff * 1.3)
    return normalise([raw[i] * math.sin(math.pi * i / n) ** 2 for i in range(n)], peak)


def machine_loop():
    # The machine running: a hum that rocks with the drum, water sloshing on every turn; loops.
    rng = random.Random(41)
    length, fade = seconds(2.4), seconds(0.3)
    n = length + fade
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += (90 + 8 * math.sin(2 * math.pi * 1.25 * t)) / RATE
        out[i] = 0.5 * triangle(phase) + 0.2 * triangle(phase * 2)
    for k in range(6):
        at = int(k * n / 6) + rng.randrange(800)
        slosh = noise_burst(0.35, 1500, 6, 321 + k, attack=0.05, peak=0.6)
        for j, x in enumerate(slosh):
            if at + j < n:
                out[at + j] += x
    return normalise(crossfade_loop(low_pass(out, 2500), fade), 0.18)


def pour_loop():
    # Water pouring from a bucket: a steady, full rush with glugs; loops.
    rng = random.Random(51)
    length, fade = seconds(2.0), seconds(0.25)
    n = length + fade
    rush = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 1600), 2000)
    for _ in range(10):
        at = rng.randrange(n - 3000)
        g = tone(0.1, lambda t, f=rng.uniform(180, 320): f * (1 + 2 * t), attack=0.01, decay_rate=20)
        for j, x in enumerate(g):
            rush[at + j] += 0.6 * x
    return normalise(crossfade_loop(rush, fade), 0.2)


def lid_clonk():
    # The toilet lid: a soft plastic clonk with a tiny rattle after it.
    return normalise(mix(hollow_knock(240, 1, peak=1.0), hollow_knock(420, 1, peak=0.3), offsets=[0, seconds(0.06)]),
                     0.26)


def switch_click():
    # A light switch: a crisp small click and a lower one as it settles.
    return normalise(mix(knock(1800, 0.05, 80), knock(900, 0.06, 70), offsets=[0, seconds(0.03)]), 0.24)


# The washroom's tune: a bubbly marimba over a plucked bass, little bubble blips on the off-beats
# and a soft shaker, 28 bars of four-four at 96 beats a minute (70 s). The second half repeats
# the first an octave up on bells, so the loop changes colour halfway without changing key.
WASHROOM_TUNE = [
    ("F", [("A4", 1), ("C5", .5), ("A4", .5), ("F4", 1), ("A4", 1)]),
    ("Bb", [("D5", 1), ("C5", .5), ("Bb4", .5), ("A4", 1), ("G4", 1)]),
    ("C", [("E4", .5), ("G4", .5), ("C5", 1), ("Bb4", .5), ("A4", .5), ("G4", 1)]),
    ("F", [("A4", 2), ("C5", 1), (None, 1)]),
    ("Dm", [("D5", 1), ("F5", 1), ("E5", .5), ("D5", .5), ("C5", 1)]),
    ("Bb", [("Bb4", 1), ("D5", 1), ("C5", 1), ("A4", 1)]),
    ("C", [("G4", .5), ("A4", .5), ("Bb4", .5), ("C5", .5), ("E5", 1), ("C5", 1)]),
    ("F", [("F5", 2), ("C5", 1), ("A4", 1)]),
    ("Bb", [("D5", .5), ("C5", .5), ("Bb4", 1), ("D5", 1), ("F5", 1)]),
    ("F", [("C5", 1), ("A4", 1), ("F4", 2)]),
    ("C", [("E4", 1), ("G4", 1), ("C5", 1), ("E5", 1)]),
    ("Dm", [("F5", 1), ("E5", .5), ("D5", .5), ("A4", 2)]),
    ("Bb", [("Bb4", 1), ("C5", 1), ("D5", 1), ("Bb4", 1)]),
    ("F", [("A4", 2), ("F4", 1), (None, 1)]),
]
WASH_NOTES = {"E4": 329.63, "F4": 349.23, "G4": 392.0, "A4": 440.0, "Bb4": 466.16, "C5": 523.25, "D5": 587.33,
              "E5": 659.25, "F5": 698.46}
WASH_ROOTS = {"F": 87.31, "Bb": 116.54, "C": 130.81, "Dm": 146.83}
WASH_CHORDS = {"F": (349.23, 440.0, 523.25), "Bb": (349.23, 466.16, 587.33), "C": (329.63, 392.0, 523.25),
               "Dm": (349.23, 440.0, 587.33)}


def four_four_loop(tune, bpm, repeats, melody_voice, comp_gain=0.08, extra=None, seed=61):
    """A loop of four-four bars in a circular buffer, so its last notes ring into its start:
    `tune` is (chord, melody notes with beats) a bar, `melody_voice(f, seconds, repeat)` gives a
    note and its gain, and `extra(put, bar_start, repeat, rng)` adds what is the tune's own."""
    beat = 60 / bpm
    bars = len(tune) * repeats
    n = seconds(bars * 4 * beat)
    out = [0.0] * n
    rng = random.Random(seed)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, x in enumerate(samples):
            out[(start + i) % n] += gain * x

    pluck = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.005, decay_rate=4)
    comp = lambda f, length: tone(length, lambda t: f, attack=0.004, decay_rate=7, partials=((1, 1.0), (4, 0.08)))
    for rep in range(repeats):
        for k, (chord, melody) in enumerate(tune):
            at = (rep * len(tune) + k) * 4
            root = WASH_ROOTS[chord]
            for b, f in ((0, root), (2, root * 1.5), (3, root * 2)):
                put(at + b, pluck(f, beat * 1.4), 0.4)
            for b in (1, 3):
                for j, f in enumerate(WASH_CHORDS[chord]):
                    put(at + b + 0.015 * j, comp(f, beat * 0.7), comp_gain)
            for b in range(8):
                put(at + b * 0.5, noise_burst(0.05, 5600, 60, rng.randrange(1000), peak=1.0), 0.015 + 0.012 * (b % 2))
            if extra:
                extra(put, at, rep, rng)
            t = 0.0
            for name, length in melody:
                if name:
                    samples, gain = melody_voice(WASH_NOTES[name], beat * length, rep)
                    put(at + t, samples, gain)
                t += length
    return normalise(out, 0.28)


def washroom_music():
    bar = lambda f, length: tone(length + 0.5, lambda t: f, attack=0.003, decay_rate=6,
                                 partials=((1, 1.0), (4, 0.1), (10, 0.015)))
    bell = lambda f, length: tone(length + 0.7, lambda t: f, attack=0.003, decay_rate=4,
                                  partials=((1, 1.0), (2.76, 0.12), (5.4, 0.03)))

    def voice_of(f, length, rep):
        return (bar(f, length), 0.5) if rep == 0 else (bell(f * 2, length), 0.26)

    def bubbles_on_offbeats(put, at, rep, rng):
        for b in (1.5, 3.5):
            if rng.random() < 0.6:
                f = rng.uniform(700, 1300)
                put(at + b, tone(0.08, lambda t, f=f: f * (1 + 4 * t), attack=0.002, decay_rate=30), 0.07)

    return four_four_loop(WASHROOM_TUNE, 96, 2, voice_of, extra=bubbles_on_offbeats)


# The laundry game's tune: the washroom's melody turned into a skipping dance, quicker (126
# beats a minute) and played three times with a toy whistle on the last, about 80 s.
def laundry_music():
    bar = lambda f, length: tone(length * 0.6 + 0.3, lambda t: f, attack=0.003, decay_rate=8,
                                 partials=((1, 1.0), (4, 0.1), (10, 0.015)))
    whistle = lambda f, length: tone(length * 0.9, lambda t: f * (1 + 0.006 * math.sin(2 * math.pi * 5.5 * t)),
                                     attack=0.04, decay_rate=1.5)

    def voice_of(f, length, rep):
        if rep == 2:
            return normalise(mix(bar(f, length), [0.5 * x for x in whistle(f * 2, length)]), 1.0), 0.45
        return bar(f * (2 if rep == 1 else 1), length), 0.5

    def spin_swoosh(put, at, rep, rng):
        if (at // 4) % 4 == 3:
            put(at + 2, swish(rng.randrange(1000), 0.5, 1800, 1.0), 0.05)

    return four_four_loop(WASHROOM_TUNE, 126, 3, voice_of, comp_gain=0.07, extra=spin_swoosh, seed=71)


WASH_MUSIC = {
    "WashroomScene/Music.ogg": washroom_music,
    "ClothWash/Music.ogg": laundry_music,
}

WASH_SOUNDS = {
    "WashroomScene/Squeak.wav": squeak,
    "WashroomScene/Splash.wav": lambda: splash(401),
    "WashroomScene/TubPlop.wav": lambda: normalise(mix(plop(1.0), splash(402, 0.3, 0.5)), 0.26),
    "WashroomScene/Glug.wav": glug,
    "WashroomScene/Bubbles.wav": lambda: bubbles(403),
    "WashroomScene/SoapSlip.wav": lambda: normalise(tone(0.2, lambda t: 700 - 1600 * t * t, attack=0.004,
                                                        decay_rate=12, partials=((1, 1.0), (2, 0.2))), 0.24),
    "WashroomScene/CupClink.wav": lambda: ting(2100, 0.35, 0.2),
    "WashroomScene/Squish.wav": lambda: squish(404),
    "WashroomScene/CombTick.wav": lambda: normalise(mix(*[knock(2200 + 90 * k, 0.03, 90) for k in range(6)],
                                                        offsets=[seconds(0.025 * k) for k in range(6)]), 0.2),
    "WashroomScene/BrushSwish.wav": lambda: rustle(0.3, 4600, 35, 405, peak=0.2),
    "WashroomScene/TowelFluff.wav": lambda: swish(406, 0.4, 1800),
    "WashroomScene/Squelch.wav": lambda: normalise(mix(squish(407, 0.25, 1.0), bubbles(408, 3, 0.2, 0.5)), 0.26),
    "WashroomScene/ClothSwish.wav": lambda: swish(409, 0.3, 2600),
    "WashroomScene/SlipperPat.wav": lambda: normalise(mix(thud(180, 0.1, 1.0), thud(160, 0.1, 0.8),
                                                          offsets=[0, seconds(0.14)]), 0.26),
    "WashroomScene/Paper.wav": lambda: rustle(0.3, 4200, 30, 410, peak=0.2),
    "WashroomScene/ShelfTok.wav": lambda: hollow_knock(520, 1, peak=0.24),
    "WashroomScene/BasketRustle.wav": lambda: rustle(0.35, 2400, 50, 411, peak=0.22),
    "WashroomScene/ShowerLoop.wav": water_loop,
    "WashroomScene/Switch.wav": switch_click,
    "WashroomScene/ToiletLid.wav": lid_clonk,
    "WashroomScene/MatFlop.wav": lambda: normalise(mix(swish(412, 0.25, 1400, 1.0), thud(140, 0.12, 0.6),
                                                       offsets=[0, seconds(0.15)]), 0.24),
    "WashroomScene/CabinetOpen.wav": lambda: normalise(mix(knock(700, 0.08, 40), ting(1600, 0.3, 0.4),
                                                           offsets=[0, seconds(0.05)]), 0.22),
    "WashroomScene/CabinetClose.wav": lambda: hollow_knock(380, 1, peak=0.24),
    # The laundry game.
    "ClothWash/MachineLoop.wav": machine_loop,
    "ClothWash/PourLoop.wav": pour_loop,
    "ClothWash/DoorShut.wav": lambda: normalise(mix(hollow_knock(200, 1, peak=1.0), knock(1400, 0.05, 70),
                                                    offsets=[0, seconds(0.05)]), 0.26),
    "ClothWash/DoorOpen.wav": lambda: normalise(mix(knock(1300, 0.05, 70), hollow_knock(330, 1, peak=0.8),
                                                    offsets=[0, seconds(0.04)]), 0.24),
}


# --- the bedroom and the office ----------------------------------------------------------------
# Each kind of thing answers with its own sound: cloth swishes, pillows puff, toys squeak and
# clack, the wardrobe creaks; the fire whooshes and crackles for its three seconds.

def toy_squeak(low, high, length=0.24):
    return normalise(tone(length, lambda t: low + (high - low) * math.sin(math.pi * t / length)
                          + 24 * math.sin(2 * math.pi * 30 * t), attack=0.01, decay_rate=5,
                          partials=((1, 1.0), (2, 0.15))), 0.22)


def toy_car_brrm():
    # A little wind-up car: a purring buzz that speeds up, then fades.
    body = tone(0.45, lambda t: 150 + 120 * t + 14 * math.sin(2 * math.pi * 38 * t), wave_fn=triangle, attack=0.02,
                decay_rate=4, partials=((1, 1.0), (2, 0.3)))
    return normalise(mix(body, [0.2 * x for x in noise_burst(0.45, 1200, 5, 221, peak=1.0)]), 0.24)


def clock_tick():
    # Tick, tock, and the bell's little ring.
    return normalise(mix(hollow_knock(1500, 1, peak=1.0), hollow_knock(1150, 1, peak=0.9), ting(1760, 0.5, 0.5),
                         offsets=[0, seconds(0.18), seconds(0.34)]), 0.22)


def fire_whoosh():
    # The fire catching: a soft rising whoosh, then three seconds of gentle crackle that dies away.
    rng = random.Random(231)
    n = seconds(3.2)
    whoosh = noise_burst(0.6, 900, 4, 232, attack=0.08, peak=1.0)
    hush = [s * 0.35 * envelope(i, n, 0.2, 0.6) for i, s in enumerate(noise(3.2, 233, 700))]
    crackle = [0.0] * n
    for _ in range(70):
        at, size = rng.randrange(seconds(0.3), n - 300), rng.uniform(0.2, 0.8)
        grain = rng.randrange(50, 160)
        fade = 1 - at / n
        for j in range(grain):
            crackle[at + j] += size * fade * math.sin(math.pi * j / grain) * rng.uniform(-1, 1)
    return normalise(mix(whoosh, hush, low_pass(crackle, 3000)), 0.22)


def remote_click():
    # A soft plastic button: a quick click and a little "bip".
    return normalise(mix(tone(0.025, lambda t: 2400, attack=0.001, decay_rate=140),
                         tone(0.09, lambda t: 1320, attack=0.002, decay_rate=40), offsets=[0, seconds(0.03)]), 0.2)


def toy_rattle():
    # A box of toys: wooden blocks knocking together, quick and light.
    hits = [hollow_knock(f, 1, peak=1.0) for f in (620, 880, 540, 760)]
    return normalise(mix(*hits, offsets=[seconds(0.05 * k + 0.01 * (k % 2)) for k in range(4)]), 0.26)


def paper_clip_tick():
    return normalise(mix(ting(2600, 0.2, 1.0), hollow_knock(1800, 1, peak=0.6), offsets=[0, seconds(0.02)]), 0.18)


def printer_buzz():
    # A toy printer: a soft buzzing run with a little roll at the end.
    buzz = tone(0.7, lambda t: 180 + 8 * math.sin(2 * math.pi * 22 * t), wave_fn=triangle, attack=0.03,
                decay_rate=1.5, partials=((1, 1.0), (2, 0.4), (3, 0.15)))
    return normalise(mix(buzz, [0.3 * x for x in noise_burst(0.7, 2000, 2, 241, peak=1.0)],
                         hollow_knock(500, 1, peak=0.6), offsets=[0, 0, seconds(0.62)]), 0.22)


def globe_spin():
    # A globe turned on its stand: a whirr that slows down.
    whirr = tone(0.8, lambda t: 420 - 260 * t + 30 * math.sin(2 * math.pi * (16 - 12 * t) * t), wave_fn=triangle,
                 attack=0.01, decay_rate=2.5)
    return normalise(mix(whirr, [0.4 * x for x in noise_burst(0.8, 1500, 3, 251, peak=1.0)]), 0.2)


def key_tap():
    return normalise(mix(tone(0.03, lambda t: 1900, attack=0.001, decay_rate=120),
                         hollow_knock(700, 1, peak=0.5)), 0.2)


ROOM_SOUNDS = {
    "Bedroom/ClothSoft.wav": lambda: rustle(0.26, 3000, 24, 301, peak=0.2),
    "Bedroom/ClothLand.wav": lambda: normalise(mix(noise_burst(0.3, 900, 9, 302, attack=0.02, peak=1.0),
                                                   thud(120, 0.18, 0.5)), 0.22),
    "Bedroom/SheetSwish.wav": lambda: noise_burst(0.45, 1600, 5, 303, attack=0.08, peak=0.22),
    "Bedroom/SheetFlop.wav": lambda: normalise(mix(noise_burst(0.35, 700, 8, 304, attack=0.01, peak=1.0),
                                                   thud(95, 0.25, 0.6)), 0.24),
    "Bedroom/PillowPuff.wav": lambda: noise_burst(0.22, 800, 14, 305, attack=0.02, peak=0.22),
    "Bedroom/PillowPlop.wav": lambda: thud(85, 0.24, 0.26),
    "Bedroom/TeddySqueak.wav": lambda: toy_squeak(520, 1100, 0.3),
    "Bedroom/DuckSqueak.wav": lambda: toy_squeak(900, 1700, 0.22),
    "Bedroom/BallBounce.wav": lambda: boing(0.26, 1.2),
    "Bedroom/BlockClack.wav": lambda: hollow_knock(760, 2, 0.07, peak=0.26),
    "Bedroom/CarBrrm.wav": toy_car_brrm,
    "Bedroom/BookThump.wav": lambda: normalise(mix(thud(140, 0.18, 1.0), rustle(0.2, 4200, 14, 306, peak=0.5)), 0.26),
    "Bedroom/ClockTick.wav": clock_tick,
    "Bedroom/SlipperPat.wav": lambda: noise_burst(0.16, 600, 22, 307, attack=0.006, peak=0.24),
    "Bedroom/WardrobeOpen.wav": lambda: normalise(mix(tone(0.5, lambda t: 190 + 80 * t + 10 * math.sin(2 * math.pi * 8 * t),
                                                           wave_fn=triangle, attack=0.05, decay_rate=3,
                                                           partials=((1, 1.0), (2, 0.3))),
                                                      knock(300, 0.1), offsets=[0, seconds(0.42)]), 0.24),
    "Bedroom/WardrobeClose.wav": lambda: normalise(mix(knock(200, 0.16, 28), knock(240, 0.12, 30),
                                                       offsets=[0, seconds(0.08)]), 0.28),
    "Bedroom/ToyBoxRattle.wav": toy_rattle,
    "Bedroom/FireWhoosh.wav": fire_whoosh,
    "Bedroom/Click.wav": remote_click,
    "OfficeScene/PaperRustle.wav": lambda: rustle(0.3, 4400, 28, 311, peak=0.2),
    "OfficeScene/PaperLand.wav": lambda: noise_burst(0.2, 2200, 16, 312, attack=0.01, peak=0.2),
    "OfficeScene/FileThump.wav": lambda: normalise(mix(thud(130, 0.2, 1.0), rustle(0.18, 3600, 10, 313, peak=0.4)),
                                                   0.26),
    "OfficeScene/PencilTick.wav": lambda: hollow_knock(1400, 1, peak=0.2),
    "OfficeScene/MugClink.wav": lambda: ting(1500, 0.4, 0.2),
    "OfficeScene/ClipTick.wav": paper_clip_tick,
    "OfficeScene/StaplerClack.wav": lambda: normalise(mix(hollow_knock(500, 1, peak=1.0), ting(2100, 0.15, 0.5)), 0.24),
    "OfficeScene/PlantRustle.wav": lambda: rustle(0.3, 2600, 36, 314, peak=0.22),
    "OfficeScene/DrawerOpen.wav": drawer_open,
    "OfficeScene/DrawerClose.wav": drawer_close,
    "OfficeScene/Printer.wav": printer_buzz,
    "OfficeScene/Globe.wav": globe_spin,
    "OfficeScene/Key.wav": key_tap,
    "OfficeScene/Click.wav": remote_click,
    "OfficeScene/ChairRoll.wav": lambda: normalise(mix(noise_burst(0.35, 900, 6, 315, attack=0.03, peak=1.0),
                                                       hollow_knock(260, 1, peak=0.5), offsets=[0, seconds(0.28)]), 0.22),
}


# The bedroom's music: a slow lullaby in four-four at 72 beats a minute, a celesta over harp
# arpeggios and soft low strings, 20 bars played four ways (about 67 s); the office's: a light
# bossa with a soft electric piano and a walking bass, 36 bars at 104 beats a minute (about 83 s).
# Both are written into a circular buffer so their ends ring into their starts.
ROOM_NOTE = {**{"C3": 130.81, "D3": 146.83, "E3": 164.81, "F3": 174.61, "G3": 196.0, "A3": 220.0, "B3": 246.94},
        **{"C4": 261.63, "D4": 293.66, "E4": 329.63, "F4": 349.23, "G4": 392.0, "A4": 440.0, "B4": 493.88},
        **{"C5": 523.25, "D5": 587.33, "E5": 659.25, "F5": 698.46, "G5": 783.99, "A5": 880.0}}
NIGHT_CHORDS = {"C": ("C3", "G3", "C4", "E4"), "Am": ("A3", "E4", "A4", "C5"), "F": ("F3", "C4", "F4", "A4"),
                "G": ("G3", "D4", "G4", "B4"), "Em": ("E3", "B3", "E4", "G4"), "Dm": ("D3", "A3", "D4", "F4")}
NIGHT_SONG = [  # (chord, melody notes with beats)
    ("C", [("E5", 2), ("G5", 1), ("E5", 1)]), ("Am", [("C5", 3), (None, 1)]),
    ("F", [("A4", 1), ("C5", 1), ("F5", 1.5), ("E5", .5)]), ("G", [("D5", 4)]),
    ("C", [("E5", 1), ("D5", 1), ("C5", 1), ("E5", 1)]), ("Em", [("G5", 2), ("B4", 2)]),
    ("Dm", [("A4", 1.5), ("D5", .5), ("F5", 2)]), ("G", [("E5", 1), ("D5", 1), ("B4", 2)]),
    ("F", [("C5", 2), ("A4", 2)]), ("C", [("G4", 1), ("C5", 1), ("E5", 2)]),
]


def bedroom_music():
    beat = 60 / 72
    bars = len(NIGHT_SONG) * 2
    n = seconds(bars * 4 * beat)
    out = [0.0] * n

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    celesta = lambda f, length: tone(length, lambda t: f, attack=0.003, decay_rate=2.6,
                                     partials=((1, 1.0), (2, 0.3), (4, 0.08)))
    harp = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.004, decay_rate=3.2,
                                  partials=((1, 1.0), (2, 0.2)))
    pad = lambda f, length: tone(length, lambda t: f * (1 + 0.003 * math.sin(2 * math.pi * 4.5 * t)), attack=0.5,
                                 decay_rate=0.35)
    for rep in range(2):
        for k, (chord, melody) in enumerate(NIGHT_SONG):
            at = (rep * len(NIGHT_SONG) + k) * 4
            notes = [ROOM_NOTE[x] for x in NIGHT_CHORDS[chord]]
            put(at, pad(notes[0], beat * 4.2), 0.22)
            put(at, pad(notes[2], beat * 4.2), 0.1)
            for b, idx in enumerate((0, 1, 2, 3, 2, 1, 2, 3)):
                put(at + b * 0.5, harp(notes[idx] * (2 if idx > 1 else 1), beat * 1.6), 0.13)
            t = 0.0
            for name, length in melody:
                if name:
                    up = 2 if rep == 1 and k % 2 else 1
                    put(at + t, celesta(ROOM_NOTE[name] * up, beat * length + 1.2), 0.42 if up == 1 else 0.3)
                t += length
    return normalise(out, 0.26)


OFFICE_SONG = [("C", "E5 G5 A5 G5"), ("Am", "E5 C5 D5 E5"), ("Dm", "F5 E5 D5 A4"), ("G", "B4 D5 G5 F5"),
               ("C", "E5 D5 C5 G4"), ("F", "A4 C5 F5 E5"), ("G", "D5 B4 G4 B4"), ("C", "C5 - E5 -"),
               ("Am", "A4 C5 E5 A5"), ("Dm", "F5 D5 A4 D5"), ("G", "G5 F5 D5 B4"), ("C", "C5 E5 G5 -")]
OFFICE_BASS = {"C": ("C3", "G3", "A3", "G3"), "Am": ("A3", "E3", "G3", "E3"), "Dm": ("D3", "A3", "F3", "A3"),
               "G": ("G3", "D3", "F3", "D3"), "F": ("F3", "C4", "A3", "C4")}


def office_music():
    beat = 60 / 104
    bars = len(OFFICE_SONG) * 3
    n = seconds(bars * 4 * beat)
    out = [0.0] * n
    rng = random.Random(261)

    def put(start_beat, samples, gain):
        start = seconds(start_beat * beat)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    piano = lambda f, length: tone(length, lambda t: f * (1 + 0.002 * math.sin(2 * math.pi * 5 * t)), attack=0.004,
                                   decay_rate=3.0, partials=((1, 1.0), (2, 0.22), (3, 0.06)))
    bass = lambda f, length: tone(length, lambda t: f, wave_fn=triangle, attack=0.006, decay_rate=3.5)
    for rep in range(3):
        for k, (chord, line_) in enumerate(OFFICE_SONG):
            at = (rep * len(OFFICE_SONG) + k) * 4
            for b, name in enumerate(OFFICE_BASS[chord]):
                put(at + b, bass(ROOM_NOTE[name] / 2, beat * 0.95), 0.4)
            root = ROOM_NOTE[OFFICE_BASS[chord][0]]
            for b in (0.5, 1.5, 2.75, 3.5):
                for j, f in enumerate((root * 2, root * 2.5 if chord in ("C", "F", "G") else root * 2.4, root * 3)):
                    put(at + b + 0.01 * j, piano(f, beat * 0.5), 0.07)
            for b in range(8):
                put(at + b * 0.5, noise_burst(0.05, 5000, 55, rng.randrange(1000), peak=1.0), 0.018 + 0.012 * (b % 2))
            for b, name in enumerate(line_.split()):
                if name != "-" and not (rep == 1 and b == 3):
                    put(at + b, piano(ROOM_NOTE[name], beat * 1.3), 0.36)
    return normalise(out, 0.27)


ROOM_MUSIC = {
    "Bedroom/Music.ogg": bedroom_music,
    "OfficeScene/Music.ogg": office_music,
}


# --- the kitchen's own things and its tune -------------------------------------------------------
# Each kind of thing in the kitchen answers with a sound of its own when it is picked up and when
# it is set down; the holders (shelves, cupboard, plates, drawers, the pan) stay silent so the
# thing's own sound is heard.

def tomato_squish():
    # A ripe tomato: a soft wet squeeze with a round low "blub" inside it.
    blub = tone(0.16, lambda t: 260 - 500 * t, attack=0.01, decay_rate=16, partials=((1, 1.0), (2, 0.15)))
    return normalise(mix(squish(221, 0.2, peak=1.0), [0.5 * v for v in blub], offsets=[0, seconds(0.02)]), 0.24)


def egg_tock():
    # An egg tapped: a light, careful "tock" of a thin shell.
    return normalise(tone(0.09, lambda t: 1180 - 900 * t, attack=0.001, decay_rate=48,
                          partials=((1, 1.0), (2.3, 0.25), (3.7, 0.06))), 0.2)


def egg_set():
    # An egg set down rocks once on its round side: tock-tock, the second one softer.
    one = egg_tock()
    return normalise(mix(one, [0.45 * v for v in one], offsets=[0, seconds(0.085)]), 0.2)


def cup_clink():
    # A china cup: a warm clink, lower and rounder than the glass's.
    return normalise(tone(0.3, lambda t: 1568, attack=0.002, decay_rate=15,
                          partials=((1, 1.0), (2.2, 0.3), (3.6, 0.08))), 0.2)


def cup_set():
    # A cup set down: the foot taps wood and the cup rings a little after it.
    return normalise(mix(hollow_knock(700, 1, peak=0.9), ting(1480, 0.3, 0.6), ting(1760, 0.2, 0.3),
                         offsets=[0, seconds(0.01), seconds(0.05)]), 0.22)


def bottle_clink():
    # A glass bottle: a hollow "tonk" with a bright ring above it.
    return normalise(tone(0.35, lambda t: 880, attack=0.002, decay_rate=12,
                          partials=((1, 1.0), (2.0, 0.2), (2.9, 0.3), (5.1, 0.05))), 0.2)


def bottle_set():
    return normalise(mix(hollow_knock(420, 1, peak=1.0), ting(1320, 0.3, 0.5)), 0.22)


def plastic_tup():
    # A yoghurt pot: a short, muted plastic "tup".
    return normalise(mix(tone(0.08, lambda t: 620 - 800 * t, wave_fn=triangle, attack=0.002, decay_rate=50),
                         noise_burst(0.03, 3000, 90, 231, peak=0.3)), 0.24)


def cheese_pat():
    # A block of cheese: a dense, soft pat.
    return normalise(mix(tone(0.12, lambda t: 260 - 300 * t, attack=0.003, decay_rate=30),
                         noise_burst(0.08, 1200, 40, 241, peak=0.5)), 0.26)


def meat_flop():
    # A piece of meat: a soft, heavy flop.
    return normalise(mix(noise_burst(0.16, 900, 20, 251, attack=0.01, peak=1.0),
                         tone(0.16, lambda t: 140 - 200 * t, attack=0.006, decay_rate=18)), 0.26)


def jar_set():
    # A glass jar set down: a low knock, a clink, and the lid's little tick after it.
    tick = tone(0.05, lambda t: 2600, attack=0.001, decay_rate=70)
    return normalise(mix(hollow_knock(450, 1, peak=1.0), ting(1397, 0.3, 0.5), [0.3 * v for v in tick],
                         offsets=[0, 0, seconds(0.04)]), 0.22)


def apple_bop():
    # A firm apple: a round bop, a touch brighter than the orange's.
    return normalise(mix(tone(0.13, lambda t: 560 - 900 * t, attack=0.002, decay_rate=26, partials=((1, 1.0), (2, 0.12))),
                         knock(700, 0.05, 60)), 0.28)


def pear_bop():
    # A pear lands on its wide bottom and tips back once: two soft bops.
    one = tone(0.14, lambda t: 420 - 600 * t, attack=0.004, decay_rate=22, partials=((1, 1.0), (2, 0.08)))
    return normalise(mix(one, [0.35 * v for v in one], offsets=[0, seconds(0.1)]), 0.26)


def banana_flop():
    # A banana: a soft, bendy flop.
    return normalise(mix(tone(0.2, lambda t: 300 - 700 * t, wave_fn=triangle, attack=0.008, decay_rate=16),
                         noise_burst(0.1, 1100, 30, 261, attack=0.01, peak=0.4)), 0.26)


def carrot_snap():
    # A carrot picked up: a crisp little snap.
    return normalise(mix(noise_burst(0.05, 4000, 70, 271, attack=0.001, peak=1.0),
                         tone(0.06, lambda t: 900 - 1500 * t, attack=0.001, decay_rate=60)), 0.22)


def carrot_tok():
    return normalise(knock(380, 0.11, 36), 0.26)


def broccoli_rustle():
    # Broccoli: a leafy rustle with a soft bump of its stalk.
    return normalise(mix(rustle(0.25, 3400, 30, 281, peak=1.0), [0.6 * v for v in thud(180, 0.14, 1.0)]), 0.22)


def cucumber_bonk():
    return normalise(tone(0.12, lambda t: 330 - 450 * t, attack=0.003, decay_rate=30, partials=((1, 1.0), (2.1, 0.15))),
                     0.26)


def jug_tonk():
    # The china jug: a deeper ring than the cup's.
    return normalise(mix(tone(0.3, lambda t: 740, attack=0.002, decay_rate=14, partials=((1, 1.0), (2.3, 0.3), (3.9, 0.1))),
                         knock(300, 0.08, 45)), 0.22)


def pot_plop():
    # Something dropped into the pot on the cooker: a round plop and a faint ring of the pot.
    plop_up = tone(0.14, lambda t: 240 + 1400 * t, attack=0.004, decay_rate=22)
    return normalise(mix(plop_up, [0.3 * v for v in ting(980, 0.35, 1.0)], offsets=[0, seconds(0.03)]), 0.24)


def mirror_shimmer():
    # The mirror tapped with nobody in front of it: a faint glassy shimmer.
    return normalise(bells([1760.0, 2217.5, 2637.0], 0.05, length=0.4, decay=10), 0.18)


KITCHEN_SOUNDS = {
    "KitchenScene/TomatoSquish.wav": tomato_squish,
    "KitchenScene/EggTock.wav": egg_tock,
    "KitchenScene/EggSet.wav": egg_set,
    "KitchenScene/CupClink.wav": cup_clink,
    "KitchenScene/CupSet.wav": cup_set,
    "KitchenScene/BottleClink.wav": bottle_clink,
    "KitchenScene/BottleSet.wav": bottle_set,
    "KitchenScene/YoghurtTup.wav": plastic_tup,
    "KitchenScene/CheesePat.wav": cheese_pat,
    "KitchenScene/MeatFlop.wav": meat_flop,
    "KitchenScene/JarSet.wav": jar_set,
    "KitchenScene/AppleBop.wav": apple_bop,
    "KitchenScene/PearBop.wav": pear_bop,
    "KitchenScene/BananaFlop.wav": banana_flop,
    "KitchenScene/CarrotSnap.wav": carrot_snap,
    "KitchenScene/CarrotTok.wav": carrot_tok,
    "KitchenScene/BroccoliRustle.wav": broccoli_rustle,
    "KitchenScene/CucumberBonk.wav": cucumber_bonk,
    "KitchenScene/JugTonk.wav": jug_tonk,
    "KitchenScene/PotPlop.wav": pot_plop,
    "KitchenScene/MirrorShimmer.wav": mirror_shimmer,
}


# The kitchen's tune: a lilting six-eight in D major at 66 dotted beats a minute, a nylon guitar
# picking the chords over a soft round bass, a shaker and now and then a wooden spoon's tok. The
# 16 bars go round three times (about 87 s): a wooden flute sings them first, a marimba the
# second time over the flute's held notes, and the flute again with the marimba ringing an octave
# above its long notes; the last bar turns to A so the end leads back into the start.
KITCHEN_TUNE = [  # (chord, melody as (note, eighths), six eighths a bar)
    ("D", [("A4", 2), ("D5", 1), ("F#5", 2), ("E5", 1)]), ("G", [("D5", 2), ("B4", 1), ("G4", 3)]),
    ("A", [("E5", 2), ("C#5", 1), ("A4", 2), ("B4", 1)]), ("D", [("F#5", 2), ("E5", 1), ("D5", 3)]),
    ("Bm", [("D5", 2), ("F#5", 1), ("B5", 2), ("A5", 1)]), ("G", [("G5", 2), ("F#5", 1), ("E5", 2), ("D5", 1)]),
    ("A", [("C#5", 2), ("D5", 1), ("E5", 2), ("G5", 1)]), ("D", [("F#5", 3), ("D5", 2), (None, 1)]),
    ("G", [("B5", 3), ("A5", 2), ("G5", 1)]), ("D", [("F#5", 3), ("A5", 2), ("F#5", 1)]),
    ("Em", [("G5", 2), ("E5", 1), ("B4", 2), ("E5", 1)]), ("A", [("C#5", 3), ("E5", 3)]),
    ("G", [("D5", 2), ("E5", 1), ("G5", 2), ("B5", 1)]), ("D", [("A5", 2), ("F#5", 1), ("D5", 2), ("F#5", 1)]),
    ("A", [("E5", 2), ("D5", 1), ("C#5", 2), ("E5", 1)]), ("D", [("D5", 4), (None, 2)]),
]
KITCHEN_TURN = ("A", [("D5", 2), ("C#5", 1), ("E5", 3)])
KITCHEN_CHORDS = {"D": ("D3", "A3", "D4", "F#4"), "G": ("G2", "D3", "G3", "B3"), "A": ("A2", "E3", "A3", "C#4"),
                  "Bm": ("B2", "F#3", "B3", "D4"), "Em": ("E3", "B3", "E4", "G4")}
KITCHEN_BASS = {"D": ("D2", "A2"), "G": ("G2", "D2"), "A": ("A2", "E2"), "Bm": ("B2", "F#2"), "Em": ("E2", "B2")}
KITCHEN_HELD = {"D": "F#4", "G": "B4", "A": "C#5", "Bm": "D5", "Em": "G4"}


def pitch(name):
    """Equal-tempered frequency of a note name such as "F#4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]] + name.count("#") - name.count("b")
    return 440.0 * 2 ** ((steps + 12 * (int(name[-1]) - 4)) / 12)


def nylon(f, length):
    # A plucked string: the upper harmonics die away faster than the fundamental, as on a guitar.
    n = seconds(length)
    partials = [(k, math.sin(math.pi * k * 0.22) / k, 1.8 + 1.1 * k) for k in range(1, 8) if f * k < RATE / 2.5]
    return [envelope(i, n, 0.002, 0) * sum(a * math.exp(-d * i / RATE) * math.sin(2 * math.pi * f * k * i / RATE)
                                           for k, a, d in partials) for i in range(n)]


def wooden_flute(f, length, seed=0):
    # A breathy flute: a soft swell, a vibrato that comes in late, and a short release.
    n, release = seconds(length), seconds(0.12)
    rng = random.Random(seed)
    breath = low_pass([rng.uniform(-1, 1) for _ in range(seconds(0.1))], 2500)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        phase += f * (1 + 0.004 * smooth_step((t - 0.25) / 0.3) * math.sin(2 * math.pi * 5 * t)) / RATE
        swell = smooth_step(t / 0.06) * math.exp(-0.6 * t) * smooth_step((n - 1 - i) / release)
        puff = 0.5 * breath[i] * (1 - i / len(breath)) if i < len(breath) else 0.0
        out[i] = swell * (sine(phase) + 0.12 * sine(2 * phase) + 0.05 * sine(3 * phase)) + puff
    return out


def kitchen_music():
    eighth = 60 / 66 / 3
    bars = len(KITCHEN_TUNE) * 3
    n = seconds(bars * 6 * eighth)
    out = [0.0] * n
    rng = random.Random(301)
    made = {}

    def put(start_eighth, samples, gain):
        start = seconds(start_eighth * eighth)
        for i, s in enumerate(samples):
            out[(start + i) % n] += gain * s

    instruments = {
        "guitar": nylon,
        "flute": wooden_flute,
        "marimba": lambda f, length: tone(length, lambda t: f, attack=0.002, decay_rate=5,
                                          partials=((1, 1.0), (4.0, 0.12), (9.9, 0.03))),
        "bass": lambda f, length: tone(length, lambda t: f, attack=0.01, decay_rate=2.5, partials=((1, 1.0), (2, 0.25))),
    }

    def note(instrument, name, eighths):
        # Each instrument plays the same few notes many times over: make each one once.
        key = (instrument, name, eighths)
        if key not in made:
            made[key] = instruments[instrument](pitch(name), eighths * eighth)
        return made[key]

    for rep in range(3):
        for k, (chord, melody) in enumerate(KITCHEN_TUNE):
            if rep == 2 and k == len(KITCHEN_TUNE) - 1:
                chord, melody = KITCHEN_TURN
            at = (rep * len(KITCHEN_TUNE) + k) * 6
            strings = KITCHEN_CHORDS[chord]
            for e, idx in enumerate((0, 1, 2, 3, 2, 1)):
                put(at + e, note("guitar", strings[idx], 4), 0.17 if e in (0, 3) else 0.13)
            for e, name in zip((0, 3), KITCHEN_BASS[chord]):
                put(at + e, note("bass", name, 3), 0.34)
            for e, accent in enumerate((1.0, 0.35, 0.55, 0.8, 0.35, 0.55)):
                put(at + e, noise_burst(0.045, 5500, 65, rng.randrange(1000), peak=1.0), 0.016 * accent)
            if rep > 0 and k % 2 == 1:
                put(at + 3, knock(620, 0.08, 45), 0.05)
            if rep == 1:
                put(at, note("flute", KITCHEN_HELD[chord], 6), 0.13)
            e = 0
            for name, length in melody:
                if name and rep == 1:
                    put(at + e, note("marimba", name, length + 2), 0.44)
                elif name:
                    put(at + e, note("flute", name, length), 0.36)
                    if rep == 2 and length >= 2:
                        put(at + e, note("marimba", name[:-1] + str(int(name[-1]) + 1), 4), 0.1)
                e += length
    return normalise(out, 0.27)


KITCHEN_MUSIC = {
    "KitchenScene/Music.ogg": kitchen_music,
}


def write_ogg(path, samples):
    """Music is stored as Ogg Vorbis: encoded from a temporary WAV by vorbis-tools' oggenc, with a
    fixed stream serial so the file comes out the same every time."""
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "music.wav"
        write_wav(wav, samples)
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["oggenc", "--quiet", "-q", "3", "-s", "1", "-o", str(path), str(wav)], check=True)
    print(f"{path.relative_to(REPO) if path.is_relative_to(REPO) else path}: Ogg Vorbis")


MUSIC = {
    "Farm/Music.ogg": farm_music,
    "MainMenu/Music.ogg": menu_music,
}


# --- the characters ------------------------------------------------------------------------------

def character_hello():
    # A character picked up: a cheerful little "hi-ya", two sung notes sliding up a sixth.
    first = tone(0.12, lambda t: 440 + 300 * t, decay_rate=12, partials=((1, 1.0), (2, 0.25), (3, 0.08)))
    second = tone(0.2, lambda t: 740 - 80 * t, decay_rate=10, partials=((1, 1.0), (2, 0.2), (3, 0.06)))
    return normalise(mix(first, second, offsets=[0, seconds(0.1)]), 0.28)


def character_plop():
    # A character settling on its feet or a seat: a soft low bump with a small bounce after it.
    bump = tone(0.14, lambda t: 220 - 260 * t, decay_rate=24, partials=((1, 1.0), (2, 0.12)))
    bounce = tone(0.1, lambda t: 330 - 200 * t, decay_rate=30)
    return normalise(mix(bump, [0.45 * v for v in bounce], offsets=[0, seconds(0.09)]), 0.30)


def character_hold():
    # Something put into a hand: a light "pip-pip" of two high, short notes.
    a = tone(0.07, lambda t: 1174.7, decay_rate=35, partials=((1, 1.0), (2, 0.1)))
    b = tone(0.1, lambda t: 1568.0, decay_rate=30, partials=((1, 1.0), (2, 0.1)))
    return normalise(mix(a, b, offsets=[0, seconds(0.06)]), 0.26)


def character_dress():
    # A change of clothes: a soft cloth swish (filtered noise that swells and fades) under a
    # little rising chime.
    rng = random.Random(11)
    n = seconds(0.45)
    cloth = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 1800), 2400)
    swish = [cloth[i] * math.sin(math.pi * i / n) ** 2 * 3 for i in range(n)]
    chime = mix(*[tone(0.3, lambda t, f=f: f, attack=0.003, decay_rate=12, partials=((1, 1.0), (2.76, 0.1)))
                  for f in (1318.5, 1760.0)], offsets=[seconds(0.12), seconds(0.2)])
    return normalise(mix(swish, [0.5 * v for v in chime]), 0.26)


def character_bar_slide():
    # The character bar sliding up or down: a soft airy sweep.
    rng = random.Random(5)
    n = seconds(0.5)
    air = low_pass(low_pass([rng.uniform(-1, 1) for _ in range(n)], 900), 1400)
    hum = tone(0.5, lambda t: 300 + 260 * t, decay_rate=3, partials=((1, 1.0),))
    return normalise(mix([air[i] * math.sin(math.pi * i / n) * 3 for i in range(n)], [0.3 * v for v in hum]), 0.22)


GAME_SOUNDS = {
    "Shared/Tap.wav": tap,
    "Shared/Pop.wav": pop,
    "Shared/Place.wav": place,
    "Shared/Sparkle.wav": sparkle,
    "Shared/Sizzle.wav": sizzle,
    "Shared/Music.wav": music,
    "Shared/DoorOpen.wav": door_open,
    "Shared/DoorClose.wav": door_close,
    "Shared/CupboardOpen.wav": cupboard_open,
    "Shared/CupboardClose.wav": cupboard_close,
    # The room selection.
    "Selection/Chosen.wav": chosen,
    "Selection/NotYet.wav": not_yet,
    "KitchenScene/FridgeOpen.wav": fridge_open,
    "KitchenScene/FridgeClose.wav": fridge_close,
    "KitchenScene/DrawerOpen.wav": drawer_open,
    "KitchenScene/DrawerClose.wav": drawer_close,
    "KitchenScene/BasketRustle.wav": basket_rustle,
    "KitchenScene/CrateKnock.wav": crate_knock,
    "KitchenScene/KnobClick.wav": knob_click,
    "KitchenScene/KettleSteam.wav": kettle_steam,
    "KitchenScene/TowelFlap.wav": towel_flap,
    "KitchenScene/RadioTune.wav": radio_tune,
    "KitchenScene/DuckSqueak.wav": duck_squeak,
    "KitchenScene/LampClick.wav": lamp_click,
    "KitchenScene/JarClink.wav": jar_clink,
    "KitchenScene/CookieRattle.wav": cookie_rattle,
    "KitchenScene/BreadThud.wav": soft_thud,
    "KitchenScene/OrangeBop.wav": orange_bop,
    "KitchenScene/SpoonTok.wav": spoon_tok,
    "KitchenScene/WhiskTing.wav": whisk_ting,
    # The crop field.
    "CropFieldScene/CarrotPull.wav": plop,
    "CropFieldScene/SoilPat.wav": lambda: noise_burst(0.16, 800, 26, 12, peak=0.3),
    "CropFieldScene/AppleTap.wav": lambda: hollow_knock(520, 1, peak=0.26),
    "CropFieldScene/AppleThud.wav": lambda: thud(150, 0.18),
    "CropFieldScene/Leaves.wav": lambda: rustle(0.6, 3200, 90, 31),
    "CropFieldScene/Sprinkle.wav": water_loop,
    "CropFieldScene/Straw.wav": lambda: rustle(0.45, 2400, 60, 41),
    "CropFieldScene/Knock.wav": lambda: hollow_knock(170),
    "CropFieldScene/Thud.wav": thud,
    "CropFieldScene/Leafy.wav": lambda: rustle(0.28, 3600, 40, 51, peak=0.24),
    "CropFieldScene/Rustle.wav": lambda: rustle(0.32, 2800, 50, 61, peak=0.24),
    "CropFieldScene/WoodTap.wav": lambda: hollow_knock(330, 1, peak=0.28),
    "CropFieldScene/BarrowThunk.wav": clonk,
    "CropFieldScene/CanTap.wav": lambda: ting(1250),
    # The farm house's garden.
    "FarmHouseScene/PotClink.wav": lambda: ting(1700, 0.35, 0.22),
    "FarmHouseScene/PotSet.wav": lambda: hollow_knock(260, 1, peak=0.26),
    "FarmHouseScene/Paper.wav": lambda: rustle(0.3, 4200, 30, 71, peak=0.2),
    "FarmHouseScene/Cardboard.wav": lambda: thud(130, 0.2, 0.28),
    "FarmHouseScene/MailboxOpen.wav": lambda: ting(880, 0.4, 0.22),
    "FarmHouseScene/MailboxClose.wav": lambda: hollow_knock(420, 1, peak=0.24),
    "FarmHouseScene/BoneTok.wav": lambda: hollow_knock(640, 1, peak=0.24),
    "FarmHouseScene/Click.wav": lambda: hollow_knock(1100, 1, peak=0.2),
    "FarmHouseScene/WoodTap.wav": lambda: hollow_knock(300, 1, peak=0.28),
    "FarmHouseScene/Splash.wav": lambda: noise_burst(0.45, 2600, 7, 81, attack=0.01, peak=0.26),
    "FarmHouseScene/Bounce.wav": lambda: boing(0.26, 0.8),
    "FarmHouseScene/Squish.wav": lambda: noise_burst(0.25, 700, 12, 91, attack=0.02, peak=0.28),
    "FarmHouseScene/Purr.wav": lambda: normalise(voice(0.6, lambda t: 26, lambda t: [(300, 200, 1.0)], attack=0.05,
                                                       decay_rate=2, harmonics=30, breath=0.2), 0.22),
    "Farm/Gate.wav": lambda: normalise(mix(hollow_knock(300, 2, 0.09, peak=1.0), ting(1320, 0.5, 0.6),
                                           offsets=[0, seconds(0.2)]), 0.26),
    # The cow barn's yard.
    "CowBarnScene/Hay.wav": lambda: rustle(0.4, 2600, 70, 101, peak=0.24),
    "CowBarnScene/DoorSlide.wav": lambda: normalise(mix(noise_burst(0.5, 900, 4, 111, attack=0.05, peak=1.0),
                                                        hollow_knock(200, 1, peak=0.8), offsets=[0, seconds(0.42)]), 0.26),
    "CowBarnScene/DoorShut.wav": lambda: hollow_knock(160, 2, 0.08, peak=0.3),
    "CowBarnScene/Pump.wav": water_loop,
    "CowBarnScene/Clink.wav": lambda: ting(1900, 0.4, 0.2),
    "CowBarnScene/Clank.wav": lambda: normalise(mix(ting(620, 0.5, 1.0), ting(930, 0.4, 0.6)), 0.24),
    "CowBarnScene/Ding.wav": lambda: ting(1046.5, 0.9, 0.24),
    # The horse stable.
    "HorseStableScene/Clink.wav": lambda: normalise(mix(ting(1480, 0.5, 1.0), ting(2210, 0.3, 0.5),
                                                        offsets=[0, seconds(0.04)]), 0.22),
    "HorseStableScene/Brush.wav": lambda: rustle(0.35, 5200, 40, 121, peak=0.2),
    "HorseStableScene/Wood.wav": lambda: hollow_knock(280, 1, peak=0.26),
    "HorseStableScene/DoorOpen.wav": lambda: normalise(mix(noise_burst(0.35, 700, 6, 131, attack=0.04, peak=1.0),
                                                           hollow_knock(360, 1, peak=0.7), offsets=[0, seconds(0.28)]), 0.24),
    "HorseStableScene/DoorClose.wav": lambda: hollow_knock(220, 2, 0.07, peak=0.28),
    "HorseStableScene/Crunch.wav": lambda: rustle(0.22, 2200, 50, 141, peak=0.26),
    "HorseStableScene/Sack.wav": lambda: noise_burst(0.3, 600, 10, 151, attack=0.02, peak=0.26),
    "HorseStableScene/Click.wav": lambda: hollow_knock(1200, 1, peak=0.2),
    "HorseStableScene/Leather.wav": lambda: thud(120, 0.25, 0.26),
    "HorseStableScene/Straw.wav": lambda: rustle(0.4, 2400, 60, 161, peak=0.22),
    "HorseStableScene/Slosh.wav": lambda: noise_burst(0.5, 1800, 6, 171, attack=0.03, peak=0.24),
    # The hen shed, inside and out.
    "HenShedIndoor/EggTap.wav": lambda: hollow_knock(900, 1, peak=0.22),
    "HenShedIndoor/EggSet.wav": lambda: normalise(mix(hollow_knock(700, 1, peak=1.0), rustle(0.2, 3000, 20, 181, peak=0.5)),
                                                  0.24),
    "HenShedIndoor/Straw.wav": lambda: rustle(0.35, 2600, 50, 191, peak=0.22),
    "HenShedIndoor/Corn.wav": lambda: rustle(0.3, 3000, 60, 201, peak=0.24),
    "HenShedIndoor/Click.wav": lambda: hollow_knock(1150, 1, peak=0.2),
    "HenShedOutdoorScene/Straw.wav": lambda: rustle(0.35, 2800, 50, 211, peak=0.22),
    "HenShedOutdoorScene/DoorOpen.wav": lambda: hollow_knock(380, 1, peak=0.24),
    "HenShedOutdoorScene/DoorClose.wav": lambda: hollow_knock(260, 2, 0.07, peak=0.26),
    # The animals, heard in every farm scene.
    "Farm/BunnyHop.wav": lambda: boing(0.24, 0.6),
    "Farm/Boing.wav": boing,
    "Farm/Moo.wav": moo,
    "Farm/CalfMoo.wav": lambda: moo(1.7),
    "Farm/Cluck.wav": cluck,
    "Farm/Peep.wav": peep,
    "Farm/Crow.wav": crow,
    "Farm/Quack.wav": quack,
    "Farm/Neigh.wav": neigh,
    "Farm/FoalNeigh.wav": lambda: neigh(1.35),
    "Farm/Woof.wav": woof,
    "Farm/Meow.wav": meow,
    "Farm/Oink.wav": oink,
    "Farm/Ribbit.wav": ribbit,
    "Farm/EggSong.wav": hen_egg,
    # The characters, in every room.
    "Characters/Hello.wav": character_hello,
    "Characters/Plop.wav": character_plop,
    "Characters/Hold.wav": character_hold,
    "Characters/Dress.wav": character_dress,
    "Characters/Slide.wav": character_bar_slide,
}

# The demo scenes are test data; their sound lives with them.
DEMO_SOUNDS = {
    "sounds/Demo/Button.wav": button,
}


# --- test fixtures: plain tones of exact lengths -----------------------------------------------

def fixture(length):
    return lambda: normalise(tone(length, lambda t: 440.0, decay_rate=1.0), 0.25)


TEST_SOUNDS = {
    "sounds/Test/HalfSecond.wav": fixture(0.5),
    "sounds/Test/FifthSecond.wav": fixture(0.2),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO / "assets" / "sounds",
                        help="folder for the game's sounds (default: assets/sounds)")
    parser.add_argument("--tests", type=Path, default=REPO / "tests" / "data" / "audio",
                        help="folder for the test fixtures (default: tests/data/audio)")
    parser.add_argument("--demo", type=Path, default=REPO / "tests" / "data" / "demo",
                        help="folder of the demo scenes' assets (default: tests/data/demo)")
    parser.add_argument("only", nargs="*", help="write only the game's sounds whose names start with these "
                        "(\"PlayGround/\"), not the fixtures")
    args = parser.parse_args()
    wanted = lambda name: not args.only or any(name.startswith(prefix) for prefix in args.only)
    for name, make in {**GAME_SOUNDS, **MINIGAME_SOUNDS, **GAMING_ROOM_SOUNDS, **WASH_SOUNDS, **ROOM_SOUNDS,
                       **COOKING_SOUNDS, **KITCHEN_SOUNDS}.items():
        if wanted(name):
            write_wav(args.out / name, make())
    for name, make in {**MUSIC, **MINIGAME_MUSIC, **GAMING_ROOM_MUSIC, **WASH_MUSIC, **ROOM_MUSIC, **KITCHEN_MUSIC}.items():
        if wanted(name):
            write_ogg(args.out / name, make())
    if args.only:
        return
    for name, make in TEST_SOUNDS.items():
        write_wav(args.tests / name, make())
    for name, make in DEMO_SOUNDS.items():
        write_wav(args.demo / name, make())


if __name__ == "__main__":
    main()
