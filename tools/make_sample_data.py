#!/usr/bin/env python3
"""Build the bundled sample data set in data/.

Reads tools/stations.csv (the station network) and tools/us_outline.csv (the
US outline) and writes, byte for byte the same on every run:

  TAPE71.DAT                      map layout: header, outline, station cells
  station.lst, statmask.bmp       screen station list and outline mask
  <T|R><AN|WI|SP|SU|AU><ID|MD|ST|RE>.DAT
                                  the four input files of each data set

The climate values are synthetic: calibration means and standard deviations
come from a smooth regional model, the reconstructions from a seeded random
process. Only the station positions and the outline are real.

Every file is read back under its own format texts before it is kept, so a
value that its field cannot hold stops the build.

  make_sample_data.py [--out DIR]    write the files (default: data/)
  make_sample_data.py --check DIR    rebuild in a temporary directory and
                                     compare with the files in DIR
"""
import argparse
import math
import os
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))

# Screen frame: 127 W to 66 W across, 52 N to 25 N down.
WEST, EAST, NORTH, SOUTH = 127.0, 66.0, 52.0, 25.0
SCREEN_W, SCREEN_H = 640, 350
PRINT_LINES, PRINT_COLS = 50, 95

CAL_FIRST, CAL_LAST = 1901, 1961
FIRSTYR, LASTYR = 1602, 1961
NCHRON = 65
STTXT = "SYNTHETIC"
SEASONS = [("AN", "ANNUAL"), ("WI", "WINTER"), ("SP", "SPRING"),
           ("SU", "SUMMER"), ("AU", "AUTUMN")]

# Record format of each season's reconstruction data file. Each entry:
# format text, year field as written, values on the year's record, indent and
# values of the following records, field width, decimals, decimal point
# written (SP has 3 implied decimals: 80-column cards).
RFMTS = {
    "AN": ("(I4,12F6.2/(4X,12F6.2))", "%4d", 12, 4, 12, 6, 2, True),
    "WI": ("(I5,{n}F7.3)", "%5d", None, 0, 0, 7, 3, True),
    "SP": ("(I4,1X,15F5.3/(5X,15F5.3))", "%4d ", 15, 5, 15, 5, 3, False),
    "SU": ("(I4,10F7.3/(4X,10F7.3))", "%4d", 10, 4, 10, 7, 3, True),
    "AU": ("(I4/(16F6.2))", "%4d", 0, 0, 16, 6, 2, True),
}


# --------------------------------------------------------------------------
# Random numbers: splitmix64, so the stream depends on nothing but the seed.

class Rng:
    MASK = (1 << 64) - 1

    def __init__(self, seed):
        self.state = seed & self.MASK

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & self.MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & self.MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & self.MASK
        return z ^ (z >> 31)

    def uniform(self, lo=0.0, hi=1.0):
        return lo + (hi - lo) * ((self.next64() >> 11) * (1.0 / (1 << 53)))

    def normal(self):
        # Sum of twelve uniforms: plain arithmetic, no library function.
        return sum(self.uniform() for _ in range(12)) - 6.0


def seed_of(text):
    h = 1469598103934665603
    for ch in text.encode("ascii"):
        h = ((h ^ ch) * 1099511628211) & Rng.MASK
    return h


# --------------------------------------------------------------------------
# Inputs.

def read_csv(path):
    rows = []
    header = None
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split(",")
            if header is None:
                header = cells
            else:
                rows.append(dict(zip(header, cells)))
    return rows


def load_stations():
    out = []
    for r in read_csv(os.path.join(TOOLS, "stations.csv")):
        out.append({
            "id": r["id"].ljust(10),
            "name": r["name"],
            "state": r["state"],
            "lat": float(r["lat"]),
            "lon": float(r["lon"]),
            "elev": float(r["elev_m"]) / 1000.0,
            "temp": r["temp"] == "yes",
        })
    ids9 = [s["id"][:9] for s in out]
    if len(out) != 96 or len(set(ids9)) != 96:
        raise SystemExit("stations.csv must hold 96 stations with distinct ids")
    if sum(s["temp"] for s in out) != 77:
        raise SystemExit("stations.csv must mark 77 temperature stations")
    return out


def load_outline():
    rings = {}
    for r in read_csv(os.path.join(TOOLS, "us_outline.csv")):
        rings.setdefault(int(r["ring"]), []).append((float(r["lon"]), float(r["lat"])))
    return [rings[k] for k in sorted(rings)]


# --------------------------------------------------------------------------
# Rasters in the frame. Row r of an n-row raster has its centre at latitude
# NORTH - (r + 0.5) * 27 / n; column c of m at longitude WEST - (c + 0.5) * 61 / m.

