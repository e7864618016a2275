"""Drawing recipes named in the manifest's art column ("recipe|key=value|...").

Each recipe draws one picture of the manifest's size. Captions are not drawn: the game puts its
own labels on buttons, rows and headers, so those pictures leave the room free.
"""

import random

from canvas import Canvas, col, shade, polar
import glyphs
import wheel

RECIPES = {}


def recipe(fn):
    RECIPES[fn.__name__.rstrip('_')] = fn
    return fn


def _glossy(c, x0, y0, x1, y1, base, r, lip=6):
    """Rounded face with a darker lip under it, a thin outline and a light band on top."""
    c.rect(x0, y0 + lip, x1, y1, shade(base, 0.62), r=r)
    c.rect(x0, y0, x1, y1 - lip, base, r=r, outline=shade(base, 0.7), width=1.5)
    inset = max(2, r * 0.35)
    c.rect(x0 + inset, y0 + 3, x1 - inset, y0 + (y1 - lip - y0) * 0.45, shade(base, 1.28), r=max(1, r - inset))


@recipe
def button(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    base = col(a.get('color', 'green'))
    flat = a.get('flat') == '1'
    lip = 4 if flat else 8
    _glossy(c, 1, 1, w - 1, h - 1, base, r=min(h / 2.4, 22), lip=lip)
    if 'glyph' in a:
        side = (h - lip) * 0.62
        glyphs.draw(a['glyph'], c, 18, (h - lip - side) / 2, side, col('white'))
    return c.result()


@recipe
def bigbutton(w, h, a, fonts):
    """Large caption button; the caption centre cy is given from the bottom (game convention)."""
    c = Canvas(w, h, fonts)
    base = col(a.get('color', 'orange'))
    cy = float(a['cy'])
    _glossy(c, 2, 2, w - 2, h - 2, base, r=26, lip=10)
    if 'glyph' in a:
        # The caption sits high; a small sign fills the lower part of the face.
        top = h - cy + 30
        side = min(h - 14 - top, 44)
        if side > 14:
            glyphs.draw(a['glyph'], c, (w - side) / 2, top, side, col('white', 230))
    return c.result()


@recipe
def roundbtn(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    base = col(a.get('color', 'blue'))
    r = min(w, h) / 2 - 1
    c.circle(w / 2, h / 2 + 1.5, r - 0.5, fill=shade(base, 0.6))
    c.circle(w / 2, h / 2, r - 1.5, fill=base, outline=col('white'), width=max(1.5, w / 22))
    c.ellipse(w * 0.24, h * 0.12, w * 0.76, h * 0.42, fill=shade(base, 1.22))
    side = w * 0.56
    glyphs.draw(a['glyph'], c, (w - side) / 2, (h - side) / 2, side, col('white'))
    if a.get('badge') == '1':
        c.circle(w * 0.8, h * 0.2, w * 0.16, fill=col('red'), outline=col('white'), width=1.5)
    return c.result()


@recipe
def icon(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    base = col(a.get('color', 'blue'))
    c.rect(2, 4, w - 2, h - 1, shade(base, 0.6), r=w * 0.22)
    c.rect(2, 2, w - 2, h - 4, base, r=w * 0.22, outline=shade(base, 1.35), width=1.5)
    side = w * 0.66
    ink = col('ink') if a.get('color') in ('yellow', 'gold') else col('white')
    glyphs.draw(a['glyph'], c, (w - side) / 2, (h - 3 - side) / 2, side, ink)
    return c.result()


@recipe
def star(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    glyphs.draw('star', c, 1, 2, w - 2, shade('orange', 0.8))
    glyphs.draw('star', c, 3, 3, w - 6, col('yellow'))
    return c.result()


@recipe
def check(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.rect(3, 3, w - 3, h - 3, col('white'), r=9, outline=col('blue'), width=3)
    if a.get('on') == '1':
        glyphs.draw('check', c, 4, 2, w - 8, col('green'))
    return c.result()


@recipe
def tile(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    if a.get('closed') == '1':
        c.rect(1, 2, w - 1, h - 1, shade('teal', 0.55), r=6)
        c.rect(1, 1, w - 1, h - 3, col('teal'), r=6, outline=shade('teal', 1.3), width=1.5)
        c.rect(6, 5, w - 6, h * 0.42, shade('teal', 1.15), r=4)
        return c.result()
    c.rect(1, 2, w - 1, h - 1, shade('sand', 0.7), r=6)
    c.rect(1, 1, w - 1, h - 3, col('cream'), r=6, outline=shade('sand', 0.8), width=1.5)
    ch = a.get('char')
    if ch:
        text = ch.upper()
        size = h * (0.72 if ch.isalpha() else 0.8)
        c.text(w / 2, h / 2 - 1.5 + (h * 0.2 if ch in ',.' else 0), text, size, col('navy'))
    elif a.get('glyph') == 'cross':
        glyphs.draw('cross', c, 4, 5, w - 8, col('red'))
    elif a.get('glyph') == 'borrar':
        glyphs.draw('borrar', c, 4, 5, w - 8, col('red'))
    return c.result()


AVATAR_COLOURS = ['red', 'orange', 'green', 'blue', 'purple', 'teal', 'gold', 'sky']


@recipe
def avatar(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    if a.get('opaque') == '1':
        c.rect(0, 0, w, h, col('grey'))
    letter = a.get('letter')
    base = col(AVATAR_COLOURS[(ord(letter) - 97) % len(AVATAR_COLOURS)] if letter else 'grey')
    r = w / 2 - 1
    c.circle(w / 2, h / 2, r, fill=col('white'))
    c.circle(w / 2, h / 2, r - w * 0.05, fill=base)
    if letter:
        c.text(w / 2, h / 2, letter.upper(), h * 0.5, col('white'), outline=shade(base, 0.6), ow=1)
    else:
        side = w * 0.62
        glyphs.draw(a['glyph'], c, (w - side) / 2, (h - side) / 2 + (w * 0.04 if a['glyph'] == 'user' else 0), side,
                    col('white', 235))
    return c.result()


@recipe
def ring(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    base = col(a.get('color', 'white'))
    t = max(4, w * 0.07)
    c.circle(w / 2, h / 2, w / 2 - 1, outline=shade(base, 0.7), width=t + 2)
    c.circle(w / 2, h / 2, w / 2 - 2, outline=base, width=t)
    return c.result()


@recipe
def card(w, h, a, fonts):
    """Dialog picture: a big pictogram on a round badge with a light burst behind it."""
    c = Canvas(w, h, fonts, ss=3)
    base = col(a.get('color', 'green'))
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 6
    for k in range(12):
        p0 = polar(cx, cy, r * 1.1, k * 30 - 6)
        p1 = polar(cx, cy, r * 1.1, k * 30 + 6)
        c.poly([(cx, cy), p0, p1], fill=col('yellow', 70))
    c.circle(cx, cy + 4, r * 0.82, fill=shade(base, 0.55))
    c.circle(cx, cy, r * 0.82, fill=base, outline=col('white'), width=5)
    c.ellipse(cx - r * 0.5, cy - r * 0.72, cx + r * 0.5, cy - r * 0.2, fill=shade(base, 1.2))
    side = r * 1.0
    ink = col('ink') if a.get('color') in ('yellow', 'gold') else col('white')
    glyphs.draw(a['glyph'], c, cx - side / 2, cy - side / 2, side, ink)
    return c.result()


@recipe
def bubble(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    mine = a['who'] == 'mio'
    # Every bubble spans the row: the game puts its text in a box 440 wide at the centre,
    # aligned to the bubble's own side, so a short text still starts inside the bubble.
    body = w - 20
    base = col('green') if mine else col('white')
    edge = shade(base, 0.7) if mine else col('grey')
    x0 = (w - body) / 2
    c.rect(x0, 3, x0 + body, h - 3, base, r=min(22, h / 2.5), outline=edge, width=2)
    tail_x = x0 + body - 30 if mine else x0 + 30
    d = 12 if mine else -12
    c.poly([(tail_x, h - 4), (tail_x + d, h - 1), (tail_x - d * 0.2, h - 14)], fill=base)
    return c.result()


@recipe
def header(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=1)
    c.vgradient(0, 0, w, h - 6, col('blue'), col('navy'))
    c.rect(0, h - 6, w, h, col('orange'))
    c.rect(0, h - 2, w, h, shade('orange', 0.7))
    return c.result()


@recipe
def logo(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=3)
    c.text(w / 2 + 2, h / 2 + 3, 'Zorvel', h * 0.72, shade('navy', 0.6), role='fancy')
    c.text(w / 2, h / 2, 'Zorvel', h * 0.72, col('yellow'), role='fancy', outline=col('orange'), ow=2)
    return c.result()


@recipe
def shadow(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=1)
    c.vgradient(0, 0, w, h, (0, 0, 0, 110), (0, 0, 0, 0))
    return c.result()


@recipe
def row(w, h, a, fonts):
    style = a['style']
    c = Canvas(w, h, fonts, ss=2)
    if style == 'clear':
        c.rect(20, h - 3, w - 20, h - 1, col('white', 60))
        return c.result()
    c.rect(0, 0, w, h, col('cream'))
    c.vgradient(0, 0, w, h * 0.5, col('white', 120), col('white', 0))
    c.rect(0, h - 3, w, h, shade('sand', 0.8))
    if style == 'menu':
        c.rect(0, 0, 8, h, col('orange'))
        c.circle(55, h / 2 - 5, 38, fill=shade('sand', 0.95))
        c.line([(w - 36, h / 2 - 12), (w - 24, h / 2), (w - 36, h / 2 + 12)], shade('sand', 0.6), 5)
    elif style == 'game':
        c.circle(60, h - 55, 46, fill=shade('sand', 0.92))
        c.rect(112, h - 42, 400, h - 40, shade('sand', 0.85))
    return c.result()


@recipe
def band(w, h, a, fonts):
    base = col(a['color'])
    c = Canvas(w, h, fonts, ss=1)
    c.vgradient(0, 0, w, h - 4, shade(base, 1.15), shade(base, 0.85))
    c.rect(0, h - 4, w, h, shade(base, 0.6))
    c.rect(0, 0, w, 2, shade(base, 1.4))
    return c.result()


@recipe
def strip(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    c.rect(4, 4, w - 4, h - 4, col('navy'), r=18, outline=col('yellow'), width=3)
    for i in range(4):
        x = 85 + 105 * i
        c.rect(x - 40, h - 90 - 40, x + 40, h - 90 + 40, col('deep'), r=12, outline=col('sky'), width=2)
    c.rect(90, 14, w - 90, 46, col('yellow', 40), r=16)
    return c.result()


@recipe
def input_(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2, bg=col('white'))
    c.rect(0, 0, w, h, col('white'), outline=col('sky'), width=3)
    c.rect(3, 3, w - 3, 9, col('sand', 140))
    return c.result()


@recipe
def spinner(w, h, a, fonts):
    """Two arrows chasing each other round a green badge. Turning, the game is busy; still, as the
    update prompt shows it, it is the badge of an update: a sign, not a spinner that seems stuck.
    Nothing is drawn off the centre that would wobble while it turns."""
    c = Canvas(w, h, fonts, ss=3)
    cx, cy = w / 2, h / 2
    c.circle(cx, cy, w / 2 - 3, fill=col('green'), outline=col('white'), width=3)
    r, t = w * 0.25, w * 0.085
    for start in (20, 200):
        end = start + 130
        # The band of an arc lies inside its circle: centre it on r.
        c.arc(cx, cy, r + t / 2, start - 90, end - 90, col('white'), t)
        tip = polar(cx, cy, r, end + 24)
        out = polar(cx, cy, r + t * 1.2, end)
        inn = polar(cx, cy, r - t * 1.2, end)
        c.poly([out, tip, inn], fill=col('white'))
    return c.result()


# The statistics rows as the dialog lays them out on this card (placed at (240, 540), so its top
# is at y 705): each caption ends at x 200 (20 here), each value starts at x 290 (270 here), and
# a row's text stands 36 above its row y. The won and lost shares are white, centred at x 415.
STATS_FILAS = [645, 580, 515, 450, 385]
STATS_ICONOS = [('stats', 'blue'), ('trophy', 'gold'), ('sad', 'red'), ('tiles', 'green'), ('star', 'orange')]


@recipe
def stats(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    c.rect(0, 0, w, h, col('cream', 235), r=20, outline=col('orange'), width=3)
    for i, y in enumerate(STATS_FILAS):
        v = 705 - (y + 36)
        c.rect(10, max(4, v - 27), w - 10, v + 27, shade('sand', 1.05 if i % 2 else 0.98), r=10)
        # The icon stands between the caption and the value, clear of both.
        glyph, colour = STATS_ICONOS[i]
        glyphs.draw(glyph, c, 225 - 17, v - 17, 34, col(colour))
        if i in (1, 2):
            # A dark seat for the white share, which the light card would wash out.
            c.rect(395 - 36, v - 20, 395 + 36, v + 20, col('navy'), r=14, outline=col('sky'), width=2)
    return c.result()


@recipe
def rankhead(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    c.rect(0, 0, w, h, col('navy'), r=12, outline=col('yellow'), width=2)
    glyphs.draw('trophy', c, 8, 6, h - 12, col('yellow'))
    return c.result()


@recipe
def rankbar(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    c.rect(0, 0, w, h, col('orange'), r=8)
    c.rect(3, 3, w - 3, h / 2, shade('orange', 1.25), r=6)
    return c.result()


@recipe
def info(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    c.rect(0, 0, w, h, col('deep', 210), r=18, outline=col('sky'), width=3)
    glyphs.draw('clock', c, 14, h / 2 - 22, 44, col('yellow'))
    return c.result()


@recipe
def timeup(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    glyphs.draw('clock', c, 10, 10, w - 20, col('red'))
    c.circle(w / 2, h * 0.54, w * 0.3, fill=col('white'))
    c.text(w / 2, h * 0.55, '0:00', w * 0.16, col('red'))
    return c.result()


@recipe
def rays(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    cx, cy = w / 2, h / 2
    for k in range(16):
        p0 = polar(cx, cy, w / 2, k * 22.5 - 5)
        p1 = polar(cx, cy, w / 2, k * 22.5 + 5)
        c.poly([(cx, cy), p0, p1], fill=col('yellow', 150 if k % 2 else 100))
    c.circle(cx, cy, w * 0.16, fill=col('yellow', 90))
    return c.result()


@recipe
def stars(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.circle(w / 2, h / 2, w * 0.3, fill=col('white', 60))
    glyphs.draw('star', c, 1, 1, w - 2, col('white'))
    return c.result()


@recipe
def boom(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    cx, cy = w / 2, h / 2
    for r, colour, n in [(w / 2 - 2, 'red', 14), (w * 0.38, 'orange', 12), (w * 0.26, 'yellow', 10)]:
        pts = [polar(cx, cy, r * (1.0 if i % 2 == 0 else 0.7), i * 180 / n) for i in range(2 * n)]
        c.poly(pts, fill=col(colour))
    glyphs.draw('bomb', c, cx - w * 0.18, cy - w * 0.18, w * 0.36, col('ink'))
    return c.result()


@recipe
def error(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.circle(w / 2, h / 2 + 3, w / 2 - 4, fill=shade('red', 0.6))
    c.circle(w / 2, h / 2, w / 2 - 4, fill=col('red'), outline=col('white'), width=6)
    glyphs.draw('cross', c, w * 0.18, h * 0.18, w * 0.64, col('white'))
    return c.result()


@recipe
def timer(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    _glossy(c, 1, 1, w - 1, h - 1, col('navy'), r=16, lip=5)
    c.rect(8, 8, w - 8, h - 13, col('deep'), r=10, outline=col('yellow'), width=2)
    return c.result()


@recipe
def bar(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=1)
    c.vgradient(0, 0, w, h, col('navy'), col('deep'))
    c.rect(0, 0, w, 4, col('orange'))
    return c.result()


@recipe
def pointer(w, h, a, fonts):
    """Wheel pointer: the tip at the bottom centre points at the segment being read."""
    c = Canvas(w, h, fonts)
    c.rect(6, 2, w - 6, h * 0.42, col('navy'), r=12, outline=col('gold'), width=3)
    c.poly([(w * 0.2, h * 0.36), (w * 0.8, h * 0.36), (w / 2, h - 2)], fill=col('gold'))
    c.poly([(w * 0.3, h * 0.38), (w * 0.7, h * 0.38), (w / 2, h - 12)], fill=col('red'))
    c.circle(w / 2, h * 0.22, 6, fill=col('white'))
    return c.result()


@recipe
def tick(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.poly([(1, 1), (w - 1, 1), (w / 2, h - 1)], fill=col('red'))
    c.poly([(7, 5), (w - 7, 5), (w / 2, h - 12)], fill=shade('red', 1.25))
    return c.result()


@recipe
def peg(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.circle(w / 2, h / 2, w / 2 - 0.5, fill=shade('gold', 0.7))
    c.circle(w / 2 - 1, h / 2 - 1, w / 2 - 3, fill=col('gold'))
    return c.result()


@recipe
def square(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=1)
    base = col(a['color'])
    c.rect(0, 0, w, h, base, outline=shade(base, 0.7), width=4)
    return c.result()


@recipe
def bomb(w, h, a, fonts):
    c = Canvas(w, h, fonts)
    c.circle(w / 2, h / 2, w / 2 - 0.5, fill=col('white'))
    glyphs.draw('bomb', c, 2, 2, w - 4, col('ink'))
    return c.result()


JOKERS = {1: ('green', 'B'), 2: ('red', None), 3: ('blue', 'A'), 4: ('purple', None)}


@recipe
def joker(w, h, a, fonts):
    """Joker pictures: 1 free consonant, 2 bomb, 3 free vowel, 4 theft."""
    n = int(a['n'])
    colour, letter = JOKERS[n]
    c = Canvas(w, h, fonts, ss=3)
    small = a.get('small') == '1'
    m = 3 if small else 8
    c.rect(m, m + 3, w - m, h - m + 3, shade(colour, 0.55), r=w * 0.2)
    c.rect(m, m, w - m, h - m, col(colour), r=w * 0.2, outline=col('white'), width=max(2, w * 0.03))
    inner = w - 2 * m
    if letter:
        tw = inner * 0.5
        x0, y0 = (w - tw) / 2, (h - tw * 1.05) / 2 + inner * 0.05
        c.rect(x0, y0, x0 + tw, y0 + tw * 1.05, col('cream'), r=tw * 0.14, outline=shade('sand', 0.7), width=2)
        c.text(w / 2, y0 + tw * 0.52, letter, tw * 0.72, col('navy'))
        glyphs.draw('star', c, w - m - inner * 0.36, m + inner * 0.04, inner * 0.3, col('yellow'))
    else:
        side = inner * 0.62
        glyphs.draw('bomb' if n == 2 else 'thief', c, (w - side) / 2, (h - side) / 2 + inner * 0.04, side,
                    col('ink') if n == 2 else col('white'))
    if small:
        # The count label of the board sits at (16, 70) from the bottom left: a light disc for it.
        c.circle(16, h - 70, 13, fill=col('white'), outline=shade(colour, 0.6), width=2)
    return c.result()


@recipe
def jokerbox(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    cx, cy = w / 2, h / 2
    for k in range(16):
        p0 = polar(cx, cy, w / 2, k * 22.5 - 5)
        p1 = polar(cx, cy, w / 2, k * 22.5 + 5)
        c.poly([(cx, cy), p0, p1], fill=col('yellow', 110))
    c.rect(24, 24, w - 24, h - 24, col('navy'), r=30, outline=col('gold'), width=6)
    return c.result()


# The prize header's tiles: the jokers' own signs between stars, no word, so that one picture
# serves every language.
BANNER = ['star', 'B', 'bomb', 'star', 'A', 'thief', 'star']


@recipe
def banner(w, h, a, fonts):
    c = Canvas(w, h, fonts, ss=2)
    side = min(56, (w - 20) / len(BANNER) - 6)
    x = (w - len(BANNER) * (side + 6) + 6) / 2
    for i, sign in enumerate(BANNER):
        y = (h - side) / 2 + (6 if i % 2 else -4)
        c.rect(x, y + 3, x + side, y + side + 3, shade('sand', 0.6), r=8)
        c.rect(x, y, x + side, y + side, col('cream'), r=8, outline=col('gold'), width=2)
        if len(sign) == 1:
            c.text(x + side / 2, y + side / 2, sign, side * 0.68, col('navy'))
        else:
            ink = {'star': col('orange'), 'bomb': col('ink'), 'thief': col('purple')}[sign]
            glyphs.draw(sign, c, x + side * 0.15, y + side * 0.15, side * 0.7, ink)
        x += side + 6
    return c.result()


@recipe
def panel(w, h, a, fonts):
    """Keyboard panels: dark board with a gold edge; keys are the game's tile frames on top."""
    kind = a['kind']
    c = Canvas(w, h, fonts, ss=2, bg=col('navy'))
    c.vgradient(0, 0, w, h, col('blue'), col('deep'))
    c.rect(4, 4, w - 4, h - 4, (0, 0, 0, 0), r=20, outline=col('gold'), width=4)
    if kind == 'consonantes':
        # Value box at (400, 180) from the bottom left.
        c.rect(330, h - 180 - 32, 470, h - 180 + 32, col('deep'), r=14, outline=col('yellow'), width=3)
    elif kind == 'vocales':
        c.rect(40, h - 400 - 26, w - 40, h - 400 + 26, col('deep'), r=14, outline=col('yellow'), width=2)
    elif kind == 'resolver':
        c.rect(20, h - 57 - 36, w - 20, h - 57 + 36, col('deep'), r=14)
    return c.result()


@recipe
def bg(w, h, a, fonts):
    kind = a['kind']
    c = Canvas(w, h, fonts, ss=1, bg=col('navy'))
    c.vgradient(0, 0, w, h, col('blue'), col('deep'))
    rnd = random.Random(7)  # fixed seed: the faint letter pattern is the same on every build
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        c.rect(x, y, x + 30, y + 32, col('white', 14), r=5)
    if kind == 'board':
        _board(c, w, h)
    elif kind == 'game':
        for x in (110, 370):
            c.circle(x, h - 650, 74, fill=col('deep', 200), outline=col('gold'), width=4)
        # No bar under the turn label at y 530: a finished game shows none there.
        c.text(240, h - 650, 'VS', 44, col('yellow'), outline=col('orange'), ow=2)
    elif kind == 'splash':
        big = wheel.draw_wheel(300, fonts, 1)
        c.img.alpha_composite(big, (90, 330))
        logo_img = RECIPES['logo'](420, 110, {}, fonts)
        c.img.alpha_composite(logo_img, (30, 170))
    elif kind == 'tuto':
        _tutorial(c, w, h, fonts)
    return c.result()


def _board(c, w, h):
    c.rect(0, 0, w, 80, col('deep', 230))
    c.rect(0, 78, w, 82, col('orange'))
    # Panel frame around the 4 x 10 tile grid (tile centres x 30..451, y 542..686, bottom-left).
    top, bottom = h - 686 - 30, h - 542 + 30
    c.rect(2, top - 6, w - 2, bottom + 6, col('gold'), r=18)
    c.rect(7, top - 1, w - 7, bottom + 1, shade('teal', 0.45), r=14)
    xs = [30, 76, 123, 170, 216, 263, 310, 357, 404, 451]
    for yy in (686, 638, 590, 542):
        for x in xs:
            c.rect(x - 21, h - yy - 22, x + 21, h - yy + 22, shade('teal', 0.6), r=5)
    # Ribbon for the category label at (240, 500).
    c.rect(90, h - 500 - 18, w - 90, h - 500 + 18, col('deep', 220), r=18, outline=col('gold'), width=2)
    # Sockets of the three try marks at y 393.
    for x in (200, 240, 280):
        c.circle(x, h - 393, 19, fill=col('deep', 200), outline=col('sky'), width=2)


def _tutorial(c, w, h, fonts):
    """How a turn goes, in pictures only (one sheet for both languages): a question mark for the
    title, four numbered steps (spin the wheel, pick a consonant and score, buy a vowel with points,
    solve the panel) and a tap sign where the sheet is touched to go on."""
    c.rect(20, 40, w - 20, h - 40, col('deep', 200), r=24, outline=col('gold'), width=4)
    c.circle(w / 2, 115, 46, fill=col('orange'), outline=col('white'), width=4)
    c.text(w / 2, 113, '?', 60, col('white'))

    def ficha(x, y, letra, lado=54):
        c.rect(x - lado / 2, y - lado / 2 + 3, x + lado / 2, y + lado / 2 + 3, shade('sand', 0.6), r=8)
        c.rect(x - lado / 2, y - lado / 2, x + lado / 2, y + lado / 2, col('cream'), r=8,
               outline=col('gold'), width=2)
        if letra:
            c.text(x, y, letra, lado * 0.66, col('navy'))

    def flecha(x0, x1, y):
        c.line([(x0, y), (x1 - 12, y)], col('sky'), 6)
        c.poly([(x1 - 16, y - 12), (x1 + 2, y), (x1 - 16, y + 12)], fill=col('sky'))

    def moneda(x, y, texto, fondo):
        c.circle(x, y, 30, fill=col(fondo), outline=col('white'), width=3)
        c.text(x, y, texto, 20, col('white'))

    for i in range(4):
        y = 230 + i * 130
        c.circle(62, y, 24, fill=col('gold'), outline=col('white'), width=3)
        c.text(62, y, str(i + 1), 28, col('navy'))
    # 1: spin the wheel.
    c.img.alpha_composite(wheel.draw_wheel(100, fonts, 1), (120, 180))
    glyphs.draw('spin', c, 250, 200, 60, col('white'))
    # 2: a consonant opens its tiles and scores.
    ficha(150, 360, 'B')
    flecha(190, 250, 360)
    ficha(290, 360, 'B')
    ficha(348, 360, None)
    moneda(410, 360, '+500', 'green')
    # 3: a vowel costs points.
    ficha(150, 490, 'A')
    flecha(190, 250, 490)
    moneda(290, 490, '-300', 'red')
    # 4: the whole panel, solved.
    for k, letra in enumerate('ABCD'):
        ficha(150 + k * 56, 620, letra, 48)
    c.circle(400, 620, 30, fill=col('green'), outline=col('white'), width=3)
    glyphs.draw('check', c, 378, 598, 44, col('white'))
    # Touch the sheet to go on: a fingertip in its ripples.
    for r, alpha in ((46, 60), (32, 110)):
        c.circle(w / 2, h - 95, r, outline=col('sky', alpha), width=4)
    c.circle(w / 2, h - 95, 16, fill=col('white'))


@recipe
def wheel_(w, h, a, fonts):
    rnd = a['round']
    return wheel.draw_wheel(w, fonts, 'proto' if rnd == 'proto' else int(rnd))
