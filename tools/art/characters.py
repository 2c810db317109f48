#!/usr/bin/env python3
"""Character art for The Jade Key.

Writes the cast's portraits, the player's look-picker pictures and menu head
badges as SVG files into assets/art/sprites/, and their origins into
assets/art/sprites/characters.ini.

Every figure is drawn once, facing right, in the portrait's 260 x 420 frame;
the friends on the right of the screen are mirrored so that they face left,
toward the middle. The look picker and the badges reuse the player's drawing.

Run from the repository root:  python3 tools/art/characters.py
"""

import math
import os
import re
import sys

INK = "#2B2340"
WHITE = "#FFFDF7"

PORTRAIT_W, PORTRAIT_H = 260, 420


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a toward colour b by t (0..1)."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return "#%02X%02X%02X" % (round(ra + (rb - ra) * t),
                              round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def dark(c, t):
    return mix(c, "#3A2140", t)


def light(c, t):
    return mix(c, WHITE, t)


# ---------------------------------------------------------------- svg helpers

def g(gid, *parts, **attrs):
    extra = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    body = "\n".join(p for p in parts if p)
    return '<g id="%s"%s>\n%s\n</g>' % (gid, extra, body)


def path(d, fill="none", stroke=None, sw=None, **attrs):
    s = '<path d="%s" fill="%s"' % (" ".join(d.split()), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, sw if sw is not None else 2.5)
    for k, v in attrs.items():
        s += ' %s="%s"' % (k.replace("_", "-"), v)
    return s + "/>"


def inked(d, fill, sw=2.5, **attrs):
    return path(d, fill, INK, sw, **attrs)


def line(d, sw=2, colour=INK, **attrs):
    return path(d, "none", colour, sw, **attrs)


def circle(cx, cy, r, fill, stroke=None, sw=2, **attrs):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (cx, cy, r, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, sw)
    for k, v in attrs.items():
        s += ' %s="%s"' % (k.replace("_", "-"), v)
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, **attrs):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (cx, cy, rx, ry, fill)
    for k, v in attrs.items():
        s += ' %s="%s"' % (k.replace("_", "-"), v)
    return s + "/>"


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        o, c, (' stop-opacity="%s"' % a) if a is not None else "")
        for o, c, a in [(s + (None,))[:3] for s in stops])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, x1, y1, x2, y2, st)


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5, units=None):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        o, c, (' stop-opacity="%s"' % a) if a is not None else "")
        for o, c, a in [(s + (None,))[:3] for s in stops])
    u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
        gid, cx, cy, r, u, st)


# ---------------------------------------------------------------- the head
#
# Canonical head, facing right: the face spans about x 82..188, the forehead
# meets the hairline near y 56 and the chin sits near (144, 186). The near eye
# (viewer's left) is at x 122, the far eye at x 166, the nose points right.

FACES = {
    # gentle oval with a soft pointed chin
    "soft": """M 84 110 C 82 72 106 50 134 50 C 164 50 187 72 187 104
               C 187 119 185 130 182 139 C 177 158 161 180 143 184
               C 128 187 110 178 98 163 C 89 151 85 132 84 110 Z""",
    # fuller, rounder cheeks (young, open face)
    "round": """M 83 110 C 81 72 106 50 134 50 C 165 50 188 72 188 105
               C 188 121 186 133 183 142 C 178 161 162 182 143 185
               C 126 188 107 179 96 163 C 87 150 84 132 83 110 Z""",
    # broader, squarer jaw
    "square": """M 83 110 C 81 72 106 50 134 50 C 165 50 188 72 188 104
               C 188 121 187 134 185 144 C 182 164 166 186 146 188
               C 128 190 107 181 96 165 C 88 152 84 132 83 110 Z""",
    # long oval with a narrow, elegant chin
    "narrow": """M 86 110 C 84 72 107 50 134 50 C 163 50 185 72 185 104
               C 185 120 183 132 180 141 C 175 161 160 184 142 188
               C 127 190 111 180 100 165 C 91 152 87 132 86 110 Z""",
    # older face, softer jowl
    "old": """M 85 110 C 83 72 107 52 134 52 C 163 52 186 72 186 104
               C 186 120 185 132 183 142 C 180 160 168 176 152 182
               C 140 188 116 184 102 170 C 91 158 86 134 85 110 Z""",
}


class Face:
    """Skin colours and the drawing of the bare head, neck, ear and features."""

    def __init__(self, skin, eyes, brows, lips=None, shape="soft"):
        self.skin = skin
        self.skin_shadow = mix(skin, "#8A4A5A", 0.28)
        self.skin_deep = mix(skin, "#6A2E48", 0.42)
        self.skin_light = light(skin, 0.28)
        self.blush = mix(skin, "#FF6F78", 0.45)
        self.eyes = eyes
        self.brows = brows
        self.lips = lips or mix(skin, "#C4485E", 0.45)
        self.shape = shape

    def defs(self):
        return "\n".join([
            lin_grad("skin", [(0, self.skin_shadow), (0.32, self.skin), (1, self.skin_light)],
                     x1=0, y1=0, x2=1, y2=0),
            lin_grad("neck", [(0, self.skin_deep), (0.45, self.skin_shadow), (1, self.skin)],
                     x1=0, y1=0, x2=0, y2=1),
            rad_grad("blush", [(0, self.blush, 0.75), (1, self.blush, 0)]),
            rad_grad("iris", [(0, light(self.eyes, 0.35)), (0.55, self.eyes),
                              (1, dark(self.eyes, 0.45))], cx=0.5, cy=0.62, r=0.55),
        ])

    def neck(self, build="f"):
        """Neck from under the jaw down into the garment (its bottom is hidden)."""
        if build == "m":
            bx, fx = 104, 160
        else:
            bx, fx = 108, 156
        return g("neck_skin",
                 path("M %s 150 C %s 176 %s 196 %s 214 L %s 250 L %s 250 L %s 214 "
                      "C %s 198 %s 184 %s 168 Z" % (bx, bx + 1, bx + 2, bx + 1, bx - 6, fx + 12,
                                                    fx + 6, fx + 2, fx, fx - 1), "url(#neck)"),
                 line("M %s 150 C %s 176 %s 196 %s 214" % (bx, bx + 1, bx + 2, bx + 1), 2.3),
                 line("M %s 168 C %s 184 %s 198 %s 214" % (fx - 1, fx, fx + 2, fx + 6), 2.3),
                 # the shadow the jaw casts on the neck
                 path("M %s 160 C %s 186 %s 196 %s 174 Z" % (bx + 1, 124, 150, fx),
                      self.skin_deep, opacity=0.5))

    def head(self, features, cheeks=True):
        face = FACES[self.shape]
        parts = [inked(face, "url(#skin)", 2.5)]
        if cheeks:
            parts.append(ellipse(116, 147, 13, 8, "url(#blush)"))
            parts.append(ellipse(172, 145, 8, 6.5, "url(#blush)"))
        parts.append(features)
        return g("head", *parts)

    def ear(self, y=128, earring=None):
        """The near ear, at the back of the cheek."""
        top, bot = y - 17, y + 19
        fill = path("M 97 %s C 85 %s 75 %s 76 %s C 77 %s 86 %s 97 %s Z" % (
            top, top - 6, top + 4, y, bot - 6, bot + 3, bot - 2), "url(#skin)")
        rim = line("M 96 %s C 85 %s 75 %s 76 %s C 77 %s 86 %s 97 %s" % (
            top, top - 6, top + 4, y, bot - 6, bot + 3, bot - 2), 2.3)
        inner = line("M 91 %s C 84 %s 82 %s 87 %s" % (top + 8, top + 8, y + 4, y + 9),
                     1.6, self.skin_deep)
        parts = [fill, rim, inner]
        if earring:
            parts.append(earring(88, bot + 1))
        return g("ear_shape", *parts)


# ---------------------------------------------------------------- features

def eye(cx, cy, w, h, near=True, lid=0.0, lashes=0, gaze=2.0, lash_colour=INK, lower=True):
    """One eye: almond white, a large coloured iris looking toward the middle of
    the screen, a firm upper lid line. `lid` lowers the upper lid (0 open ..
    0.6 sleepy); `lashes` adds that many flicks at the outer corner."""
    out = -1 if near else 1          # the outer corner is toward the ear on the near eye
    x0, x1 = cx - w, cx + w
    top = cy - h * (1.05 - lid * 1.2)
    bot = cy + h * 0.7
    yo, yi = cy - 1.0, cy + 1.0      # the outer corner sits a little higher
    left_y, right_y = (yo, yi) if near else (yi, yo)
    # top peak a little toward the inner corner
    ti, to = (x1 - w * 0.55, x0 + w * 0.25) if near else (x0 + w * 0.55, x1 - w * 0.25)
    c1x, c2x = (to, ti) if near else (ti, to)
    upper = "M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
        x0, left_y, c1x, top, c2x, top, x1, right_y)
    shape = upper + " C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        x1 - w * 0.3, bot, x0 + w * 0.3, bot, x0, left_y)
    uid = "eye%d" % int(cx)
    r = h * 0.86
    ix, iy = cx + gaze, cy + h * 0.12
    parts = [
        '<clipPath id="%s"><path d="%s"/></clipPath>' % (uid, shape),
        path(shape, WHITE),
        '<g clip-path="url(#%s)">' % uid,
        circle(ix, iy, r, "url(#iris)"),
        circle(ix + 0.4, iy + 0.5, r * 0.46, dark(INK, 0.2)),
        circle(ix - r * 0.34, iy - r * 0.38, r * 0.3, WHITE),
        circle(ix + r * 0.4, iy + r * 0.36, r * 0.12, WHITE, opacity=0.85),
        # soft shadow of the upper lid
        path(upper + " L %.1f %.1f L %.1f %.1f Z" % (x1, top - 6, x0, top - 6), "none",
             "#6D5F92", 5, opacity=0.22),
        "</g>",
        line(upper, 3.0 if lashes else 2.7, lash_colour),
    ]
    if lower:
        lx0, lx1 = (cx - w * 0.7, cx + w * 0.2) if near else (cx - w * 0.2, cx + w * 0.7)
        parts.append(line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (
            lx0, bot - 2.5 + (0 if near else 1), cx, bot + 0.8, lx1, bot - 2.5 + (1 if near else 0)),
            1.2, lash_colour, opacity=0.35))
    if lid > 0.15:
        # a lid crease above the lowered lid
        parts.append(line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
            x0 + 2, top - 2, c1x, top - 6, c2x, top - 6, x1 - 1, top - 1.5),
            1.2, lash_colour, opacity=0.45))
    ex, ey = (x0, left_y) if near else (x1, right_y)
    for i in range(lashes):
        # tapered flicks continuing the lid line
        k = i * 4.0
        tip_x, tip_y = ex + out * (5.5 - i * 0.8), ey - 4.5 - i * 2.2
        base_x = ex - out * (2 + k)
        base_y = ey - 1.2 - i * 1.6
        parts.append(path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            base_x, base_y - 1.2, ex + out * 2.5, ey - 1.8 - i * 2.2, tip_x, tip_y,
            ex + out * 1.5, ey - i * 1.8, base_x, base_y + 1.2), lash_colour))
    return "\n".join(parts)


