"""The wheel pictures: the value printed under the pointer must be the value the board scores.

How the picture and the game meet:
- The wheel sprite turns clockwise for a growing rotation (the engine's convention: node rotation
  in degrees, clockwise positive; the physics body's counter-clockwise angle is negated).
- The pointer (gavorna_marco.png on the board, tick.png in the prototype) sits at twelve o'clock,
  above the wheel centre, tip down.
- Rotating the sprite clockwise by a degrees carries the picture point that was drawn at the
  clockwise angle t (measured from twelve o'clock) to t + a. The point under the pointer is the one
  with t + a = 0 (mod 360), that is t = -a: the pointer reads the picture a degrees
  COUNTER-clockwise from the top.
- The board turns the resting angle a into p = a / 3.6 (0 <= p < 100, negatives wrapped) and a
  segment code by sixteenths: a in [0, 22.5] gives code 16, (22.5, 45] code 15, ... (315, 337.5]
  code 2, and the last sixteenth (337.5, 360) codes 17 then 18 at 348.75. It then snaps the wheel
  to a point inside the same segment, so the code found at rest is the code under the pointer
  after the snap as well.
- So a segment whose resting angles are [a0, a1] must be drawn over the clockwise picture angles
  [360 - a1, 360 - a0]. Worked out, going clockwise from twelve o'clock in the picture:
      [0, 11.25] code 18, [11.25, 22.5] code 17, then codes 2, 3, ... 16 in sixteenths of 22.5,
      code c (2..16) over [22.5 (c - 1), 22.5 c].
  In round 1 codes 17 and 18 are both 600 and are drawn as one segment over [0, 22.5].
- Checks (the same cases the board's tests use): at rest -10 (p 97.2, code 18) the pointer reads
  t = 10, inside [0, 11.25]: code 18. At 365 (code 16) it reads t = 355, inside [337.5, 360]:
  code 16. After the snaps 343.625 (code 17) and 354.875 (code 18) it reads 16.375 and 5.125.
- The prototype numbers its sixteenths 16 .. 2 like the board and calls the whole last sixteenth
  1; it shows the round-1 values with those numbers in small print.
"""

import math

from PIL import Image

from canvas import Canvas, col, shade, polar

# Round value table by segment code: round -> {code: value}. 'J' = joker segment (random value
# that also wins a joker); -1 lose turn, -2 bankrupt, -3 divide, -4 double.
VALUES = {
    1: {2: 500, 3: 300, 4: 400, 5: 'J', 6: 700, 7: 200, 8: 600, 9: 300, 10: 400, 11: 1000,
        12: 200, 13: 500, 14: 300, 15: 800, 16: 'J', 17: 600, 18: 600},
    2: {2: 500, 3: 800, 4: 400, 5: 1000, 6: 'J', 7: 700, 8: 400, 9: 900, 10: -1, 11: 2500,
        12: -2, 13: 900, 14: 500, 15: 1000, 16: 400, 17: -3, 18: -4},
    3: {2: 900, 3: 400, 4: 2500, 5: 400, 6: 'J', 7: 700, 8: 500, 9: 900, 10: -1, 11: 5000,
        12: -2, 13: 800, 14: 400, 15: 1000, 16: 800, 17: -3, 18: -4},
}

# Joker ranges by round (what the segment can score), printed on the joker segments.
JOKER_RANGE = {1: '500-950', 2: '1000-1900', 3: '1000-2400'}


def segments(rnd):
    """(start, end, code) in clockwise picture degrees from twelve o'clock."""
    segs = []
    if rnd == 1 or rnd == 'proto':
        segs.append((0.0, 22.5, 18))  # codes 17 and 18: one 600 segment
    else:
        segs.append((0.0, 11.25, 18))
        segs.append((11.25, 22.5, 17))
    for code in range(2, 17):
        segs.append((22.5 * (code - 1), 22.5 * code, code))
    return segs


def resting_code(a, rnd):
    """The board's ladder, used to check the drawing: resting rotation -> segment code."""
    p = (a / 360 - math.trunc(a / 360)) * 100
    if p < 0:
        p += 100
    if p <= 93.75:
        return 16 - max(0, math.ceil(p / 6.25) - 1)
    return 17 if p <= 96.875 else 18


def code_under_pointer(a, rnd):
    """The picture segment under the pointer for a sprite rotation a."""
    t = (-a) % 360.0
    for s0, s1, code in segments(rnd):
        if s0 <= t <= s1:
            return code
    raise AssertionError(t)


COLOURS = ['red', 'yellow', 'blue', 'orange', 'green', 'purple', 'sky', 'gold']


def _style(value, i):
    """Segment fill, ink and label for a value."""
    if value == 'J':
        return col('white'), col('purple'), 'J'
    if value == -1:
        return col('grey'), col('white'), 'LT'
    if value == -2:
        return col('ink'), col('white'), 'BK'
    if value == -3:
        return col('teal'), col('white'), '%2'
    if value == -4:
        return col('gold'), col('white'), 'X2'
    fill = col(COLOURS[i % len(COLOURS)])
    ink = col('ink') if COLOURS[i % len(COLOURS)] in ('yellow', 'gold') else col('white')
    return fill, ink, str(value)