def raster(rings, nrows, ncols):
    """Cells whose centre lies inside the rings (even-odd rule)."""
    land = []
    for r in range(nrows):
        lat = NORTH - (r + 0.5) * (NORTH - SOUTH) / nrows
        xs = []
        for ring in rings:
            for (x1, y1), (x2, y2) in zip(ring, ring[1:]):
                if (y1 <= lat) != (y2 <= lat):
                    xs.append(x1 + (lat - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        row, k = [], 0
        for c in range(ncols):
            lon = -(WEST - (c + 0.5) * (WEST - EAST) / ncols)
            while k < len(xs) and xs[k] < lon:
                k += 1
            row.append(k % 2 == 1)
        land.append(row)
    return land


N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))
# Moore neighbourhood, clockwise from west, as (line, column) steps.
N8 = ((0, -1), (-1, -1), (-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1))


def print_land(mainland):
    """Land cells of the print grid (0-based line, column): the largest
    4-connected piece, its holes filled, and none on the grid's edge so that
    the outline around it stays on the page."""
    grid = raster([mainland], PRINT_LINES, PRINT_COLS)
    cells = {(l, c) for l in range(PRINT_LINES) for c in range(PRINT_COLS) if grid[l][c]}
    seen, best = set(), set()
    for s in sorted(cells):
        if s in seen:
            continue
        piece, stack = {s}, [s]
        seen.add(s)
        while stack:
            l, c = stack.pop()
            for dl, dc in N4:
                n = (l + dl, c + dc)
                if n in cells and n not in seen:
                    seen.add(n)
                    piece.add(n)
                    stack.append(n)
        if len(piece) > len(best):
            best = piece
    sea = {(l, c) for l in range(PRINT_LINES) for c in range(PRINT_COLS)
           if (l in (0, PRINT_LINES - 1) or c in (0, PRINT_COLS - 1)) and (l, c) not in best}
    stack = list(sea)
    while stack:
        l, c = stack.pop()
        for dl, dc in N4:
            n = (l + dl, c + dc)
            if 0 <= n[0] < PRINT_LINES and 0 <= n[1] < PRINT_COLS and n not in best and n not in sea:
                sea.add(n)
                stack.append(n)
    return {(l, c) for l in range(1, PRINT_LINES - 1) for c in range(1, PRINT_COLS - 1)
            if (l, c) not in sea}


def outline_trace(land):
    """The cells just outside the land, in order around it: a closed walk in
    which each cell is an 8-neighbour of the one before. Every land cell then
    lies strictly between the outline's leftmost and rightmost cell of its
    line and its top and bottom cell of its column."""
    s = min(land)
    start = (s[0] - 1, s[1])
    cur, back = start, N8.index((1, 0))
    trace, first = [start], None
    while True:
        for k in range(1, 9):
            d = N8[(back + k) % 8]
            n = (cur[0] + d[0], cur[1] + d[1])
            if n not in land:
                di = (back + k) % 8
                break
        pd = N8[(di - 1) % 8]
        p = (cur[0] + pd[0], cur[1] + pd[1])
        back = N8.index((p[0] - n[0], p[1] - n[1]))
        if first is None:
            first = (cur, n)
        elif (cur, n) == first:
            break
        cur = n
        trace.append(cur)
    trace.pop()
    ring = {(l + dl, c + dc) for (l, c) in land for dl, dc in N4} - land
    if set(trace) != ring:
        raise SystemExit("outline trace misses %d border cells" % len(ring - set(trace)))
    for (a, b), (c, d) in zip(trace, trace[1:] + trace[:1]):
        if max(abs(a - c), abs(b - d)) != 1:
            raise SystemExit("outline trace is not connected")
    return trace


def frame_cell(lat, lon):
    """0-based print line and column of a position, and its place in cells."""
    y = (NORTH - lat) * PRINT_LINES / (NORTH - SOUTH)
    x = (WEST - lon) * PRINT_COLS / (WEST - EAST)
    return (int(y), int(x)), (y, x)


def place_stations(stations, land):
    """Print cell of each station: its frame cell, or, when that cell is sea
    (a coastal station whose cell centre lies offshore), the nearest free land
    cell."""
    used = {}
    for s in stations:
        cell, (y, x) = frame_cell(s["lat"], s["lon"])
        if cell not in land or cell in used:
            options = [c for c in land if c not in used]
            cell = min(options, key=lambda c: ((c[0] + 0.5 - y) ** 2 + (c[1] + 0.5 - x) ** 2, c))
            if max(abs(cell[0] + 0.5 - y), abs(cell[1] + 0.5 - x)) > 2.5:
                raise SystemExit("%s is too far from land on the print grid" % s["name"])
            s["moved"] = True
        used[cell] = s
        s["cell"] = cell


