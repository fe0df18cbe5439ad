"""The four suit symbols and a star, as inside tests over the unit square, rendered to small canvases."""
import math

from canvas import Canvas, point_in_polygon

DIAMONDS, CLUBS, HEARTS, SPADES = 0, 1, 2, 3


def _in_circle(u, v, cx, cy, r):
    return (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def _diamond(u, v):
    return abs(u - 0.5) / 0.40 + abs(v - 0.5) / 0.5 <= 1.0


_HEART_TIP = [(0.035, 0.36), (0.965, 0.36), (0.5, 0.97)]


def _heart(u, v):
    return (_in_circle(u, v, 0.28, 0.30, 0.245) or _in_circle(u, v, 0.72, 0.30, 0.245)
            or point_in_polygon(u, v, _HEART_TIP))


_SPADE_TOP = [(0.04, 0.62), (0.96, 0.62), (0.5, 0.02)]
_STEM = [(0.5, 0.55), (0.28, 1.0), (0.72, 1.0)]


def _spade(u, v):
    return (_in_circle(u, v, 0.285, 0.62, 0.225) or _in_circle(u, v, 0.715, 0.62, 0.225)
            or point_in_polygon(u, v, _SPADE_TOP) or point_in_polygon(u, v, _STEM))


def _club(u, v):
    return (_in_circle(u, v, 0.5, 0.25, 0.215) or _in_circle(u, v, 0.245, 0.58, 0.215)
            or _in_circle(u, v, 0.755, 0.58, 0.215) or _in_circle(u, v, 0.5, 0.52, 0.13)
            or point_in_polygon(u, v, _STEM))


# A five-pointed star: outer and inner points in turn, the first one at the top.
_STAR = [(0.5 + (0.5 if k % 2 == 0 else 0.2) * math.cos(-math.pi / 2 + k * math.pi / 5),
          0.53 + (0.5 if k % 2 == 0 else 0.2) * math.sin(-math.pi / 2 + k * math.pi / 5)) for k in range(10)]


def _star(u, v):
    return point_in_polygon(u, v, _STAR)


SHAPES = {DIAMONDS: _diamond, CLUBS: _club, HEARTS: _heart, SPADES: _spade, "star": _star}

_cache = {}


def symbol(kind, width, height, colour):
    """A transparent canvas of width x height holding the symbol (cached)."""
    key = (kind, width, height, tuple(colour))
    if key not in _cache:
        c = Canvas(width, height)
        test = SHAPES[kind]
        c.shape(lambda px, py: test(px / width, py / height), (0, 0, width, height), colour)
        _cache[key] = c
    return _cache[key]


def is_red(suit):
    return suit in (DIAMONDS, HEARTS)
