#!/usr/bin/env python3
"""Writes the game's pictures and sound cues.

Run from anywhere: python3 assets/make_assets.py
Every output is deterministic, so running it again leaves the files unchanged.
"""

import math
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def out_path(*parts):
    path = os.path.join(HERE, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


# ---------------------------------------------------------------------------
# Die pictures: 18 x 18, 8 bits per pixel. The palette is a grey ramp, so a
# pixel's index is its grey level.

DIE = 18
BLACK, GREY, WHITE = 0, 128, 255

# Resting faces: top-left corner (row, column) of each 4 x 4 pip.
RESTING_PIPS = {
    1: [(7, 7)],
    2: [(2, 12), (12, 2)],
    3: [(2, 12), (7, 7), (12, 2)],
    4: [(2, 2), (2, 12), (12, 2), (12, 12)],
    5: [(2, 2), (2, 12), (7, 7), (12, 2), (12, 12)],
    6: [(2, 2), (2, 12), (7, 2), (7, 12), (12, 2), (12, 12)],
}

# Turning frames: the column of the edge between the two faces in view, and
# the pips as inclusive (first row, last row, first column, last column).
ROLLING = {
    1: (11, [(3, 6, 12, 15), (12, 15, 2, 5)]),
    2: (10, [(3, 6, 4, 7), (8, 11, 12, 15), (13, 15, 1, 2)]),
    3: (8, [(2, 5, 12, 15), (7, 10, 2, 5)]),
    4: (7, [(2, 5, 2, 5), (12, 15, 14, 16)]),
    5: (5, [(2, 5, 12, 15), (12, 15, 7, 10)]),
    6: (3, [(2, 5, 5, 8), (7, 10, 12, 15)]),
}


def die_face(ink, pips, edge_column=None):
    """Rows of grey levels, top row first."""
    rows = [[WHITE] * DIE for _ in range(DIE)]
    for i in range(DIE):
        rows[0][i] = rows[DIE - 1][i] = ink
        rows[i][0] = rows[i][DIE - 1] = ink
    for r0, r1, c0, c1 in pips:
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                rows[r][c] = ink
    if edge_column is not None:
        for r in range(DIE):
            rows[r][edge_column] = ink
    return rows


def write_bmp8(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width + 3) & ~3
    palette = b"".join(bytes((i, i, i, 0)) for i in range(256))  # B, G, R, reserved
    pixels = b"".join(
        bytes(row) + b"\0" * (stride - width) for row in reversed(rows)  # bottom-up
    )
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0
    )
    with open(path, "wb") as f:
        f.write(file_header + info_header + palette + pixels)


def make_dice():
    for face, corners in RESTING_PIPS.items():
        pips = [(r, r + 3, c, c + 3) for r, c in corners]
        write_bmp8(out_path(f"DieS{face}.bmp"), die_face(BLACK, pips))
    for frame, (edge, pips) in ROLLING.items():
        write_bmp8(out_path(f"DieR{frame}.bmp"), die_face(GREY, pips, edge))


# ---------------------------------------------------------------------------
# Icon: two yellow dice, drawn from shapes and sampled once per pixel centre,
# so edges stay crisp and the colours are exactly the ones named here.

CLEAR = (0, 0, 0, 0)
EDGE = (92, 84, 72, 255)
FACE = (255, 214, 48, 255)
GLINT = (255, 240, 150, 255)
TOP = (222, 170, 20, 255)
SIDE = (178, 128, 10, 255)
SHADE = (236, 188, 34, 255)
PIP = (24, 20, 16, 255)
SPARK = (255, 255, 255, 255)


def polygon(points, colour):
    return ("poly", points, colour)


def stroke(a, b, width, colour):
    return ("seg", a, b, width, colour)


def disc(centre, radius, colour):
    return ("disc", centre, radius, colour)