# --------------------------------------------------------------------------
# Regional climate model for the calibration statistics (synthetic).

PACIFIC = [(48.4, 124.7), (47.0, 124.2), (46.2, 124.0), (44.0, 124.1), (42.8, 124.5),
           (41.0, 124.1), (40.4, 124.4), (39.0, 123.7), (37.8, 122.5), (36.6, 121.9),
           (35.5, 121.0), (34.5, 120.5), (34.0, 118.5), (33.4, 117.6), (32.6, 117.1)]
GULF = [(25.9, 97.2), (27.8, 97.3), (28.9, 95.4), (29.7, 93.8), (29.5, 92.0), (29.1, 90.2),
        (30.3, 89.0), (30.4, 87.5), (30.0, 85.5), (29.2, 83.2), (27.8, 82.8), (26.5, 82.0),
        (25.3, 81.0)]
ATLANTIC = [(25.8, 80.1), (27.5, 80.3), (29.9, 81.3), (31.5, 81.2), (32.8, 79.9), (33.8, 78.0),
            (35.2, 75.5), (36.9, 76.0), (38.9, 74.9), (40.5, 74.0), (41.3, 72.0), (41.5, 70.7),
            (42.4, 70.9), (43.6, 70.2), (44.4, 68.2), (44.8, 67.0)]


def coast_distance(lat, lon, coast):
    """Distance in degrees of latitude from a point to a polyline."""
    k = math.cos(math.radians(lat))
    best = 1e9
    for (a1, o1), (a2, o2) in zip(coast, coast[1:]):
        x1, y1, x2, y2 = o1 * k, a1, o2 * k, a2
        px, py = lon * k, lat
        dx, dy = x2 - x1, y2 - y1
        u = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x1 + u * dx - px, y1 + u * dy - py))
    return best


def crest(lat):
    """Longitude west of the Cascade and Sierra crest."""
    pts = [(32.5, 116.5), (35.5, 118.4), (38.5, 120.0), (42.0, 121.6)]
    if lat <= pts[0][0]:
        return pts[0][1]
    for (a1, o1), (a2, o2) in zip(pts, pts[1:]):
        if lat <= a2:
            return o1 + (o2 - o1) * (lat - a1) / (a2 - a1)
    return pts[-1][1]


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def bump(lat, lon, clat, clon, wlat, wlon):
    return math.exp(-0.5 * (((lat - clat) / wlat) ** 2 + ((lon - clon) / wlon) ** 2))


def setting(s):
    lat, lon = s["lat"], s["lon"]
    d_pac = coast_distance(lat, lon, PACIFIC)
    east_of_crest = crest(lat) - lon
    if east_of_crest < 0:
        pacific = 0.6 + 0.4 * math.exp(-d_pac)
    else:
        pacific = 0.35 * math.exp(-east_of_crest / 4.0)
    d_east = min(coast_distance(lat, lon, ATLANTIC), coast_distance(lat, lon, GULF))
    return {
        "d_pac": d_pac,
        "east_of_crest": east_of_crest,
        "pacific": pacific,
        "eastern": math.exp(-d_east / 1.2),
        "d_gulf": coast_distance(lat, lon, GULF),
        "d_atl": coast_distance(lat, lon, ATLANTIC),
    }


SEASON_ORDER = ["WI", "SP", "SU", "AU"]


def temperature_normals(s):
    """Seasonal mean temperatures (deg F) and their standard deviations."""
    lat, lon, g = s["lat"], s["lon"], setting(s)
    m = g["pacific"]
    # Half the summer-winter difference grows northward and inland and peaks
    # on the northern Plains.
    inland = 8.0 + 22.0 * (1.0 - math.exp(-(lat - 25.0) / 8.0))
    inland *= (0.82 + 0.18 * math.exp(-0.5 * ((lon - 97.0) / 12.0) ** 2)) * (1.0 - 0.25 * g["eastern"])
    half_range = inland * (1.0 - m) + m * (5.0 + 0.3 * (lat - 32.0))
    low_desert = 12.0 * bump(lat, lon, 33.0, 113.0, 2.0, 2.5) * max(0.0, 1.0 - s["elev"])
    annual = (77.5 - 1.3 * (lat - 25.8) - 0.3 * (half_range - 8.0) + 5.0 * m
              - 4.5 * s["elev"] + low_desert)
    lag = 0.5 + 2.5 * m
    means = {"AN": annual,
             "WI": annual - 0.93 * half_range,
             "SP": annual - 0.08 * half_range - lag,
             "SU": annual + 0.93 * half_range,
             "AU": annual + 0.08 * half_range + lag}
    c = (1.0 - m) * (1.0 - 0.5 * g["eastern"])
    n = clamp((lat - 25.0) / 24.0, 0.0, 1.0)
    sds = {"AN": 0.7 + 0.8 * c * n,
           "WI": 1.4 + 3.6 * c * n,
           "SP": 1.1 + 1.9 * c * n,
           "SU": 0.9 + 1.0 * c * (0.4 + 0.6 * n),
           "AU": 1.0 + 1.5 * c * n}
    return means, sds


