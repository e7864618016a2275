#!/usr/bin/env python3
"""Checks that the generated pictures carry no words.

    check_no_words.py --source <repo>
    check_no_words.py --self-test

One picture serves both language tables, so a word drawn into it would show in the wrong language
half the time: the game's own labels carry the words. Every picture and sheet frame of
resources/manifest.tsv is drawn with its recipe while each text the recipe writes is noted, with its
place. A text with two letters in a row is a word, and so are single letters drawn side by side on
one line (tiles spelling a word), unless they run in the order of the alphabet ("ABCD") or are
listed in ALLOWED, which reads the same in every language. A lone letter (a tile, a key, an
avatar), numbers and signs are no words.
"""

import argparse
import os
import sys

# Texts that are the same in both languages, and why.
ALLOWED = {
    'Zorvel': "the game's name",
    'VS': 'the sign between the two players, read alike in both languages',
}


def is_word(text):
    run = 0
    for ch in text:
        run = run + 1 if ch.isalpha() else 0
        if run >= 2:
            return True
    return False


def alphabet_run(text):
    return all(ord(b) == ord(a) + 1 for a, b in zip(text.upper(), text.upper()[1:]))


def spelled(texts):
    """The words of a picture: its texts, and its lone letters read along their lines."""
    words = [t for _, _, t, _ in texts if is_word(t)]
    letters = sorted((cy, cx, t, size) for cx, cy, t, size in texts if len(t) == 1 and t.isalpha())
    lines = []
    for cy, cx, t, size in letters:
        line = next((ln for ln in lines if abs(ln['cy'] - cy) < size * 0.5), None)
        if line is None:
            line = {'cy': cy, 'letters': []}
            lines.append(line)
        line['letters'].append((cx, t, size))
    for line in lines:
        run, last = '', None
        for cx, t, size in sorted(line['letters']):
            if last is not None and cx - last < size * 2:
                run += t
            else:
                words.append(run)
                run = t
            last = cx
        words.append(run)
    return [w for w in words if is_word(w) and not (len(w) > 1 and w.isalpha() and alphabet_run(w))]


class Recorder:
    """Notes the texts drawn through the canvas and on the wheel while a picture is drawn."""

    def __init__(self, canvas, wheel):
        self.texts = []
        self._canvas, self._wheel = canvas, wheel
        self._text = canvas.Canvas.text
        self._radial = wheel._radial_text

    def __enter__(self):
        rec = self

        def text(c, cx, cy, s, size, *a, **k):
            rec.texts.append((cx, cy, s, size))
            return rec._text(c, cx, cy, s, size, *a, **k)

        def radial(c, fonts, s, *a, **k):
            rec.texts.append((None, None, s, None))
            return rec._radial(c, fonts, s, *a, **k)

        self._canvas.Canvas.text = text
        self._wheel._radial_text = radial
        return self

    def __exit__(self, *exc):
        self._canvas.Canvas.text = self._text
        self._wheel._radial_text = self._radial


def load_tools(src):
    sys.path.insert(0, os.path.join(src, 'tools', 'assets'))
    import canvas  # noqa: E402
    import generate  # noqa: E402
    import recipes  # noqa: E402
    import wheel  # noqa: E402
    return canvas, generate, recipes, wheel


def words_in(rows, tools, fonts):
    """(name, text) for every word a manifest row's picture carries."""
    canvas, generate, recipes, wheel = tools
    found = []
    for row in rows:
        if row['kind'] not in ('image', 'frame'):
            continue
        name, _ = generate.parse_art(row['art'])
        if name not in recipes.RECIPES:
            continue
        with Recorder(canvas, wheel) as rec:
            generate.draw(row, fonts)
        found += [(row['name'], w) for w in spelled(rec.texts) if w not in ALLOWED]
    return found


def self_test(src):
    tools = load_tools(src)
    canvas, generate, recipes, wheel = tools
    fonts = canvas.Fonts(os.path.join(src, 'resources', 'fonts'))

    def sample(w, h, a, f):
        # Texts side by side, 20 apart, on one line; "/" starts a new line, 40 lower.
        c = canvas.Canvas(w, h, f)
        for y, line in enumerate(a['texts'].split('/')):
            for x, t in enumerate(line.split(',')):
                c.text(20 + 20 * x, 20 + 40 * y, t, 14, canvas.col('white'))
        return c.result()

    recipes.RECIPES['muestra'] = sample
    cases = [('B,Gira', ['Gira']),
             ('S,O,L', ['SOL']),
             ('S/O/L', []),
             ('B,+500,A', []),
             ('X2,?,%2', []),
             ('A,B,C,D', []),
             ('Zorvel', [])]
    problems = []
    for texts, want in cases:
        row = {'name': 'muestra.png', 'kind': 'image', 'size': '200x200', 'art': 'muestra|texts=' + texts}
        got = [w for _, w in words_in([row], tools, fonts)]
        if got != want:
            problems.append('%r: found %r, expected %r' % (texts, got, want))
    del recipes.RECIPES['muestra']
    for p in problems:
        print('FAIL: ' + p)
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--source', required=True)
    ap.add_argument('--self-test', action='store_true')
    opt = ap.parse_args()
    if opt.self_test:
        return self_test(opt.source)
    tools = load_tools(opt.source)
    canvas, generate, _, _ = tools
    rows = generate.read_manifest(os.path.join(opt.source, 'resources', 'manifest.tsv'))
    fonts = canvas.Fonts(os.path.join(opt.source, 'resources', 'fonts'))
    found = words_in(rows, tools, fonts)
    for name, text in found:
        print('FAIL: %s draws the word %r; the game\'s labels carry the words' % (name, text))
    print('%d pictures drawn; %d word(s) found' % (len(rows), len(found)))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
