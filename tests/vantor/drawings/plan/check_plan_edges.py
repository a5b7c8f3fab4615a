"""Checks every road edge of a plan drawing against the roads worked out here with textbook
relations: each LINE and ARC of the drawing, sampled along its length, lies at the left width
on the left of the centre line or at the right width on its right, within 5 mm, for one of the
roads. Prints "ok" or the first points found elsewhere.

Usage: check_plan_edges.py drawing.dxf roads.json

roads.json: {"left": mm, "right": mm, "roads": [{"points": [[x, y], ...] mm, "radii": [mm, ...]}]}
"""
import json
import math
import sys

import ezdxf

TOL = 5.0  # mm
SAMPLES = 40


def unit(dx, dy):
    d = math.hypot(dx, dy)
    return dx / d, dy / d


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def road_elements(points, radii):
    """The centre line as straights (a, b) and arcs (centre, r, bc, ec, left)."""
    elements = []
    previous = points[0]
    for j in range(1, len(points) - 1):
        u_in = unit(points[j][0] - points[j - 1][0], points[j][1] - points[j - 1][1])
        u_out = unit(points[j + 1][0] - points[j][0], points[j + 1][1] - points[j][1])
        turn = math.atan2(cross(u_in, u_out), u_in[0] * u_out[0] + u_in[1] * u_out[1])
        r = radii[j]
        if r == 0:
            elements.append(("line", previous, points[j]))
            previous = points[j]
            continue
        t = r * math.tan(abs(turn) / 2)
        bc = (points[j][0] - t * u_in[0], points[j][1] - t * u_in[1])
        ec = (points[j][0] + t * u_out[0], points[j][1] + t * u_out[1])
        left = turn > 0
        normal = (-u_in[1], u_in[0]) if left else (u_in[1], -u_in[0])
        centre = (bc[0] + r * normal[0], bc[1] + r * normal[1])
        elements.append(("line", previous, bc))
        elements.append(("arc", centre, r, bc, ec, left))
        previous = ec
    elements.append(("line", previous, points[-1]))
    return elements


def angle_of(centre, p):
    return math.atan2(p[1] - centre[1], p[0] - centre[0])


def on_arc(centre, bc, ec, left, p):
    """Whether p lies in the sector of the arc from bc to ec."""
    a0, a1, a = angle_of(centre, bc), angle_of(centre, ec), angle_of(centre, p)
    if not left:
        a0, a1 = a1, a0
    span = (a1 - a0) % (2 * math.pi)
    return (a - a0) % (2 * math.pi) <= span + 1e-12


def offsets(elements, p):
    """(distance, signed offset: + left) from p to each element it lies beside."""
    found = []
    for e in elements:
        if e[0] == "line":
            a, b = e[1], e[2]
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            if length == 0:
                continue
            u = ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
            along = (p[0] - a[0]) * u[0] + (p[1] - a[1]) * u[1]
            if -TOL <= along <= length + TOL:
                side = cross(u, (p[0] - a[0], p[1] - a[1]))
                found.append(side)
        else:
            centre, r, bc, ec, left = e[1:]
            if on_arc(centre, bc, ec, left, p):
                d = math.hypot(p[0] - centre[0], p[1] - centre[1])
                found.append(r - d if left else d - r)
    return found


def samples(entity):
    if entity.dxftype() == "LINE":
        s, e = entity.dxf.start, entity.dxf.end
        return [(s.x + (e.x - s.x) * k / SAMPLES, s.y + (e.y - s.y) * k / SAMPLES) for k in range(SAMPLES + 1)]
    c, r = entity.dxf.center, entity.dxf.radius
    a0 = math.radians(entity.dxf.start_angle)
    span = math.radians(entity.dxf.end_angle - entity.dxf.start_angle) % (2 * math.pi)
    return [(c.x + r * math.cos(a0 + span * k / SAMPLES), c.y + r * math.sin(a0 + span * k / SAMPLES))
            for k in range(SAMPLES + 1)]


def main():
    msp = ezdxf.readfile(sys.argv[1]).modelspace()
    with open(sys.argv[2], encoding="utf-8") as f:
        cfg = json.load(f)
    roads = [road_elements(r["points"], r["radii"]) for r in cfg["roads"]]
    wanted = (cfg["left"], -cfg["right"])
    entities = [e for e in msp if e.dxftype() in ("LINE", "ARC")]
    faults = []
    for e in entities:
        for p in samples(e):
            if not any(abs(o - w) <= TOL for road in roads for o in offsets(road, p) for w in wanted):
                faults.append(f"{e.dxftype()} point {p[0]:.1f},{p[1]:.1f} off the edges")
                break
    print(f"{len(entities)} edges: " + ("ok" if not faults else "; ".join(faults[:5])))


main()
