#!/usr/bin/env python3
"""Writes the default data files data/Fan_VER.Dat, data/Bin_Temp.Dat and
data/OthrTemp.Dat from the reference tables (tab-separated, with a header
line):

  bin_hours.tsv   index, location, station, then the hours of bins 1..15;
                  rows 1-10 are the built-in cities a..j, row 11 the own
                  location
  bin_ranges.tsv  bin, low_C, high_C for bins 1..15
  fans.tsv        letter, description, flow at 0/12.5/25 Pa, VER at
                  0/12.5/25 Pa for models a..j

Usage: tools/make_default_data.py REFERENCE_FOLDER [OUTPUT_FOLDER]

Fan_VER.Dat and OthrTemp.Dat are written exactly as the program writes them
(six fields Real 8:2 per model, fifteen fields Real 5:0), so that a save of
unchanged data gives the same bytes. Bin_Temp.Dat, which the program only
reads, has one line per city of 15 whole hours in fields of 6, then one line
per bin with its low and high bound in fields Real 7:1. Every line ends with
CR LF.
"""

import csv
import pathlib
import sys
from decimal import ROUND_HALF_UP, Decimal


def rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def real(text, width, decimals):
    """Real width:decimals, halves away from zero, on the decimal text."""
    quantum = Decimal(1).scaleb(-decimals)
    value = Decimal(text).quantize(quantum, rounding=ROUND_HALF_UP)
    return f"{value:f}".rjust(width)


def write(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    reference = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else (
        pathlib.Path(__file__).resolve().parent.parent / "data")

    hours = rows(reference / "bin_hours.tsv")
    ranges = rows(reference / "bin_ranges.tsv")
    fans = rows(reference / "fans.tsv")
    assert len(hours) == 11 and len(ranges) == 15 and len(fans) == 10
    bins = [f"h_{r['low_C']}_{r['high_C']}" for r in ranges]

    fan_columns = ["flow_0Pa", "flow_12_5Pa", "flow_25Pa", "ver_0Pa", "ver_12_5Pa", "ver_25Pa"]
    write(out / "Fan_VER.Dat",
          ["".join(real(fan[c], 8, 2) for c in fan_columns) for fan in fans])

    cities = ["".join(real(row[b], 6, 0) for b in bins) for row in hours[:10]]
    bounds = [real(r["low_C"], 7, 1) + real(r["high_C"], 7, 1) for r in ranges]
    write(out / "Bin_Temp.Dat", cities + bounds)

    write(out / "OthrTemp.Dat", ["".join(real(hours[10][b], 5, 0) for b in bins)])


if __name__ == "__main__":
    main()