def inside_polygon(x, y, points):
    hit = False
    n = len(points)
    for i in range(n):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
    return hit


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def die_shapes(x, y, size, depth, line):
    """A die seen from the front and a little from the upper right.

    (x, y) is the top-left corner of the front face; the top and right sides
    recede by `depth` up and to the right.
    """
    x1, y1 = x + size, y + size
    top = [(x, y), (x + depth, y - depth), (x1 + depth, y - depth), (x1, y)]
    side = [(x1, y), (x1 + depth, y - depth), (x1 + depth, y1 - depth), (x1, y1)]
    face = [(x, y), (x1, y), (x1, y1), (x, y1)]
    outline = [
        (x, y),
        (x + depth, y - depth),
        (x1 + depth, y - depth),
        (x1 + depth, y1 - depth),
        (x1, y1),
        (x, y1),
    ]
    shapes = [polygon(top, TOP), polygon(side, SIDE), polygon(face, FACE)]
    # A lighter rim inside the upper left of the face and a darker one inside
    # the lower right give the face a little bevel.
    rim = line * 1.1
    shapes += [
        stroke((x1 - rim, y + rim), (x1 - rim, y1 - rim), line, SHADE),
        stroke((x + rim, y1 - rim), (x1 - rim, y1 - rim), line, SHADE),
        stroke((x + rim, y + rim), (x1 - rim * 2, y + rim), line, GLINT),
        stroke((x + rim, y + rim), (x + rim, y1 - rim * 2), line, GLINT),
    ]
    for i in range(len(outline)):
        shapes.append(stroke(outline[i], outline[(i + 1) % len(outline)], line, EDGE))
    shapes.append(stroke((x, y), (x1, y), line, EDGE))
    shapes.append(stroke((x1, y), (x1 + depth, y - depth), line, EDGE))
    shapes.append(stroke((x1, y), (x1, y1), line, EDGE))
    return shapes


def sparkle(cx, cy, arm, waist, colour):
    points = []
    for k in range(8):
        angle = k * math.pi / 4
        r = arm if k % 2 == 0 else waist
        points.append((cx + r * math.sin(angle), cy - r * math.cos(angle)))
    return polygon(points, colour)


def two_dice(back, front, depth, line, pip_offset, pip_radius, back_pip_radius, arm, waist):
    """`back` and `front` are (x, y, size) of each die's front face.

    Coordinates are in pixels of the smallest drawing; a pixel's centre lies
    on a half-integer, so lines placed there are exactly one pixel wide.
    """
    bx, by, bs = back
    fx, fy, fs = front
    shapes = die_shapes(bx, by, bs, depth, line)
    shapes.append(disc((bx + bs / 2, by + bs / 2), back_pip_radius, PIP))
    shapes += die_shapes(fx, fy, fs, depth, line)
    cx, cy = fx + fs / 2, fy + fs / 2
    for sx in (-1, 1):
        for sy in (-1, 1):
            shapes.append(disc((cx + sx * pip_offset, cy + sy * pip_offset), pip_radius, PIP))
    shapes.append(sparkle(cx, cy, arm, waist, SPARK))
    return shapes


# The 32 px icon; larger icons draw the same shapes scaled up.
ICON_SHAPES = two_dice(
    back=(0.5, 14.5, 14),
    front=(11.5, 7.5, 16),
    depth=3,
    line=1.0,
    pip_offset=4,
    pip_radius=1.6,
    back_pip_radius=2.3,
    arm=2.9,
    waist=0.75,
)

# The drag pointer: the same motif at about 18 px.
DRAG_SHAPES = two_dice(
    back=(6.5, 9.5, 9),
    front=(13.5, 4.5, 10),
    depth=2,
    line=1.0,
    pip_offset=2.5,
    pip_radius=0.9,
    back_pip_radius=0.9,
    arm=1.6,
    waist=0.5,
)


# Menus and panels pick the small sizes: the same motif drawn afresh on their own pixel grid,
# so that every edge stays one pixel wide, with fewer details.
SMALL_ICON_SHAPES = {
    16: two_dice(
        back=(0.5, 7.5, 7),
        front=(5.5, 2.5, 8),
        depth=2,
        line=1.0,
        pip_offset=2,
        pip_radius=0.9,
        back_pip_radius=1.2,
        # No room for the sparkle between one-pixel pips.
        arm=0.0,
        waist=0.0,
    ),
    22: two_dice(
        back=(0.5, 10.5, 10),
        front=(8.5, 4.5, 11),
        depth=2,
        line=1.0,
        pip_offset=3,
        pip_radius=1.2,
        back_pip_radius=1.7,
        arm=2.0,
        waist=0.55,
    ),
    24: two_dice(
        back=(0.5, 11.5, 11),
        front=(9.5, 5.5, 12),
        depth=2,
        line=1.0,
        pip_offset=3,
        pip_radius=1.3,
        back_pip_radius=1.8,
        arm=2.2,
        waist=0.6,
    ),
}


# The drag pointer for displays between whole ratios, drawn at their own pixels: every
# line a whole number of pixels wide on pixel centres, each die's pips placed alike about
# its centre. Whole ratios double the 32 px pointer instead.
DRAG_SCALES = (1.25, 1.5, 1.75)


