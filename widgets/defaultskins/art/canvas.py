"""A small RGBA raster: filled rectangles, gradients and anti-aliased shapes given as inside tests."""
import math


def rgb(value):
    """#RRGGBB text or (r, g, b[, a]) to an (r, g, b, a) tuple."""
    if isinstance(value, str):
        v = int(value.lstrip("#"), 16)
        return ((v >> 16) & 255, (v >> 8) & 255, v & 255, 255)
    return tuple(value) + (255,) * (4 - len(value))


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    a, b = rgb(a), rgb(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    c = rgb(colour)
    if factor <= 1:
        return (int(c[0] * factor), int(c[1] * factor), int(c[2] * factor), c[3])
    return mix(c, (255, 255, 255, c[3]), min(1.0, factor - 1))


def colorref(colour):
    """The Windows COLORREF (0x00BBGGRR) of a colour."""
    r, g, b, _ = rgb(colour)
    return r | (g << 8) | (b << 16)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(rgb(fill)) * (width * height))

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def put(self, x, y, colour, coverage=1.0):
        """Blends a colour over pixel (x, y); coverage and the colour's alpha scale it."""
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        r, g, b, a = colour
        alpha = a / 255.0 * min(1.0, coverage)
        i = (y * self.width + x) * 4
        p = self.pixels
        if alpha >= 0.999:
            p[i:i + 4] = bytes((r, g, b, 255))
            return
        da = p[i + 3] / 255.0
        out_a = alpha + da * (1 - alpha)
        if out_a <= 0:
            return
        for k, s in enumerate((r, g, b)):
            p[i + k] = int(round((s * alpha + p[i + k] * da * (1 - alpha)) / out_a))
        p[i + 3] = int(round(out_a * 255))

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1)."""
        c = rgb(colour)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(x1)), min(self.height, int(y1))
        if x0 >= x1 or y0 >= y1:
            return
        if c[3] == 255:
            row = bytes(c) * (x1 - x0)
            for y in range(y0, y1):
                i = (y * self.width + x0) * 4
                self.pixels[i:i + len(row)] = row
        else:
            for y in range(y0, y1):
                for x in range(x0, x1):
                    self.put(x, y, c)

    def clear_rect(self, x0, y0, x1, y1):
        """Makes [x0, x1) x [y0, y1) fully transparent."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                i = (y * self.width + x) * 4
                self.pixels[i:i + 4] = b"\0\0\0\0"

    def fill(self, colour):
        self.fill_rect(0, 0, self.width, self.height, colour)

    def gradient(self, x0, y0, x1, y1, top, bottom, horizontal=False):
        """A linear gradient from top to bottom (or left to right)."""
        span = (x1 - x0) if horizontal else (y1 - y0)
        for k in range(max(0, span)):
            c = mix(top, bottom, k / max(1, span - 1))
            if horizontal:
                self.fill_rect(x0 + k, y0, x0 + k + 1, y1, c)
            else:
                self.fill_rect(x0, y0 + k, x1, y0 + k + 1, c)

    def frame_rect(self, x0, y0, x1, y1, colour, width=1):
        self.fill_rect(x0, y0, x1, y0 + width, colour)
        self.fill_rect(x0, y1 - width, x1, y1, colour)
        self.fill_rect(x0, y0, x0 + width, y1, colour)
        self.fill_rect(x1 - width, y0, x1, y1, colour)

    def shape(self, inside, box, colour, samples=4):
        """Anti-aliased fill of the points (px, py) for which inside(px, py) holds, within box
        (x0, y0, x1, y1); coverage is sampled on a samples x samples grid per pixel."""
        c = rgb(colour)
        x0, y0, x1, y1 = (int(math.floor(box[0])), int(math.floor(box[1])),
                          int(math.ceil(box[2])), int(math.ceil(box[3])))
        offs = [(k + 0.5) / samples for k in range(samples)]
        total = samples * samples
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                hits = 0
                for oy in offs:
                    for ox in offs:
                        if inside(x + ox, y + oy):
                            hits += 1
                if hits:
                    self.put(x, y, c, hits / total)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        """Fills [x0, x1) x [y0, y1) (integers) with corners rounded by radius."""
        r = float(radius)
        if r <= 0:
            self.fill_rect(x0, y0, x1, y1, colour)
            return
        rx0, rx1 = int(math.ceil(x0 + r)), int(math.floor(x1 - r))
        ry0, ry1 = int(math.ceil(y0 + r)), int(math.floor(y1 - r))
        self.fill_rect(rx0, y0, rx1, y1, colour)
        self.fill_rect(x0, ry0, rx0, ry1, colour)
        self.fill_rect(rx1, ry0, x1, ry1, colour)

        def inside(px, py):
            cx = min(max(px, x0 + r), x1 - r)
            cy = min(max(py, y0 + r), y1 - r)
            return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
        for box in ((x0, y0, rx0, ry0), (rx1, y0, x1, ry0), (x0, ry1, rx0, y1), (rx1, ry1, x1, y1)):
            self.shape(inside, box, colour)

    def circle(self, cx, cy, r, colour):
        self.shape(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1),
                   colour)

    def ring(self, cx, cy, r, width, colour):
        inner = max(0.0, r - width)
        self.shape(lambda px, py: inner * inner <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r,
                   (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(lambda px, py: point_in_polygon(px, py, points), (min(xs), min(ys), max(xs) + 1, max(ys) + 1), colour)

    def line(self, xa, ya, xb, yb, width, colour):
        """A stroke with round ends."""
        half = width / 2.0
        dx, dy = xb - xa, yb - ya
        length2 = dx * dx + dy * dy or 1e-9

        def inside(px, py):
            t = max(0.0, min(1.0, ((px - xa) * dx + (py - ya) * dy) / length2))
            qx, qy = xa + t * dx - px, ya + t * dy - py
            return qx * qx + qy * qy <= half * half
        self.shape(inside, (min(xa, xb) - half - 1, min(ya, yb) - half - 1, max(xa, xb) + half + 1, max(ya, yb) + half + 1),
                   colour)

    def blit(self, other, x, y):
        """Draws another canvas over this one at (x, y), honouring its alpha."""
        for sy in range(other.height):
            ty = y + sy
            if not 0 <= ty < self.height:
                continue
            for sx in range(other.width):
                c = other.get(sx, sy)
                if c[3]:
                    self.put(x + sx, ty, c)

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        for row in range(h):
            src = ((y + row) * self.width + x) * 4
            out.pixels[row * w * 4:(row + 1) * w * 4] = self.pixels[src:src + w * 4]
        return out

    def flipped(self, horizontal=True):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                sx, sy = (self.width - 1 - x, y) if horizontal else (x, self.height - 1 - y)
                i, j = (y * self.width + x) * 4, (sy * self.width + sx) * 4
                out.pixels[i:i + 4] = self.pixels[j:j + 4]
        return out

    def rotated180(self):
        out = Canvas(self.width, self.height)
        n = self.width * self.height
        for k in range(n):
            out.pixels[k * 4:k * 4 + 4] = self.pixels[(n - 1 - k) * 4:(n - k) * 4]
        return out

    def greyed(self, lighten=0.35):
        """A washed-out grey copy (the disabled face of a button)."""
        out = Canvas(self.width, self.height)
        for k in range(self.width * self.height):
            r, g, b, a = self.pixels[k * 4:k * 4 + 4]
            v = int(0.3 * r + 0.59 * g + 0.11 * b)
            v = int(v + (255 - v) * lighten)
            out.pixels[k * 4:k * 4 + 4] = bytes((v, v, v, a))
        return out


def point_in_polygon(px, py, points):
    inside = False
    n = len(points)
    j = n - 1
    for i in range(n):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside
