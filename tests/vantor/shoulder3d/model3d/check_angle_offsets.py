"""Checks the offset lines of roads with angle points (IPs without a curve), worked out here in
double precision from the IP polygons: every LINE of the drawing (its plan projection) has both
ends on one leg's offset line of one of the widths, within the road's tolerance, and at every
angle point the corner where the two legs' offset lines of each width meet is the end of a
drawn line. Prints "<lines> lines, <corners> corners: ok" or the first faults found.

Usage: check_angle_offsets.py drawing.dxf roads.json

roads.json: {"widths": [mm, + left of the road], "roads": [{"points": [[x, y], ...] mm, "tol": mm}]}
"""
import json
import math
import sys

import ezdxf


def unit(a, b):
    d = math.hypot(b[0] - a[0], b[1] - a[1])
    return (b[0] - a[0]) / d, (b[1] - a[1]) / d, d


def legs_of(road):
    pts, tol = road["points"], road["tol"]
    for j in range(1, len(pts)):
        ux, uy, length = unit(pts[j - 1], pts[j])
        yield pts[j - 1], (ux, uy), length, tol


def on_offset(leg, w, p):
    """Whether p lies on the leg's offset line of width w (+ left), beside the leg or its corner."""
    a, (ux, uy), length, tol = leg
    rx, ry = p[0] - a[0], p[1] - a[1]
    side = ux * ry - uy * rx
    along = ux * rx + uy * ry
    return abs(side - w) <= tol and -abs(w) - tol <= along <= length + abs(w) + tol


def corners_of(road, widths):
    """(ip index, width, corner) for every angle point of the road."""
    pts = road["points"]
    for j in range(1, len(pts) - 1):
        ix, iy, _ = unit(pts[j - 1], pts[j])
        ox, oy, _ = unit(pts[j], pts[j + 1])
        cos_turn = ix * ox + iy * oy
        # Left normals of both legs; the corner is where both offset lines meet.
        nx, ny = -iy - oy, ix + ox
        for w in widths:
            k = w / (1 + cos_turn)
            yield j, w, (pts[j][0] + k * nx, pts[j][1] + k * ny)


def main():
    msp = ezdxf.readfile(sys.argv[1]).modelspace()
    with open(sys.argv[2], encoding="utf-8") as f:
        cfg = json.load(f)
    widths = cfg["widths"]
    lines = [e for e in msp if e.dxftype() == "LINE"]
    faults = [f"{e.dxftype()} drawn" for e in msp if e.dxftype() != "LINE"][:1]
    legs = [leg for road in cfg["roads"] for leg in legs_of(road)]
    ends = []
    for e in lines:
        s, t = (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)
        ends += [s, t]
        if not any(on_offset(leg, w, s) and on_offset(leg, w, t) for leg in legs for w in widths):
            faults.append(f"LINE {s[0]:.1f},{s[1]:.1f} {t[0]:.1f},{t[1]:.1f} off every offset line")
    corners = 0
    for road in cfg["roads"]:
        for j, w, c in corners_of(road, widths):
            corners += 1
            nearest = min(math.hypot(p[0] - c[0], p[1] - c[1]) for p in ends)
            if nearest > road["tol"]:
                faults.append(f"corner of width {w} at IP {j} ({c[0]:.1f},{c[1]:.1f}): nearest end {nearest:.1f} mm")
    print(f"{len(lines)} lines, {corners} corners: " + ("ok" if not faults else "; ".join(faults[:5])))


main()