def blend(anchors, x):
    """Piecewise-linear blend of the vectors at sorted anchor points."""
    if x <= anchors[0][0]:
        return anchors[0][1]
    for (x1, v1), (x2, v2) in zip(anchors, anchors[1:]):
        if x <= x2:
            t = (x - x1) / (x2 - x1)
            return [a + (b - a) * t for a, b in zip(v1, v2)]
    return anchors[-1][1]


# Shares of winter, spring, summer and autumn in the year's precipitation.
PACIFIC_SHARE = [0.46, 0.22, 0.04, 0.28]
GULF_SHARE = [0.26, 0.24, 0.27, 0.23]
FLORIDA_SHARE = [0.14, 0.20, 0.42, 0.24]
INTERIOR_SHARES = [(85.0, [0.24, 0.26, 0.27, 0.23]), (97.0, [0.10, 0.28, 0.40, 0.22]),
                   (104.0, [0.10, 0.28, 0.40, 0.22]), (112.0, [0.30, 0.30, 0.15, 0.25])]


def precipitation_normals(s):
    """Seasonal precipitation totals (inches) and their standard deviations."""
    lat, lon, g = s["lat"], s["lon"], setting(s)
    # Pacific storms: wet in the north-west, dry in the south, and a rain
    # shadow east of the crest.
    north = clamp((lat - 31.0) / 16.0, 0.08, 1.0) ** 1.5
    pacific = 45.0 * north * (0.55 + 0.45 * math.exp(-g["d_pac"]))
    if g["east_of_crest"] >= 0:
        pacific *= 0.3 * math.exp(-g["east_of_crest"] / 3.0)
    # Continental: dry in the West, wetter eastward across the Plains.
    if lon >= 104.0:
        interior = 11.0 + 3.0 * max(0.0, s["elev"] - 1.2)
    elif lon >= 92.0:
        interior = (9.0 + 2.6 * (104.0 - lon)) * (1.0 - 0.015 * max(0.0, lat - 38.0))
    else:
        interior = (40.2 + 0.4 * (92.0 - lon)) * (1.0 - 0.015 * max(0.0, lat - 38.0))
    interior *= 1.0 - 0.6 * bump(lat, lon, 35.0, 115.0, 2.0, 2.0) - 0.35 * bump(lat, lon, 40.0, 118.0, 2.5, 2.5)
    gulf = 22.0 * math.exp(-g["d_gulf"] / 3.0) * clamp((100.0 - lon) / 6.0, 0.0, 1.0)
    gulf += 6.0 * math.exp(-g["d_atl"] / 1.5)
    monsoon = 4.0 * bump(lat, lon, 33.0, 109.0, 2.5, 3.0)
    parts = [(pacific, PACIFIC_SHARE), (interior, blend(INTERIOR_SHARES, lon)),
             (gulf, GULF_SHARE), (monsoon, [0.0, 0.0, 1.0, 0.0])]
    total = sum(p for p, _ in parts)
    share = [sum(p * v[k] for p, v in parts) / total for k in range(4)]
    f = clamp((30.0 - lat) / 2.0, 0.0, 1.0) * clamp((84.0 - lon) / 1.5, 0.0, 1.0)
    share = [a + (b - a) * f for a, b in zip(share, FLORIDA_SHARE)]
    means = {"AN": total}
    sds = {"AN": total * (0.12 + 0.5 / math.sqrt(1.0 + total))}
    for k, code in enumerate(SEASON_ORDER):
        v = total * share[k]
        means[code] = v
        sds[code] = v * min(0.95, 0.22 + 0.40 / math.sqrt(1.0 + v))
    return means, sds


# --------------------------------------------------------------------------
# Synthetic reconstructions.

def reconstruction_skill(stations, var, season, rng):
    """Calibrated variance, reduction of error, residual SD and mean residual
    (fractions and calibration-SD units), best in the interior West."""
    base = {"T": 0.30, "R": 0.22}[var] + {"AN": 0.05, "WI": 0.02, "SP": 0.0,
                                          "SU": -0.03, "AU": -0.02}[season]
    reach = {"T": 0.15, "R": 0.35}[var]
    out = []
    for s in stations:
        west = bump(s["lat"], s["lon"], 38.0, 110.0, 8.0, 9.0)
        cv = round(clamp(base + reach * west + 0.08 * rng.normal(), 0.08, 0.78), 3)
        re = round(clamp(cv - 0.08 + 0.10 * rng.normal(), -0.30, cv), 3)
        mres = round(clamp(0.03 * rng.normal(), -0.09, 0.09), 3)
        out.append({"cv": cv, "re": re, "sterr": round(math.sqrt(1.0 - cv), 3), "mres": mres})
    return out


