"""Short synthesized effects, written as 16-bit mono PCM WAV at 22050 Hz.

The game asks for ".mp3" names; the files keep those names and hold WAV data, which the audio
layer recognises by content. Noise comes from a seeded generator, so every build writes the same
bytes.
"""

import array
import math
import random
import sys
import wave

RATE = 22050


def _tone(freq, dur, kind='sine', vol=0.6, attack=0.005, release=0.05, glide=None, vib=0.0):
    n = int(dur * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (t / dur)
        if vib:
            f *= 1 + 0.03 * math.sin(2 * math.pi * vib * t)
        phase += f / RATE
        x = phase % 1.0
        if kind == 'sine':
            v = math.sin(2 * math.pi * x)
        elif kind == 'square':
            v = 1.0 if x < 0.5 else -1.0
        elif kind == 'saw':
            v = 2 * x - 1
        else:  # triangle
            v = 4 * abs(x - 0.5) - 1
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (dur - t) / release) if release > 0 else 1.0
        out[i] = v * vol * env
    return out


def _noise(dur, vol, seed, decay=4.0, lowpass=0.2):
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out = [0.0] * n
    prev = 0.0
    for i in range(n):
        prev += lowpass * (rnd.uniform(-1, 1) - prev)
        out[i] = prev * vol * math.exp(-decay * i / RATE) * 3
    return out


def _mix(*parts):
    """parts: (start seconds, samples)."""
    end = max(int(s * RATE) + len(p) for s, p in parts)
    out = [0.0] * end
    for s, p in parts:
        o = int(s * RATE)
        for i, v in enumerate(p):
            out[o + i] += v
    return out


def _seq(notes, kind='triangle', vol=0.5, gap=0.0):
    parts, t = [], 0.0
    for f, d in notes:
        if f:
            parts.append((t, _tone(f, d, kind, vol)))
        t += d + gap
    return _mix(*parts)


C5, D5, E5, F5, G5, A5, B5, C6, E6, G6 = 523.3, 587.3, 659.3, 698.5, 784.0, 880.0, 987.8, 1046.5, 1318.5, 1568.0


def _music():
    melody = [E5, G5, A5, G5, E5, D5, C5, D5, E5, E5, G5, C6, A5, G5, E5, G5]
    bass = [C5 / 4, C5 / 4, F5 / 4, F5 / 4, G5 / 4, G5 / 4, C5 / 4, G5 / 4]
    lead = _seq([(f, 0.25) for f in melody] * 2, 'triangle', 0.35)
    low = _seq([(f, 0.5) for f in bass] * 2, 'sine', 0.4)
    return _mix((0, lead), (0, low))


EFFECTS = {
    'item_lista_tocado': lambda: _tone(1400, 0.06, 'sine', 0.5, release=0.03),
    'acierto_letra': lambda: _seq([(E6, 0.09), (G6, 0.18)], 'sine', 0.5),
    'fallo_letra': lambda: _tone(160, 0.3, 'square', 0.3, glide=110),
    'fallo_turno': lambda: _seq([(392, 0.16), (370, 0.16), (330, 0.34)], 'saw', 0.3, gap=0.02),
    'fallo_bancarrota': lambda: _mix((0, _tone(600, 0.9, 'saw', 0.3, glide=80)), (0.1, _noise(0.8, 0.25, 3, 3.0, 0.05))),
    'gavorna_selec_letra': lambda: _mix((0, _tone(C6, 0.4, 'sine', 0.4, release=0.3)),
                                        (0.05, _tone(G6, 0.35, 'sine', 0.25, release=0.3))),
    'empujar_gavorna': lambda: _mix((0, _noise(0.6, 0.3, 5, 2.5, 0.35)),
                                    *[(k * 0.07, _tone(2200, 0.012, 'square', 0.25, release=0.005)) for k in range(9)]),
    'bomba': lambda: _mix((0, _noise(0.8, 0.6, 11, 5.0, 0.08)), (0, _tone(90, 0.5, 'sine', 0.5, glide=40))),
    'panel_ganado': lambda: _seq([(C5, 0.12), (E5, 0.12), (G5, 0.12), (C6, 0.4)], 'triangle', 0.45),
    'panel_perdido': lambda: _seq([(G5, 0.2), (E5 * 0.944, 0.2), (C5, 0.2), (C5 * 0.75, 0.45)], 'triangle', 0.4),
    'panel_fallado': lambda: _seq([(140, 0.18), (None, 0.08), (120, 0.26)], 'square', 0.3),
    'yeah': lambda: _tone(300, 0.5, 'saw', 0.35, glide=620, vib=7),
    'puap': lambda: _tone(500, 0.4, 'square', 0.3, glide=150, release=0.2),
    'musica': _music,
}


def write(name, path):
    samples = EFFECTS[name]()
    # Mixed parts may pass full scale: bring the loudest sample to about -0.8 dB, never louder.
    peak = max(1.0, max(abs(v) for v in samples))
    scale = 30000 / peak
    data = array.array('h', (int(v * scale) for v in samples))
    if sys.byteorder == 'big':
        data.byteswap()  # WAV samples are little-endian
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
