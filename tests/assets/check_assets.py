#!/usr/bin/env python3
"""Checks the language tables against the game's code, and the built resources against the manifest.

    check_assets.py --source <repo> --resources <built resource tree>
    check_assets.py --self-test

Text keys: every literal key the code looks up (obtenerCadenaIdioma, and the dialog openers that take
keys) must be in both language tables, and each text must hold as many printf conversions as the call
passes arguments. The two tables must have the same keys and the same conversions per key.

Resources: every image and sheet frame of resources/manifest.tsv exists with the manifest's size,
every sound is a readable WAV, every font name resolves through fonts/aliases.tsv, every particle
description has the keys the particle loader reads and a texture beside it.
Standard library only.
"""

import argparse
import os
import plistlib
import re
import struct
import sys
import wave

CODE_DIRS = ('app', 'core', 'screens', 'board', 'live')
CODE_EXT = ('.cpp', '.cc', '.cxx', '.h', '.hpp')

# Function -> indexes of the arguments that are text keys looked up without format arguments.
KEY_TAKERS = {
    'mostrarAlerta': (0, 2),
    'mostrarAlertaConfirmacion': (0,),
    'mostrarAlertaComodin': (0,),
    'mostrarAlertaAjustesError': (0,),
    'mostrarAlertaConexion': (0,),
}
LOOKUP = 'obtenerCadenaIdioma'

CONVERSION = re.compile(r'%(%|[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp])')

PARTICLE_KEYS = (
    'maxParticles', 'duration', 'particleLifespan', 'particleLifespanVariance', 'startParticleSize',
    'startParticleSizeVariance', 'finishParticleSize', 'finishParticleSizeVariance', 'angle', 'angleVariance',
    'speed', 'speedVariance', 'gravityx', 'gravityy', 'radialAcceleration', 'radialAccelVariance',
    'tangentialAcceleration', 'tangentialAccelVariance', 'startColorRed', 'startColorGreen', 'startColorBlue',
    'startColorAlpha', 'startColorVarianceRed', 'startColorVarianceGreen', 'startColorVarianceBlue',
    'startColorVarianceAlpha', 'finishColorRed', 'finishColorGreen', 'finishColorBlue', 'finishColorAlpha',
    'finishColorVarianceRed', 'finishColorVarianceGreen', 'finishColorVarianceBlue', 'finishColorVarianceAlpha',
    'emitterType', 'blendFuncSource', 'blendFuncDestination', 'textureFileName', 'sourcePositionVariancex',
    'sourcePositionVariancey', 'rotationStart', 'rotationStartVariance', 'rotationEnd', 'rotationEndVariance')


# ---------------------------------------------------------------- printf formats

def conversions(text):
    """The conversions of a printf format, without '%%'; None when a '%' starts no valid conversion."""
    out = []
    i = 0
    while True:
        i = text.find('%', i)
        if i < 0:
            return out
        m = CONVERSION.match(text, i)
        if not m:
            return None
        if m.group(1) != '%':
            out.append(m.group(1)[-1])
        i = m.end()


# ---------------------------------------------------------------- C++ scanning

def blank(src, strings):
    """Comments replaced by blanks (newlines kept); with strings, the insides of string and
    character literals too. Lengths are kept, so offsets match the original text."""
    out = []
    i, n = 0, len(src)
    while i < n:
        c = src[i]
        if c == '/' and i + 1 < n and src[i + 1] == '/':
            j = src.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif c == '/' and i + 1 < n and src[i + 1] == '*':
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(''.join('\n' if ch == '\n' else ' ' for ch in src[i:j]))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and src[j] != c and src[j] != '\n':
                j += 2 if src[j] == '\\' else 1
            j = min(j, n - 1)
            out.append(c + ('x' * (j - i - 1) if strings else src[i + 1:j]) + src[j])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


LITERAL = r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"'


def unescape(body):
    if '\\' not in body:
        return body
    try:
        return body.encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
    except (UnicodeError, ValueError):
        return body