def ar1(rng, n, phi):
    x = rng.normal()
    out = [x]
    k = math.sqrt(1.0 - phi * phi)
    for _ in range(n - 1):
        x = phi * x + k * rng.normal()
        out.append(x)
    return out


def reconstruction(stations, skill, rng):
    """Normalised values for every year and station: a few smooth large-scale
    patterns with persistent amplitudes, plus persistent station noise, scaled
    so that each station's calibration years have mean 0 and variance equal to
    its calibrated variance."""
    nyears = LASTYR - FIRSTYR + 1
    modes = []
    for k in range(6):
        centres = [(rng.uniform(27.0, 48.0), rng.uniform(70.0, 122.0),
                    rng.uniform(5.0, 9.0), rng.uniform(7.0, 14.0),
                    1.0 if rng.uniform() < 0.5 else -1.0) for _ in range(2)]
        pattern = [sum(sign * bump(s["lat"], s["lon"], a, o, wa, wo)
                       for a, o, wa, wo, sign in centres) for s in stations]
        top = max(abs(v) for v in pattern)
        phi = 0.85 if k == 0 else rng.uniform(0.1, 0.6)
        weight = 0.5 if k == 0 else rng.uniform(0.6, 1.0)
        modes.append(([weight * v / top for v in pattern], ar1(rng, nyears, phi)))
    values = []
    c0, c1 = CAL_FIRST - FIRSTYR, CAL_LAST - FIRSTYR + 1
    for j, s in enumerate(stations):
        noise = ar1(rng, nyears, 0.3)
        x = [sum(p[j] * a[t] for p, a in modes) + 0.6 * noise[t] for t in range(nyears)]
        cal = x[c0:c1]
        mean = sum(cal) / len(cal)
        sd = math.sqrt(sum((v - mean) ** 2 for v in cal) / (len(cal) - 1))
        scale = math.sqrt(skill[j]["cv"]) / sd
        values.append([(v - mean) * scale for v in x])
    return values


# --------------------------------------------------------------------------
# Record writing. Numbers are written as fixed-point text, rounded half away
# from zero; a value too wide for its field stops the build.