def brow(x0, y0, x1, y1, arch, thick, colour, near=True):
    """A tapered eyebrow from the inner end (thick) to the outer end (thin)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - arch
    if near:
        # inner end on the right (x1), outer on the left (x0)
        d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            x0, y0, mx, my - thick * 0.3, x1, y1 - thick * 0.5,
            x1, y1 + thick * 0.5, mx, my + thick * 0.7, x0 + 1, y0 + 1)
    else:
        d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            x0, y0 - thick * 0.5, mx, my - thick * 0.3, x1, y1,
            x1 - 1, y1 + 1, mx, my + thick * 0.7, x0, y0 + thick * 0.5)
    return path(d, colour, colour, 1, opacity=0.95)


def nose(face, x=157, y=140, size=1.0):
    s = size
    return g("nose",
             line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                 x - 3 * s, y - 20 * s, x + 1 * s, y - 10 * s, x + 6 * s, y - 3 * s,
                 x + 4 * s, y + 1 * s), 1.6, face.skin_deep, opacity=0.7),
             line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                 x + 4 * s, y + 1 * s, x + 2 * s, y + 4 * s, x - 3 * s, y + 4.5 * s,
                 x - 6 * s, y + 2 * s), 2.1),
             ellipse(x - 9 * s, y - 1 * s, 4 * s, 2.4 * s, face.skin_light, opacity=0.55))


def mouth(face, kind="smile", cx=150, cy=162, w=1.0):
    """Mouths; the near corner (left) reaches a little further than the far one."""
    L, R = cx - 14 * w, cx + 10 * w
    lips = face.lips
    inside = "#7A2E44"
    if kind == "smile":
        return g("mouth",
                 line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L, cy - 2, L + 6, cy + 5, R - 6, cy + 5, R, cy - 3), 2.3),
                 line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (L - 1.5, cy - 3.5, L - 1, cy - 1, L + 0.5, cy - 1), 1.6),
                 path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 6, cy + 6.5, L + 9, cy + 9.5, R - 7, cy + 9.5, R - 4, cy + 6), "none",
                      face.skin_deep, 1.6, opacity=0.6))
    if kind == "soft":
        return g("mouth",
                 line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 4, cy - 1, L + 9, cy + 3, R - 6, cy + 3, R - 2, cy - 1.5), 2.2),
                 path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 9, cy + 6, L + 11, cy + 8, R - 8, cy + 8, R - 6, cy + 5.5), "none",
                      face.skin_deep, 1.5, opacity=0.55))
    if kind == "smirk":
        # the far corner pulled up
        return g("mouth",
                 line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 2, cy + 1, L + 9, cy + 4, R - 7, cy + 3, R + 1, cy - 5), 2.3),
                 line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (R - 1, cy - 6.5, R + 1.5, cy - 5, R + 2, cy - 2.5), 1.6),
                 path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 8, cy + 7, L + 11, cy + 9, R - 9, cy + 9, R - 6, cy + 6.5), "none",
                      face.skin_deep, 1.5, opacity=0.55))
    if kind == "grin":
        # open, laughing mouth with a row of teeth
        d = "M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
            L - 2, cy - 4, L + 6, cy - 1, R - 5, cy - 1, R + 2, cy - 5,
            R, cy + 12, L + 2, cy + 14, L - 2, cy - 4)
        return g("mouth",
                 '<clipPath id="mouthclip"><path d="%s"/></clipPath>' % d,
                 path(d, inside),
                 '<g clip-path="url(#mouthclip)">',
                 path("M %.1f %.1f L %.1f %.1f L %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                     L - 4, cy - 8, R + 4, cy - 8, R + 4, cy + 0.5, R - 6, cy + 3.5, L + 6,
                     cy + 3.5, L - 4, cy + 0.5), WHITE),
                 ellipse(cx - 1, cy + 13, 9 * w, 6, "#E46A7E"),
                 "</g>",
                 path(d, "none", INK, 2.3),
                 line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (L - 4, cy - 6, L - 3.5, cy - 3, L - 1.5, cy - 2), 1.5))
    if kind == "open":
        # a friendly open smile, corners up
        d = "M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
            L, cy - 4, L + 7, cy - 0.5, R - 6, cy - 0.5, R + 1, cy - 5,
            R - 1, cy + 9, L + 3, cy + 10, L, cy - 4)
        return g("mouth",
                 '<clipPath id="mouthclip"><path d="%s"/></clipPath>' % d,
                 path(d, inside),
                 '<g clip-path="url(#mouthclip)">',
                 path("M %.1f %.1f L %.1f %.1f L %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                     L - 2, cy - 8, R + 2, cy - 8, R + 2, cy - 1, R - 6, cy + 2.5, L + 6, cy + 2.5,
                     L - 2, cy - 1), WHITE),
                 ellipse(cx - 2, cy + 10, 8 * w, 5, "#E46A7E"),
                 "</g>",
                 path(d, "none", INK, 2.2),
                 line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (L - 2.5, cy - 6.5, L - 2.5, cy - 3.5, L - 0.5, cy - 3), 1.4))
    if kind == "knowing":
        # closed, one-sided smile with a deeper corner
        return g("mouth",
                 line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 1, cy - 1, L + 8, cy + 3, R - 8, cy + 3.5, R + 1, cy - 3), 2.2),
                 line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (L - 0.5, cy - 4, L - 1, cy - 0.5, L + 1.5, cy + 0.5), 1.5),
                 path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 7, cy + 6, L + 10, cy + 8.5, R - 8, cy + 8.5, R - 5, cy + 6), "none",
                      face.skin_deep, 1.5, opacity=0.6))
    if kind == "lips":
        # a soft coloured mouth, closed, faint smile
        d = "M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
            L + 2, cy, L + 8, cy - 4, R - 6, cy - 4.5, R, cy - 1,
            R - 4, cy + 6, L + 6, cy + 6.5, L + 2, cy)
        return g("mouth",
                 path(d, lips),
                 path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 5, cy + 3.5, L + 9, cy + 2, R - 7, cy + 2, R - 3, cy + 3), "none",
                      WHITE, 1.3, opacity=0.4),
                 line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                     L + 1, cy - 0.5, L + 8, cy + 1.8, R - 7, cy + 1.8, R + 0.5, cy - 2), 2))
    raise ValueError(kind)


def eye_closed(cx, cy, w, near=True, lashes=0, lash_colour=INK):
    """A closed, laughing eye (a wink): an upturned arc."""
    parts = [line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
        cx - w, cy + 2, cx - w * 0.5, cy - 6, cx + w * 0.5, cy - 6, cx + w, cy + 1.5), 2.8, lash_colour)]
    ex = cx - w if near else cx + w
    out = -1 if near else 1
    for i in range(lashes):
        parts.append(line("M %.1f %.1f L %.1f %.1f" % (
            ex + out * 0.5, cy + 1 - i * 3, ex + out * 5, cy - 1 - i * 4.5), 1.8, lash_colour))
    return "\n".join(parts)


def features(face, near_eye=(122, 122, 13, 10), far_eye=(165, 121, 10.5, 9.5), lid=0.0,
             lashes=0, brows=((107, 105, 133, 101, 4), (155, 100, 177, 103, 3)), brow_w=4.2,
             mouth_kind="smile", mouth_at=(150, 162), mouth_w=1.0, wink=False, gaze=2.0,
             nose_at=(157, 140), extra=()):
    """The usual set of features, tuned per character."""
    (nx, ny, nw, nh), (fx, fy, fw, fh) = near_eye, far_eye
    (a0, a1, a2, a3, aa), (b0, b1, b2, b3, ba) = brows
    parts = [eye(nx, ny, nw, nh, True, lid, lashes, gaze)]
    if wink:
        parts.append(eye_closed(fx, fy + 1, fw, False, lashes))
    else:
        parts.append(eye(fx, fy, fw, fh, False, lid, lashes, gaze))
    parts += [brow(a0, a1, a2, a3, aa, brow_w, face.brows, True),
              brow(b0, b1, b2, b3, ba, brow_w * 0.88, face.brows, False),
              nose(face, *nose_at),
              mouth(face, mouth_kind, mouth_at[0], mouth_at[1], mouth_w)]
    parts += list(extra)
    return "\n".join(parts)


def scallop(points, r=1.0):
    """A closed outline of round bumps through the points (curly hair); the
    bumps always bulge outward, whichever way round the points go."""
    out = ["M %.1f %.1f" % points[0]]
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
               for i in range(n))
    sweep = 1 if area > 0 else 0
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        d = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
        out.append("A %.1f %.1f 0 0 %d %.1f %.1f" % (d * 0.5 * r + 0.5, d * 0.5 * r + 0.5, sweep, bx, by))
    return " ".join(out) + " Z"


# ---------------------------------------------------------------- the figure
#
# The body is framed the same way for everyone of a build: the near shoulder
# (viewer's left) a little wider than the far one, arms hanging at the sides
# down past the bottom edge. A garment is the silhouette of torso and sleeves;
# bare arm skin, seams and trims are drawn over it.

BUILDS = {
    #        neck back, neck front, near shoulder top, near outer x, near armpit,
    #        far shoulder top, far outer x, far armpit
    "m": dict(nb=(106, 196), nf=(166, 200), ls=(60, 222), lx=36, la=(78, 272),
              rs=(206, 222), rx=230, ra=(192, 276), arm=44),
    "f": dict(nb=(110, 198), nf=(160, 202), ls=(72, 226), lx=52, la=(88, 272),
              rs=(196, 226), rx=214, ra=(182, 276), arm=38),
}


def silhouette(b, neckline=None, bottom=420, flare=0):
    """Garment outline from the back of the neck, over both shoulders, down to
    the bottom edge. `neckline` runs from the front of the neck back to the back
    of the neck; without one the top edge runs straight across."""
    (nbx, nby), (nfx, nfy) = b["nb"], b["nf"]
    (lsx, lsy), (rsx, rsy) = b["ls"], b["rs"]
    lx, rx = b["lx"], b["rx"]
    d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s L %s %s L %s %s L %s %s "
         "C %s %s %s %s %s %s C %s %s %s %s %s %s " % (
             nbx, nby, nbx - 16, nby + 8, lsx + 14, lsy - 5, lsx, lsy,
             lsx - 16, lsy + 6, lx, lsy + 24, lx, lsy + 50,
             lx - 2 - flare, bottom, rx + 2 + flare, bottom, rx, rsy + 50,
             rx, rsy + 24, rsx + 16, rsy + 6, rsx, rsy,
             rsx - 14, rsy - 5, nfx + 14, nfy + 8, nfx, nfy))
    d += neckline if neckline else "L %s %s" % (nbx, nby)
    return d + " Z"


def arm_seams(b, near_to=420, far_to=420, sw=2.2):
    """The lines where the arms meet the torso, from the armpits down."""
    (lax, lay), (rax, ray) = b["la"], b["ra"]
    return "\n".join([
        line("M %s %s C %s %s %s %s %s %s" % (lax - 6, lay - 18, lax, lay - 4, lax + 1, lay + 30,
                                               lax + 1, near_to), sw),
        line("M %s %s C %s %s %s %s %s %s" % (rax + 6, ray - 18, rax, ray - 4, rax - 1, ray + 30,
                                               rax - 1, far_to), sw),
    ])


def bare_arms(b, skin, near_from, far_from, near=True, far=True):
    """Skin of the arms from a sleeve hem (y) down to the bottom edge."""
    (lax, _), (rax, _) = b["la"], b["ra"]
    lx, rx = b["lx"], b["rx"]
    out = []
    if far:
        out.append(inked("M %s %s L %s %s L %s 422 L %s 422 Z" % (
            rx + 0.5, far_from, rax - 1, far_from + 6, rax - 1, rx + 2.5), skin, 2.3))
    if near:
        out.append(inked("M %s %s L %s %s L %s 422 L %s 422 Z" % (
            lx - 0.5, near_from, lax + 1, near_from + 6, lax + 1, lx - 2.5), skin, 2.3))
    return "\n".join(out)


def hem(b, near_y, far_y, colour, sw=2.4):
    """Sleeve hems as bands across the arms."""
    (lax, _), (rax, _) = b["la"], b["ra"]
    lx, rx = b["lx"], b["rx"]
    return "\n".join([
        inked("M %s %s L %s %s L %s %s L %s %s Z" % (lx - 1, near_y - 7, lax + 1, near_y - 1,
                                                   lax + 1, near_y + 6, lx - 1, near_y), colour, sw),
        inked("M %s %s L %s %s L %s %s L %s %s Z" % (rx + 1, far_y - 7, rax - 1, far_y - 1,
                                                   rax - 1, far_y + 6, rx + 1, far_y), colour, sw),
    ])


class Figure:
    """Collects the layers of one character picture, back to front."""

    def __init__(self, face):
        self.face = face
        self.build = None
        self.defs = [face.defs(), lin_grad("form", [
            (0, "#3A2150", 0.26), (0.22, "#3A2150", 0.07), (0.5, "#3A2150", 0),
            (0.82, "#3A2150", 0), (1, "#3A2150", 0.14)], x1=0, y1=0, x2=1, y2=0)]
        self.layers = []

    def add(self, gid, *parts, **attrs):
        if gid == "body" and self.build:
            # the same soft light for everyone, falling from the middle of the screen
            parts = parts + (path(silhouette(self.build, "C 150 240 120 240 106 196"), "url(#form)"),)
        self.layers.append(g(gid, *parts, **attrs))

    def svg_body(self):
        return "\n".join(self.layers)


def _paint_names(defs, body):
    """Gradients are named NAME_fill so that they never share a name with a group."""
    for gid in re.findall(r'<(?:linear|radial)Gradient id="([^"]+)"', defs):
        defs = defs.replace('id="%s"' % gid, 'id="%s_fill"' % gid)
        defs = defs.replace("url(#%s)" % gid, "url(#%s_fill)" % gid)
        body = body.replace("url(#%s)" % gid, "url(#%s_fill)" % gid)
    return defs, body


def _check_ids(text):
    ids = re.findall(r' id="([^"]+)"', text)
    dup = sorted({i for i in ids if ids.count(i) > 1})
    if dup:
        raise ValueError("names used twice: " + ", ".join(dup))
    for ref in set(re.findall(r'url\(#([^)]+)\)', text)):
        if ref not in ids:
            raise ValueError("no such paint or clip: " + ref)


def document(w, h, comment, defs, body):
    defs, body = _paint_names(defs, body)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<defs>\n%s\n</defs>\n%s\n</svg>\n' % (
                comment, w, h, w, h, defs, body))
    _check_ids(text)
    return text


# ---------------------------------------------------------------- hair helpers

def tufts(start, points, curl=0.18):
    """Smooth path segments through points, each bowed to one side, for fringes
    and locks. Returns the path text continuing from `start`."""
    out = []
    ax, ay = start
    for i, (bx, by) in enumerate(points):
        dx, dy = bx - ax, by - ay
        k = curl if i % 2 == 0 else -curl
        px, py = -dy * k, dx * k
        out.append("C %.1f %.1f %.1f %.1f %.1f %.1f" % (
            ax + dx * 0.3 + px, ay + dy * 0.3 + py, ax + dx * 0.75 + px, ay + dy * 0.75 + py, bx, by))
        ax, ay = bx, by
    return " ".join(out)


def hair_grad(gid, base, x1=0, y1=0, x2=0.3, y2=1):
    return lin_grad(gid, [(0, light(base, 0.16)), (0.55, base), (1, dark(base, 0.3))],
                    x1=x1, y1=y1, x2=x2, y2=y2)


def shine(d, colour, sw=3, opacity=0.55):
    return line(d, sw, colour, opacity=opacity)


# ================================================================ the cast

def leaf(x, y, s, angle, colour, opacity=0.55):
    """A small palm leaf for prints."""
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)" opacity="%s">'
            '<path d="M 0 0 C 4 -5 12 -6 18 0 C 12 6 4 5 0 0 Z" fill="%s"/>'
            '<path d="M 1 0 L 17 0 M 6 0 L 9 -3.5 M 10 0 L 13 -3.2 M 6 0 L 9 3.5 M 10 0 L 13 3.2" '
            'stroke="%s" stroke-width="0.9" fill="none"/></g>' % (
                x, y, angle, s, opacity, colour, dark(colour, 0.5)))


def player_0():
    """Look 0: short tousled chestnut hair, light-tan skin, a teal palm-print
    shirt open over a white tee."""
    face = Face("#F1C29B", eyes="#6B4A2E", brows="#5A3420", shape="round")
    f = Figure(face)
    b = f.build = BUILDS["m"]
    hair = "#7A4A2A"
    shirt = "#1FA7C9"
    f.defs += [hair_grad("hair", hair),
               lin_grad("shirt", [(0, light(shirt, 0.12)), (1, dark(shirt, 0.22))]),
               '<clipPath id="shirtclip"><path d="%s"/></clipPath>' % silhouette(b)]
    f.add("hair_back", inked(
        "M 104 160 C 86 158 70 140 68 112 C 64 66 94 28 138 28 C 178 28 202 58 198 94 "
        "C 196 106 190 112 186 116 L 150 110 Z", "url(#hair)"))
    f.add("neck", face.neck("m"))
    prints = [leaf(x, y, s, a, "#C9F0FF") for x, y, s, a in [
        (44, 262, 1.1, -60), (62, 322, 1.0, 30), (88, 372, 1.2, -20), (46, 396, 1.0, 60),
        (84, 240, 0.9, 10), (100, 300, 1.0, -80), (180, 246, 0.9, 200), (196, 300, 1.1, 150),
        (206, 360, 1.0, 250), (186, 398, 1.2, 190), (214, 262, 0.8, 120)]]
    tee = ("M 110 200 C 120 222 150 224 163 203 L 160 258 C 164 300 170 360 172 420 "
           "L 118 420 C 118 360 122 300 126 262 Z")
    f.add("body",
          inked(silhouette(b, "C 150 226 120 224 106 196"), "url(#shirt)"),
          g("print", *prints, clip_path="url(#shirtclip)"),
          bare_arms(b, face.skin, 300, 300),
          hem(b, 300, 300, dark(shirt, 0.12)),
          arm_seams(b, 296, 296),
          inked(tee, WHITE),
          line("M 113 205 C 122 226 150 228 161 208", 1.6, "#B9C6D6"),
          inked("M 106 194 C 98 208 98 222 104 234 L 127 264 L 116 212 Z", dark(shirt, 0.18)),
          inked("M 166 198 C 173 210 175 222 171 234 L 160 260 L 160 212 Z", dark(shirt, 0.18)),
          circle(124, 300, 2.2, WHITE, INK, 1.2), circle(121, 350, 2.2, WHITE, INK, 1.2))
    feats = "\n".join([
        eye(122, 122, 13, 10, near=True),
        eye(165, 121, 10.5, 9.5, near=False),
        brow(107, 105, 133, 101, 4, 4.4, face.brows, near=True),
        brow(155, 100, 177, 103, 3, 3.8, face.brows, near=False),
        nose(face),
        mouth(face, "smile"),
    ])
    f.add("face", face.head(feats))
    f.add("ear", face.ear())
    fringe = tufts((102, 96), [(112, 80), (118, 98), (130, 76), (140, 94), (152, 72),
                               (164, 90), (172, 70), (184, 86), (190, 70), (194, 98)])
    f.add("hair_front", inked(
        "M 99 136 C 97 120 97 106 102 96 " + fringe +
        " C 202 72 190 34 150 26 C 116 20 84 30 74 56 C 70 72 84 94 92 100 "
        "C 96 110 98 122 99 136 Z", "url(#hair)"),
        shine("M 96 52 C 110 36 130 32 146 34", light(hair, 0.45), 3.5, 0.5))
    return f, "Player, look 0: short tousled chestnut hair, light-tan skin, teal palm-print shirt over a white tee"


def sophia():
    """Sophia: high ponytail with a magenta scrunchie, side-swept fringe, a
    pen tucked behind her ear, magenta blouse with a white collar, bag strap."""
    face = Face("#E9B48C", eyes="#7A5A2A", brows="#4A2C20", shape="soft")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#5C3826"
    top = "#D6338A"
    f.defs += [hair_grad("hair", hair),
               lin_grad("top", [(0, light(top, 0.12)), (1, dark(top, 0.2))]),
               rad_grad("scrunchie", [(0, light(top, 0.35)), (1, dark(top, 0.15))], cx=0.4, cy=0.35)]
    tail = ("M 90 40 C 70 22 42 30 34 60 C 26 92 40 120 34 150 C 30 172 44 190 60 178 "
            "C 50 170 52 150 60 128 C 68 104 72 78 90 58 Z")
    f.add("hair_back",
          inked(tail, "url(#hair)"),
          line("M 48 56 C 40 80 46 110 42 140", 1.6, dark(hair, 0.4), opacity=0.6),
          line("M 60 60 C 54 90 58 116 50 150", 1.6, light(hair, 0.3), opacity=0.5),
          inked("M 102 160 C 82 156 68 136 68 108 C 66 70 88 36 124 30 L 150 80 Z", "url(#hair)"))
    f.add("neck", face.neck("f"))
    collar = ("M 108 200 C 104 214 110 226 124 230 C 132 232 138 228 140 222 "
              "C 144 230 152 232 160 228 C 170 222 168 210 162 202 C 150 218 122 218 108 200 Z")
    f.add("body",
          inked(silhouette(b, "C 150 222 122 222 110 198"), "url(#top)"),
          bare_arms(b, face.skin, 284, 284),
          hem(b, 284, 284, dark(top, 0.1)),
          arm_seams(b, 280, 280),
          line("M 141 232 C 143 280 146 340 148 420", 1.6, dark(top, 0.35)),
          circle(143, 252, 2.3, WHITE, INK, 1.1), circle(145, 290, 2.3, WHITE, INK, 1.1),
          circle(146, 328, 2.3, WHITE, INK, 1.1),
          inked(collar, WHITE, 2.2),
          # the strap of her bag, across the chest
          inked("M 78 224 L 92 220 L 214 398 L 206 412 Z", "#B9794A", 2.2),
          line("M 86 226 L 208 404", 1.0, "#E6C49A", stroke_dasharray="3 3"),
          inked("M 134 300 L 150 296 L 154 312 L 138 316 Z", "#FFD35C", 1.8))
    feats = features(face, lashes=2,
                     brows=((108, 104, 133, 99, 3), (155, 97, 177, 102, 2.5)), brow_w=3.6,
                     mouth_kind="open", near_eye=(122, 122, 13, 10.5), far_eye=(165, 121, 10.5, 10))
    f.add("face", face.head(feats))
    f.add("ear", face.ear())
    # a pen tucked behind the ear
    f.add("pen",
          inked("M 58 96 L 98 108 L 96.5 113.5 L 56.5 101.5 Z", "#FFFDF7", 1.8),
          inked("M 98 108 L 104 112.5 L 96.5 113.5 Z", "#2B2340", 1.2),
          inked("M 53 94.5 L 58 96 L 56.5 101.5 L 51.5 100 Z", top, 1.6))
    f.add("hair_front",
          inked("M 98 150 C 94 130 94 110 100 96 " +
                "C 104 80 112 68 122 62 C 132 76 150 82 170 82 C 164 86 160 90 158 92 "
                "C 170 90 182 92 190 104 "
                "C 192 110 194 130 192 154 C 200 142 203 112 200 92 C 198 60 182 34 150 28 "
                "C 118 22 92 30 82 46 C 74 58 76 80 88 96 C 96 106 98 130 98 150 Z", "url(#hair)"),
          line("M 124 60 C 140 72 160 76 178 78", 1.6, dark(hair, 0.35), opacity=0.7),
          line("M 134 52 C 156 60 176 66 188 84", 1.6, dark(hair, 0.35), opacity=0.6),
          line("M 94 60 C 96 48 108 40 120 36", 1.6, dark(hair, 0.35), opacity=0.6),
          shine("M 124 40 C 140 34 162 36 176 46", light(hair, 0.4), 3.5, 0.55),
          ellipse(86, 44, 12, 15, "url(#scrunchie)", stroke=INK, stroke_width=2.2,
                  transform="rotate(-30 86 44)"),
          line("M 80 36 C 84 42 86 48 84 54", 1.4, dark(top, 0.35)),
          line("M 90 32 C 93 40 94 48 92 56", 1.4, dark(top, 0.35)))
    return f, "Sophia: high ponytail with a magenta scrunchie, pen behind her ear, magenta blouse with a white collar, bag strap"


def chris():
    """Chris: golden swept-up quiff, square jaw, a knowing smirk; forest-green
    shirt open at the collar with sunglasses hooked in it."""
    face = Face("#F3CBA6", eyes="#3E78C2", brows="#7E5220", shape="square")
    f = Figure(face)
    b = f.build = BUILDS["m"]
    hair = "#D9A441"
    shirt = "#1F7A45"
    f.defs += [hair_grad("hair", hair),
               lin_grad("shirt", [(0, light(shirt, 0.14)), (1, dark(shirt, 0.2))]),
               lin_grad("lens", [(0, "#5B3A7A"), (1, "#1C2E63")])]
    f.add("hair_back", inked(
        "M 102 158 C 84 154 70 136 70 108 C 68 70 88 40 122 34 L 150 80 Z", "url(#hair)"))
    f.add("neck", face.neck("m"))
    f.add("body",
          inked(silhouette(b, "L 150 246 L 106 196"), "url(#shirt)"),
          bare_arms(b, face.skin, 296, 296),
          hem(b, 296, 296, dark(shirt, 0.12)),
          arm_seams(b, 292, 292),
          # the collar and the open placket
          line("M 150 246 L 150 420", 2.0),
          line("M 156 250 L 157 420", 1.2, dark(shirt, 0.4)),
          circle(153, 290, 2.3, "#E8F2EA", INK, 1.1), circle(154, 336, 2.3, "#E8F2EA", INK, 1.1),
          circle(155, 382, 2.3, "#E8F2EA", INK, 1.1),
          inked("M 106 194 C 96 206 92 222 96 236 L 132 252 L 118 214 Z", dark(shirt, 0.12)),
          inked("M 166 198 C 176 208 180 222 176 236 L 152 254 L 162 214 Z", dark(shirt, 0.12)),
          # aviators hooked into the shirt by one arm, hanging at a tilt
          g("sunglasses",
            line("M 132 246 C 136 240 142 238 147 243", 2.4, "#C8962E"),
            inked("M 128 256 C 118 258 116 270 122 278 C 128 286 142 282 146 272 "
                  "C 148 264 140 254 128 256 Z", "url(#lens)", 2.2),
            inked("M 160 264 C 152 268 152 280 158 286 C 164 292 176 288 178 278 "
                  "C 180 270 172 262 160 264 Z", "url(#lens)", 2.2),
            line("M 124 257 C 136 252 150 258 160 264 C 168 266 176 268 179 276", 2.2, "#E0B040"),
            line("M 146 266 C 150 264 154 265 157 268", 2.2, "#E0B040"),
            line("M 123 266 L 129 262", 1.8, WHITE, opacity=0.75),
            line("M 157 274 L 163 271", 1.6, WHITE, opacity=0.7)),
          # the collar over the aviators' hooked arm
          inked("M 106 194 C 96 206 92 222 96 236 L 132 252 L 118 214 Z", dark(shirt, 0.12)))
    feats = features(face, mouth_kind="smirk", lid=0.12,
                     brows=((106, 104, 134, 101, 2), (155, 97, 178, 99, 5)), brow_w=5.0,
                     near_eye=(122, 123, 12.5, 9.5), far_eye=(165, 122, 10, 9))
    f.add("face", face.head(feats, cheeks=False),
          ellipse(116, 148, 12, 7, "url(#blush)", opacity=0.5))
    f.add("ear", face.ear())
    f.add("hair_front",
          # short sides
          inked("M 100 134 C 97 118 97 100 104 90 C 114 80 130 76 146 76 L 160 56 L 82 38 "
                "C 70 56 70 80 80 94 C 88 104 96 116 100 134 Z", dark(hair, 0.18)),
          line("M 88 60 C 86 76 90 90 96 100", 1.4, dark(hair, 0.45), opacity=0.6),
          # the quiff, swept up and back from the forehead
          inked("M 96 74 C 112 64 138 60 160 64 C 176 66 186 74 191 86 "
                "C 196 80 200 74 202 66 C 210 56 210 38 198 26 C 188 12 168 6 146 8 "
                "C 118 10 92 18 80 36 C 74 48 80 64 96 74 Z", "url(#hair)"),
          line("M 122 64 C 130 42 156 26 186 24", 1.8, dark(hair, 0.32), opacity=0.7),
          line("M 148 62 C 156 46 176 36 200 40", 1.8, dark(hair, 0.32), opacity=0.7),
          line("M 98 66 C 100 46 118 30 142 22", 1.8, dark(hair, 0.32), opacity=0.6),
          line("M 176 68 C 184 60 194 54 204 54", 1.6, dark(hair, 0.32), opacity=0.6),
          shine("M 158 16 C 174 14 188 20 196 30", light(hair, 0.5), 3.5, 0.7),
          shine("M 96 38 C 108 28 122 22 136 20", light(hair, 0.5), 3, 0.6))
    return f, "Chris: golden swept-up quiff, square jaw, a smirk; forest-green shirt open at the collar, sunglasses hooked in it"


def glasses(frame, near=(122, 123, 17, 13), far=(166, 122, 12.5, 12.5)):
    """Round-cornered glasses seen three-quarter: near lens wide, far lens narrow."""
    (nx, ny, nw, nh), (fx, fy, fw, fh) = near, far
    lens = lambda x, y, w, h: ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" '
                               'fill="#C9F0FF" fill-opacity="0.18" stroke="%s" stroke-width="2.6"/>' % (
                                   x - w, y - h, 2 * w, 2 * h, min(w, h) * 0.75, frame))
    return g("glasses",
             line("M %.1f %.1f L %.1f %.1f" % (nx - nw, ny - 4, 86, ny - 8), 2.6, frame),
             lens(nx, ny, nw, nh), lens(fx, fy, fw, fh),
             line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (
                 nx + nw, ny - 2, nx + nw + 3, ny - 6, fx - fw - 3, fy - 6, fx - fw, fy - 2), 2.4, frame),
             line("M %.1f %.1f L %.1f %.1f" % (nx - nw * 0.5, ny - nh * 0.55, nx - nw * 0.1, ny - nh * 0.75),
                  1.8, WHITE, opacity=0.8),
             line("M %.1f %.1f L %.1f %.1f" % (fx - fw * 0.4, fy - fh * 0.55, fx, fy - fh * 0.75),
                  1.6, WHITE, opacity=0.7))


def lily():
    """Lily: black bob with blunt bangs, glasses, a wry half-lidded look;
    oatmeal cardigan over a magenta top, holding her paperback."""
    face = Face("#F6D8C2", eyes="#4A3A5A", brows="#2A2233", shape="narrow")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#2E2738"
    knit = "#E6D9C3"
    top = "#C2185B"
    f.defs += [lin_grad("hair", [(0, "#4A4360"), (0.5, hair), (1, "#1C1826")], x2=0.2),
               lin_grad("knit", [(0, light(knit, 0.3)), (1, dark(knit, 0.14))]),
               lin_grad("book", [(0, "#1FA7C9"), (1, "#0E7FA6")], x2=1, y2=0.4)]
    f.add("hair_back", inked(
        "M 106 194 C 80 196 62 180 60 150 C 56 110 60 70 84 46 L 140 80 L 120 190 Z", "url(#hair)"))
    f.add("neck", face.neck("f"))
    cardigan = silhouette(b, "C 152 236 146 262 140 282 C 128 262 116 228 110 198")
    f.add("body",
          inked(cardigan, "url(#knit)"),
          # the top under the open cardigan
          inked("M 110 200 C 120 220 148 222 160 203 C 154 236 148 262 141 292 "
                "C 132 264 118 230 110 200 Z", top, 2.2),
          line("M 114 206 C 124 224 146 225 156 208", 1.4, dark(top, 0.35)),
          # ribbed front bands
          line("M 108 200 C 118 232 132 266 140 296", 4, dark(knit, 0.18)),
          line("M 162 202 C 154 236 146 268 141 298", 4, dark(knit, 0.18)),
          arm_seams(b),
          # the book, held against her
          g("book",
            inked("M 98 318 L 186 306 L 194 420 L 104 426 Z", "url(#book)", 2.4),
            inked("M 98 318 L 104 426 L 96 426 L 91 322 Z", "#0B5F7C", 2.2),
            path("M 112 336 L 176 328 L 178 350 L 114 358 Z", "#FFFDF7", opacity=0.9),
            line("M 122 345 L 168 339", 2, top),
            inked("M 158 306 L 166 305 L 167 330 L 162 325 L 158 331 Z", top, 1.4)),
          # her hands at the book's edges, the forearms hidden behind it
          inked("M 86 346 C 92 340 100 342 102 350 L 104 384 C 98 392 88 390 86 380 Z",
                "url(#knit)", 2.2),
          inked("M 94 350 C 102 344 112 346 114 354 C 116 362 112 370 104 374 C 98 376 92 372 92 366 Z",
                face.skin, 2.2),
          line("M 102 352 C 108 352 111 356 111 360", 1.3, face.skin_deep),
          line("M 100 362 C 106 362 110 366 108 370", 1.3, face.skin_deep),
          inked("M 196 342 C 190 336 182 338 182 346 L 182 380 C 188 388 196 386 198 376 Z",
                "url(#knit)", 2.2),
          inked("M 192 346 C 184 340 174 342 173 350 C 172 358 176 366 184 370 C 190 372 196 368 196 362 Z",
                face.skin, 2.2),
          line("M 184 348 C 178 348 175 352 175 356", 1.3, face.skin_deep))
    feats = features(face, lid=0.32, lashes=1,
                     brows=((108, 104, 133, 102, 2), (155, 99, 177, 99, 4.5)), brow_w=3.4,
                     mouth_kind="knowing", mouth_at=(150, 163), mouth_w=0.85,
                     near_eye=(122, 123, 12.5, 10), far_eye=(165, 122, 10, 9.5),
                     extra=[glasses("#6A2346")])
    f.add("face", face.head(feats))
    f.add("hair_front",
          inked("M 104 196 C 100 170 98 130 101 100 L 100 90 "
                "L 112 92 L 118 88 L 130 92 L 138 88 L 150 91 L 160 87 L 172 90 L 180 87 L 188 90 "
                "C 190 116 192 150 198 182 C 206 180 210 170 208 152 "
                "C 208 110 210 62 186 40 C 162 20 112 20 88 38 C 64 58 62 110 66 150 "
                "C 70 176 84 194 104 196 Z", "url(#hair)"),
          line("M 112 92 C 116 70 132 50 156 42", 1.5, "#5A5478", opacity=0.7),
          line("M 84 120 C 84 150 90 176 100 188", 1.5, "#5A5478", opacity=0.6),
          shine("M 104 46 C 122 34 150 32 170 38", "#8C84AE", 3.5, 0.6),
          # a magenta hair clip
          inked("M 88 84 L 110 78 L 111.5 83 L 89.5 89 Z", top, 1.6))
    return f, "Lily: black bob with blunt bangs, plum glasses, half-lidded wry look; oatmeal cardigan over magenta, holding a paperback"


def chandra():
    """Chandra: a big cloud of curls under a yellow headband, gold hoops, a
    wink and a wide grin; yellow jacket open over a black tank."""
    face = Face("#7E4D31", eyes="#4A2A16", brows="#1E1412", shape="round",
                lips="#9A4452")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#2C1D18"
    jacket = "#FFC83D"
    pts = []
    n = 22
    for i in range(n):
        a = math.pi * 2 * i / n - math.pi / 2
        wob = 1 + 0.05 * math.sin(i * 2.3)
        pts.append((128 + 96 * wob * math.cos(a), 104 + 78 * wob * math.sin(a)))
    cloud = scallop(pts, 0.78)
    curls = []
    for deg, k, r in [(150, 0.8, 7), (172, 0.84, 8), (194, 0.82, 8), (214, 0.84, 8),
                      (236, 0.82, 7), (258, 0.84, 7), (282, 0.84, 7), (306, 0.82, 8),
                      (328, 0.84, 8), (350, 0.84, 7), (12, 0.84, 7), (34, 0.8, 6)]:
        a = math.radians(deg)
        x, y = 128 + 96 * k * math.cos(a), 104 + 78 * k * math.sin(a)
        curls.append(line("M %.1f %.1f a %s %s 0 1 1 %s %s" % (x - r, y, r, r, r * 1.4, r * 0.9),
                          1.6, light(hair, 0.25), opacity=0.8))
    f.defs += [rad_grad("hair", [(0, light(hair, 0.15)), (0.7, hair), (1, dark(hair, 0.3))],
                        cx=0.45, cy=0.4, r=0.6),
               lin_grad("jacket", [(0, light(jacket, 0.2)), (1, dark(jacket, 0.12))]),
               lin_grad("gold", [(0, "#FFE9A0"), (1, "#D99A2B")])]
    f.add("hair_back", inked(cloud, "url(#hair)"), *curls)
    f.add("neck", face.neck("f"))
    f.add("body",
          inked(silhouette(b, "C 150 226 122 226 110 198"), "url(#jacket)"),
          # black tank between the open jacket fronts
          inked("M 112 200 C 122 224 150 226 160 203 L 166 420 L 116 420 Z", "#2B2340", 2.2),
          path("M 126 300 L 132 288 L 138 300 L 150 302 L 141 310 L 144 322 L 132 315 L 121 322 "
               "L 124 310 L 115 302 Z", "#FFD35C", transform="translate(6 0)"),
          # jacket collar and fronts
          inked("M 104 194 C 96 206 96 222 102 236 L 118 300 L 116 214 Z", dark(jacket, 0.1)),
          inked("M 166 198 C 174 210 176 224 172 236 L 164 300 L 162 214 Z", dark(jacket, 0.1)),
          line("M 118 300 L 118 420", 2.2), line("M 164 300 L 166 420", 2.2),
          arm_seams(b))
    feats = features(face, lashes=2, wink=True,
                     brows=((107, 100, 133, 96, 5), (155, 95, 177, 96, 5)), brow_w=4.0,
                     mouth_kind="grin", mouth_at=(150, 160), mouth_w=1.1,
                     near_eye=(122, 122, 13, 10.5), far_eye=(165, 121, 10.5, 10))
    f.add("face", face.head(feats))
    f.add("ear", face.ear(earring=lambda x, y: '<circle cx="%s" cy="%s" r="11" fill="none" '
                          'stroke="url(#gold)" stroke-width="3.2"/>' % (x, y + 9)))
    band = ("M 88 96 C 88 62 110 38 140 36 C 170 36 192 56 196 92 L 186 96 "
            "C 182 66 164 48 140 48 C 114 48 98 70 98 98 Z")
    fringe = scallop([(98, 100), (104, 80), (116, 68), (132, 62), (148, 62), (164, 66), (178, 76),
                      (188, 92), (184, 84), (170, 76), (152, 76), (134, 76), (118, 82), (106, 94)],
                     0.7)
    f.add("hair_front",
          inked(fringe, "url(#hair)", 2.2),
          inked(band, "#FFD35C", 2.4),
          line("M 96 88 C 100 62 118 44 140 42 C 164 42 184 58 190 88", 1.4, "#FF9E5E", opacity=0.8))
    return f, "Chandra: a big cloud of curls under a yellow headband, gold hoops, a wink and a grin; yellow jacket over a black tank"


def flower(x, y, r, colour, centre="#FFD35C", rot=0):
    """A five-petal island flower (lei, hair)."""
    petals = []
    for i in range(5):
        petals.append(ellipse(0, -r * 0.55, r * 0.42, r * 0.6, colour, stroke=INK,
                              stroke_width=1.2, transform="rotate(%d)" % (i * 72)))
    return ('<g transform="translate(%.1f %.1f) rotate(%d)">%s%s</g>' % (
        x, y, rot, "".join(petals), circle(0, 0, r * 0.26, centre, INK, 1)))


def flamingo(x, y, s, rot=0, flip=False, colour="#FF8FB3"):
    """A small pink flamingo standing on one leg (Cory's shirt print)."""
    deep = mix(colour, "#C44D7A", 0.45)
    parts = [
        # the standing leg and the tucked one
        line("M 0 3 L 0.6 15", 1.1, deep),
        line("M 0.3 8 L 4 6.5 L 2.2 4", 1.0, deep),
        # body, tail and wing
        path("M -8 -1 C -6 -6 3 -6 6 -2 C 7 1 3 4 -1 4 C -5 4 -8 2 -8 -1 Z", colour, INK, 0.9),
        path("M -8 -1 L -10.5 -2.6 L -9.6 0.6 Z", deep),
        line("M -5 -1.5 C -2 -3 1.5 -2.5 3 -0.5", 0.9, deep),
        # the S of the neck up to the head, and the bent beak
        line("M 4.5 -3 C 8 -7 2.5 -10 4.5 -14.5 C 5.6 -17 9.4 -17 9.6 -14.4", 1.9, colour),
        circle(8.6, -15, 1.9, colour),
        path("M 10.2 -15.6 L 12.6 -13 L 11.4 -12.2 L 10 -13.8 Z", INK),
        circle(8.2, -15.6, 0.5, INK),
    ]
    flip_t = " scale(-1 1)" if flip else ""
    return '<g transform="translate(%.1f %.1f) rotate(%d) scale(%s)%s">%s</g>' % (
        x, y, rot, s, flip_t, "".join(parts))


def isaac():
    """Isaac: shoulder-length dark waves tucked behind one ear, short beard,
    an easy half-lidded smile; loose sage linen shirt and a bead necklace."""
    face = Face("#C68A5E", eyes="#4A2E1A", brows="#2E1E16", shape="square")
    f = Figure(face)
    b = f.build = BUILDS["m"]
    hair = "#3E2A1E"
    shirt = "#8FAE6A"
    f.defs += [hair_grad("hair", hair),
               lin_grad("shirt", [(0, light(shirt, 0.2)), (1, dark(shirt, 0.16))])]
    f.add("hair_back",
          inked("M 86 118 C 70 146 82 170 70 196 C 64 208 70 216 60 226 C 70 230 78 224 86 232 "
                "C 94 224 106 228 114 218 "
                "C 114 190 112 160 108 140 Z", "url(#hair)"),
          inked("M 104 166 C 80 160 66 136 66 108 C 64 66 92 30 136 28 C 176 28 200 56 200 92 "
                "L 186 120 Z", "url(#hair)"),
          # the far side falls to the shoulder
          inked("M 184 96 C 200 124 190 150 204 176 C 212 190 206 204 214 214 C 204 218 196 212 192 220 "
                "C 184 212 180 214 174 204 L 168 120 Z", "url(#hair)"),
          line("M 84 150 C 78 170 84 186 76 204 C 72 212 74 218 70 224", 1.5, light(hair, 0.25), opacity=0.7),
          line("M 196 150 C 204 170 198 186 206 204", 1.5, light(hair, 0.25), opacity=0.7))
    f.add("neck", face.neck("m"))
    beads = []
    for i in range(15):
        t = i / 14.0
        x = 108 + 58 * t
        y = 206 + 46 * math.sin(math.pi * t) - 4 * t
        beads.append(circle(round(x, 1), round(y, 1), 3.6 if i != 7 else 5.5,
                            "#B9794A" if i % 2 else "#F3E3C8", INK, 1.1))
    f.add("body",
          inked(silhouette(b, "C 154 228 148 262 142 276 C 134 258 118 226 106 196"), "url(#shirt)"),
          bare_arms(b, face.skin, 318, 318),
          # rolled-up sleeves
          hem(b, 318, 318, light(shirt, 0.12)),
          hem(b, 308, 308, light(shirt, 0.05)),
          arm_seams(b, 300, 300),
          inked("M 106 194 C 96 206 94 226 100 240 L 140 278 L 118 212 Z", dark(shirt, 0.1)),
          inked("M 166 198 C 176 210 178 226 172 240 L 144 280 L 162 212 Z", dark(shirt, 0.1)),
          line("M 142 278 L 144 420", 1.8),
          circle(144, 312, 2.2, "#F3E3C8", INK, 1.1), circle(145, 356, 2.2, "#F3E3C8", INK, 1.1),
          line("M 100 206 C 112 268 162 268 170 206", 1.2, INK, opacity=0.8),
          *beads)
    beard = ("M 97 148 C 102 168 118 186 143 189 C 162 189 176 170 183 142 "
             "C 177 156 170 166 161 171 C 150 177 137 177 127 173 C 114 167 104 158 97 148 Z")
    moustache = ("M 138 155 C 144 152 150 152 155 154 C 159 152 163 153 165 156 "
                 "C 160 157 156 157.5 152 157 C 147 158 142 157.5 138 155 Z")
    feats = features(face, lid=0.3,
                     brows=((106, 105, 134, 102, 2.5), (155, 101, 178, 103, 2.5)), brow_w=4.6,
                     mouth_kind="soft", mouth_at=(151, 164),
                     near_eye=(122, 123, 12.5, 9.5), far_eye=(165, 122, 10, 9),
                     extra=[path(beard, hair, opacity=0.5), path(moustache, hair, opacity=0.7),
                            path("M 145 174 C 147 179 152 179 154 174 Z", hair, opacity=0.45)])
    f.add("face", face.head(feats, cheeks=False),
          ellipse(115, 146, 11, 6, "url(#blush)", opacity=0.4))
    f.add("ear", face.ear())
    f.add("hair_front",
          inked("M 100 128 C 97 116 97 106 100 98 C 112 88 132 74 150 62 "
                "C 162 72 178 84 188 100 C 194 116 188 134 194 150 C 198 162 192 174 196 184 "
                "C 204 172 210 158 204 142 C 200 130 208 118 203 104 "
                "C 202 70 180 30 140 28 C 104 28 80 46 76 72 C 74 88 82 98 92 104 "
                "C 94 112 98 120 100 128 Z", "url(#hair)"),
          line("M 148 64 C 130 60 108 66 92 84", 1.6, dark(hair, 0.4), opacity=0.8),
          line("M 150 60 C 136 48 110 46 90 60", 1.6, dark(hair, 0.4), opacity=0.6),
          line("M 152 64 C 168 70 184 86 194 110", 1.6, dark(hair, 0.4), opacity=0.7),
          shine("M 108 40 C 124 32 146 32 162 38", light(hair, 0.4), 3.5, 0.5))
    return f, "Isaac: shoulder-length dark waves, short beard, easy half-lidded smile; loose sage linen shirt, bead necklace"


def cory():
    """Cory: short copper curls with sunset sunglasses pushed up, freckles and
    a big grin; bright green shirt printed with little pink flamingos, and a flower lei."""
    face = Face("#FBE0C8", eyes="#3F8A5A", brows="#A8482A", shape="round")
    f = Figure(face)
    b = f.build = BUILDS["m"]
    hair = "#C4562E"
    shirt = "#3BAA5C"
    f.defs += [rad_grad("hair", [(0, light(hair, 0.2)), (0.7, hair), (1, dark(hair, 0.25))],
                        cx=0.5, cy=0.35, r=0.65),
               lin_grad("shirt", [(0, light(shirt, 0.12)), (1, dark(shirt, 0.2))]),
               lin_grad("shades", [(0, "#FF9E5E"), (1, "#C44D7A")]),
               '<clipPath id="shirtclip"><path d="%s"/></clipPath>' % silhouette(b)]
    back_pts = [(104, 160), (86, 150), (74, 132), (68, 110), (68, 86), (76, 62), (92, 42), (114, 30),
                (140, 26), (166, 30), (186, 44), (198, 64), (200, 92), (188, 110)]
    f.add("hair_back", inked(scallop(back_pts, 0.72), "url(#hair)"))
    f.add("neck", face.neck("m"))
    prints = []
    for i, (x, y, r, rot) in enumerate([
            (52, 262, 11, 10), (70, 330, 12, 40), (46, 392, 11, 0), (96, 286, 9, 20),
            (92, 380, 12, 50), (186, 266, 10, 30), (208, 320, 11, 60), (180, 360, 12, 15),
            (214, 400, 10, 45), (132, 312, 10, 5), (150, 400, 11, 35)]):
        prints.append(flamingo(x, y, r / 9.5, (rot % 30) - 15, flip=i % 2 == 1))
    lei = []
    colours = ["#FF7F66", "#FFD35C", "#FFFDF7", "#E0358C"]
    for i in range(9):
        t = i / 8.0
        x = 102 + 70 * t
        y = 204 + 60 * math.sin(math.pi * t) - 4 * t
        lei.append(flower(round(x, 1), round(y, 1), 12.5, colours[i % 4],
                          "#FFFDF7" if colours[i % 4] != "#FFFDF7" else "#FFD35C", i * 37))
    f.add("body",
          inked(silhouette(b, "C 152 226 120 224 106 196"), "url(#shirt)"),
          g("print", *prints, clip_path="url(#shirtclip)", opacity="0.95"),
          bare_arms(b, face.skin, 300, 300, far=False),
          # the far upper arm, down to the elbow; the forearm comes up with a drink
          inked("M 230.5 300 L 191 306 L 191 366 C 196 380 224 382 232 368 Z", face.skin, 2.3),
          hem(b, 300, 300, dark(shirt, 0.12)),
          arm_seams(b, 296, 296),
          line("M 148 228 L 150 420", 2.0),
          *lei)
    f.defs += [lin_grad("drink", [(0, "#FFC85C"), (0.5, "#FF9E5E"), (1, "#FF6F61")]),
               '<clipPath id="glassclip"><path d="M 171 252 C 169 268 177 282 184 289 L 188 289 '
               'C 195 282 203 268 201 252 Z"/></clipPath>']
    f.add("drink",
          inked("M 197 373 C 189 355 181 337 172 318 L 203 305 C 209 323 217 341 227 359 "
                "C 232 374 206 386 197 373 Z", face.skin, 2.3),
          line("M 206 366 C 212 370 220 368 224 362", 1.3, face.skin_deep, opacity=0.6),
          # the glass: a tall island cooler with a paper umbrella
          path("M 171 252 C 169 268 177 282 184 289 L 188 289 C 195 282 203 268 201 252 Z",
               "#E8F7FF", opacity=0.55),
          '<g clip-path="url(#glassclip)">',
          path("M 160 262 C 176 258 194 266 212 260 L 212 300 L 160 300 Z", "url(#drink)"),
          circle(182, 276, 3, WHITE, opacity=0.6), circle(190, 268, 2, WHITE, opacity=0.6),
          "</g>",
          line("M 192 276 L 204 232", 2.6, "#E0358C"),
          inked("M 171 252 C 169 268 177 282 184 289 L 188 289 C 195 282 203 268 201 252 Z",
                "none", 2.2),
          ellipse(186, 252, 15, 3.6, "#FFFDF7", stroke=INK, stroke_width=2, fill_opacity="0.7"),
          line("M 176 264 C 176 272 180 280 184 284", 1.6, WHITE, opacity=0.8),
          path("M 196 252 A 8 8 0 0 1 212 252 Z", "#9BD86A", INK, 1.6),
          line("M 198 252 L 210 252 M 204 252 L 204 246", 1, "#3BAA5C"),
          line("M 174 240 L 182 264", 1.8, "#B9794A"),
          inked("M 158 246 Q 170 224 192 236 Q 176 236 158 246 Z", "#FFD35C", 1.8),
          path("M 166 238 Q 172 236 176 236 L 174 232 Q 170 234 166 238 Z", "#E0358C"),
          path("M 180 234 Q 186 234 190 236 L 184 230 Z", "#E0358C"),
          # his hand round the stem
          inked("M 172 300 C 172 292 196 290 201 298 L 203 316 C 200 325 180 327 174 319 Z", face.skin, 2.2),
          line("M 176 306 C 184 304 192 304 200 306", 1.3, face.skin_deep),
          line("M 176 313 C 184 311 192 311 200 313", 1.3, face.skin_deep),
          inked("M 177 299 C 180 292 192 292 195 298 C 190 300 182 300 177 299 Z", face.skin, 1.6),
          line("M 186 289 L 186 293", 3, "#E8F7FF"))
    freckles = []
    for x, y in [(108, 140), (114, 144), (120, 140), (110, 148), (118, 150), (126, 146),
                 (168, 140), (174, 143), (178, 138), (172, 148)]:
        freckles.append(circle(x, y, 1.3, "#C8845A", opacity=0.8))
    feats = features(face, mouth_kind="grin", mouth_at=(150, 160),
                     brows=((106, 100, 133, 96, 4), (155, 95, 178, 98, 4)), brow_w=4.4,
                     near_eye=(122, 122, 13, 10.5), far_eye=(165, 121, 10.5, 10),
                     extra=freckles)
    f.add("face", face.head(feats))
    f.add("ear", face.ear())
    front_pts = [(100, 100), (112, 86), (126, 80), (140, 82), (154, 76),
                 (168, 80), (180, 78), (190, 90), (198, 78), (200, 60), (190, 40), (170, 28),
                 (146, 24), (120, 26), (98, 36), (82, 52), (76, 72), (84, 92)]
    f.add("hair_front",
          inked("M 100 132 C 97 120 96 108 100 96 L 92 94 C 92 108 96 122 100 132 Z", "url(#hair)", 2),
          inked(scallop(front_pts, 0.72), "url(#hair)"),
          line("M 110 56 a 6 6 0 1 1 9 4", 1.6, light(hair, 0.3)),
          line("M 150 46 a 6 6 0 1 1 9 4", 1.6, light(hair, 0.3)),
          line("M 172 60 a 5 5 0 1 1 8 3", 1.6, dark(hair, 0.3)),
          # sunglasses pushed up on the curls
          g("sunglasses",
            inked("M 104 50 C 106 40 128 36 140 42 C 144 50 138 62 126 64 C 114 66 102 60 104 50 Z",
                  "url(#shades)", 2.2),
            inked("M 156 42 C 164 36 182 38 186 46 C 188 56 180 64 170 64 C 160 64 154 54 156 42 Z",
                  "url(#shades)", 2.2),
            line("M 140 44 C 146 40 151 40 156 44", 2.4),
            line("M 104 48 C 96 50 88 54 84 60", 2.4),
            line("M 112 48 L 120 45", 2, WHITE, opacity=0.7),
            line("M 162 46 L 170 44", 2, WHITE, opacity=0.7)))
    return f, "Cory: short copper curls, sunglasses pushed up, freckles, a big grin; bright green shirt printed with pink flamingos, a lei and a cooler with a paper umbrella"


def old_woman():
    """The old woman: silver hair under a red shawl drawn over her head and
    shoulders, a weathered face with a knowing look, gold earring, red beads."""
    face = Face("#C48B62", eyes="#6A4A1A", brows="#9A929E", shape="old", lips="#A0525A")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    shawl = "#A8243A"
    dress = "#4A2E4A"
    silver = "#D6D2DE"
    f.defs += [lin_grad("shawl", [(0, light(shawl, 0.12)), (1, dark(shawl, 0.25))], x2=0.4),
               lin_grad("shawl_in", [(0, dark(shawl, 0.45)), (1, dark(shawl, 0.25))]),
               lin_grad("silver", [(0, WHITE), (1, "#AFA8BC")], x2=0.3)]
    hood_back = ("M 96 214 C 62 208 44 172 44 122 C 44 62 82 18 134 16 C 186 16 216 54 214 108 "
                 "C 212 150 206 180 206 210 L 150 214 Z")
    f.add("hair_back",
          inked(hood_back, "url(#shawl)"),
          path("M 84 190 C 66 170 60 140 62 110 C 66 64 96 36 134 34 C 172 34 198 62 198 104 "
               "C 198 140 194 170 194 196 Z", "url(#shawl_in)"),
          inked("M 104 150 C 86 146 74 128 74 104 C 74 68 98 42 134 40 C 168 40 192 62 192 96 "
                "L 150 100 Z", "url(#silver)"))
    f.add("neck", face.neck("f"),
          line("M 118 196 C 126 200 136 200 142 196", 1.2, face.skin_deep, opacity=0.7),
          line("M 120 206 C 128 210 138 210 146 206", 1.2, face.skin_deep, opacity=0.6))
    beads = []
    for i in range(13):
        t = i / 12.0
        beads.append(circle(round(112 + 50 * t, 1), round(206 + 34 * math.sin(math.pi * t), 1),
                            3.4, "#D63A4A" if i % 3 else "#FFD35C", INK, 1))
    # the shawl over the shoulders, with a fringe along its lower edge
    wrap = ("M 96 200 C 70 204 52 220 44 250 C 36 280 32 320 30 352 L 96 362 L 120 300 "
            "C 118 260 112 226 108 206 Z")
    wrap_far = ("M 164 204 C 190 206 210 222 218 252 C 226 282 230 320 232 352 L 170 364 L 150 300 "
                "C 152 262 158 228 164 206 Z")
    fringe = []
    for i in range(12):
        x0 = 32 + i * 5.6
        fringe.append(line("M %.1f %.1f L %.1f %.1f" % (x0, 352 + i * 0.8, x0 + 1, 370 + i * 0.8),
                           1.8, light(shawl, 0.2)))
    for i in range(11):
        x0 = 172 + i * 5.8
        fringe.append(line("M %.1f %.1f L %.1f %.1f" % (x0, 363 - i * 1.0, x0 - 1, 381 - i * 1.0),
                           1.8, light(shawl, 0.2)))
    dots = []
    for x, y in [(60, 260), (80, 300), (52, 320), (92, 240), (200, 262), (188, 300), (214, 320),
                 (176, 236), (70, 340), (200, 344)]:
        dots.append(path("M %d %d l 4 4 l -4 4 l -4 -4 Z" % (x, y - 4), "#FFD35C", opacity=0.85))
    f.add("body",
          inked(silhouette(b, "C 150 240 122 240 110 198"), dress),
          line("M 110 198 C 122 236 150 236 160 202", 1.4, light(dress, 0.25)),
          *beads,
          inked(wrap, "url(#shawl)"), inked(wrap_far, "url(#shawl)"),
          *dots, *fringe,
          line("M 108 206 C 112 226 118 262 120 300", 3, "#FFD35C", opacity=0.8),
          line("M 164 206 C 158 228 152 262 150 300", 3, "#FFD35C", opacity=0.8))
    wrinkles = [
        # crow's feet, smile folds and a line across the brow: kind, not harsh
        line("M 104 119 C 101 122 100 125 101 128", 1.3, face.skin_deep, opacity=0.8),
        line("M 105 128 C 102 131 102 133 103 135", 1.2, face.skin_deep, opacity=0.6),
        line("M 179 118 C 181 121 182 123 181 126", 1.2, face.skin_deep, opacity=0.7),
        line("M 113 137 C 119 139 125 139 130 137", 1.1, face.skin_deep, opacity=0.5),
        line("M 147 148 C 141 153 139 158 139 163", 1.3, face.skin_deep, opacity=0.55),
        line("M 169 148 C 171 153 170 157 167 160", 1.2, face.skin_deep, opacity=0.5),
        line("M 124 88 C 136 85 150 85 162 88", 1.1, face.skin_deep, opacity=0.4),
    ]
    feats = features(face, lid=0.4,
                     brows=((107, 106, 133, 100, 5), (155, 102, 177, 105, 2)), brow_w=3.8,
                     mouth_kind="knowing", mouth_at=(152, 164), mouth_w=0.9,
                     near_eye=(122, 123, 12, 9), far_eye=(165, 122, 9.5, 8.5), gaze=2.5,
                     extra=wrinkles)
    f.add("face", face.head(feats, cheeks=False),
          ellipse(116, 148, 11, 6, "url(#blush)", opacity=0.6))
    f.add("hair_front",
          inked("M 98 118 C 96 100 102 86 114 76 C 126 68 140 66 150 66 C 164 66 180 76 188 94 "
                "L 196 96 C 196 60 170 40 140 40 C 106 40 86 62 86 94 Z", "url(#silver)"),
          line("M 150 68 C 136 60 116 64 100 82", 1.3, "#8E889E", opacity=0.8),
          line("M 152 68 C 164 64 178 72 188 86", 1.3, "#8E889E", opacity=0.8),
          # the shawl's rim framing the face
          inked("M 90 190 C 80 150 80 96 104 64 C 128 36 176 36 198 70 C 212 96 212 150 204 206 "
                "L 216 206 C 224 150 226 92 206 58 C 182 20 124 18 96 48 C 66 80 68 146 78 192 Z",
                "url(#shawl)"),
          line("M 86 176 C 78 140 80 96 102 68 C 126 40 174 40 198 68 C 210 92 214 140 210 196",
               2.2, "#FFD35C", stroke_dasharray="1 6", opacity=0.9))
    return f, "The old woman: silver hair under a red shawl over head and shoulders, a weathered, knowing face, red beads"


def crystal():
    """Crystal: raven hair in an old-fashioned updo with long ringlets and a red
    rose, porcelain skin, jade eyes; an ivory off-shoulder gown with lace, a red
    velvet choker with a jade cameo, a faint green glow about her."""
    face = Face("#F4E2DA", eyes="#2FA57A", brows="#2A2233", shape="narrow", lips="#B8334A")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#221C30"
    gown = "#EDE8F2"
    f.defs += [lin_grad("hair", [(0, "#4B4266"), (0.5, hair), (1, "#120E1C")], x2=0.25),
               lin_grad("gown", [(0, WHITE), (0.6, gown), (1, "#BFE8D6")]),
               rad_grad("aura", [(0, "#9CFFCF", 0.55), (0.6, "#3FDFA0", 0.18), (1, "#3FDFA0", 0)],
                        cx=130, cy=170, r=150, units="user"),
               lin_grad("fade", [(0, WHITE), (0.74, WHITE), (1, WHITE, 0.3)]),
               '<mask id="ghost"><rect x="-10" y="-10" width="280" height="440" fill="url(#fade)"/></mask>',
               rad_grad("rose", [(0, "#FF6F78"), (0.7, "#C0283E"), (1, "#8A1A30")], cx=0.4, cy=0.4)]
    f.layers.append(g("aura", ellipse(130, 170, 130, 165, "url(#aura)")))
    f.add("hair_back",
          # the chignon, high at the back
          inked("M 66 66 C 52 40 66 8 98 6 C 130 4 148 22 146 40 L 100 80 Z", "url(#hair)"),
          inked("M 104 150 C 84 146 70 128 68 102 C 64 62 92 30 136 30 C 176 30 200 56 198 92 "
                "L 186 116 Z", "url(#hair)"),
          # a long ringlet down behind the near shoulder
          inked("M 84 130 C 70 160 80 186 68 212 C 62 230 70 250 84 252 C 78 240 80 226 88 212 "
                "C 98 190 92 160 100 140 Z", "url(#hair)"),
          line("M 80 150 C 74 176 82 196 72 220", 1.4, "#5A5478", opacity=0.7),
          line("M 80 36 C 90 20 112 14 130 20", 1.6, "#6A6290", opacity=0.7),
          line("M 70 50 C 74 36 86 28 98 26", 1.6, "#6A6290", opacity=0.6))
    f.add("neck", face.neck("f"))
    lace_pts = []
    for i in range(13):
        t = i / 12.0
        lace_pts.append((86 + 98 * t, 283 + 12 * math.sin(math.pi * t) - 2 * t))
    lace = "M %.1f %.1f " % lace_pts[0] + " ".join(
        "A 4 4 0 0 0 %.1f %.1f" % p for p in lace_pts[1:])
    f.add("body",
          # bare shoulders and arms
          inked(silhouette(b), "url(#skin)"),
          arm_seams(b, 420, 420, 2.0),
          path("M 110 214 C 122 226 150 228 160 214", "none", face.skin_deep, 1.4, opacity=0.5),
          line("M 98 228 C 108 232 118 232 126 230", 1.3, face.skin_deep, opacity=0.55),
          line("M 150 230 C 158 233 168 232 176 228", 1.3, face.skin_deep, opacity=0.5),
          # the bodice, low across the chest, between the arms
          inked("M 86 282 C 110 296 160 296 184 280 L 185 420 L 87 420 Z", "url(#gown)"),
          line("M 112 300 C 114 340 116 380 116 420", 1.2, "#B5D9C9"),
          line("M 160 300 C 158 340 156 380 156 420", 1.2, "#B5D9C9"),
          inked("M 116 296 C 126 298 146 298 156 296 L 140 404 L 132 404 Z", "#CDF2E0", 1.6),
          line("M 122 308 L 150 308 M 125 326 L 147 326 M 128 344 L 144 344 M 131 362 L 141 362 "
               "M 133 380 L 139 380", 1.2, "#3FA57A", opacity=0.7),
          # sheer sleeves over the arms
          path("M 52 296 L 88 300 L 88 422 L 49 422 Z", "#F6F2FA", opacity=0.6),
          path("M 214 296 L 182 300 L 182 422 L 217 422 Z", "#F6F2FA", opacity=0.6),
          line("M 60 304 C 62 340 62 380 60 420", 1, "#B5D9C9"),
          line("M 204 304 C 202 340 202 380 204 420", 1, "#B5D9C9"),
          path(lace, "none", WHITE, 4),
          path(lace, "none", "#9BC9B5", 1.2),
          # puffed sleeves slipping off the shoulders
          inked("M 46 272 C 46 262 60 258 74 262 C 88 266 94 278 92 292 C 86 304 62 306 50 298 "
                "C 44 292 44 282 46 272 Z", "url(#gown)"),
          inked("M 220 272 C 220 262 206 258 194 262 C 182 266 176 278 178 292 C 184 304 206 306 216 298 "
                "C 222 292 222 282 220 272 Z", "url(#gown)"),
          line("M 60 266 C 66 276 68 288 64 300", 1.2, "#9BC9B5"),
          line("M 206 266 C 200 276 198 288 202 300", 1.2, "#9BC9B5"),
          # a red ribbon bow at the bodice
          inked("M 136 304 C 124 294 112 298 114 308 C 116 316 128 314 136 306 Z", "#C0283E", 1.8),
          inked("M 136 304 C 148 294 160 298 158 308 C 156 316 144 314 136 306 Z", "#C0283E", 1.8),
          inked("M 134 306 L 128 330 L 134 326 L 136 332 L 138 306 Z", "#A01E34", 1.6),
          circle(136, 305, 3.4, "#D63A4A", INK, 1.4))
    feats = features(face, lid=0.18, lashes=3,
                     brows=((108, 103, 133, 99, 2), (155, 97, 177, 101, 2)), brow_w=3.0,
                     mouth_kind="lips", mouth_at=(151, 163), mouth_w=0.8, gaze=1.5,
                     near_eye=(122, 122, 12.5, 10), far_eye=(165, 121, 10, 9.5))
    f.add("face", face.head(feats))
    f.add("ear", face.ear(earring=lambda x, y: circle(x, y + 5, 3.8, "#3FDFA0", INK, 1.2)))
    f.add("choker",
          path("M 108 190 C 120 198 146 200 160 192 L 160 199 C 146 207 120 205 108 197 Z", "#A01E34",
               INK, 1.6),
          ellipse(134, 203, 6, 7.5, "#3FDFA0", stroke=INK, stroke_width=1.6),
          ellipse(133, 201, 2.4, 3, "#9CFFCF"))
    f.add("hair_front",
          # parted, swept back to the chignon, with a ringlet on the far side
          inked("M 100 130 C 96 112 98 98 106 88 C 118 74 138 64 152 62 C 168 66 182 78 188 98 "
                "C 192 86 196 74 194 62 C 186 38 164 28 138 28 C 104 28 82 44 78 70 "
                "C 76 86 84 96 92 100 C 94 112 98 120 100 130 Z", "url(#hair)"),
          inked("M 186 92 C 196 112 188 136 196 158 C 202 176 194 196 184 204 C 188 190 190 176 184 162 "
                "C 178 140 182 114 178 100 Z", "url(#hair)"),
          line("M 150 64 C 132 56 110 62 96 80", 1.5, "#6A6290", opacity=0.8),
          line("M 154 64 C 170 60 186 70 192 86", 1.5, "#6A6290", opacity=0.7),
          shine("M 110 40 C 126 32 148 32 164 38", "#8C84AE", 3, 0.6),
          # a red rose tucked above the ear
          g("rose",
            circle(84, 74, 13, "url(#rose)", INK, 2),
            line("M 78 70 C 82 64 90 66 90 72 C 90 78 82 80 80 76 C 78 72 84 70 86 73", 1.6, "#7A1428"),
            line("M 74 78 C 74 84 80 88 88 86", 1.4, "#7A1428"),
            inked("M 94 82 C 102 82 108 88 108 94 C 100 94 96 90 94 82 Z", "#1F7A45", 1.4),
            inked("M 72 84 C 66 90 64 96 66 100 C 72 98 74 92 72 84 Z", "#1F7A45", 1.4)))
    f.layers = [f.layers[0], g("figure", *f.layers[1:], mask="url(#ghost)")]
    return f, "Crystal: raven updo with ringlets and a red rose, porcelain skin, jade eyes; ivory off-shoulder gown, red velvet choker with a jade cameo, a faint green glow"


def braid(d, colour, width=7.0):
    """A box braid along a path: an inked cord with a plaited texture."""
    return "\n".join([
        path(d, "none", INK, width + 3.2),
        path(d, "none", colour, width),
        path(d, "none", light(colour, 0.22), width * 0.45, stroke_dasharray="2.5 3.5", opacity=0.9),
    ])


def player_1():
    """Look 1: long black box braids with gold cuffs, deep brown skin, a bright
    open smile; coral tee, gold studs."""
    face = Face("#6B4329", eyes="#3A2214", brows="#1A1210", shape="soft", lips="#8E3E48")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#241A1C"
    tee = "#FF7F66"
    f.defs += [hair_grad("hair", hair),
               lin_grad("tee", [(0, light(tee, 0.12)), (1, dark(tee, 0.16))])]
    back = ("M 100 150 C 78 150 66 130 66 104 C 64 64 94 30 136 30 C 178 30 202 60 200 96 "
            "C 206 150 214 220 218 300 L 186 304 C 186 250 182 200 176 170 L 150 110 Z")
    back_near = ("M 72 110 C 60 170 54 240 50 306 L 84 310 C 88 250 94 190 104 150 Z")
    braids_back = [braid("M %d 140 C %d 200 %d 250 %d 304" % (x, x - 4, x - 8, x - 10), hair, 6.5)
                   for x in (70, 80, 90)]
    braids_back += [braid("M %d 130 C %d 190 %d 250 %d 302" % (x, x + 4, x + 8, x + 12), hair, 6.5)
                    for x in (186, 196)]
    f.add("hair_back", inked(back_near, "url(#hair)"), inked(back, "url(#hair)"), *braids_back)
    f.add("neck", face.neck("f"))
    f.add("body",
          inked(silhouette(b, "C 150 224 122 224 110 198"), "url(#tee)"),
          bare_arms(b, face.skin, 288, 288),
          hem(b, 288, 288, dark(tee, 0.08)),
          arm_seams(b, 284, 284),
          line("M 113 203 C 122 222 148 224 157 206", 3.5, dark(tee, 0.12)),
          # a little sun printed on the tee
          circle(150, 300, 10, "#FFD35C", INK, 1.8),
          path("M 150 282 L 150 286 M 150 314 L 150 318 M 132 300 L 136 300 M 164 300 L 168 300 "
               "M 137 287 L 140 290 M 160 310 L 163 313 M 137 313 L 140 310 M 160 290 L 163 287",
               "none", INK, 2))
    feats = features(face, lashes=2, mouth_kind="open",
                     brows=((107, 103, 133, 99, 4), (155, 98, 177, 101, 3.5)), brow_w=3.8,
                     near_eye=(122, 122, 13, 10.5), far_eye=(165, 121, 10.5, 10))
    f.add("face", face.head(feats))
    f.add("ear", face.ear(earring=lambda x, y: circle(x + 1, y + 1, 3.2, "#FFD35C", INK, 1.2)))
    front = ("M 100 132 C 96 114 98 100 104 92 C 116 76 136 66 156 64 C 172 66 184 78 190 96 "
             "C 194 84 200 70 198 60 C 192 38 170 26 140 26 C 106 26 82 42 76 68 "
             "C 74 86 84 98 92 104 C 94 114 98 124 100 132 Z")
    front_braids = [
        braid("M 90 136 C 88 180 90 240 96 318", hair, 7),
        braid("M 99 140 C 100 186 104 240 110 324", hair, 7),
        braid("M 190 100 C 196 150 198 200 202 260", hair, 6.5),
    ]
    cuffs = [inked("M 87 268 L 98 267 L 98 275 L 87 276 Z", "#FFD35C", 1.4),
             inked("M 102 290 L 113 289 L 113 297 L 102 298 Z", "#FFD35C", 1.4),
             inked("M 196 220 L 206 219 L 206 227 L 196 228 Z", "#FFD35C", 1.4)]
    f.add("hair_front",
          inked(front, "url(#hair)"),
          line("M 156 66 C 140 52 112 52 92 72", 1.4, light(hair, 0.3), opacity=0.8),
          line("M 120 34 C 132 48 142 56 156 64", 1.4, light(hair, 0.3), opacity=0.7),
          line("M 156 64 C 170 54 184 50 196 56", 1.4, light(hair, 0.3), opacity=0.7),
          shine("M 100 44 C 116 34 136 32 152 34", light(hair, 0.35), 3, 0.5),
          *(front_braids + cuffs))
    return f, "Player, look 1: long black box braids with gold cuffs, deep brown skin, open smile; coral tee with a little sun"


def player_2():
    """Look 2: short curly top with faded sides, medium brown skin, a broad
    smile; sky-blue tee and the camera for the group's photos."""
    face = Face("#B97A50", eyes="#3A2416", brows="#1E1412", shape="square")
    f = Figure(face)
    b = f.build = BUILDS["m"]
    hair = "#2E2220"
    tee = "#5EC4EE"
    f.defs += [rad_grad("hair", [(0, light(hair, 0.2)), (0.7, hair), (1, dark(hair, 0.2))],
                        cx=0.5, cy=0.3, r=0.7),
               lin_grad("tee", [(0, light(tee, 0.15)), (1, dark(tee, 0.18))])]
    sides = "#3A2C28"
    f.add("hair_back",
          inked("M 104 156 C 84 152 70 134 70 108 C 68 76 84 52 106 44 L 150 90 Z", sides))
    f.add("neck", face.neck("m"))
    f.add("body",
          inked(silhouette(b, "C 150 224 120 222 106 196"), "url(#tee)"),
          bare_arms(b, face.skin, 296, 296),
          hem(b, 296, 296, dark(tee, 0.1)),
          arm_seams(b, 292, 292),
          line("M 109 201 C 120 222 150 224 162 204", 3.5, dark(tee, 0.14)),
          # a chest pocket
          inked("M 164 262 L 192 262 L 191 290 C 184 294 170 294 164 290 Z", light(tee, 0.1), 1.8),
          # the camera on its strap
          line("M 110 206 C 104 240 106 280 118 306", 3.2, "#2B2340"),
          line("M 162 206 C 168 240 166 280 156 306", 3.2, "#2B2340"),
          g("camera",
            inked("M 104 306 L 170 304 C 176 304 178 308 178 314 L 178 346 C 178 352 174 354 170 354 "
                  "L 106 356 C 100 356 98 352 98 346 L 98 314 C 98 308 100 306 104 306 Z", "#4A4360", 2.4),
            inked("M 104 306 L 170 304 C 176 304 178 308 178 314 L 178 318 L 98 320 L 98 314 "
                  "C 98 308 100 306 104 306 Z", "#FFFDF7", 1.8),
            inked("M 118 300 L 134 298 L 136 305 L 116 306 Z", "#4A4360", 1.8),
            circle(140, 332, 17, "#2B2340", INK, 2),
            circle(140, 332, 11, "#3A4F9A", INK, 1.6),
            circle(136, 328, 3.6, WHITE, opacity=0.8),
            circle(166, 312, 3, "#FF6F61", INK, 1)))
    feats = features(face, mouth_kind="smile", mouth_w=1.1,
                     brows=((105, 104, 134, 100, 3), (155, 99, 178, 102, 3)), brow_w=5.0,
                     near_eye=(122, 123, 12.5, 9.5), far_eye=(165, 122, 10, 9))
    f.add("face", face.head(feats))
    f.add("ear", face.ear())
    top_pts = [(98, 80), (112, 72), (128, 68), (144, 66), (160, 66), (176, 70), (190, 80),
               (202, 70), (206, 54), (200, 38), (188, 26), (172, 18), (154, 14), (136, 14), (118, 18),
               (102, 26), (90, 38), (84, 52), (86, 66)]
    f.add("hair_front",
          # faded sides
          inked("M 100 132 C 97 118 97 104 102 94 L 98 76 C 84 66 76 80 80 96 C 86 110 94 120 100 132 Z",
                sides, 2.2),
          line("M 100 130 C 98 118 98 106 101 96", 2.5, mix(sides, face.skin, 0.5), opacity=0.9),
          inked(scallop(top_pts, 0.7), "url(#hair)"),
          line("M 120 36 a 5 5 0 1 1 8 3", 1.5, light(hair, 0.35)),
          line("M 150 30 a 5 5 0 1 1 8 3", 1.5, light(hair, 0.35)),
          line("M 178 38 a 5 5 0 1 1 8 3", 1.5, light(hair, 0.35)),
          line("M 102 48 a 5 5 0 1 1 8 3", 1.5, light(hair, 0.35)),
          line("M 134 48 a 4 4 0 1 1 7 2", 1.4, light(hair, 0.25)),
          line("M 164 50 a 4 4 0 1 1 7 2", 1.4, light(hair, 0.25)))
    return f, "Player, look 2: short curly top with faded sides, medium brown skin, broad smile; sky-blue tee, camera on a strap"


def player_3():
    """Look 3: a lilac shaggy cut with curtain bangs, fair skin, a soft smile;
    denim jacket with enamel pins over a white tee, a silver hoop."""
    face = Face("#F6D3B8", eyes="#5A7A96", brows="#7A5C8C", shape="soft")
    f = Figure(face)
    b = f.build = BUILDS["f"]
    hair = "#B59AD8"
    denim = "#5B7FB8"
    f.defs += [lin_grad("hair", [(0, "#D9C8F0"), (0.5, hair), (1, "#7C62A8")], x2=0.3),
               lin_grad("denim", [(0, light(denim, 0.12)), (1, dark(denim, 0.2))])]
    f.add("hair_back",
          inked("M 96 196 C 74 194 60 172 62 146 C 56 120 58 80 80 52 C 104 26 160 22 188 46 "
                "C 206 64 206 96 202 120 C 210 150 206 180 196 196 C 186 190 180 180 176 170 L 150 100 Z",
                "url(#hair)"),
          line("M 70 140 C 68 160 72 178 84 190", 1.5, "#7C62A8", opacity=0.7),
          line("M 200 130 C 204 152 202 172 194 188", 1.5, "#7C62A8", opacity=0.7))
    f.add("neck", face.neck("f"))
    f.add("body",
          inked(silhouette(b, "C 150 224 122 224 110 198"), "url(#denim)"),
          # white tee between the jacket fronts
          inked("M 112 200 C 122 222 150 224 160 203 L 162 420 L 116 420 Z", WHITE, 2.2),
          line("M 115 206 C 124 223 148 225 157 209", 1.3, "#B9C6D6"),
          # collar and fronts
          inked("M 106 196 C 96 210 96 226 102 240 L 120 266 L 114 214 Z", dark(denim, 0.12)),
          inked("M 164 200 C 174 212 176 226 170 240 L 158 266 L 160 214 Z", dark(denim, 0.12)),
          line("M 120 266 L 118 420", 2.2), line("M 158 266 L 162 420", 2.2),
          line("M 114 270 L 112 420", 1.1, "#E8D8A8", stroke_dasharray="3 3"),
          line("M 164 270 L 168 420", 1.1, "#E8D8A8", stroke_dasharray="3 3"),
          arm_seams(b),
          # chest pockets with flaps
          inked("M 72 290 L 104 286 L 106 300 C 96 306 82 306 74 302 Z", dark(denim, 0.1), 1.8),
          inked("M 170 286 L 196 290 L 194 302 C 188 306 176 306 170 300 Z", dark(denim, 0.1), 1.8),
          # enamel pins: a palm tree and a little moon
          g("pins",
            circle(88, 266, 9, "#FFD35C", INK, 1.6),
            path("M 88 272 L 88 262 M 88 262 C 84 258 80 259 79 262 M 88 262 C 92 258 96 259 97 262 "
                 "M 88 262 C 86 257 88 254 90 254", "none", "#1F7A45", 1.8),
            path("M 186 262 C 178 262 174 270 178 276 C 182 282 192 282 194 274 C 188 276 182 270 186 262 Z",
                 "#F2F0D8", INK, 1.6)))
    feats = features(face, mouth_kind="smile", lid=0.12, lashes=1,
                     brows=((108, 104, 133, 101, 3), (155, 99, 177, 102, 3)), brow_w=3.8,
                     near_eye=(122, 122, 13, 10.5), far_eye=(165, 121, 10.5, 10))
    f.add("face", face.head(feats))
    f.add("ear", face.ear(earring=lambda x, y: '<circle cx="%s" cy="%s" r="7" fill="none" '
                          'stroke="#D8DCE8" stroke-width="2.4"/>' % (x, y + 5)))
    f.add("hair_front",
          inked("M 98 150 C 94 130 94 110 98 96 C 106 84 118 76 134 74 C 142 72 148 66 152 60 "
                "C 158 70 170 78 182 86 C 188 92 190 100 190 110 C 196 126 196 146 194 164 "
                "C 202 150 206 124 204 100 C 202 60 176 30 140 28 C 104 26 80 44 76 70 "
                "C 74 84 82 96 90 100 C 92 118 92 134 98 150 Z", "url(#hair)"),
          # curtain bangs, parted in the middle
          line("M 150 62 C 140 70 122 76 106 86", 1.5, "#7C62A8", opacity=0.8),
          line("M 154 62 C 164 74 178 82 188 100", 1.5, "#7C62A8", opacity=0.8),
          line("M 140 30 C 146 42 150 52 152 60", 1.5, "#7C62A8", opacity=0.6),
          shine("M 104 44 C 118 36 136 34 150 36", "#F0E8FF", 3, 0.7))
    return f, "Player, look 3: lilac shaggy cut with curtain bangs, fair skin, soft smile; denim jacket with pins over a white tee"


CAST = {
    "spr_npc_player_0": (player_0, False),
    "spr_npc_player_1": (player_1, False),
    "spr_npc_player_2": (player_2, False),
    "spr_npc_player_3": (player_3, False),
    "spr_npc_sophia_0": (sophia, True),
    "spr_npc_chris_0": (chris, True),
    "spr_npc_lily_0": (lily, True),
    "spr_npc_chandra_0": (chandra, True),
    "spr_npc_isaac_0": (isaac, True),
    "spr_npc_cory_0": (cory, True),
    "spr_npc_oldwoman_0": (old_woman, True),
    "spr_npc_crystal_0": (crystal, True),
}


def figure_body(fig, mirror):
    body = fig.svg_body()
    if mirror:
        body = '<g id="facing_left" transform="matrix(-1 0 0 1 %d 0)">\n%s\n</g>' % (PORTRAIT_W, body)
    return body


def portrait_svg(build, mirror):
    fig, comment = build()
    return document(PORTRAIT_W, PORTRAIT_H,
                    "Portrait, 260 x 420, origin 130 210 (drawn centred at the speaker's side). " + comment,
                    "\n".join(fig.defs), figure_body(fig, mirror))


# The look picker shows the portrait a little smaller, head to hips.
CHOOSE_W, CHOOSE_H = 200, 300
CHOOSE_SCALE = 0.74


# The bust fades out in a soft oval toward the bottom, so no hard edge shows where the
# picker stands over the room; the face and shoulders stay solid.
CHOOSE_FADE_CENTRE = (100, 96)
CHOOSE_FADE_RX, CHOOSE_FADE_RY = 165, 202
CHOOSE_FADE_FROM = 0.8      # fraction of the oval where the fade begins


def choose_svg(build, k):
    fig, comment = build()
    dx = (CHOOSE_W - PORTRAIT_W * CHOOSE_SCALE) / 2
    cx, cy = CHOOSE_FADE_CENTRE
    fade = ('<radialGradient id="soft_edge" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse" '
            'gradientTransform="translate(%s %s) scale(%.4f 1) translate(%s %s)">'
            '<stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="%s" stop-color="#FFFFFF"/>'
            '<stop offset="%.2f" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>' % (
                cx, cy, CHOOSE_FADE_RY, cx, cy, CHOOSE_FADE_RX / CHOOSE_FADE_RY, -cx, -cy,
                CHOOSE_FADE_FROM, (CHOOSE_FADE_FROM + 1) / 2))
    mask = ('<mask id="bust_fade" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
            '<rect width="%d" height="%d" fill="url(#soft_edge)"/></mask>' % (
                CHOOSE_W, CHOOSE_H, CHOOSE_W, CHOOSE_H))
    body = ('<g id="faded_bust" mask="url(#bust_fade)">\n'
            '<g id="portrait" transform="translate(%.2f -2) scale(%s)">\n%s\n</g>\n</g>' % (
                dx, CHOOSE_SCALE, figure_body(fig, False)))
    return document(CHOOSE_W, CHOOSE_H,
                    "Look picker, 200 x 300, origin 100 150: look %d, head to hips, fading out "
                    "in a soft oval at the bottom. %s" % (k, comment),
                    "\n".join(fig.defs + [fade, mask]), body)


# The menu badge: the head in a soft round frame.
BADGE = 96
BADGE_R = 44
BADGE_SCALE = 0.41
BADGE_FOCUS = (136, 108)     # the point of the portrait at the badge's centre


def badge_svg(build, k):
    fig, comment = build()
    c = BADGE / 2
    fx, fy = BADGE_FOCUS
    defs = "\n".join(fig.defs + [
        rad_grad("badge", [(0, "#FFFDF7"), (0.55, "#C9F0FF"), (1, "#7FD3F7")], cx=0.5, cy=0.38, r=0.62),
        '<clipPath id="badge_clip"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (c, c, BADGE_R - 1.5),
    ])
    body = "\n".join([
        g("badge_back",
          circle(c, c + 1.5, BADGE_R + 1, INK, opacity=0.35),
          circle(c, c, BADGE_R, "url(#badge)"),
          circle(c, c + 14, 30, WHITE, opacity=0.25)),
        '<g id="head_in_badge" clip-path="url(#badge_clip)">\n'
        '<g transform="translate(%.2f %.2f) scale(%s)">\n%s\n</g>\n</g>' % (
            c - fx * BADGE_SCALE, c - fy * BADGE_SCALE, BADGE_SCALE, figure_body(fig, False)),
        g("badge_rim",
          circle(c, c, BADGE_R - 0.5, "none", WHITE, 3, opacity=0.9),
          circle(c, c, BADGE_R + 1, "none", INK, 2.5)),
    ])
    return document(BADGE, BADGE,
                    "Menu head badge, 96 x 96, origin 48 48: look %d. %s" % (k, comment), defs, body)


PLAYER_LOOKS = [player_0, player_1, player_2, player_3]

ORIGINS = [
    ("spr_npc_player", None, "130 210"),
    ("spr_npc_sophia", None, "130 210"),
    ("spr_npc_chris", None, "130 210"),
    ("spr_npc_lily", None, "130 210"),
    ("spr_npc_chandra", None, "130 210"),
    ("spr_npc_isaac", None, "130 210"),
    ("spr_npc_cory", None, "130 210"),
    ("spr_npc_oldwoman", None, "130 210"),
    ("spr_npc_crystal", None, "130 210"),
    ("player_look_choose", None, "100 150"),
    ("head_player_menu", None, "48 48"),
    ("head_player", "head_player_menu", "48 48"),
]


def ini_text():
    out = ["; Origins of the character sprites (logical units from the picture's top-left).",
           "; Written by tools/art/characters.py together with the pictures."]
    for name, source, origin in ORIGINS:
        out.append("[%s]" % name)
        if source:
            out.append("source = %s" % source)
        out.append("origin = %s" % origin)
    return "\n".join(out) + "\n"


def main(argv):
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out = os.path.join(root, "assets", "art", "sprites")
    only = set(argv[1:])
    files = {}
    for name, (build, mirror) in CAST.items():
        files[name + ".svg"] = lambda b=build, m=mirror: portrait_svg(b, m)
    for k, build in enumerate(PLAYER_LOOKS):
        files["player_look_choose_%d.svg" % k] = lambda b=build, k=k: choose_svg(b, k)
        files["head_player_menu_%d.svg" % k] = lambda b=build, k=k: badge_svg(b, k)
    for fname, make in files.items():
        if only and fname[:-4] not in only:
            continue
        with open(os.path.join(out, fname), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(make())
    if not only:
        with open(os.path.join(out, "characters.ini"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(ini_text())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
