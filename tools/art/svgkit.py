"""Drawing kit for Meadow House's flat SVG art.

Every shape is drawn the way the game's art direction asks: a shadow tone of the fill under the
whole shape, the fill itself pulled a little toward the top-left light (so the shadow shows on
the lower right), an optional highlight, and a soft outline in a darker tone of the fill's own
hue (3 px at 100 px per unit). Only what nanosvg (SDL_image's SVG reader) draws is used: paths,
basic shapes, transforms and opacity; no clip paths, masks, filters or text.
"""

import colorsys
from pathlib import Path


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02X}" for c in rgb)


def scale_lightness(c, factor, saturate=1.0):
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, max(0.0, min(1.0, l * factor)), max(0.0, min(1.0, s * saturate))))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shadow(c):
    return scale_lightness(c, 0.88, 1.05)


def outline(c):
    return scale_lightness(c, 0.68, 1.1)


def highlight(c):
    return mix(c, "#FFFFFF", 0.42)


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} Q {fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} Q {fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} Q {fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)} V {fmt(y + r)} "
            f"Q {fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)} Z")


def ellipse_path(cx, cy, rx, ry):
    return (f"M {fmt(cx - rx)} {fmt(cy)} A {fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx + rx)} {fmt(cy)} "
            f"A {fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx - rx)} {fmt(cy)} Z")


def poly(points, close=True):
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return d + (" Z" if close else "")


def smooth(points, close=True):
    """A rounded closed outline through the midpoints of `points`, using them as control points."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    if not close:
        d = f"M {fmt(points[0][0])} {fmt(points[0][1])}"
        for i in range(1, n - 1):
            d += f" Q {fmt(points[i][0])} {fmt(points[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
        return d + f" L {fmt(points[-1][0])} {fmt(points[-1][1])}"
    d = f"M {fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(n):
        d += f" Q {fmt(points[i][0])} {fmt(points[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
    return d + " Z"


class Svg:
    def __init__(self, width, height, pivot=None):
        self.width, self.height = width, height
        self.parts = []
        # Where the object stands, 0..1 from the bottom-left; None keeps the centre.
        self.pivot = pivot

    def raw(self, text):
        self.parts.append(text)
        return self

    # --- plain drawing ------------------------------------------------------------------------

    def path(self, d, fill="none", stroke=None, width=3, opacity=None, transform=None):
        a = f'<path d="{d}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity is not None:
            a += f' opacity="{fmt(opacity)}"'
        if transform:
            a += f' transform="{transform}"'
        return self.raw(a + "/>")

    def circle(self, cx, cy, r, fill, stroke=None, width=3, opacity=None):
        a = f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{fmt(width)}"'
        if opacity is not None:
            a += f' opacity="{fmt(opacity)}"'
        return self.raw(a + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=3, opacity=None):
        a = f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{fmt(width)}"'
        if opacity is not None:
            a += f' opacity="{fmt(opacity)}"'
        return self.raw(a + "/>")

    def line(self, d, colour, width, opacity=None):
        """A stroke only (a stem, a rope, a seam)."""
        return self.path(d, "none", colour, width, opacity)

    # --- shaded shapes ------------------------------------------------------------------------

    def shape(self, d, colour, anchor, shrink=0.93, hl=None, details=None, line_colour=None, line=3):
        """A filled shape in the house style. `anchor` is the point toward which the fill is
        pulled (near the shape's top-left); `hl` a path of the highlight; `details` a function
        drawing on top of the fill, under the outline."""
        ax, ay = anchor
        self.path(d, shadow(colour))
        self.path(d, colour, transform=f"translate({fmt(ax)} {fmt(ay)}) scale({shrink}) translate({fmt(-ax)} {fmt(-ay)})")
        if hl:
            self.path(hl, highlight(colour))
        if details:
            details(self)
        if line:
            self.path(d, "none", line_colour or outline(colour), line)
        return self

    def box(self, x, y, w, h, r, colour, hl=True, details=None, line=3):
        """A rounded rectangle with a highlight bar along its top."""
        hl_path = rounded_rect(x + min(10, w * 0.08), y + min(5, h * 0.12), w * 0.62, min(6, h * 0.16), 3) if hl else None
        return self.shape(rounded_rect(x, y, w, h, r), colour, (x + 2, y + 2), shrink=0.97 if min(w, h) > 60 else 0.93,
                          hl=hl_path, details=details, line=line)

    def blob(self, cx, cy, rx, ry, colour, hl=True, details=None, line=3):
        """An ellipse with a crescent highlight at its top-left."""
        hl_path = None
        if hl:
            hl_path = (f"M {fmt(cx - rx * 0.62)} {fmt(cy - ry * 0.05)} Q {fmt(cx - rx * 0.6)} {fmt(cy - ry * 0.62)} "
                       f"{fmt(cx - rx * 0.05)} {fmt(cy - ry * 0.72)} Q {fmt(cx - rx * 0.45)} {fmt(cy - ry * 0.45)} "
                       f"{fmt(cx - rx * 0.48)} {fmt(cy + ry * 0.05)} Z")
        return self.shape(ellipse_path(cx, cy, rx, ry), colour, (cx - rx * 0.5, cy - ry * 0.5), shrink=0.93,
                          hl=hl_path, details=details, line=line)

    def stick(self, d, colour, width):
        """A thick rounded stroke with an outline (a handle, a branch, a leg)."""
        self.path(d, "none", outline(colour), width + 6)
        self.path(d, "none", colour, width)
        return self

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n' + "\n".join(self.parts) + "\n</svg>\n")

    def write(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(self.text())
        sidecar = path.with_suffix(".json")
        # A sidecar without a pivot of ours may hold a designer's border: leave it be.
        if self.pivot:
            x, y = (round(float(v), 3) for v in self.pivot)
            sidecar.write_text(f'{{"pivot": [{x}, {y}]}}\n')
        return path


# The handbook's palette.
CREAM = "#FFF4DC"
BUTTER = "#FFD66B"
TANGERINE = "#FF9F43"
TOMATO = "#FF6B5B"
BERRY = "#D9508A"
LILAC = "#A77BDB"
SKY = "#6EC6F0"
SEA = "#3A9AD9"
LEAF = "#7BC96F"
GRASS = "#4FA85A"
WOOD = "#C98B55"
BARK = "#8A5A3B"
STONE = "#B8B2A7"
INK = "#4A3B4F"
WHITE = "#FFFFFF"
