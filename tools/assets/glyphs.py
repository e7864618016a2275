"""Pictograms drawn from simple shapes, inside a square box.

Each glyph takes the canvas, the box (left, top, side) in output pixels and an ink colour. The unit
square (0..1, 0..1) maps onto the box; u grows right, v grows down.
"""

from canvas import col, shade, polar


class Box:
    def __init__(self, c, x, y, s, ink):
        self.c, self.x, self.y, self.s, self.ink = c, x, y, s, ink

    def p(self, u, v):
        return (self.x + u * self.s, self.y + v * self.s)

    def pts(self, *uv):
        return [self.p(u, v) for u, v in uv]

    def n(self, k):
        return k * self.s

    def circle(self, u, v, r, fill=None, outline=None, width=0):
        if fill is None and outline is None:
            fill = self.ink
        x, y = self.p(u, v)
        self.c.circle(x, y, self.n(r), fill=fill, outline=outline, width=self.n(width))

    def line(self, w, *uv, fill=None):
        self.c.line(self.pts(*uv), fill or self.ink, self.n(w))

    def poly(self, *uv, fill=None):
        self.c.poly(self.pts(*uv), fill=fill or self.ink)

    def rect(self, u0, v0, u1, v1, fill=None, r=0):
        x0, y0 = self.p(u0, v0)
        x1, y1 = self.p(u1, v1)
        self.c.rect(x0, y0, x1, y1, fill or self.ink, r=self.n(r))

    def arc(self, u, v, r, a0, a1, w, fill=None):
        x, y = self.p(u, v)
        self.c.arc(x, y, self.n(r), a0, a1, fill or self.ink, self.n(w))

    def text(self, u, v, s, size, fill=None, role='bold'):
        x, y = self.p(u, v)
        self.c.text(x, y, s, self.n(size), fill or self.ink, role=role)


def g_cross(b):
    b.line(0.16, (0.25, 0.25), (0.75, 0.75))
    b.line(0.16, (0.75, 0.25), (0.25, 0.75))


def g_check(b):
    b.line(0.16, (0.2, 0.52), (0.42, 0.74), (0.8, 0.28))


def g_plus(b):
    b.line(0.16, (0.5, 0.2), (0.5, 0.8))
    b.line(0.16, (0.2, 0.5), (0.8, 0.5))


def g_back(b):
    b.line(0.14, (0.78, 0.5), (0.26, 0.5))
    b.line(0.14, (0.48, 0.26), (0.24, 0.5), (0.48, 0.74))


def g_arrow_r(b):
    b.poly((0.32, 0.2), (0.8, 0.5), (0.32, 0.8))


def g_arrow_l(b):
    b.poly((0.68, 0.2), (0.2, 0.5), (0.68, 0.8))


def g_play(b):
    b.poly((0.34, 0.2), (0.8, 0.5), (0.34, 0.8))


def g_refresh(b):
    b.arc(0.5, 0.5, 0.28, 200, 470, 0.12)
    b.poly((0.62, 0.1), (0.86, 0.28), (0.58, 0.4))


def g_replay(b):
    b.arc(0.5, 0.5, 0.3, 120, 420, 0.11)
    b.poly((0.2, 0.2), (0.44, 0.24), (0.24, 0.44))
    b.poly((0.42, 0.36), (0.66, 0.5), (0.42, 0.64))


def g_spin(b):
    b.arc(0.5, 0.5, 0.32, 150, 390, 0.12)
    b.poly((0.72, 0.08), (0.96, 0.4), (0.6, 0.42))


def _person(b, u, v, k, fill=None):
    b.circle(u, v - 0.16 * k, 0.14 * k, fill=fill or b.ink)
    x0, y0 = b.p(u - 0.27 * k, v + 0.02 * k)
    x1, y1 = b.p(u + 0.27 * k, v + 0.5 * k)
    b.c.pie((x0 + x1) / 2, y1, (x1 - x0) / 2, 180, 360, fill or b.ink)


def g_user(b):
    _person(b, 0.5, 0.42, 1.25)


def g_friends(b):
    _person(b, 0.36, 0.44, 0.95, fill=shade(b.ink, 0.85))
    _person(b, 0.64, 0.44, 0.95)


def g_friend_add(b):
    _person(b, 0.4, 0.44, 1.05)
    b.line(0.09, (0.78, 0.3), (0.78, 0.6))
    b.line(0.09, (0.63, 0.45), (0.93, 0.45))


def g_guest(b):
    _person(b, 0.42, 0.44, 1.05)
    b.text(0.8, 0.36, '?', 0.42)


