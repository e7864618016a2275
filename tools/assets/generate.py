#!/usr/bin/env python3
"""Builds the runtime resource tree from resources/manifest.tsv.

    generate.py --src <repo>/resources --out <build>/resources [--stamp <file>]

Draws every image and sheet frame of the manifest with its recipe, packs the sheets, writes the
sounds, and copies the committed files (fonts, language tables, particle descriptions). The output
folder is rebuilt from scratch, so a name dropped from the manifest does not linger.
"""

import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from canvas import Fonts  # noqa: E402
import recipes  # noqa: E402
import sheets  # noqa: E402
import sounds  # noqa: E402
import wheel  # noqa: E402

COMMITTED = ('fonts', 'idiomas', 'img')


def read_manifest(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        header = None
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            cells = line.split('\t')
            if header is None:
                header = cells
                continue
            if len(cells) != len(header):
                raise SystemExit('manifest: %d cells in %r' % (len(cells), line))
            rows.append(dict(zip(header, cells)))
    return rows


def parse_art(art):
    parts = art.split('|')
    args = {}
    for p in parts[1:]:
        k, _, v = p.partition('=')
        args[k] = v
    return parts[0], args


def size_of(row):
    w, _, h = row['size'].partition('x')
    return int(w), int(h)


def draw(row, fonts):
    name, args = parse_art(row['art'])
    w, h = size_of(row)
    img = recipes.RECIPES[name](w, h, args, fonts)
    if img.size != (w, h):
        raise SystemExit('%s: drew %s, manifest says %dx%d' % (row['name'], img.size, w, h))
    return img


def save_image(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path.lower().endswith(('.jpg', '.jpeg')):
        flat = img.convert('RGBA')
        base = Image.new('RGBA', flat.size, (19, 40, 92, 255))
        base.alpha_composite(flat)
        base.convert('RGB').save(path, 'JPEG', quality=90)
    else:
        img.save(path, 'PNG')  # also for the placeholder names without an extension


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--src', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('--stamp')
    opt = ap.parse_args()
    started = time.monotonic()
    wheel.self_check()

    rows = read_manifest(os.path.join(opt.src, 'manifest.tsv'))
    fonts = Fonts(os.path.join(opt.src, 'fonts'))
    if os.path.isdir(opt.out):
        shutil.rmtree(opt.out)
    for sub in COMMITTED:
        src = os.path.join(opt.src, sub)
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(opt.out, sub))

    frames = {}
    for row in rows:
        kind = row['kind']
        if kind == 'image':
            save_image(draw(row, fonts), os.path.join(opt.out, row['place'], row['name']))
        elif kind == 'frame':
            frames.setdefault(row['place'], []).append((row['name'], draw(row, fonts)))
        elif kind == 'sound':
            path = os.path.join(opt.out, row['name'])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            sounds.write(row['art'].split('|', 1)[1], path)
    for row in rows:
        if row['kind'] != 'sheet':
            continue
        sheet = row['name']
        texture_name = sheet[:-len('.plist')] + '.png'
        tex, places = sheets.pack(frames.pop(sheet, []))
        folder = os.path.join(opt.out, row['place'])
        os.makedirs(folder, exist_ok=True)
        tex.save(os.path.join(folder, texture_name), 'PNG')
        with open(os.path.join(folder, sheet), 'wb') as f:
            f.write(sheets.describe(places, texture_name, tex.size))
    if frames:
        raise SystemExit('frames of sheets the manifest does not list: %s' % sorted(frames))

    if opt.stamp:
        with open(opt.stamp, 'w') as f:
            f.write('resources generated\n')
    print('resources: %d manifest rows in %.2f s' % (len(rows), time.monotonic() - started))


if __name__ == '__main__':
    main()
