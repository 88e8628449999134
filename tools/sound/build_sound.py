#!/usr/bin/env python3
"""Synthesises one sound effect from its recipe with sox and writes it as a 44.1 kHz mono mp3.

A recipe is a text file of layers, one a line, mixed together, then an optional "post" line for
the whole mix. '#' starts a comment. Every line is a kind followed by key=value words:

  tone  at=0.10 len=0.30 wave=sine freq=880 attack=0.005 release=0.25 gain=-3
  noise at=0    len=0.05 colour=pink band=2500,1800 attack=0.002 release=0.04
  post  reverb=20 tail=0.3 lowpass=9000

Layer keys: at (start, s), len (s), attack and release (s, fades with no click), gain (dB),
wave (sine, triangle, square, sawtooth, trapezium) and freq for a tone (a number, or a sweep
"start:end" in Hz), colour (white, pink, brown) for noise, and the filters lowpass, highpass
(Hz), band (centre,width in Hz), tremolo (speed,depth). Post keys: the filters above, reverb
(percent), tail (seconds of silence added before the reverb so it can ring out).

Every effect is then brought to the same loudness: the loudest 100 ms window of the mix,
weighted towards the frequencies the ear hears best, is set to TARGET_LEVEL_DB, unless that
would push the peak past PEAK_LIMIT_DB, and no effect may last longer than MAX_SECONDS.

Before it is encoded the mix loses whatever near-silence it starts with (a button must click
the moment it is touched), its last TAIL_FADE_SECONDS fade to nothing (no effect stops with a
click), and END_PAD_SECONDS of silence follow, so the encoder's frame delay shifts silence, not
sound, past the end. The encoder's own lead-in (one frame of delay) is skipped by the player.

usage: build_sound.py RECIPE OUT.mp3
"""

import array
import math
import os
import subprocess
import sys
import tempfile

RATE = 44100
TARGET_LEVEL_DB = -13.0
PEAK_LIMIT_DB = -1.0
MAX_SECONDS = 1.9
WINDOW_SECONDS = 0.1
LEAD_IN_THRESHOLD_DB = -50.0  # below the peak: what counts as silence before the sound
TAIL_FADE_SECONDS = 0.03
END_PAD_SECONDS = 0.04
WAVES = {"sine", "triangle", "square", "sawtooth", "trapezium"}
COLOURS = {"white": "whitenoise", "pink": "pinknoise", "brown": "brownnoise"}
LAYER_KEYS = {"at", "len", "attack", "release", "gain", "wave", "freq", "colour"}
FILTER_KEYS = {"lowpass", "highpass", "band", "tremolo"}
POST_KEYS = {"reverb", "tail"}


class RecipeError(Exception):
    pass


def sox(*args, options=("-R",)):
    try:
        result = subprocess.run(["sox", *options, *args], capture_output=True)
    except FileNotFoundError:
        raise RecipeError("sox is not installed (Debian packages sox and libsox-fmt-mp3)") from None
    if result.returncode != 0:
        raise RecipeError("sox " + " ".join(args) + ": " + result.stderr.decode().strip())
    return result.stdout


def parse_line(text, where):
    words = text.split()
    kind, fields = words[0], {}
    for word in words[1:]:
        key, sep, value = word.partition("=")
        if not sep or not value:
            raise RecipeError(f"{where}: expected key=value, got '{word}'")
        fields[key] = value
    allowed = {"tone": LAYER_KEYS, "noise": LAYER_KEYS, "post": POST_KEYS}.get(kind)
    if allowed is None:
        raise RecipeError(f"{where}: unknown line kind '{kind}'")
    unknown = set(fields) - allowed - FILTER_KEYS
    if unknown:
        raise RecipeError(f"{where}: unknown keys {sorted(unknown)}")
    return kind, fields


def read_recipe(path):
    layers, post = [], {}
    with open(path, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            text = raw.split("#", 1)[0].strip()
            if not text:
                continue
            kind, fields = parse_line(text, f"{path}:{number}")
            if kind == "post":
                post.update(fields)
            else:
                layers.append((kind, fields, f"{path}:{number}"))
    if not layers:
        raise RecipeError(f"{path}: no tone or noise line")
    return layers, post


def number(fields, key, default, where):
    try:
        return float(fields.get(key, default))
    except ValueError:
        raise RecipeError(f"{where}: {key} must be a number") from None


def filter_effects(fields):
    effects = []
    if "highpass" in fields:
        effects += ["highpass", fields["highpass"]]
    if "lowpass" in fields:
        effects += ["lowpass", fields["lowpass"]]
    if "band" in fields:
        effects += ["bandpass"] + fields["band"].split(",")
    if "tremolo" in fields:
        effects += ["tremolo"] + fields["tremolo"].split(",")
    return effects


def source_effects(kind, fields, length, where):
    if kind == "noise":
        colour = fields.get("colour", "pink")
        if colour not in COLOURS:
            raise RecipeError(f"{where}: colour must be one of {sorted(COLOURS)}")
        return ["synth", f"{length}", COLOURS[colour]]
    wave = fields.get("wave", "sine")
    if wave not in WAVES:
        raise RecipeError(f"{where}: wave must be one of {sorted(WAVES)}")
    if "freq" not in fields:
        raise RecipeError(f"{where}: a tone needs freq")
    return ["synth", f"{length}", wave, fields["freq"]]


def render_layer(kind, fields, where, out_path):
    start = number(fields, "at", 0, where)
    length = number(fields, "len", 0, where)
    attack = number(fields, "attack", 0.003, where)
    release = number(fields, "release", 0.01, where)
    if length <= 0 or start < 0 or attack + release > length:
        raise RecipeError(f"{where}: need len > 0, at >= 0 and attack + release <= len")
    effects = source_effects(kind, fields, length, where)
    effects += filter_effects(fields)
    # A smooth rise, then a linear fade applied twice: the square falls away like a struck
    # or plucked note rings out, and reaches silence without a click.
    release_fade = ["fade", "t", "0", f"{length}", f"{release}"]
    effects += ["fade", "h", f"{attack}", *release_fade, *release_fade]
    effects += ["gain", f"{number(fields, 'gain', 0, where)}", "pad", f"{start}"]
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "32", "-e", "float", out_path, *effects)