def g_enemies(b):
    b.line(0.1, (0.2, 0.2), (0.8, 0.8))
    b.line(0.1, (0.8, 0.2), (0.2, 0.8))
    b.line(0.1, (0.12, 0.62), (0.38, 0.88))
    b.line(0.1, (0.88, 0.62), (0.62, 0.88))


def g_stats(b):
    for i, h in enumerate([0.35, 0.6, 0.45, 0.75]):
        u = 0.18 + i * 0.17
        b.rect(u, 0.85 - h, u + 0.12, 0.85, r=0.02)


def g_trophy(b):
    b.poly((0.26, 0.16), (0.74, 0.16), (0.7, 0.44), (0.58, 0.56), (0.42, 0.56), (0.3, 0.44))
    b.arc(0.27, 0.3, 0.12, 90, 270, 0.06)
    b.arc(0.73, 0.3, 0.12, 270, 450, 0.06)
    b.rect(0.45, 0.54, 0.55, 0.72)
    b.rect(0.3, 0.72, 0.7, 0.84, r=0.03)


def g_f(b):
    b.text(0.54, 0.54, 'f', 0.8, role='bold')


def g_bird(b):
    b.circle(0.46, 0.56, 0.24)
    b.circle(0.66, 0.34, 0.14)
    b.poly((0.76, 0.3), (0.94, 0.26), (0.78, 0.4))
    b.poly((0.24, 0.5), (0.06, 0.3), (0.3, 0.62))


def g_key(b):
    b.circle(0.32, 0.5, 0.18, outline=b.ink, width=0.1)
    b.line(0.1, (0.48, 0.5), (0.86, 0.5))
    b.line(0.08, (0.74, 0.5), (0.74, 0.66))
    b.line(0.08, (0.84, 0.5), (0.84, 0.62))


def g_q(b):
    b.rect(0.18, 0.18, 0.82, 0.82, fill=col('white'), r=0.12)
    b.text(0.5, 0.5, 'Q', 0.5, fill=col('teal'))


def g_search(b):
    b.circle(0.42, 0.42, 0.22, outline=b.ink, width=0.1)
    b.line(0.13, (0.58, 0.58), (0.82, 0.82))


def g_gear(b):
    for i in range(8):
        x0, y0 = polar(*b.p(0.5, 0.5), b.n(0.3), i * 45 - 12)
        x1, y1 = polar(*b.p(0.5, 0.5), b.n(0.3), i * 45 + 12)
        x2, y2 = polar(*b.p(0.5, 0.5), b.n(0.42), i * 45 + 9)
        x3, y3 = polar(*b.p(0.5, 0.5), b.n(0.42), i * 45 - 9)
        b.c.poly([(x0, y0), (x1, y1), (x2, y2), (x3, y3)], fill=b.ink)
    b.circle(0.5, 0.5, 0.31, fill=b.ink)
    b.circle(0.5, 0.5, 0.12, fill=(0, 0, 0, 0))


def g_logout(b):
    b.line(0.09, (0.56, 0.2), (0.22, 0.2), (0.22, 0.8), (0.56, 0.8))
    b.line(0.11, (0.42, 0.5), (0.86, 0.5))
    b.line(0.11, (0.7, 0.32), (0.88, 0.5), (0.7, 0.68))


def g_dice(b):
    b.rect(0.16, 0.16, 0.84, 0.84, r=0.14)
    for u, v in [(0.33, 0.33), (0.67, 0.67), (0.5, 0.5), (0.67, 0.33), (0.33, 0.67)]:
        b.circle(u, v, 0.07, fill=col('purple'))


def g_bell(b):
    b.poly((0.5, 0.14), (0.66, 0.22), (0.72, 0.6), (0.84, 0.72), (0.16, 0.72), (0.28, 0.6), (0.34, 0.22))
    b.circle(0.5, 0.8, 0.08)


def g_star(b, fill=None):
    cx, cy = b.p(0.5, 0.53)
    pts = []
    for i in range(10):
        r = b.n(0.46 if i % 2 == 0 else 0.2)
        pts.append(polar(cx, cy, r, i * 36))
    b.c.poly(pts, fill=fill or b.ink)


def g_speaker(b):
    b.poly((0.14, 0.38), (0.3, 0.38), (0.52, 0.18), (0.52, 0.82), (0.3, 0.62), (0.14, 0.62))
    b.arc(0.5, 0.5, 0.18, -45, 45, 0.07)
    b.arc(0.5, 0.5, 0.32, -45, 45, 0.07)


def g_speaker_off(b):
    b.poly((0.14, 0.38), (0.3, 0.38), (0.52, 0.18), (0.52, 0.82), (0.3, 0.62), (0.14, 0.62))
    b.line(0.08, (0.64, 0.36), (0.88, 0.64))
    b.line(0.08, (0.88, 0.36), (0.64, 0.64))