def _radial_text(c, fonts, text, size, ink, cx, cy, r_mid, angle, role='bold'):
    """Text along a radius (reading from the rim towards the centre), centred at r_mid."""
    ss = c.ss
    font = fonts.get(role, size * ss)
    x0, y0, x1, y1 = c.d.textbbox((0, 0), text, font=font)
    tw, th = x1 - x0 + 4 * ss, y1 - y0 + 4 * ss
    tile = Image.new('RGBA', (int(tw), int(th)), (0, 0, 0, 0))
    from PIL import ImageDraw
    ImageDraw.Draw(tile).text((2 * ss - x0, 2 * ss - y0), text, font=font, fill=ink)
    # Text runs left to right; turn it so that it reads from the rim inwards: at the top segment
    # (angle 0) the baseline is vertical, top of letters facing clockwise.
    tile = tile.rotate(-90 - angle, resample=Image.BICUBIC, expand=True)
    px, py = polar(cx, cy, r_mid, angle)
    c.img.alpha_composite(tile, (int(px * ss - tile.width / 2), int(py * ss - tile.height / 2)))


def _symbol(c, value, cx, cy, r, angle, ink, fonts):
    """Icons for the special segments, placed near the rim."""
    px, py = polar(cx, cy, r, angle)
    k = r * 0.11
    if value == -2:  # bankrupt: a coin struck through
        c.circle(px, py, k, fill=col('gold'), outline=col('red'), width=k * 0.22)
        a0, a1 = polar(px, py, k * 0.8, angle + 45), polar(px, py, k * 0.8, angle + 225)
        c.line([a0, a1], col('red'), k * 0.22)
    elif value == -1:  # lose turn: a cross like the try mark
        c.line([(px - k * 0.7, py - k * 0.7), (px + k * 0.7, py + k * 0.7)], col('red'), k * 0.4)
        c.line([(px + k * 0.7, py - k * 0.7), (px - k * 0.7, py + k * 0.7)], col('red'), k * 0.4)
    elif value == 'J':  # joker: a star
        pts = [polar(px, py, k * (1.0 if i % 2 == 0 else 0.45), i * 36 + angle) for i in range(10)]
        c.poly(pts, fill=col('purple'))


def draw_wheel(w, fonts, rnd):
    c = Canvas(w, w, fonts, ss=3)
    cx = cy = w / 2
    R = w / 2 - 2
    c.circle(cx, cy, R, fill=col('navy'))
    rim = R * 0.06
    inner = R - rim
    table = VALUES[1 if rnd == 'proto' else rnd]
    for i, (s0, s1, code) in enumerate(segments(rnd)):
        fill, ink, label = _style(table[code], i)
        # PIL measures angles clockwise from three o'clock.
        c.pie(cx, cy, inner, s0 - 90, s1 - 90, fill, outline=col('white', 200), width=1.2)
        mid = (s0 + s1) / 2
        narrow = (s1 - s0) < 20
        value = table[code]
        size = inner * (0.085 if narrow else 0.115)
        if label in ('J',):
            _symbol(c, value, cx, cy, inner * 0.87, mid, ink, fonts)
            _radial_text(c, fonts, JOKER_RANGE[1 if rnd == 'proto' else rnd], inner * 0.062, ink, cx, cy,
                         inner * 0.66, mid)
        elif value in (-1, -2):
            _symbol(c, value, cx, cy, inner * 0.84, mid, ink, fonts)
            if value == -2:
                _radial_text(c, fonts, '0', size, ink, cx, cy, inner * 0.66, mid)
        else:
            if len(label) >= 4:
                size *= 0.86
            _radial_text(c, fonts, label, size, ink, cx, cy, inner * 0.73, mid)
        if rnd == 'proto':
            number = 1 if code >= 17 else code
            _radial_text(c, fonts, str(number), inner * 0.06, ink, cx, cy, inner * 0.38, mid, role='regular')
    # Rim with studs on the segment borders (where the prototype's pegs sit).
    c.circle(cx, cy, R - rim / 2, outline=col('gold'), width=rim)
    for k in range(16):
        x, y = polar(cx, cy, R - rim / 2, k * 22.5)
        c.circle(x, y, rim * 0.35, fill=col('white'))
    c.circle(cx, cy, R * 0.2, fill=col('gold'))
    c.circle(cx, cy, R * 0.14, fill=col('orange'))
    return c.result()


def self_check():
    """Every resting angle reads, under the pointer, the segment the board scores."""
    for rnd in (1, 2, 3):
        for tenth in range(-7200, 7200, 7):
            a = tenth / 10.0 + 0.03  # off the segment borders
            want = resting_code(a, rnd)
            got = code_under_pointer(a, rnd)
            if rnd == 1 and want in (17, 18):
                assert got == 18, (a, want, got)
            else:
                assert got == want, (rnd, a, want, got)
