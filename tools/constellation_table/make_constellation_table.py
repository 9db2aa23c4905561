#!/usr/bin/python3
"""Writes src/sky/constellation_table.cpp: the IAU constellation boundaries in B1875.

Reads KStars' boundary file cbounds.dat (Debian's kstars-data), which gives each
constellation's outline as points of J2000 right ascension (hours) and declination
(degrees), and cnames.dat for the IAU abbreviations and Latin names. The points are
carried back to B1875, the epoch the boundaries were drawn in (Delporte 1930), where
they run along meridians and parallels; the points inside a straight run are dropped.
"""
import argparse
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
KSTARS = "/usr/share/kstars"
JD_J2000 = 2451545.0
JD_B1875 = 2405889.258550475
ARCSEC = math.pi / 180 / 3600

# The two halves of Serpens are one constellation.
PARTS = {"Serpens Caput": "Serpens", "Serpens Cauda": "Serpens"}


def precess(ra_deg, dec_deg, jd):
    """J2000 equatorial angles to the mean equator and equinox of jd (Lieske 1977)."""
    t = (jd - JD_J2000) / 36525
    zeta = ((0.017998 * t + 0.30188) * t + 2306.2181) * t * ARCSEC
    z = ((0.018203 * t + 1.09468) * t + 2306.2181) * t * ARCSEC
    theta = ((-0.041833 * t - 0.42665) * t + 2004.3109) * t * ARCSEC
    a, d = math.radians(ra_deg), math.radians(dec_deg)
    x, y, w = math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d)
    x1 = math.cos(zeta) * x - math.sin(zeta) * y
    y1 = math.sin(zeta) * x + math.cos(zeta) * y
    x2 = math.cos(theta) * x1 - math.sin(theta) * w
    z2 = math.sin(theta) * x1 + math.cos(theta) * w
    x3 = math.cos(z) * x2 - math.sin(z) * y1
    y3 = math.sin(z) * x2 + math.cos(z) * y1
    return math.degrees(math.atan2(y3, x3)) % 360, math.degrees(math.asin(max(-1, min(1, z2))))


def read_names(path):
    """(abbreviation, Latin name) of the 88, in cnames.dat's order (the IAU's list)."""
    names = []
    culture = 0
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("C "):
                culture += 1
                continue
            if culture != 1 or len(line) < 14:
                continue
            abbreviation, latin = line[13:].rstrip("\n").split(" ", 1)
            if abbreviation == "SCd":  # Serpens once, as Ser, where its head stands
                continue
            if abbreviation == "SCp":
                abbreviation, latin = "Ser", "SERPENS"
            names.append((abbreviation, latin.strip().title()))
    return names


def read_outlines(path):
    """[(name, [(ra_deg, dec_deg), ...]), ...] of J2000 points."""
    outlines = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            if line.startswith(":"):
                if len(line) > 1:
                    outlines.append((line[1:], []))
                continue
            ra_hours, dec = line.split()[:2]
            if abs(float(dec)) == 90:
                continue  # the cut out to J2000's pole and back that closes a polar outline
            outlines[-1][1].append((float(ra_hours) * 15 % 360, float(dec)))
    return outlines


def ra_gap(a, b):
    return abs((a - b + 180) % 360 - 180)


def simplify(points, tolerance=2e-3, longest=60):
    """Drops repeated points and those inside a run of equal right ascension or
    declination, keeping a point at least every `longest` degrees of right ascension so
    that no edge spans half the sky."""
    unique = []
    for p in points:
        if not unique or ra_gap(unique[-1][0], p[0]) > tolerance or abs(unique[-1][1] - p[1]) > tolerance:
            unique.append(p)
    if ra_gap(unique[0][0], unique[-1][0]) < tolerance and abs(unique[0][1] - unique[-1][1]) < tolerance:
        unique.pop()
    kept = [unique[0]]
    for i in range(1, len(unique)):
        p, after, last = unique[i], unique[(i + 1) % len(unique)], kept[-1]
        along_meridian = ra_gap(last[0], p[0]) < tolerance and ra_gap(after[0], p[0]) < tolerance
        along_parallel = abs(last[1] - p[1]) < tolerance and abs(after[1] - p[1]) < tolerance
        if (along_meridian or along_parallel) and ra_gap(last[0], after[0]) < longest:
            continue
        kept.append(p)
    return kept


def holds_north_pole(points):
    """Whether an outline goes once round the pole (then it holds the pole of its side)."""
    turn = 0.0
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        turn += (q[0] - p[0] + 180) % 360 - 180
    if abs(turn) < 180:
        return None
    return sum(p[1] for p in points) > 0


def build(kstars=KSTARS):
    names = read_names(os.path.join(kstars, "cnames.dat"))
    number = {latin.lower(): i + 1 for i, (_, latin) in enumerate(names)}
    outlines = []
    for name, points in read_outlines(os.path.join(kstars, "cbounds.dat")):
        latin = PARTS.get(name, name).lower()
        b1875 = simplify([precess(ra, dec, JD_B1875) for ra, dec in points])
        outlines.append((number[latin], b1875, holds_north_pole(b1875)))
    return names, outlines


def write(names, outlines, path):
    lines = [
        "// Written by tools/constellation_table/make_constellation_table.py from KStars'",
        "// cbounds.dat and cnames.dat (Debian's kstars-data): the IAU constellation boundaries",
        "// (Delporte 1930) carried back to B1875. Do not edit: run the tool.",
        "// clang-format off",
        '#include "sky/constellation_table.h"',
        "",
        "const ConstellationNames kConstellationNames[kConstellationCount] = {",
    ]
    for abbreviation, latin in names:
        lines.append(f'    {{"{abbreviation}", "{latin}"}},')
    lines.append("};")
    lines.append("")
    lines.append("const BoundaryPoint kBoundaryPoints[] = {")
    first = 0
    outline_rows = []
    for constellation, points, pole in outlines:
        for ra, dec in points:
            lines.append(f"    {{{ra:.5f}, {dec:.5f}}},")
        pole_text = "kNorthPole" if pole else ("kSouthPole" if pole is False else "kNoPole")
        outline_rows.append(f"    {{{constellation}, {first}, {len(points)}, PoleHeld::{pole_text}}},")
        first += len(points)
    lines.append("};")
    lines.append("")
    lines.append(f"const int32_t kBoundaryPointCount = {first};")
    lines.append("")
    lines.append("const BoundaryOutline kBoundaryOutlines[kBoundaryOutlineCount] = {")
    lines.extend(outline_rows)
    lines.append("};")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return len(outlines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "src", "sky", "constellation_table.cpp"))
    args = parser.parse_args()
    names, outlines = build()
    assert len(names) == 88, len(names)
    count = write(names, outlines, args.out)
    print(f"{args.out}: 88 constellations, {count} outlines")


if __name__ == "__main__":
    main()
