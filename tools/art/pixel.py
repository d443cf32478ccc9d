"""Small pixel-art toolkit: an RGBA canvas, ASCII sprites with palettes, crisp (never
anti-aliased) shapes, whole-factor scaling and a deterministic PNG writer.

Colours are (r, g, b, a) tuples with a = 0 for transparent and 255 for opaque.
"""

import struct
import zlib

CLEAR = (0, 0, 0, 0)


def rgb(value, alpha=255):
    """0xRRGGBB -> (r, g, b, a)."""
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


def from_bbggrr(value):
    """The game's 0x00BBGGRR colour value -> (r, g, b, 255)."""
    return (value & 255, (value >> 8) & 255, (value >> 16) & 255, 255)


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def copy(self):
        c = Canvas(self.width, self.height)
        c.px = [row[:] for row in self.px]
        return c

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height and colour is not None:
            if colour[3] == 255 or self.px[y][x][3] == 0:
                self.px[y][x] = colour
            elif colour[3] > 0:
                self.px[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, colour)

    def frame(self, x, y, w, h, colour):
        for i in range(x, x + w):
            self.set(i, y, colour)
            self.set(i, y + h - 1, colour)
        for j in range(y, y + h):
            self.set(x, j, colour)
            self.set(x + w - 1, j, colour)

    def line(self, x0, y0, x1, y1, colour):
        """Bresenham line, one pixel wide."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, colour):
        """Filled circle about a centre given in half pixels allowed (cx, cy floats)."""
        for j in range(int(cy - r) - 1, int(cy + r) + 2):
            for i in range(int(cx - r) - 1, int(cx + r) + 2):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.set(i, j, colour)

    def polygon(self, points, colour):
        """Filled polygon by pixel-centre inclusion (even-odd rule)."""
        ys = [p[1] for p in points]
        for j in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = j + 0.5
            xs = []
            n = len(points)
            for k in range(n):
                (xa, ya), (xb, yb) = points[k], points[(k + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for i in range(int(a + 0.5), int(b + 0.5)):
                    self.set(i, j, colour)

    def blit(self, other, x, y):
        """Draws another canvas at (x, y); its transparent pixels leave this one as it is."""
        for j in range(other.height):
            for i in range(other.width):
                c = other.px[j][i]
                if c[3]:
                    self.set(x + i, y + j, c)

    def sprite(self, rows, palette, x=0, y=0, flip=False):
        """Draws an ASCII sprite: one character a pixel, '.' or ' ' transparent."""
        for j, row in enumerate(rows):
            if flip:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                if ch not in palette:
                    raise KeyError(f"sprite character {ch!r} has no colour (row {j}: {row!r})")
                self.set(x + i, y + j, palette[ch])

    def replace(self, old, new):
        for row in self.px:
            for i, c in enumerate(row):
                if c == old:
                    row[i] = new

    def count(self, colour):
        return sum(row.count(colour) for row in self.px)

    def scaled(self, factor):
        c = Canvas(self.width * factor, self.height * factor)
        c.px = [[p for p in row for _ in range(factor)] for row in self.px for _ in range(factor)]
        return c

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        c.px = [row[x:x + w] for row in self.px[y:y + h]]
        return c


def sprite_canvas(rows, palette, flip=False):
    c = Canvas(max(len(r) for r in rows), len(rows))
    c.sprite(rows, palette, flip=flip)
    return c


def strip(frames):
    """Joins equal-sized frames left to right into one sheet."""
    w, h = frames[0].width, frames[0].height
    sheet = Canvas(w * len(frames), h)
    for k, f in enumerate(frames):
        assert (f.width, f.height) == (w, h), "frames of one sheet must be of one size"
        sheet.blit(f, k * w, 0)
    return sheet


def write_png(canvas, path, opaque=False):
    """Writes 8-bit RGBA (or RGB when opaque) without filtering tricks, so the bytes depend on
    the pixels only."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 2 if opaque else 6
    raw = bytearray()
    for row in canvas.px:
        raw.append(0)
        for c in row:
            if opaque:
                if c[3] != 255:
                    raise ValueError(f"{path}: an opaque sheet has a transparent pixel")
                raw.extend(c[:3])
            else:
                raw.extend(c if c[3] else CLEAR)
    data = (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def read_png(path):
    """Reads back the PNGs this module writes (8-bit RGB or RGBA, any filter)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), f"{path}: only 8-bit RGB(A) is read here"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    canvas = Canvas(w, h)
    prev = bytearray(stride)
    for j in range(h):
        ftype = raw[j * (stride + 1)]
        line = bytearray(raw[j * (stride + 1) + 1:(j + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for i in range(w):
            q = line[i * bpp:(i + 1) * bpp]
            canvas.px[j][i] = (q[0], q[1], q[2], q[3] if bpp == 4 else 255)
        prev = line
    return canvas
