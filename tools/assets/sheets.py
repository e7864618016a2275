"""Sprite sheets: frames packed on shelves into one texture, described by an XML property list."""

import plistlib

from PIL import Image

GAP = 2


def pack(frames, width=512):
    """frames: list of (name, image). Returns (texture, {name: (x, y, w, h)}).

    Shelf packing, tallest first (ties by name) so the layout only depends on the frames.
    """
    order = sorted(frames, key=lambda f: (-f[1].height, -f[1].width, f[0]))
    width = max([width] + [img.width + 2 * GAP for _, img in order])
    x = y = GAP
    shelf = 0
    places = {}
    for name, img in order:
        if x + img.width + GAP > width:
            x, y = GAP, y + shelf + GAP
            shelf = 0
        places[name] = (x, y, img.width, img.height)
        x += img.width + GAP
        shelf = max(shelf, img.height)
    height = y + shelf + GAP
    tex = Image.new('RGBA', (width, height), (0, 0, 0, 0))
    for name, img in order:
        px, py, _, _ = places[name]
        tex.paste(img, (px, py))
    return tex, places


def describe(places, texture_name, size):
    frames = {}
    for name, (x, y, w, h) in places.items():
        frames[name] = {
            'frame': '{{%d,%d},{%d,%d}}' % (x, y, w, h),
            'offset': '{0,0}',
            'rotated': False,
            'sourceColorRect': '{{0,0},{%d,%d}}' % (w, h),
            'sourceSize': '{%d,%d}' % (w, h),
        }
    doc = {
        'frames': frames,
        'metadata': {'format': 2, 'textureFileName': texture_name, 'size': '{%d,%d}' % size},
    }
    return plistlib.dumps(doc, fmt=plistlib.FMT_XML, sort_keys=True)