def g_chat(b):
    b.rect(0.14, 0.18, 0.86, 0.66, r=0.14)
    b.poly((0.3, 0.6), (0.3, 0.86), (0.52, 0.62))


def g_flag(b):
    b.line(0.08, (0.26, 0.14), (0.26, 0.88))
    b.poly((0.3, 0.16), (0.8, 0.3), (0.3, 0.5))


def g_share(b):
    pts = [(0.28, 0.5), (0.72, 0.24), (0.72, 0.76)]
    b.line(0.07, pts[1], pts[0], pts[2])
    for u, v in pts:
        b.circle(u, v, 0.13)


def g_trash(b):
    b.rect(0.22, 0.22, 0.78, 0.3, r=0.02)
    b.rect(0.4, 0.14, 0.6, 0.22, r=0.02)
    b.poly((0.27, 0.34), (0.73, 0.34), (0.68, 0.86), (0.32, 0.86))


def g_menu(b):
    for v in (0.3, 0.5, 0.7):
        b.line(0.1, (0.24, v), (0.76, v))


def g_clock(b):
    b.circle(0.5, 0.54, 0.36, outline=b.ink, width=0.08)
    b.line(0.07, (0.5, 0.54), (0.5, 0.32))
    b.line(0.07, (0.5, 0.54), (0.66, 0.62))
    b.line(0.08, (0.26, 0.14), (0.14, 0.26))
    b.line(0.08, (0.74, 0.14), (0.86, 0.26))


def g_bomb(b):
    b.circle(0.44, 0.58, 0.3)
    b.rect(0.52, 0.2, 0.68, 0.34, r=0.03)
    b.line(0.05, (0.62, 0.2), (0.72, 0.1), (0.84, 0.14))
    b.circle(0.86, 0.12, 0.07, fill=col('yellow'))
    b.circle(0.34, 0.5, 0.07, fill=(255, 255, 255, 150))


def g_sad(b):
    b.circle(0.5, 0.5, 0.4)
    face = col('blue')
    b.circle(0.36, 0.4, 0.06, fill=face)
    b.circle(0.64, 0.4, 0.06, fill=face)
    b.arc(0.5, 0.78, 0.2, 220, 320, 0.06, fill=face)


def g_noconn(b):
    for r in (0.36, 0.24, 0.12):
        b.arc(0.5, 0.66, r, 225, 315, 0.07)
    b.circle(0.5, 0.66, 0.05)
    b.line(0.08, (0.22, 0.2), (0.8, 0.82), fill=col('red'))


def g_thief(b):
    b.circle(0.5, 0.6, 0.3)
    b.poly((0.36, 0.3), (0.64, 0.3), (0.58, 0.18), (0.42, 0.18))
    b.text(0.5, 0.62, '$', 0.36, fill=col('purple'))


def g_tiles(b):
    for i, ch in enumerate('ABC'):
        u = 0.08 + i * 0.3
        b.rect(u, 0.32, u + 0.26, 0.66, fill=col('cream'), r=0.04)
        b.text(u + 0.13, 0.49, ch, 0.22, fill=col('navy'))
    b.circle(0.8, 0.24, 0.14, fill=col('orange'))
    b.text(0.8, 0.24, '+', 0.2, fill=col('white'))


def g_grid(b):
    for i in range(3):
        for j in range(3):
            u, v = 0.14 + i * 0.25, 0.14 + j * 0.25
            b.rect(u, v, u + 0.22, v + 0.22, fill=col('cream'), r=0.03)
    # Letters on the diagonal, so that they spell no word in any language.
    for (i, j), ch in zip([(0, 0), (1, 1), (2, 2)], 'ABC'):
        b.text(0.25 + i * 0.25, 0.25 + j * 0.25, ch, 0.14, fill=col('teal'))


def g_borrar(b):
    b.poly((0.1, 0.5), (0.32, 0.24), (0.88, 0.24), (0.88, 0.76), (0.32, 0.76))
    bg = col('cream')
    b.line(0.07, (0.46, 0.38), (0.7, 0.62), fill=bg)
    b.line(0.07, (0.7, 0.38), (0.46, 0.62), fill=bg)


def g_wait(b):
    b.poly((0.28, 0.16), (0.72, 0.16), (0.5, 0.5))
    b.poly((0.5, 0.5), (0.72, 0.84), (0.28, 0.84))
    b.line(0.06, (0.24, 0.14), (0.76, 0.14))
    b.line(0.06, (0.24, 0.86), (0.76, 0.86))


GLYPHS = {k[2:]: v for k, v in globals().items() if k.startswith('g_')}


def draw(name, canvas, x, y, side, ink):
    GLYPHS[name](Box(canvas, x, y, side, ink))

