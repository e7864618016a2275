"""Drawing surface and palette shared by every recipe.

Pictures are drawn at a multiple of their size and scaled down at the end, which gives smooth
edges without any antialiasing support in the drawing calls. Coordinates passed to Canvas are in
output pixels, origin top left, y down (image convention, not the game's).
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont

PALETTE = {
    'navy': (19, 40, 92),
    'deep': (12, 26, 64),
    'blue': (31, 86, 170),
    'sky': (61, 139, 224),
    'cream': (251, 244, 226),
    'sand': (239, 226, 192),
    'orange': (240, 138, 36),
    'red': (216, 64, 47),
    'green': (58, 168, 74),
    'yellow': (255, 205, 60),
    'gold': (245, 176, 30),
    'purple': (123, 75, 184),
    'teal': (25, 160, 158),
    'grey': (128, 136, 150),
    'social': (59, 89, 152),
    'cyan': (40, 200, 220),
    'white': (255, 255, 255),
    'ink': (29, 35, 51),
    'black': (0, 0, 0),
}


def col(name, alpha=255):
    r, g, b = PALETTE[name] if isinstance(name, str) else name[:3]
    return (r, g, b, alpha)


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1) version of a colour, alpha kept."""
    c = col(c) if isinstance(c, str) else c
    if f <= 1:
        rgb = [int(v * f) for v in c[:3]]
    else:
        rgb = [int(v + (255 - v) * (f - 1)) for v in c[:3]]
    return (rgb[0], rgb[1], rgb[2], c[3] if len(c) > 3 else 255)


class Fonts:
    """The fonts the game ships, by role, loaded from the committed font folder."""

    FILES = {
        'bold': 'DejaVuSansCondensed-Bold.ttf',
        'regular': 'DejaVuSans.ttf',
        'fancy': 'DejaVuSerifCondensed-BoldItalic.ttf',
        'serif': 'DejaVuSerif-Bold.ttf',
    }

    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def get(self, role, size):
        key = (role, int(size))
        if key not in self.cache:
            self.cache[key] = ImageFont.truetype(os.path.join(self.folder, self.FILES[role]), int(size))
        return self.cache[key]


class Canvas:
    def __init__(self, w, h, fonts, ss=4, bg=(0, 0, 0, 0)):
        self.w, self.h, self.ss, self.fonts = w, h, ss, fonts
        self.img = Image.new('RGBA', (w * ss, h * ss), bg)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, v):
        return v * self.ss

    def _box(self, x0, y0, x1, y1):
        s = self.ss
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def rect(self, x0, y0, x1, y1, fill, r=0, outline=None, width=0):
        if r > 0:
            self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r * self.ss, fill=fill,
                                     outline=outline, width=int(width * self.ss))
        else:
            self.d.rectangle(self._box(x0, y0, x1, y1), fill=fill, outline=outline,
                             width=int(width * self.ss))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.d.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * self.ss))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def poly(self, pts, fill=None, outline=None):
        self.d.polygon([(x * self.ss, y * self.ss) for x, y in pts], fill=fill, outline=outline)

    def line(self, pts, fill, width, round_caps=True):
        sp = [(x * self.ss, y * self.ss) for x, y in pts]
        w = max(1, int(width * self.ss))
        self.d.line(sp, fill=fill, width=w, joint='curve')
        if round_caps:
            for x, y in (sp[0], sp[-1]):
                self.d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=fill)

    def arc(self, cx, cy, r, a0, a1, fill, width):
        """Arc in degrees, clockwise from three o'clock (image convention)."""
        self.d.arc(self._box(cx - r, cy - r, cx + r, cy + r), a0, a1, fill=fill, width=int(width * self.ss))

    def pie(self, cx, cy, r, a0, a1, fill, outline=None, width=0):
        self.d.pieslice(self._box(cx - r, cy - r, cx + r, cy + r), a0, a1, fill=fill, outline=outline,
                        width=int(width * self.ss))

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        """Vertical gradient blended over what is already drawn."""
        s = self.ss
        ya, yb = int(y0 * s), int(y1 * s)
        n = max(1, yb - ya)
        strip = Image.new('RGBA', (max(1, int((x1 - x0) * s)), n), (0, 0, 0, 0))
        sd = ImageDraw.Draw(strip)
        for i in range(n):
            t = i / (n - 1) if n > 1 else 0
            c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(4))
            sd.line([(0, i), (strip.width - 1, i)], fill=c)
        self.img.alpha_composite(strip, (int(x0 * s), ya))

    def text(self, cx, cy, s, size, fill, role='bold', outline=None, ow=0, shadow=None):
        """Text centred on (cx, cy) by its ink box."""
        font = self.fonts.get(role, size * self.ss)
        x0, y0, x1, y1 = ink_box(s, font)
        px = cx * self.ss - (x0 + x1) / 2
        py = cy * self.ss - (y0 + y1) / 2
        if shadow:
            off = 2 * self.ss
            self.d.text((px + off, py + off), s, font=font, fill=shadow)
        self.d.text((px, py), s, font=font, fill=fill, stroke_width=int(ow * self.ss),
                    stroke_fill=outline)

    def text_width(self, s, size, role='bold'):
        font = self.fonts.get(role, size * self.ss)
        x0, _, x1, _ = self.d.textbbox((0, 0), s, font=font)
        return (x1 - x0) / self.ss

    def paste(self, other, x, y):
        """Composite another (supersampled at the same factor) RGBA image at output (x, y)."""
        self.img.alpha_composite(other, (int(x * self.ss), int(y * self.ss)))

    def result(self):
        if self.ss == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def ink_box(s, font):
    """Box of the pixels a text really paints (font boxes are too tall for marks like "-")."""
    x0, y0, x1, y1 = font.getbbox(s)
    mask = Image.new('L', (int(x1 - min(0, x0)) + 4, int(y1) + 4), 0)
    ImageDraw.Draw(mask).text((-min(0, x0) + 2, 2), s, font=font, fill=255)
    box = mask.getbbox()
    if box is None:
        return x0, y0, x1, y1
    dx = -min(0, x0) + 2
    return box[0] - dx, box[1] - 2, box[2] - dx, box[3] - 2


def polar(cx, cy, r, deg_cw_from_top):
    """Point at a clockwise angle from twelve o'clock, image coordinates."""
    a = math.radians(deg_cw_from_top)
    return cx + r * math.sin(a), cy - r * math.cos(a)