def literal(arg):
    """The value of an argument that is one string literal (adjacent literals joined), else None."""
    parts = re.findall(LITERAL, arg)
    if not parts or re.sub(LITERAL, '', arg).strip():
        return None
    return ''.join(unescape(p) for p in parts)


def split_args(code, start):
    """Spans of the arguments of the call whose '(' is at start, in text whose literals are blanked."""
    depth, i, n = 0, start, len(code)
    spans, begin = [], start + 1
    while i < n:
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                spans.append((begin, i))
                if len(spans) == 1 and not code[begin:i].strip():
                    return []
                return spans
        elif c == ',' and depth == 1:
            spans.append((begin, i))
            begin = i + 1
        i += 1
    return []


CALL = re.compile(r'\b(%s|%s)\s*\(' % (LOOKUP, '|'.join(KEY_TAKERS)))


def key_uses(src):
    """(key, number of format arguments, line) for every literal key in the text of one file."""
    text = blank(src, strings=False)
    code = blank(src, strings=True)
    uses = []
    for m in CALL.finditer(code):
        spans = split_args(code, m.end() - 1)
        if not spans:
            continue
        args = [text[s:e] for s, e in spans]
        line = code.count('\n', 0, m.start()) + 1
        name = m.group(1)
        if name == LOOKUP:
            key = literal(args[0])
            if key:
                uses.append((key, len(args) - 1, line))
        else:
            for k in KEY_TAKERS[name]:
                key = literal(args[k]) if k < len(args) else None
                if key:
                    uses.append((key, 0, line))
    return uses


def scan_code(root):
    uses = []
    for d in CODE_DIRS:
        base = os.path.join(root, d)
        for folder, subdirs, files in os.walk(base):
            subdirs.sort()
            for f in sorted(files):
                if f.endswith(CODE_EXT):
                    path = os.path.join(folder, f)
                    with open(path, encoding='utf-8', errors='replace') as fh:
                        for key, n, line in key_uses(fh.read()):
                            uses.append((key, n, os.path.relpath(path, root), line))
    return uses


# ---------------------------------------------------------------- checks

class Report:
    def __init__(self):
        self.errors = []

    def fail(self, msg):
        self.errors.append(msg)


def load_tables(res, rep):
    tables = {}
    for lang in ('es', 'en'):
        path = os.path.join(res, 'idiomas', 'string_%s.plist' % lang)
        try:
            with open(path, 'rb') as f:
                d = plistlib.load(f)
        except (OSError, plistlib.InvalidFileException, ValueError) as e:
            rep.fail('%s: cannot read (%s)' % (path, e))
            continue
        if not isinstance(d, dict):
            rep.fail('%s: root is not a dictionary' % path)
            continue
        for k, v in d.items():
            if not isinstance(v, str) or not v:
                rep.fail('%s: key %r has no text' % (path, k))
        tables[lang] = d
    return tables


def check_tables(tables, rep):
    if len(tables) != 2:
        return
    es, en = tables['es'], tables['en']
    for k in sorted(set(es) ^ set(en)):
        rep.fail('key %r is in string_%s.plist only' % (k, 'es' if k in es else 'en'))
    for k in sorted(set(es) & set(en)):
        ce, cn = conversions(str(es[k])), conversions(str(en[k]))
        if ce != cn:
            rep.fail('key %r: formats differ between es (%s) and en (%s)' % (k, ce, cn))


def check_uses(uses, tables, rep):
    for key, nargs, path, line in uses:
        for lang in ('es', 'en'):
            table = tables.get(lang)
            if table is None:
                continue
            if key not in table:
                rep.fail('%s:%d: key %r is missing from string_%s.plist' % (path, line, key, lang))
                continue
            conv = conversions(str(table[key]))
            if conv is None:
                rep.fail('%s:%d: key %r: string_%s.plist text has a stray %% (write %%%% for a percent sign)'
                         % (path, line, key, lang))
            elif len(conv) != nargs:
                rep.fail('%s:%d: key %r is used with %d format argument(s) but its string_%s.plist text has %d'
                         % (path, line, key, nargs, lang, len(conv)))


