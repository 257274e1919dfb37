#!/usr/bin/env python3
"""Synthesises Meadow House's soft sounds as small WAV files (mono, 16-bit, 22.05 kHz).

Every sound is built from sine and triangle tones with gentle envelopes: a few milliseconds of
fade-in, a smooth decay and a fade to exact silence at the end, so nothing clicks. Peaks stay low
(about a third of full scale) because these play right next to a child's ear.

Regenerate everything after changing a recipe:

    python3 tools/make_sounds.py            # writes assets/sounds/... and tests/data/audio/...
    python3 tools/make_sounds.py --out DIR  # writes the game's sounds under DIR instead

Only the Python standard library is used, and the output is deterministic (seeded noise), so
running the script twice gives byte-identical files. A designer may replace any file by hand;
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
    args = parser.parse_args()
    for name, make in GAME_SOUNDS.items():
        write_wav(args.out / name, make())
    for name, make in TEST_SOUNDS.items():
        write_wav(args.tests / name, make())
    for name, make in DEMO_SOUNDS.items():
        write_wav(args.demo / name, make())


if __name__ == "__main__":
    main()