def drag_shapes(scale):
    line = max(1, round(scale))

    def place(v):
        # v is a line's centre on a pixel centre of the 32 px drawing.
        return round((v - 0.5) * scale) + line / 2

    def side(v):
        # A face whose centre falls where it does at 32 px: on a pixel's corner for the back
        # die, where its pip is a square, on a pixel's centre for the front one, where the
        # sparkle is a cross.
        n = round(v * scale)
        if (n + line) % 2 != (v + 1) % 2:
            n += 1 if n < v * scale else -1
        return n

    back = (place(6.5), place(9.5), side(9))
    front = (place(13.5), place(4.5), side(10))
    return two_dice(
        back=back,
        front=front,
        depth=round(2 * scale),
        line=line,
        # Half a pixel off a whole one: the front pips' centres fall on pixel corners.
        pip_offset=round(2.5 * scale - 0.5) + 0.5,
        pip_radius=0.9 * scale,
        back_pip_radius=0.9 * scale,
        arm=1.6 * scale,
        waist=0.5 * scale,
    )


def render(shapes, size, scale=1.0):
    image = []
    for j in range(size):
        row = []
        for i in range(size):
            x, y = (i + 0.5) / scale, (j + 0.5) / scale
            colour = CLEAR
            for shape in shapes:
                kind = shape[0]
                if kind == "poly":
                    hit = inside_polygon(x, y, shape[1])
                elif kind == "seg":
                    hit = segment_distance(x, y, shape[1], shape[2]) <= shape[3] / 2
                else:
                    hit = math.hypot(x - shape[1][0], y - shape[1][1]) <= shape[2]
                if hit:
                    colour = shape[-1]
            row.append(colour)
        image.append(row)
    colours = {c for row in image for c in row}
    assert len(colours) <= 16, f"{len(colours)} colours"
    return image


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, image):
    height, width = len(image), len(image[0])
    raw = b"".join(b"\0" + b"".join(bytes(c) for c in row) for row in image)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    data = (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(raw, 9))
        + png_chunk(b"IEND", b"")
    )
    with open(path, "wb") as f:
        f.write(data)


def make_icons():
    icon = render(ICON_SHAPES, 32)
    write_png(out_path("ravolo.png"), icon)
    write_png(out_path("icons", "32x32", "ravolo.png"), icon)
    for size, shapes in SMALL_ICON_SHAPES.items():
        write_png(out_path("icons", f"{size}x{size}", "ravolo.png"), render(shapes, size))
    for size in (48, 64, 128, 256):
        image = render(ICON_SHAPES, size, size / 32)
        write_png(out_path("icons", f"{size}x{size}", "ravolo.png"), image)
    write_png(out_path("drag.png"), render(DRAG_SHAPES, 32))
    for scale in DRAG_SCALES:
        name = f"drag-{round(scale * 100)}.png"
        write_png(out_path(name), render(drag_shapes(scale), round(32 * scale)))


# ---------------------------------------------------------------------------
# Sound cues: 16-bit mono PCM at 44.1 kHz, peaking at -6 dBFS.

RATE = 44100


class Noise:
    """xorshift32, so every run draws the same noise."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        s = self.state
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.state = s
        return s / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for v in samples:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [v - l for v, l in zip(samples, low)]


def resonator(samples, freq, decay):
    """Two-pole band-pass ringing at `freq`; `decay` is the ring time in seconds."""
    r = math.exp(-1.0 / (decay * RATE))
    c = 2 * r * math.cos(2 * math.pi * freq / RATE)
    gain = 1 - r
    out, y1, y2 = [], 0.0, 0.0
    for v in samples:
        y = gain * v + c * y1 - r * r * y2
        out.append(y)
        y1, y2 = y, y1
    return out


def noise_burst(noise, seconds, decay):
    n = int(seconds * RATE)
    return [noise.next() * math.exp(-i / (decay * RATE)) for i in range(n)]


def struck(modes, seconds, noise=None, click=0.0):
    """A struck body: decaying partials given as (frequency, amplitude, decay)."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in modes)
        if noise is not None and click:
            v += click * noise.next() * math.exp(-t / 0.0015)
        out.append(v)
    return out


