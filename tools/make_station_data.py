#!/usr/bin/env python3
"""Writes the station catalogue data/Stations.tsv from the reference table of
the typical-year weather stations (tab-separated, with a header line):

  tmy3_stations.tsv  usaf, name, state, utc_offset, latitude, longitude,
                     elevation_m, source_file, then the hours of bins 1..15
                     in columns h_<Low>_<High>
  bin_ranges.tsv     bin, low_C, high_C for bins 1..15: the ranges the hours
                     were counted for

Usage: tools/make_station_data.py REFERENCE_FOLDER [OUTPUT_FOLDER]

The catalogue keeps, in the table's order, each station's number, name,
state, latitude, longitude, elevation and its 15 bin hours, tab-separated
with LF line ends, under a header line whose bin columns name the ranges.
Every row is checked first: a six-digit number seen once, a name and state
without tabs, a place on the globe and whole hours adding up to 8760.
"""

import csv
import pathlib
import sys

FIXED = ["usaf", "name", "state", "latitude", "longitude", "elevation_m"]


def rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    reference = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else (
        pathlib.Path(__file__).resolve().parent.parent / "data")

    ranges = rows(reference / "bin_ranges.tsv")
    stations = rows(reference / "tmy3_stations.tsv")
    assert len(ranges) == 15
    bins = [f"h_{r['low_C']}_{r['high_C']}" for r in ranges]

    seen = set()
    lines = ["\t".join(FIXED + bins)]
    for s in stations:
        number = s["usaf"]
        assert len(number) == 6 and number.isdigit() and number not in seen, number
        seen.add(number)
        assert s["name"] and s["state"] and "\t" not in s["name"] + s["state"], number
        assert -90 <= float(s["latitude"]) <= 90, number
        assert -180 <= float(s["longitude"]) <= 180, number
        float(s["elevation_m"])
        hours = [int(s[b]) for b in bins]
        assert all(h >= 0 for h in hours) and sum(hours) == 8760, number
        lines.append("\t".join([s[c] for c in FIXED] + [str(h) for h in hours]))

    (out / "Stations.tsv").write_bytes("".join(l + "\n" for l in lines).encode("ascii"))


if __name__ == "__main__":
    main()
