#!/usr/bin/env python3
"""Extract the outline of the contiguous United States as lon/lat rings.

Input is states-10m.json of the npm package us-atlas (ISC licence; US Census
Bureau cartographic state boundaries, 2017), unprojected TopoJSON. The states
of the contiguous US are merged by keeping the arcs that only one of them
uses; those arcs are chained into closed rings, which are simplified and
written as CSV. Run once by hand, e.g.

    npm install --prefix /tmp/atlas us-atlas@3.0.1
    tools/extract_outline.py /tmp/atlas/node_modules/us-atlas/states-10m.json \
        tools/us_outline.csv

The sample-data generator reads only the CSV, so it needs no network.
"""
import json
import sys

# Alaska, Hawaii and the territories.
LEFT_OUT = {"02", "15", "60", "66", "69", "72", "78"}
# Douglas-Peucker tolerance in degrees: well below one screen pixel
# (0.095 degrees of longitude, 0.077 of latitude).
TOLERANCE = 0.02
# Islands smaller than this (square degrees) are dropped.
MIN_ISLAND_AREA = 0.05


def decode_arcs(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x, y))
        arcs.append(pts)
    return arcs, (sx, sy, tx, ty)


def polygons_of(geom):
    if geom["type"] == "Polygon":
        return [geom["arcs"]]
    if geom["type"] == "MultiPolygon":
        return geom["arcs"]
    return []


def oriented(arcs, index):
    return arcs[index] if index >= 0 else arcs[~index][::-1]


def merged_rings(topo, arcs):
    use = {}
    for geom in topo["objects"]["states"]["geometries"]:
        if geom["id"] in LEFT_OUT:
            continue
        for poly in polygons_of(geom):
            for ring in poly:
                for a in ring:
                    key = a if a >= 0 else ~a
                    use.setdefault(key, []).append(a)
    # An arc that two states share is an inner border; the rest is the outline.
    outer = [refs[0] for refs in use.values() if len(refs) == 1]
    by_start = {}
    for a in outer:
        pts = oriented(arcs, a)
        by_start.setdefault(pts[0], []).append(pts)
    rings = []
    while by_start:
        start = next(iter(by_start))
        ring = []
        point = start
        while point in by_start:
            pts = by_start[point].pop()
            if not by_start[point]:
                del by_start[point]
            ring.extend(pts if not ring else pts[1:])
            point = pts[-1]
        if ring[0] != ring[-1]:
            raise SystemExit("an outline ring does not close at %r" % (ring[-1],))
        rings.append(ring)
    return rings


def signed_area(ring):
    s = 0.0
    for (x1, y1), (x2, y2) in zip(ring, ring[1:]):
        s += x1 * y2 - x2 * y1
    return s / 2.0


def simplify(pts, tol):
    """Douglas-Peucker on an open polyline; keeps both ends."""
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        (x1, y1), (x2, y2) = pts[i], pts[j]
        dx, dy = x2 - x1, y2 - y1
        norm = (dx * dx + dy * dy) ** 0.5
        best, where = 0.0, -1
        for k in range(i + 1, j):
            px, py = pts[k]
            if norm == 0.0:
                d = ((px - x1) ** 2 + (py - y1) ** 2) ** 0.5
            else:
                d = abs(dy * (px - x1) - dx * (py - y1)) / norm
            if d > best:
                best, where = d, k
        if best > tol:
            keep[where] = True
            stack.append((i, where))
            stack.append((where, j))
    return [p for p, k in zip(pts, keep) if k]


def simplify_ring(ring, tol):
    # Split a closed ring at its point farthest from the start so that both
    # halves are open polylines.
    x0, y0 = ring[0]
    far = max(range(len(ring)), key=lambda k: (ring[k][0] - x0) ** 2 + (ring[k][1] - y0) ** 2)
    a = simplify(ring[: far + 1], tol)
    b = simplify(ring[far:], tol)
    return a + b[1:]


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: extract_outline.py states-10m.json out.csv")
    topo = json.load(open(sys.argv[1]))
    arcs, (sx, sy, tx, ty) = decode_arcs(topo)
    rings = []
    for q in merged_rings(topo, arcs):
        ring = [(x * sx + tx, y * sy + ty) for x, y in q]
        rings.append((signed_area(ring), ring))
    rings.sort(key=lambda r: -abs(r[0]))
    mainland_sign = rings[0][0] > 0
    out = []
    for area, ring in rings:
        if (area > 0) != mainland_sign:
            raise SystemExit("the merged outline has a hole (area %.3f)" % area)
        if abs(area) < MIN_ISLAND_AREA and out:
            continue
        out.append(simplify_ring(ring, TOLERANCE))
    with open(sys.argv[2], "w", newline="\n") as f:
        f.write("# Outline of the contiguous United States, longitude and latitude in degrees (NAD 83, as the Census files).\n")
        f.write("# Ring 0 is the mainland; the others are the larger islands.\n")
        f.write("# Source: npm package us-atlas 3.0.1, states-10m.json (US Census Bureau\n")
        f.write("# cartographic state boundaries, 2017), ISC licence, Copyright 2013-2019\n")
        f.write("# Michael Bostock. States merged without 02, 15, 60, 66, 69, 72, 78 and\n")
        f.write("# simplified to %.2f degrees by tools/extract_outline.py.\n" % TOLERANCE)
        f.write("ring,lon,lat\n")
        for n, ring in enumerate(out):
            for x, y in ring:
                f.write("%d,%.4f,%.4f\n" % (n, x, y))
    for n, ring in enumerate(out):
        print("ring %d: %d points" % (n, len(ring)), file=sys.stderr)


if __name__ == "__main__":
    main()