def note(freq, seconds, harmonics, attack=0.01, release=0.06, glide=0.0, vibrato=0.0):
    """A held tone; `harmonics` are relative amplitudes of partials 1, 2, ..."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        wobble = 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        f = freq * (1 + glide * min(1.0, t / 0.03)) * wobble
        phase += 2 * math.pi * f / RATE
        # Upper partials fade faster than the fundamental, as in a plucked or blown note.
        v = sum(
            a * math.sin((k + 1) * phase) * math.exp(-t * k * 2.5) for k, a in enumerate(harmonics)
        )
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        out.append(v * max(0.0, env))
    return out


def finish(samples, peak_db=-6.0, fade_in=0.003, fade_out=0.02):
    mean = sum(samples) / len(samples)
    samples = [v - mean for v in samples]
    n = len(samples)
    fin, fout = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    for i in range(fin):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fin)
    for i in range(fout):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fout)
    peak = max(abs(v) for v in samples)
    target = 32767 * 10 ** (peak_db / 20)
    return [int(round(v / peak * target)) for v in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def die_picked_up():
    """A die lifted from the cloth: a few soft clicks as it knocks its neighbours."""
    noise = Noise(0x1D1CE)
    out = silence(0.15)
    knocks = ((0.004, 1.0, 2900), (0.032, 0.55, 3400), (0.061, 0.35, 2600), (0.085, 0.2, 3100))
    for at, level, pitch in knocks:
        tick = resonator(noise_burst(noise, 0.05, 0.002), pitch, 0.008)
        tick = [v * level for v in lowpass(tick, 5000)]
        mix(out, tick, at)
    return out[: int(0.15 * RATE)]


def dice_dropped():
    """Dice landing on cloth: muffled thuds with a little clatter."""
    noise = Noise(0xC10D)
    out = silence(0.3)
    for at, level in ((0.005, 1.0), (0.095, 0.6), (0.175, 0.35)):
        n = int(0.1 * RATE)
        thud = []
        phase = 0.0
        for i in range(n):
            t = i / RATE
            phase += 2 * math.pi * (90 + 80 * math.exp(-t / 0.01)) / RATE
            thud.append(math.sin(phase) * math.exp(-t / 0.025))
        body = lowpass(noise_burst(noise, 0.1, 0.012), 900)
        hit = [level * (0.8 * a + 2.5 * b) for a, b in zip(thud, body)]
        mix(out, hit, at)
        clatter = resonator(noise_burst(noise, 0.03, 0.001), 2400 + 300 * level, 0.004)
        mix(out, [v * 0.25 * level for v in clatter], at + 0.012)
    return out[: int(0.3 * RATE)]


def flap_flipped():
    """A wooden flap turning over: one dry tick."""
    noise = Noise(0xF1A9)
    tick = struck([(880, 1.0, 0.012), (1730, 0.6, 0.008), (2650, 0.35, 0.005)], 0.08, noise, 0.6)
    return highpass(tick, 200)


def conceded():
    """Two notes falling a minor third."""
    out = silence(0.5)
    soft = [1.0, 0.35, 0.12, 0.05]
    mix(out, note(523.25, 0.24, soft, release=0.08), 0.0)
    mix(out, note(440.0, 0.26, soft, release=0.16), 0.235)
    return out[: int(0.5 * RATE)]


def committed():
    """A bright blip, rising a touch."""
    out = silence(0.15)
    mix(out, note(1318.5, 0.07, [1.0, 0.3, 0.15], attack=0.004, release=0.03, glide=0.02), 0.0)
    mix(out, note(1975.5, 0.08, [1.0, 0.25], attack=0.004, release=0.05), 0.065)
    return out[: int(0.15 * RATE)]


def fanfare():
    """A rising major arpeggio ending on a held chord."""
    out = silence(1.2)
    brassy = [1.0, 0.6, 0.42, 0.3, 0.2, 0.12]
    steps = [(523.25, 0.0), (659.25, 0.11), (783.99, 0.22), (1046.5, 0.33)]
    for freq, at in steps[:-1]:
        mix(out, note(freq, 0.16, brassy, attack=0.008, release=0.07), at)
    last_at = steps[-1][1]
    mix(out, note(1046.5, 1.2 - last_at, brassy, attack=0.01, release=0.45, vibrato=0.004), last_at)
    for freq in (659.25, 783.99):
        chord = note(freq, 1.2 - last_at, brassy[:3], attack=0.03, release=0.45)
        mix(out, [v * 0.45 for v in chord], last_at)
    return out[: int(1.2 * RATE)]


def make_sounds():
    cues = [die_picked_up, dice_dropped, flap_flipped, conceded, committed, fanfare]
    for number, cue in enumerate(cues, start=1):
        write_wav(out_path("media", f"RAVOLO{number}.WAV"), finish(cue()))


if __name__ == "__main__":
    make_dice()
    make_icons()
    make_sounds()
