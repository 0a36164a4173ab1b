"""The flag pictures of the leaderboard, drawn on a 30 x 20 grid with rounded corners.

Each function returns the SVG shapes of one flag; `svg` wraps them. The flags are simplified so that they
stay recognisable at the size of a leaderboard row.
"""

import math


def _rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def _circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{extra}/>'


def _polygon(points, fill, extra=""):
    text = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{text}" fill="{fill}"{extra}/>'


def _star(cx, cy, r, fill, points=5, inner=0.382, turn=-90):
    corners = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        angle = math.radians(turn + i * 180 / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return _polygon(corners, fill)


def _across(*colours, weights=None):
    weights = weights or [1] * len(colours)
    total, y, shapes = sum(weights), 0.0, []
    for colour, weight in zip(colours, weights):
        height = 20 * weight / total
        shapes.append(_rect(0, y, 30, height + 0.01, colour))
        y += height
    return shapes


def _upright(*colours):
    width = 30 / len(colours)
    return [_rect(i * width, 0, width + 0.01, 20, c) for i, c in enumerate(colours)]


def _nordic(field, cross, inner=None):
    shapes = [_rect(0, 0, 30, 20, field), _rect(8.5, 0, 5, 20, cross), _rect(0, 7.5, 30, 5, cross)]
    if inner:
        shapes += [_rect(9.75, 0, 2.5, 20, inner), _rect(0, 8.75, 30, 2.5, inner)]
    return shapes


def _union(w=30, h=20):
    blue, red, white = "#012169", "#C8102E", "#FFFFFF"
    return [
        _rect(0, 0, w, h, blue),
        f'<path d="M0,0 L{w},{h} M{w},0 L0,{h}" stroke="{white}" stroke-width="{h * 0.2:g}"/>',
        f'<path d="M0,0 L{w},{h} M{w},0 L0,{h}" stroke="{red}" stroke-width="{h * 0.07:g}"/>',
        _rect(w / 2 - h / 6, 0, h / 3, h, white),
        _rect(0, h / 2 - h / 6, w, h / 3, white),
        _rect(w / 2 - h / 10, 0, h / 5, h, red),
        _rect(0, h / 2 - h / 10, w, h / 5, red),
    ]


def us():
    shapes = [_rect(0, 0, 30, 20, "#FFFFFF")]
    stripe = 20 / 13
    shapes += [_rect(0, i * stripe, 30, stripe, "#B22234") for i in range(0, 13, 2)]
    shapes.append(_rect(0, 0, 12, stripe * 7, "#3C3B6E"))
    for row in range(5):
        for column in range(6 if row % 2 == 0 else 5):
            x = 1.1 + column * 1.95 + (0.975 if row % 2 else 0)
            shapes.append(_star(x, 1.2 + row * 2.1, 0.62, "#FFFFFF"))
    return shapes


def gb():
    return _union()


def au():
    shapes = [_rect(0, 0, 30, 20, "#012169")]
    shapes.append(f'<svg x="0" y="0" width="15" height="10" viewBox="0 0 30 20">{"".join(_union())}</svg>')
    shapes.append(_star(7.5, 15, 2.2, "#FFFFFF", points=7, inner=0.45))
    for x, y, r in ((22.5, 16.5, 1.2), (22.5, 4, 1.2), (19, 9, 1.1), (26, 8, 1.1), (24, 11.5, 0.6)):
        shapes.append(_star(x, y, r, "#FFFFFF", points=7, inner=0.45))
    return shapes


def ca():
    red = "#D52B1E"
    leaf = [(15, 3), (16.2, 5.6), (17.6, 5), (17, 8.6), (19.4, 6.4), (20, 7.8), (22.2, 7.4), (21.4, 9.8),
            (22.6, 10.6), (19, 13.4), (19.4, 14.8), (15.6, 14.2), (15.6, 17), (14.4, 17), (14.4, 14.2),
            (10.6, 14.8), (11, 13.4), (7.4, 10.6), (8.6, 9.8), (7.8, 7.4), (10, 7.8), (10.6, 6.4), (13, 8.6),
            (12.4, 5), (13.8, 5.6)]
    return [_rect(0, 0, 30, 20, "#FFFFFF"), _rect(0, 0, 7.5, 20, red), _rect(22.5, 0, 7.5, 20, red),
            _polygon(leaf, red)]


def de():
    return _across("#000000", "#DD0000", "#FFCE00")


def fr():
    return _upright("#0055A4", "#FFFFFF", "#EF4135")


def it():
    return _upright("#009246", "#FFFFFF", "#CE2B37")


def es():
    shapes = _across("#AA151B", "#F1BF00", "#AA151B", weights=[1, 2, 1])
    # The arms, as a crowned shield between two pillars.
    shapes += ['<path d="M7.2,7.9 H10.8 V10.9 Q10.8,12.9 9,12.9 Q7.2,12.9 7.2,10.9 Z" fill="#AD1519" '
               'stroke="#C8B100" stroke-width="0.35"/>',
               _rect(7.4, 6.6, 3.2, 0.9, "#C8B100"),
               _rect(5.9, 8, 0.6, 4.6, "#C8B100"), _rect(11.5, 8, 0.6, 4.6, "#C8B100")]
    return shapes


def pt():
    return [_rect(0, 0, 12, 20, "#006600"), _rect(12, 0, 18, 20, "#FF0000"),
            _circle(12, 10, 4.2, "none", ' stroke="#FFE800" stroke-width="1.2"'),
            _rect(10.2, 7.6, 3.6, 4.6, "#FFFFFF"), _rect(10.8, 8.2, 2.4, 3.4, "#003399")]


def br():
    return [_rect(0, 0, 30, 20, "#009C3B"), _polygon([(3, 10), (15, 2.4), (27, 10), (15, 17.6)], "#FFDF00"),
            _circle(15, 10, 5, "#002776"),
            '<path d="M10.2,9.2 Q15,7.6 19.8,11.2" stroke="#FFFFFF" stroke-width="0.8" fill="none"/>']


def mx():
    return _upright("#006847", "#FFFFFF", "#CE1126") + [
        _circle(15, 10, 2.3, "#8C5A2B"),
        '<path d="M12.4,11 Q15,14 17.6,11" stroke="#006847" stroke-width="0.7" fill="none"/>']


def ar():
    return _across("#74ACDF", "#FFFFFF", "#74ACDF") + [
        _star(15, 10, 2.4, "#F6B40E", points=16, inner=0.7), _circle(15, 10, 1.3, "#F6B40E")]


def nl():
    return _across("#AE1C28", "#FFFFFF", "#21468B")


def be():
    return _upright("#000000", "#FDDA24", "#EF3340")


def se():
    return _nordic("#006AA7", "#FECC00")


def no():
    return _nordic("#BA0C2F", "#FFFFFF", "#00205B")


def dk():
    return _nordic("#C8102E", "#FFFFFF")


def fi():
    return _nordic("#FFFFFF", "#002F6C")


def pl():
    return _across("#FFFFFF", "#DC143C")


def cz():
    return _across("#FFFFFF", "#D7141A") + [_polygon([(0, 0), (15, 10), (0, 20)], "#11457E")]


def ru():
    return _across("#FFFFFF", "#0039A6", "#D52B1E")


def ua():
    return _across("#0057B7", "#FFD700")


def tr():
    return [_rect(0, 0, 30, 20, "#E30A17"), _circle(11, 10, 5, "#FFFFFF"), _circle(12.25, 10, 4, "#E30A17"),
            _star(17.4, 10, 2.1, "#FFFFFF", turn=180)]


def gr():
    blue, stripe = "#0D5EAF", 20 / 9
    shapes = [_rect(0, 0, 30, 20, "#FFFFFF")]
    shapes += [_rect(0, i * stripe, 30, stripe, blue) for i in range(0, 9, 2)]
    shapes += [_rect(0, 0, stripe * 5, stripe * 5, blue), _rect(stripe * 2, 0, stripe, stripe * 5, "#FFFFFF"),
               _rect(0, stripe * 2, stripe * 5, stripe, "#FFFFFF")]
    return shapes


def in_():
    shapes = _across("#FF9933", "#FFFFFF", "#138808")
    shapes.append(_circle(15, 10, 2.6, "none", ' stroke="#000080" stroke-width="0.45"'))
    for i in range(12):
        angle = math.radians(i * 15)
        shapes.append(f'<line x1="{15 - 2.5 * math.cos(angle):.2f}" y1="{10 - 2.5 * math.sin(angle):.2f}" '
                      f'x2="{15 + 2.5 * math.cos(angle):.2f}" y2="{10 + 2.5 * math.sin(angle):.2f}" '
                      f'stroke="#000080" stroke-width="0.22"/>')
    return shapes


def id_():
    return _across("#CE1126", "#FFFFFF")


def ph():
    return _across("#0038A8", "#CE1126") + [
        _polygon([(0, 0), (17.3, 10), (0, 20)], "#FFFFFF"),
        _star(6, 10, 2.6, "#FCD116", points=8, inner=0.55), _circle(6, 10, 1.4, "#FCD116"),
        _star(1.8, 2.6, 0.9, "#FCD116"), _star(1.8, 17.4, 0.9, "#FCD116"), _star(14.2, 10, 0.9, "#FCD116")]


def vn():
    return [_rect(0, 0, 30, 20, "#DA251D"), _star(15, 10.4, 6, "#FFFF00")]


def th():
    return _across("#A51931", "#F4F5F8", "#2D2A4A", "#F4F5F8", "#A51931", weights=[1, 1, 2, 1, 1])


def jp():
    return [_rect(0, 0, 30, 20, "#FFFFFF"), _circle(15, 10, 6, "#BC002D")]


def kr():
    shapes = [_rect(0, 0, 30, 20, "#FFFFFF"),
              '<g transform="rotate(33.7 15 10)">',
              '<path d="M10,10 A5,5 0 0,1 20,10 Z" fill="#CD2E3A"/>',
              '<path d="M10,10 A5,5 0 0,0 20,10 Z" fill="#0047A0"/>',
              _circle(12.5, 10, 2.5, "#CD2E3A"), _circle(17.5, 10, 2.5, "#0047A0"), "</g>"]
    # Each trigram lies across the diagonal it stands on.
    for cx, cy, angle in ((5.5, 4.6, -56), (24.5, 15.4, -56), (24.5, 4.6, 56), (5.5, 15.4, 56)):
        for offset in (-1.1, 0, 1.1):
            shapes.append(f'<rect x="{cx - 2:g}" y="{cy + offset - 0.35:g}" width="4" height="0.7" '
                          f'fill="#000000" transform="rotate({angle} {cx:g} {cy:g})"/>')
    return shapes


def cn():
    yellow = "#FFDE00"
    return [_rect(0, 0, 30, 20, "#DE2910"), _star(5, 5, 3, yellow), _star(10, 2, 1, yellow, turn=-70),
            _star(12, 4, 1, yellow, turn=-50), _star(12, 7, 1, yellow, turn=-100),
            _star(10, 9, 1, yellow, turn=-120)]


def tw():
    return [_rect(0, 0, 30, 20, "#FE0000"), _rect(0, 0, 15, 10, "#000095"),
            _star(7.5, 5, 3.6, "#FFFFFF", points=12, inner=0.62), _circle(7.5, 5, 2.05, "#000095"),
            _circle(7.5, 5, 1.7, "#FFFFFF")]


def sa():
    green, white = "#006C35", "#FFFFFF"
    return [_rect(0, 0, 30, 20, green),
            f'<path d="M7,8 q1.5,-2 3,0 t3,0 t3,0 t3,0 t3,0 M9,6 v-1.6 M14,6.4 v-2 M20,6 v-1.6" '
            f'stroke="{white}" stroke-width="0.8" fill="none" stroke-linecap="round"/>',
            f'<path d="M8,13 H22 l1.2,-0.8" stroke="{white}" stroke-width="0.9" fill="none"/>',
            _rect(8.6, 12.2, 0.9, 1.8, white)]


def eg():
    return _across("#CE1126", "#FFFFFF", "#000000") + [
        _polygon([(15, 7.4), (17.2, 9.2), (16.4, 12.4), (13.6, 12.4), (12.8, 9.2)], "#C09300")]


def ma():
    return [_rect(0, 0, 30, 20, "#C1272D"),
            f'<polygon points="{_pentagram(15, 10.4, 4.2)}" fill="none" stroke="#006233" stroke-width="0.8"/>']


def _pentagram(cx, cy, r):
    corners = []
    for i in range(5):
        angle = math.radians(-90 + i * 144)
        corners.append(f"{cx + r * math.cos(angle):.2f},{cy + r * math.sin(angle):.2f}")
    return " ".join(corners)


def il():
    blue = "#0038B8"
    up = [(15, 5.4), (19, 12.3), (11, 12.3)]
    down = [(15, 14.6), (19, 7.7), (11, 7.7)]
    outline = f' stroke="{blue}" stroke-width="0.75"'
    return [_rect(0, 0, 30, 20, "#FFFFFF"), _rect(0, 2, 30, 3, blue), _rect(0, 15, 30, 3, blue),
            _polygon(up, "none", outline), _polygon(down, "none", outline)]


def ng():
    return _upright("#008751", "#FFFFFF", "#008751")


def za():
    return [_rect(0, 0, 30, 10, "#E03C31"), _rect(0, 10, 30, 10, "#001489"),
            _polygon([(0, -1), (13, 7.2), (30, 7.2), (30, 12.8), (13, 12.8), (0, 21)], "#FFFFFF"),
            _polygon([(0, 1.6), (12, 8.6), (30, 8.6), (30, 11.4), (12, 11.4), (0, 18.4)], "#007749"),
            _polygon([(0, 3.6), (9.6, 10), (0, 16.4)], "#FFB81C"),
            _polygon([(0, 5.4), (7, 10), (0, 14.6)], "#000000")]


DRAWINGS = {
    "us": us, "gb": gb, "au": au, "ca": ca, "de": de, "fr": fr, "it": it, "es": es, "pt": pt, "br": br,
    "mx": mx, "ar": ar, "nl": nl, "be": be, "se": se, "no": no, "dk": dk, "fi": fi, "pl": pl, "cz": cz,
    "ru": ru, "ua": ua, "tr": tr, "gr": gr, "in": in_, "id": id_, "ph": ph, "vn": vn, "th": th, "jp": jp,
    "kr": kr, "cn": cn, "tw": tw, "sa": sa, "eg": eg, "ma": ma, "il": il, "ng": ng, "za": za,
}


def svg(code):
    shapes = "\n    ".join(DRAWINGS[code]())
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 30 20">\n'
        '  <clipPath id="corners"><rect width="30" height="20" rx="2.2"/></clipPath>\n'
        f'  <g clip-path="url(#corners)">\n    {shapes}\n  </g>\n'
        '  <rect x="0.2" y="0.2" width="29.6" height="19.6" rx="2" fill="none" stroke="#000000" '
        'stroke-opacity="0.12" stroke-width="0.4"/>\n'
        "</svg>\n"
    )
