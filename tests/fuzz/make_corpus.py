#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into tests/fuzz/corpus/.

The seeds are the bundled sample data (cut to a few years where a file is
large) and the program's own format texts, laid out as each target reads
its input: parts separated by the byte 1C. The BASE files are saved by the
built program itself, so the build directory is named:

    python3 tests/fuzz/make_corpus.py build

Inputs that the fuzzer found and that must keep passing live beside the
seeds; this script leaves them alone.
"""
import os
import struct
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(TOP, "data")
CORPUS = os.path.join(TOP, "tests", "fuzz", "corpus")
FS = b"\x1c"


def sample(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def records(data):
    return data.split(b"\r\n")[:-1]


def lines(recs):
    return b"".join(r + b"\r\n" for r in recs)


def real(v):
    return struct.pack("<f", v)


def seed(target, name, *parts):
    os.makedirs(os.path.join(CORPUS, target), exist_ok=True)
    with open(os.path.join(CORPUS, target, name), "wb") as f:
        f.write(FS.join(parts))


def cut_years(letter, code, years):
    """The set's four files with only its first `years` reconstructed years."""
    prefix = letter + code
    idf, md, st, re_ = (sample(prefix + s + ".DAT") for s in ("ID", "MD", "ST", "RE"))
    last = b"%4d" % (1602 + years - 1)
    st_recs = records(st)
    st_recs[0] = st_recs[0].replace(b"1602 1961", b"1602 " + last)
    re_recs = records(re_)
    re_recs[0] = re_recs[0].replace(b"1602 1961", b"1602 " + last)
    re_recs[3] = b"NO. YEARS %4d" % years
    kept, groups = re_recs[:5], 0
    for r in re_recs[5:]:
        # A year's group starts with the year in its first five columns.
        if r[:5].strip().isdigit():
            groups += 1
            if groups > years:
                break
        kept.append(r)
    return idf, md, lines(st_recs), lines(kept)


def control(*values):
    return bytes(values)


def format_statements():
    an_re = records(sample("TANRE.DAT"))
    st = records(sample("TANST.DAT"))
    layout = records(sample("TAPE71.DAT"))
    base = records(sample_base())
    legend = "rt1" + "rt1" * 9 + "rt1t1T11"
    cases = [
        # (name, target, text length, texts, format, items, bytes)
        ("recon-data", 0, 0, 1, "(I4,12F6.2/(4X,12F6.2))", "iR77", lines(an_re[5:12])),
        ("id-header", 0, 0, 1, "(A1,14X,2I5,10X,2I5,A,2A)", "t1iiiit10t20t20",
         lines(records(sample("TANID.DAT"))[:1])),
        ("stats-header", 0, 0, 1, "(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/,2X,A6,///,A10)",
         "iiiit9t6t10", lines(st[:5])),
        ("calibration", 0, 0, 1, "(1000(18F7.3,/))", "R77", sample("TANMD.DAT")),
        ("stats-array", 0, 0, 1, "(10F8.3)", "R77", lines(st[5:13])),
        ("layout-header", 0, 0, 1, "(5A1,7I5,10X,I5,4X,A1,I5)", "t4t4t4t4t4iiiiiiiit4i",
         lines(layout[:1])),
        ("layout-outline", 0, 0, 1, "(20I4)", "I20", lines(layout[1:3])),
        ("layout-station", 0, 0, 1, "(A10,20X,2I5)", "t10ii", lines(layout[-2:])),
        ("base-header", 0, 0, 1, "(1X,A6,I3,A1,1X,A9,I3,6X,1X,A4,4I5,A12,A12)",
         "t6it1t9it4iiiit12t12", lines(base[:1])),
        ("base-years", 0, 0, 1, "(1X,I4,' YEARS MAPPED: ',I5,21I5/(5X,25I5))", "iiI14",
         lines(base[1:2])),
        ("base-spreads", 0, 0, 1, "(1X,10G11.4)", "R77", lines(base[10:18])),
        ("contour-legend", 0, 0, 1,
         "(10X,'BLANK<',F5.2,10('<[',A1,']<',F5.2),'<[',A1,']',1A,6X,5(9X,A1),6X,"
         "6(9X,A1),/)", legend, b""),
        ("value-format", 1, 8, 1, "(2H(F,I2,1H.,I2,1H))", "ii", b"(F 5. 2)"),
        ("title-word", 1, 10, 1, "(1X,I2,' GRID')", "i", b" 77 GRID"),
        ("map-line-format", 1, 6, 1, "(1H(,I3,2HX,)", "i", b"( 10X,"),
        ("text-array", 2, 10, 3, "(A10)", "T3", b"AL01      AZ01      AZ02      "),
        ("editing", 0, 0, 1, "(F7.2,E12.4,D12.4,G12.4,L2,Z8,I6.3)", "rrrrlii",
         b"  12.34  0.1234E+02  0.1234D+02   12.34     T0000007F   012\r\n"),
        ("control", 0, 0, 1, "(BN,F7.2,BZ,F7.2,SP,I5,SS,I5,2P,F8.3,T1,TR2,TL1,A4,:,\\)",
         "rriirt4", b" 1 2.5  3 4.5   +12   -34   1.250ABCD\r\n"),
    ]
    for name, target, length, texts, fmt, items, data in cases:
        # The target, a text's length less one (two bytes), the texts.
        n = max(length - 1, 0)
        seed("format_statements", name, control(target, n & 255, n >> 8, texts), fmt.encode(),
             items.encode(), data)