def fixed(v, w, d, point=True):
    q = math.floor(abs(v) * 10 ** d + 0.5)
    if q == 0:
        v = 0.0
    sign = "-" if v < 0 else ""
    if point:
        text = "%s%d.%0*d" % (sign, q // 10 ** d, d, q % 10 ** d) if d else "%s%d." % (sign, q)
    else:
        text = "%s%d" % (sign, q)
    if len(text) > w:
        raise SystemExit("%r does not fit a field of %d" % (v, w))
    return text.rjust(w)


def integer(v, w):
    text = str(v)
    if len(text) > w:
        raise SystemExit("%r does not fit a field of %d" % (v, w))
    return text.rjust(w)


def text(s, w):
    if len(s) > w:
        raise SystemExit("%r is longer than %d" % (s, w))
    return s.ljust(w)


def chunks(seq, n):
    return [seq[i:i + n] for i in range(0, len(seq), n)]


def id_file(var, season, net):
    unit, what = ("DEG F", "SEASONAL MEAN TEMP") if var == "T" else ("INCHES", "SEASONAL TOTAL PCP")
    head = (var + text(" CALIB YEARS", 14) + integer(CAL_FIRST, 5) + integer(CAL_LAST, 5)
            + text("  NO. YRS", 10) + integer(CAL_LAST - CAL_FIRST + 1, 5) + integer(len(net), 5)
            + text(" " + unit, 10) + text(" " + what, 20) + text(" SYNTHETIC " + season, 20))
    return [head] + ["".join(s["id"] for s in row) for row in chunks(net, 12)]


def md_file(var, net, normals):
    # Temperature values with 3 implied decimals, precipitation with the point.
    point = var == "R"
    means = [fixed(normals[j][0], 7, 3, point) for j in range(len(net))]
    sds = [fixed(normals[j][1], 7, 3, point) for j in range(len(net))]
    return ["".join(r) for r in chunks(means, 18)] + ["".join(r) for r in chunks(sds, 18)]


def st_file(var, season, word, net, skill):
    kind = "TEMPERATURE (DEG F)" if var == "T" else "PRECIPITATION (INCHES)"
    lines = [
        text("STATS", 8) + integer(FIRSTYR, 4) + " " + integer(LASTYR, 4) + " "
        + integer(NCHRON, 5) + " CHRON" + integer(len(net), 3) + " STN " + text(STTXT, 9),
        "  " + word + "  RECONSTRUCTION STATISTICS",
        "SYNTHETIC SAMPLE DATA, NOT A REAL RECONSTRUCTION",
        "%s, %d STATIONS, CALIBRATION %d-%d" % (kind, len(net), CAL_FIRST, CAL_LAST),
        text("SAMPLE SET", 10),
    ]
    for key in ("sterr", "re", "cv", "mres"):
        vals = [fixed(k[key], 8, 3) for k in skill]
        lines += ["".join(r) for r in chunks(vals, 10)]
    return lines


def rfmt_of(season, nsta):
    f = RFMTS[season]
    return (f[0].format(n=nsta),) + f[1:]


def re_file(var, season, word, net, values):
    rfmt, year_text, first_n, indent, cont_n, w, d, point = rfmt_of(season, len(net))
    if first_n is None:
        first_n = len(net)
    lines = [
        text("RECON", 8) + integer(FIRSTYR, 4) + " " + integer(LASTYR, 4) + " "
        + integer(NCHRON, 5) + " CHRON" + integer(len(net), 3) + " STN " + text("   NORMAL", 9),
        "  " + word + "  NORMALISED VALUES (CALIBRATION SD UNITS)",
        "SYNTHETIC SAMPLE DATA, NOT A REAL RECONSTRUCTION",
        text("NO. YEARS", 10) + integer(LASTYR - FIRSTYR + 1, 4),
        text(rfmt, 80),
    ]
    for t in range(LASTYR - FIRSTYR + 1):
        fields = [fixed(values[j][t], w, d, point) for j in range(len(net))]
        lines.append(year_text % (FIRSTYR + t) + "".join(fields[:first_n]))
        for row in chunks(fields[first_n:], cont_n or 1):
            lines.append(" " * indent + "".join(row))
    return lines


def tape71(stations, trace):
    head = (".   +" + " " * 10 + integer(10, 5) + " " * 5 + integer(PRINT_LINES, 5)
            + integer(PRINT_COLS, 5) + integer(0, 5) + " " * 10 + integer(2, 5)
            + " " * 4 + "A" + integer(0, 5))
    pairs = [(l + 1, c + 1) for l, c in trace] + [(0, 0)]
    if len(pairs) > 400:
        raise SystemExit("the outline needs %d points, more than 399" % (len(pairs) - 1))
    while len(pairs) % 10:
        pairs.append((0, 0))
    lines = [head]
    for row in chunks(pairs, 10):
        lines.append("".join(integer(l, 4) + integer(c, 4) for l, c in row))
    for s in stations:
        l, c = s["cell"]
        lines.append(s["id"] + text(s["name"].upper()[:20], 20) + integer(l + 1, 5) + integer(c + 1, 5))
    return lines


def station_list(stations):
    return ["%s %s%s    %s" % (s["id"][:9], text(s["name"].upper(), 32), fixed(s["lat"], 5, 2),
                               fixed(s["lon"], 6, 2)) for s in stations]


def outline_mask(rings):
    land = raster(rings, SCREEN_H, SCREEN_W)
    out = bytearray()
    for y in range(SCREEN_H):
        for x0 in range(0, SCREEN_W, 8):
            word = 0
            for x in range(x0, x0 + 8):
                if land[y][x]:
                    code = 0b00
                elif any(0 <= y + dy < SCREEN_H and 0 <= x + dx < SCREEN_W and land[y + dy][x + dx]
                         for dy, dx in N4):
                    code = 0b11
                else:
                    code = 0b01
                word = (word << 2) | code
            out += bytes((word & 0xFF, word >> 8))
    return bytes(out)


def crlf(lines):
    for line in lines:
        if len(line) > 1024 or "\r" in line or "\n" in line:
            raise SystemExit("bad record %r" % line[:40])
    return "".join(line + "\r\n" for line in lines).encode("ascii")


# --------------------------------------------------------------------------
# Reading back under the format texts: I, F, A, X, "/", repeat counts, groups
# and reversion, blanks ignored in numbers, implied decimals, short records
# read as blanks.

def parse_format(fmt):
    s = fmt.replace(" ", "")
    pos = 0

    def group():
        nonlocal pos
        items = []
        assert s[pos] == "("
        pos += 1
        while s[pos] != ")":
            if s[pos] == ",":
                pos += 1
                continue
            if s[pos] == "/":
                items.append(("/",))
                pos += 1
                continue
            start = pos
            while s[pos].isdigit():
                pos += 1
            count = int(s[start:pos]) if pos > start else None
            if s[pos] == "(":
                items.append(("group", count or 1, group()))
                continue
            letter = s[pos]
            pos += 1
            start = pos
            while pos < len(s) and (s[pos].isdigit() or s[pos] == "."):
                pos += 1
            spec = s[start:pos]
            if letter == "X":
                items.append(("X", count or 1))
                continue
            w, _, d = spec.partition(".")
            for _ in range(count or 1):
                items.append((letter, int(w) if w else None, int(d) if d else 0))
        pos += 1
        return items

    return group()


class Reader:
    def __init__(self, data):
        if not data.endswith(b"\r\n"):
            raise SystemExit("the last record has no line end")
        self.records = data[:-2].decode("ascii").split("\r\n")
        self.next = 0

    def read(self, fmt, kinds):
        """Read one statement: kinds lists "I", "F" or ("A", length) per item."""
        items = parse_format(fmt)
        rec = [self.records[self.next]]
        self.next += 1
        col = [0]
        values = []

        def new_record():
            rec[0] = self.records[self.next]
            self.next += 1
            col[0] = 0

        def field(w):
            f = rec[0][col[0]:col[0] + w].ljust(w)
            col[0] += w
            return f

        def run(seq):
            # True when the list is used up and a data item is next.
            for it in seq:
                if it[0] == "/":
                    new_record()
                elif it[0] == "X":
                    col[0] += it[1]
                elif it[0] == "group":
                    for _ in range(it[1]):
                        if run(it[2]):
                            return True
                else:
                    if len(values) == len(kinds):
                        return True
                    letter, w, d = it
                    kind = kinds[len(values)]
                    if letter == "A":
                        length = kind[1]
                        f = field(w if w is not None else length)
                        values.append(f[-length:] if len(f) >= length else f.ljust(length))
                    elif letter == "I":
                        f = field(w).replace(" ", "")
                        values.append(int(f) if f else 0)
                    elif letter == "F":
                        f = field(w).replace(" ", "")
                        if not f or f in "+-":
                            values.append(0.0)
                        elif "." in f:
                            values.append(float(f))
                        else:
                            values.append(int(f) / 10 ** d)
                    else:
                        raise SystemExit("format letter %s is not read here" % letter)
            return False

        if run(items):
            return values
        # Reversion: the last top-level group, on a new record.
        tail = [it for it in items if it[0] == "group"]
        again = [tail[-1]] if tail else items
        while len(values) < len(kinds):
            new_record()
            if run(again):
                break
        return values


def check_near(got, want, d, what):
    for g, w in zip(got, want):
        if abs(g - w) > 0.5 * 10 ** -d + 1e-9:
            raise SystemExit("%s: read %r, meant %r" % (what, g, w))
    if len(got) != len(want):
        raise SystemExit("%s: read %d values, meant %d" % (what, len(got), len(want)))


def verify_set(files, var, season, word, net, normals, skill, values):
    """Read the four files as the mapping program does and compare."""
    n = len(net)
    r = Reader(files["ID"])
    h = r.read("(A1,14X,2I5,10X,2I5,A,2A)", [("A", 1), "I", "I", "I", "I", ("A", 10), ("A", 20), ("A", 20)])
    if h[0] != var or h[1:3] != [CAL_FIRST, CAL_LAST] or h[4] != n:
        raise SystemExit("%s%sID.DAT header reads %r" % (var, season, h))
    ids = r.read("(12A10)", [("A", 10)] * n)
    if ids != [s["id"] for s in net]:
        raise SystemExit("%s%sID.DAT ids do not read back" % (var, season))
    r = Reader(files["MD"])
    check_near(r.read("(1000(18F7.3,/))", ["F"] * n), [x[0] for x in normals], 3, "means")
    check_near(r.read("(1000(18F7.3,/))", ["F"] * n), [x[1] for x in normals], 3, "SDs")
    if r.next != len(r.records):
        raise SystemExit("%s%sMD.DAT has records after the SDs" % (var, season))
    r = Reader(files["ST"])
    h = r.read("(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/,2X,A6,///,A10)",
               ["I", "I", "I", "I", ("A", 9), ("A", 6), ("A", 10)])
    if h[:5] != [FIRSTYR, LASTYR, NCHRON, n, STTXT] or h[5] != word:
        raise SystemExit("%s%sST.DAT header reads %r" % (var, season, h))
    for key in ("sterr", "re", "cv", "mres"):
        check_near(r.read("(10F8.3)", ["F"] * n), [k[key] for k in skill], 3, key)
    r = Reader(files["RE"])
    h = r.read("(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/2X,A6,//,10X,I4,/,8A10)",
               ["I", "I", "I", "I", ("A", 6), ("A", 6), "I"] + [("A", 10)] * 8)
    rfmt = "".join(h[7:]).rstrip()
    if h[3] != n or h[5] != word or rfmt != rfmt_of(season, n)[0]:
        raise SystemExit("%s%sRE.DAT header reads %r" % (var, season, h))
    d = rfmt_of(season, n)[6]
    for t in range(LASTYR - FIRSTYR + 1):
        row = r.read(rfmt, ["I"] + ["F"] * n)
        if row[0] != FIRSTYR + t:
            raise SystemExit("%s%sRE.DAT: year %d reads as %d" % (var, season, FIRSTYR + t, row[0]))
        check_near(row[1:], [values[j][t] for j in range(n)], d, "%s%s year %d" % (var, season, row[0]))
    if r.next != len(r.records):
        raise SystemExit("%s%sRE.DAT has records after the last year" % (var, season))


def verify_layout(data, stations):
    r = Reader(data)
    h = r.read("(5A1,7I5,10X,I5,4X,A1,I5)", [("A", 1)] * 5 + ["I"] * 7 + ["I", ("A", 1), "I"])
    if h[7:12] != [10, 0, PRINT_LINES, PRINT_COLS, 0] or h[12:] != [2, "A", 0]:
        raise SystemExit("TAPE71.DAT header reads %r" % (h,))
    points = []
    while True:
        rec = r.read("(20I4)", ["I"] * 20)
        pairs = list(zip(rec[0::2], rec[1::2]))
        points += pairs
        if any(l == 0 for l, _ in pairs):
            break
    if len(points) > 400:
        raise SystemExit("the outline block is longer than 400 pairs")
    outline = [p for p in points if p[0] and p[1]]
    left, right, top, bottom = {}, {}, {}, {}
    for l, c in outline:
        left[l] = min(left.get(l, c), c)
        right[l] = max(right.get(l, c), c)
        top[c] = min(top.get(c, l), l)
        bottom[c] = max(bottom.get(c, l), l)
    cells = set()
    for s in stations:
        rec = r.read("(A10,20X,2I5)", [("A", 10), "I", "I"])
        l, c = rec[1], rec[2]
        if rec[0] != s["id"] or (l, c) in cells or (l, c) in set(outline):
            raise SystemExit("TAPE71.DAT station record %r" % (rec,))
        if not (left.get(l, 99) < c < right.get(l, 0) and top.get(c, 99) < l < bottom.get(c, 0)):
            raise SystemExit("%s is not inside the outline" % s["name"])
        cells.add((l, c))
    if r.next != len(r.records):
        raise SystemExit("TAPE71.DAT has records after the stations")


# --------------------------------------------------------------------------

def build():
    stations = load_stations()
    rings = load_outline()
    land = print_land(rings[0])
    trace = outline_trace(land)
    place_stations(stations, land)
    files = {}
    files["TAPE71.DAT"] = crlf(tape71(stations, trace))
    verify_layout(files["TAPE71.DAT"], stations)
    files["station.lst"] = crlf(station_list(stations))
    files["statmask.bmp"] = outline_mask(rings)
    for var in ("T", "R"):
        net = [s for s in stations if s["temp"]] if var == "T" else stations
        model = temperature_normals if var == "T" else precipitation_normals
        tables = [model(s) for s in net]
        for code, word in SEASONS:
            normals = [(round(m[code], 3), round(sd[code], 3)) for m, sd in tables]
            rng = Rng(seed_of("QUORVAN sample " + var + code))
            skill = reconstruction_skill(net, var, code, rng)
            values = reconstruction(net, skill, rng)
            name = var + code
            sets = {
                "ID": crlf(id_file(var, code, net)),
                "MD": crlf(md_file(var, net, normals)),
                "ST": crlf(st_file(var, code, word, net, skill)),
                "RE": crlf(re_file(var, code, word, net, values)),
            }
            verify_set(sets, var, code, word, net, normals, skill, values)
            for kind, data in sets.items():
                files[name + kind + ".DAT"] = data
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(TOOLS, "..", "data"))
    ap.add_argument("--check", metavar="DIR")
    args = ap.parse_args()
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            files = build()
            for name, data in files.items():
                with open(os.path.join(tmp, name), "wb") as f:
                    f.write(data)
            bad = []
            for name in sorted(files):
                path = os.path.join(args.check, name)
                with open(os.path.join(tmp, name), "rb") as f:
                    fresh = f.read()
                if not os.path.exists(path):
                    bad.append(name + " is missing")
                else:
                    with open(path, "rb") as f:
                        if f.read() != fresh:
                            bad.append(name + " differs from a fresh build")
        for line in bad:
            print(line)
        print("%d files match, %d differ or are missing" % (len(files) - len(bad), len(bad)))
        return 1 if bad else 0
    files = build()
    os.makedirs(args.out, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    print("wrote %d files to %s" % (len(files), os.path.normpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