def read_manifest(path):
    rows, header = [], None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            cells = line.split('\t')
            if header is None:
                header = cells
            else:
                rows.append(dict(zip(header, cells)))
    return rows


def image_size(path):
    """Width and height from a PNG or JPEG header (by content, not by name)."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] == b'\x89PNG\r\n\x1a\n':
        return struct.unpack('>II', data[16:24])
    if data[:2] == b'\xff\xd8':
        i = 2
        while i + 9 < len(data):
            if data[i] != 0xFF:
                break
            marker = data[i + 1]
            length = struct.unpack('>H', data[i + 2:i + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                h, w = struct.unpack('>HH', data[i + 5:i + 9])
                return w, h
            i += 2 + length
    raise ValueError('not a PNG or JPEG picture')


def parse_size(text):
    w, _, h = text.partition('x')
    return int(w), int(h)


def check_manifest(src, res, rep):
    rows = read_manifest(os.path.join(src, 'resources', 'manifest.tsv'))
    seen = set()
    sheets = {}
    for r in rows:
        key = (r['name'], r['kind'])
        if key in seen:
            rep.fail('manifest: %s %r listed twice' % (r['kind'], r['name']))
        seen.add(key)
    for r in rows:
        if r['kind'] == 'sheet':
            path = os.path.join(res, r['place'], r['name'])
            try:
                with open(path, 'rb') as f:
                    doc = plistlib.load(f)
                meta = doc['metadata']
                tex = os.path.join(os.path.dirname(path), meta['textureFileName'])
                size = tuple(int(v) for v in re.findall(r'\d+', meta['size']))
                if image_size(tex) != size:
                    rep.fail('%s: texture %s is not %s' % (r['name'], meta['textureFileName'], size))
                sheets[r['name']] = doc['frames']
            except (OSError, KeyError, ValueError, plistlib.InvalidFileException) as e:
                rep.fail('sheet %s: %s' % (r['name'], e))
    fonts = {}
    alias_path = os.path.join(res, 'fonts', 'aliases.tsv')
    if os.path.exists(alias_path):
        with open(alias_path, encoding='utf-8') as f:
            for line in f:
                if line.strip() and not line.startswith('#'):
                    req, _, shipped = line.rstrip('\n').partition('\t')
                    fonts[req] = shipped
    for r in rows:
        kind, name = r['kind'], r['name']
        if kind == 'image':
            path = os.path.join(res, r['place'], name)
            try:
                got = image_size(path)
                if got != parse_size(r['size']):
                    rep.fail('image %s is %dx%d, manifest says %s' % (name, got[0], got[1], r['size']))
            except (OSError, ValueError) as e:
                rep.fail('image %s: %s' % (name, e))
        elif kind == 'frame':
            frame = sheets.get(r['place'], {}).get(name)
            if frame is None:
                rep.fail('frame %s is not in %s' % (name, r['place']))
                continue
            w, h = [int(v) for v in re.findall(r'-?\d+', frame['frame'])][2:4]
            if (w, h) != parse_size(r['size']):
                rep.fail('frame %s is %dx%d, manifest says %s' % (name, w, h, r['size']))
        elif kind == 'sound':
            try:
                with wave.open(os.path.join(res, name), 'rb') as wv:
                    if wv.getnframes() == 0 or wv.getsampwidth() != 2:
                        rep.fail('sound %s: empty or not 16-bit' % name)
            except (OSError, wave.Error, EOFError) as e:
                rep.fail('sound %s: %s' % (name, e))
        elif kind == 'font':
            shipped = fonts.get(name)
            if shipped is None or not os.path.exists(os.path.join(res, 'fonts', shipped)):
                rep.fail('font %r has no shipped file through fonts/aliases.tsv' % name)
        elif kind == 'particle':
            path = os.path.join(res, r['place'], name)
            try:
                with open(path, 'rb') as f:
                    d = plistlib.load(f)
                missing = [k for k in PARTICLE_KEYS if k not in d]
                if missing:
                    rep.fail('particle %s lacks %s' % (name, ', '.join(missing)))
                elif not os.path.exists(os.path.join(os.path.dirname(path), d['textureFileName'])):
                    rep.fail('particle %s: texture %s is missing' % (name, d['textureFileName']))
            except (OSError, ValueError, plistlib.InvalidFileException) as e:
                rep.fail('particle %s: %s' % (name, e))
        elif kind == 'table':
            if not os.path.exists(os.path.join(res, name)):
                rep.fail('language table %s is missing' % name)


# ---------------------------------------------------------------- self test of the scanner

SAMPLE = r'''
// obtenerCadenaIdioma("in_a_comment")
/* mostrarAlerta("also_comment", "", "") */
std::string Utilidades::obtenerCadenaIdioma(const char* clave, const char* a);
auto t = Utilidades::obtenerCadenaIdioma("plain");
auto u = Utilidades::obtenerCadenaIdioma( "con_nombre" , nombre.c_str());
auto v = obtenerCadenaIdioma("dos", f(a, b), "x,y");
auto w = obtenerCadenaIdioma(clave);
mostrarAlerta("mensaje", "img.png", "titulo");
mostrarAlerta(texto.c_str(), "", "");
mostrarAlertaConfirmacion("pregunta", "alerta.png", "");
auto s = "obtenerCadenaIdioma(\"inside_a_string\")";
auto n = obtenerCadenaIdioma("amigo_añadido_correctamente");
'''


def self_test():
    got = [(k, n) for k, n, _ in key_uses(SAMPLE)]
    want = [('plain', 0), ('con_nombre', 1), ('dos', 2), ('mensaje', 0), ('titulo', 0), ('pregunta', 0),
            ('amigo_añadido_correctamente', 0)]
    problems = []
    if got != want:
        problems.append('scanner found %r, expected %r' % (got, want))
    cases = [('%s y %s', ['s', 's']), ('100%% seguro', []), ('%d puntos', ['d']), ('al 50%', None),
             ('50% off', ['o']),  # printf reads '% o': a lone percent sign must be written '%%'
             ('%-5.2f', ['f']), ('sin formato', [])]
    for text, expect in cases:
        if conversions(text) != expect:
            problems.append('conversions(%r) = %r, expected %r' % (text, conversions(text), expect))
    tables = {'es': {'a': '%s', 'b': 'texto', 'p': '50% off'}, 'en': {'a': '%s', 'b': 'text', 'p': '50% off'}}
    rep = Report()
    check_uses([('a', 0, 'x.cpp', 1), ('b', 1, 'x.cpp', 2), ('c', 0, 'x.cpp', 3), ('a', 1, 'x.cpp', 4),
                ('p', 0, 'x.cpp', 5)], tables, rep)
    expected = {'x.cpp:1', 'x.cpp:2', 'x.cpp:3', 'x.cpp:5'}
    found = {e.split(': ')[0] for e in rep.errors}
    if found != expected:
        problems.append('check_uses flagged %r, expected %r' % (sorted(found), sorted(expected)))
    for p in problems:
        print('FAIL: ' + p)
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--source')
    ap.add_argument('--resources')
    ap.add_argument('--self-test', action='store_true')
    opt = ap.parse_args()
    if opt.self_test:
        return self_test()
    if not opt.source or not opt.resources:
        ap.error('--source and --resources are required')
    rep = Report()
    tables = load_tables(opt.resources, rep)
    check_tables(tables, rep)
    uses = scan_code(opt.source)
    check_uses(uses, tables, rep)
    check_manifest(opt.source, opt.resources, rep)
    for e in rep.errors:
        print('FAIL: ' + e)
    print('%d key uses checked in the code; %d problem(s)' % (len(uses), len(rep.errors)))
    return 1 if rep.errors else 0


if __name__ == '__main__':
    sys.exit(main())