def input_files():
    # variable (0 T, 1 R), season, statistics maps, form answer, printer
    sets = [("annual-temperature", "T", "AN", control(0, 0, 1, 0, 0)),
            ("winter-precipitation", "R", "WI", control(1, 1, 0, 4, 3)),
            ("spring-temperature-implied-decimals", "T", "SP", control(0, 2, 1, 5, 1)),
            ("autumn-precipitation-untransformed", "R", "AU", control(1, 4, 1, 3, 2))]
    for name, letter, code, ctl in sets:
        seed("input_files", name, ctl, *cut_years(letter, code, 3))


def sample_base():
    return saved_base(["1780 3", "1784 3", "1788 3", "1792 3", "1796 3", "1800 3", "1804 3"])


def saved_base(elements):
    """QUOREF.DAT as the built program saves an averaged map of annual
    temperature in the default form."""
    with tempfile.TemporaryDirectory() as run:
        os.symlink(os.path.join(DATA, "TAPE71.DAT"), os.path.join(run, "TAPE71.DAT"))
        answers = ("\n\n1\n\n\n\n\nn\n1\nn\ny\n\n" + str(len(elements)) + "\n" +
                   "".join(e + "\n" for e in elements) + "SAVED\ny\n\nn\n\n\n\n")
        env = dict(os.environ, QUORVAN_DRIVE_C=DATA, QUORVAN_SCREEN="none")
        subprocess.run([os.path.join(BUILD, "apps", "quorvan")], input=answers.encode(),
                       cwd=run, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(run, "QUOREF.DAT"), "rb") as f:
            return f.read()


def base_files():
    # variable, season, form answer, calibration mean and SD
    ctl = control(0, 0, 0) + real(50.0) + real(2.0)
    seed("base_files", "seven-triads", ctl, sample_base())
    # Exactly 21 list entries: a years record of blanks follows.
    seed("base_files", "twenty-one-years", ctl, saved_base([str(y) for y in range(1780, 1801)]))
    # 48 entries: three years records.
    seed("base_files", "three-years-records", ctl,
         saved_base(["%d 2" % y for y in range(1700, 1796, 4)]))
    seed("base_files", "departures-in-degrees-f", control(0, 0, 5) + real(50.0) + real(2.0),
         sample_base())


def maps(*per_map):
    out = b""
    for base, step, cint, xmid, marks in per_map:
        out += real(base) + real(step) + real(cint) + real(xmid) + bytes([marks])
    return out


# A map around 1, one below 0 with a small interval, one of large values.
TYPICAL_MAPS = maps((1.0, 0.5, 0.5, 1.0, 0x55), (-2.0, 0.25, 0.25, -2.0, 0),
                    (20.0, 3.0, 2.0, 20.0, 0xFF))
# Values that fall and a map of equal values with an interval of 0.
ODD_MAPS = maps((0.0, 1.0, 1.0, 0.0, 1), (5.0, -1.0, 0.75, 5.0, 2), (0.0, 0.0, 0.0, 0.0, 4))


def printed_maps():
    layout = sample("TAPE71.DAT")
    seed("printed_maps", "sample-layout", control(77, 0) + TYPICAL_MAPS, layout)
    recs = records(layout)
    # Listing on the console, values after their station's column, and the
    # layout read again at every map (KEEPMD 0).
    header = recs[0]
    listed = header[:35] + b"    1" + header[40:50] + b"    0" + header[55:60] + b"    1"
    # Reading stops after 250 station records, so each layout holds that many.
    stations = recs[-96:]
    padded = [listed] + recs[1:] + [b"NONE%-6d" % k for k in range(250 - len(stations))]
    seed("printed_maps", "listing-read-every-map", control(96, 3) + ODD_MAPS, lines(padded) * 3)


def screen_maps():
    stations = sample("station.lst")
    mask = sample("statmask.bmp")
    seed("screen_maps", "sample-files", control(77, 0) + TYPICAL_MAPS, stations, mask)
    # The northern rows of the mask only, the first stations only.
    seed("screen_maps", "short-mask", control(96, 3) + ODD_MAPS, lines(records(stations)[:20]),
         mask[:8000])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_corpus.py BUILD_DIR")
    BUILD = os.path.abspath(sys.argv[1])
    format_statements()
    input_files()
    base_files()
    printed_maps()
    screen_maps()