def mix_layers(layers, post, work):
    paths = []
    for index, (kind, fields, where) in enumerate(layers):
        paths.append(os.path.join(work, f"layer{index}.wav"))
        render_layer(kind, fields, where, paths[-1])
    mixed = os.path.join(work, "mix.wav")
    effects = filter_effects(post)
    if "tail" in post:
        effects += ["pad", "0", post["tail"]]
    if "reverb" in post:
        effects += ["reverb", post["reverb"]]
    inputs = ["-m", *paths] if len(paths) > 1 else paths
    sox(*inputs, "-b", "32", "-e", "float", mixed, *effects)
    return mixed


def samples(path):
    raw = sox(path, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-r", str(RATE),
              "-", "highpass", "60", "treble", "4", "1500")
    values = array.array("f")
    values.frombytes(raw)
    return values


def peak_db(path):
    return to_db(max((abs(v) for v in raw_samples(path)), default=0.0))


def loudest_window_db(values):
    window = int(RATE * WINDOW_SECONDS)
    hop = window // 4
    best = 0.0
    for start in range(0, max(1, len(values) - window + 1), hop):
        chunk = values[start : start + window]
        best = max(best, sum(v * v for v in chunk) / window)
    return to_db(math.sqrt(best))


def to_db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


def raw_samples(path):
    raw = sox(path, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-")
    values = array.array("f")
    values.frombytes(raw)
    return values


def lead_in_seconds(values):
    """How long the sound stays below LEAD_IN_THRESHOLD_DB under its peak before it starts."""
    peak = max((abs(v) for v in values), default=0.0)
    threshold = peak * 10 ** (LEAD_IN_THRESHOLD_DB / 20)
    for index, value in enumerate(values):
        if abs(value) > threshold:
            return index / RATE
    return 0.0


def tail_level_db(values, seconds=0.01):
    """The peak of the last few milliseconds against the whole peak, in dB."""
    peak = max((abs(v) for v in values), default=0.0)
    tail = values[-max(1, int(RATE * seconds)):]
    return to_db(max((abs(v) for v in tail), default=0.0)) - to_db(peak)


def shape_ends(mixed, work):
    """Cuts the lead-in, fades the tail and pads the end (see the module text)."""
    values = raw_samples(mixed)
    start = lead_in_seconds(values)
    length = len(values) / RATE - start
    fade = min(TAIL_FADE_SECONDS, length / 4)
    shaped = os.path.join(work, "shaped.wav")
    sox(mixed, "-b", "32", "-e", "float", shaped, "trim", f"{start:.6f}",
        "fade", "t", "0", f"{length:.6f}", f"{fade:.6f}", "pad", "0", f"{END_PAD_SECONDS}")
    return shaped


def level_gain(path, recipe):
    """The gain that brings the mix to the common loudness without letting the peak clip."""
    wanted = TARGET_LEVEL_DB - loudest_window_db(samples(path))
    allowed = PEAK_LIMIT_DB - peak_db(path)
    if wanted > allowed:
        print(f"build_sound: {recipe} held back {wanted - allowed:.1f} dB by its peak")
    return min(wanted, allowed)


def build(recipe, out_path):
    layers, post = read_recipe(recipe)
    with tempfile.TemporaryDirectory() as work:
        mixed = shape_ends(mix_layers(layers, post, work), work)
        seconds = float(sox("-D", mixed, options=("--i",)).decode().strip())
        if seconds > MAX_SECONDS:
            raise RecipeError(f"{recipe}: {seconds:.2f} s is longer than {MAX_SECONDS} s")
        gain = level_gain(mixed, recipe)
        os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
        partial = out_path + ".part.mp3"
        sox(mixed, "-r", str(RATE), "-c", "1", "-C", "160", partial, "gain", f"{gain:.2f}")
        os.replace(partial, out_path)


def main(argv):
    if len(argv) != 3:
        print(__doc__.rsplit("usage: ", 1)[1].strip(), file=sys.stderr)
        return 2
    try:
        build(argv[1], argv[2])
    except (RecipeError, OSError) as error:
        print(f"build_sound: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
