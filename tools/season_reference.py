#!/usr/bin/env python3
"""An independent calculation of a whole design, for checking the program.

It reads the three data files, takes a design (building values, fans per
stage, set points, location) and works out every figure of the results
screen from the formulas of the stage table and the season calculation:
the stage air flows and VERs, the site pressure and air density, the
balance temperatures, the fractions of the year colder than them, the
range probabilities, the average flow and power, the average VER, the
yearly cost and the duty factor. It shares no code with the program.

It prints the figures exactly as the results screen writes them (fixed
notation, halves rounded away from zero on the exact value of the double,
right-justified in their fields) and, with --screen, the 25 text rows of
the whole results screen as its boxes lay them out.

Usage:
  tools/season_reference.py [--data FOLDER] [--screen] DESIGN...

DESIGN is one of the names in DESIGNS below, or "all".
"""

import argparse
import math
import pathlib
import sys
from decimal import ROUND_HALF_UP, Decimal

HOURS_PER_YEAR = 8760.0
AIR_SPECIFIC_HEAT = 1006.0
HUMIDITY_RATIO = 0.01

# Each design: building values, fans per stage as {model letter: count} for
# the stages in use (later stages are answered with n and copy the last
# one), set points 1..N-1, and the location 1..11.
DESIGNS = {
    "two_stages_tucson": {
        "elevation": 750.0, "ua": 250.0, "fp": 15.0, "cost": 0.09,
        "a": 6000.0, "b": -40.0, "c": -2.0,
        "stages": [{"d": 2}, {"d": 2, "g": 1}],
        "set_points": [18.0],
        "city": 1,
    },
    "three_stages_denver": {
        "elevation": 200.0, "ua": 300.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"b": 3, "c": 2}, {"b": 3, "c": 2, "e": 2}, {"b": 3, "c": 2, "e": 2, "g": 2}],
        "set_points": [5.0, 12.0],
        "city": 2,
    },
    "six_stages_duluth": {
        "elevation": 1500.0, "ua": 420.0, "fp": 35.0, "cost": 0.12,
        "a": 25000.0, "b": -300.0, "c": -4.0,
        "stages": [{"a": 2}, {"a": 2, "c": 1}, {"a": 2, "c": 1, "f": 1},
                   {"a": 2, "c": 1, "f": 1, "h": 1}, {"a": 2, "c": 1, "f": 1, "h": 2},
                   {"a": 2, "c": 1, "f": 1, "h": 2, "j": 2}],
        "set_points": [-2.0, 4.0, 9.5, 15.0, 21.0],
        "city": 7,
    },
    "four_stages_syracuse": {
        "elevation": 0.0, "ua": 180.0, "fp": 0.0, "cost": 0.11,
        "a": 12000.0, "b": 80.0, "c": -3.0,
        "stages": [{"c": 1}, {"c": 1, "e": 1}, {"c": 1, "e": 1, "h": 1}, {"c": 1, "e": 2, "h": 2}],
        "set_points": [10.0, 14.0, 19.0],
        "city": 9,
    },
    "five_stages_own_data": {
        "elevation": -500.0, "ua": 600.0, "fp": 100.0, "cost": 0.05,
        "a": 8000.0, "b": -20.0, "c": 0.5,
        "stages": [{"a": 1}, {"a": 1, "b": 1}, {"a": 1, "b": 1, "i": 1},
                   {"a": 1, "b": 1, "i": 2}, {"a": 3, "b": 1, "i": 3}],
        "set_points": [0.0, 6.0, 12.5, 20.0],
        "city": 11,
    },
    # The set point change of the full session: the three-stage design with
    # set points 8 and 16 instead of 5 and 12.
    "three_stages_denver_new_set_points": {
        "elevation": 200.0, "ua": 300.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"b": 3, "c": 2}, {"b": 3, "c": 2, "e": 2}, {"b": 3, "c": 2, "e": 2, "g": 2}],
        "set_points": [8.0, 16.0],
        "city": 2,
    },
    # The location change of the full session: the same with Orlando.
    "three_stages_orlando_new_set_points": {
        "elevation": 200.0, "ua": 300.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"b": 3, "c": 2}, {"b": 3, "c": 2, "e": 2}, {"b": 3, "c": 2, "e": 2, "g": 2}],
        "set_points": [8.0, 16.0],
        "city": 3,
    },
    # Then the fan selection: two stages, with set point 16.
    "two_stages_orlando": {
        "elevation": 200.0, "ua": 300.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"d": 2}, {"d": 2, "g": 1}],
        "set_points": [16.0],
        "city": 3,
    },
    # Then the building: the same at an elevation of 1200 m.
    "two_stages_orlando_at_1200_m": {
        "elevation": 1200.0, "ua": 300.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"d": 2}, {"d": 2, "g": 1}],
        "set_points": [16.0],
        "city": 3,
    },
    # The end-to-end session in tmux: three stages in South Bend, then new set
    # points, then own location hours typed in the session.
    # A stage without fans, after a selection that gave it fans: stage 1
    # with 2 fans of b, then with none, stage 2 one fan of g more.
    "stage_one_with_fans": {
        "elevation": 100.0, "ua": 200.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"b": 2}, {"b": 2, "g": 1}],
        "set_points": [10.0],
        "city": 4,
    },
    "stage_one_without_fans": {
        "elevation": 100.0, "ua": 200.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{}, {"g": 1}],
        "set_points": [10.0],
        "city": 4,
    },
    # Own hours of 1000 in every bin: 15000 hours in a year.
    "overfull_own_year": {
        "elevation": 100.0, "ua": 200.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{"b": 2}, {"b": 2, "g": 1}],
        "set_points": [20.0],
        "city": 11,
        "own_hours": [1000] * 15,
    },
    # An absurd herd heat: balance temperatures of 22 digits and more.
    "absurd_herd_heat": {
        "elevation": 100.0, "ua": 200.0, "fp": 20.0, "cost": 0.08,
        "a": -1e25, "b": -50.0, "c": -1.0,
        "stages": [{"b": 2}, {"b": 2, "g": 1}, {"b": 2, "g": 1, "h": 2}],
        "set_points": [10.0, 15.0],
        "city": 4,
    },
    # Stages without any fan: no air flow and no power, so that the duty
    # factor and the average VER have no value.
    "no_fans_at_all": {
        "elevation": 100.0, "ua": 200.0, "fp": 20.0, "cost": 0.08,
        "a": 5000.0, "b": -50.0, "c": -1.0,
        "stages": [{}, {}],
        "set_points": [10.0],
        "city": 4,
    },
    "e2e_south_bend": {
        "elevation": 300.0, "ua": 900.0, "fp": 40.0, "cost": 0.10,
        "a": 1200.0, "b": -15.0, "c": 0.2,
        "stages": [{"c": 2}, {"c": 2, "e": 2}, {"c": 2, "e": 2, "g": 2}],
        "set_points": [12.0, 18.0],
        "city": 4,
    },
    "e2e_south_bend_new_set_points": {
        "elevation": 300.0, "ua": 900.0, "fp": 40.0, "cost": 0.10,
        "a": 1200.0, "b": -15.0, "c": 0.2,
        "stages": [{"c": 2}, {"c": 2, "e": 2}, {"c": 2, "e": 2, "g": 2}],
        "set_points": [10.0, 20.0],
        "city": 4,
    },
    "e2e_own_hours": {
        "elevation": 300.0, "ua": 900.0, "fp": 40.0, "cost": 0.10,
        "a": 1200.0, "b": -15.0, "c": 0.2,
        "stages": [{"c": 2}, {"c": 2, "e": 2}, {"c": 2, "e": 2, "g": 2}],
        "set_points": [10.0, 20.0],
        "city": 11,
        "own_hours": [0, 0, 10, 50, 200, 400, 600, 900, 1100, 1300, 1500, 1400, 900, 300, 100],
    },
}


def tokens(path):
    return path.read_text(encoding="ascii").split()


def load(folder):
    fan = [float(t) for t in tokens(folder / "Fan_VER.Dat")]
    flow = {}  # (p, k) -> m3/s
    ver = {}
    for k in range(1, 11):
        rec = fan[(k - 1) * 6:(k - 1) * 6 + 6]
        for p in range(1, 4):
            flow[(p, k)] = rec[p - 1]
            ver[(p, k)] = rec[p + 2]
    lines = (folder / "Bin_Temp.Dat").read_text(encoding="ascii").splitlines()
    hours = {}
    for c in range(1, 11):
        values = [float(t) for t in lines[c - 1].split()]
        for b in range(1, 16):
            hours[(b, c)] = values[b - 1]
    high = {}
    for b in range(1, 16):
        low_high = [float(t) for t in lines[10 + b - 1].split()]
        high[b] = low_high[1]
    own = [float(t) for t in tokens(folder / "OthrTemp.Dat")]
    for b in range(1, 16):
        hours[(b, 11)] = own[b - 1]
    return flow, ver, hours, high


def real(value, width, decimals):
    """Real w:d: fixed notation, halves away from zero on the exact double;
    "n/a" in the same field for a figure without a value."""
    if value is None:
        return "n/a".rjust(width)
    q = Decimal(1).scaleb(-decimals)
    text = str(abs(Decimal(value)).quantize(q, rounding=ROUND_HALF_UP))
    # A minus sign for every negative value, also one that rounds to zero.
    return ("-" + text if value < 0 else text).rjust(width)


def integer(value, width):
    return str(value).rjust(width)


def calculate(design, flow, ver, hours, high):
    n = len(design["stages"])
    if "own_hours" in design:
        # Hours typed for the own location in the session, in place of the file's.
        hours = dict(hours)
        for b, h in enumerate(design["own_hours"], start=1):
            hours[(b, 11)] = float(h)
    # Stage table at 12.5 Pa (level 2): flow is the sum of count x fan flow
    # in model order; the power the sum of count x flow / VER over the models
    # with fans in the stage (a model without fans adds nothing, whatever its
    # VER, and is not divided by). A model with fans whose VER is 0 or less
    # leaves the stage's power without a value: its VER is then 0.
    q = {}
    v = {}
    for s, fans in enumerate(design["stages"], start=1):
        counts = {k: fans.get(chr(96 + k), 0) for k in range(1, 11)}
        total = 0.0
        for k in range(1, 11):
            total = total + float(counts[k]) * flow[(2, k)]
        power = 0.0
        power_defined = True
        for k in range(1, 11):
            if counts[k] == 0:
                continue
            if not ver[(2, k)] > 0.0:
                power_defined = False
                continue
            power = power + (float(counts[k]) * flow[(2, k)]) / ver[(2, k)]
        q[s] = total
        v[s] = total / power if power_defined and power != 0.0 else 0.0

    sp = {0: -100.0}
    for i, t in enumerate(design["set_points"], start=1):
        sp[i] = t
    assert len(design["set_points"]) == n - 1

    # Site pressure and density from the middle set point.
    e = design["elevation"]
    a_term = e * e * 6.976e-8
    b_term = 6.799e-6 * e
    c_term = 101.325 * math.exp(-0.00011943 * e)
    pressure = (c_term - b_term) - a_term
    tk = sp[n // 2] + 273.15
    volume = ((287.055 * tk) * (1.6078 * HUMIDITY_RATIO + 1.0)) / (pressure * 1000.0)
    rho = 1.0 / volume

    def balance(t, flow_q):
        x = (flow_q * rho) * AIR_SPECIFIC_HEAT
        k1 = (design["ua"] + design["fp"]) + x
        k2 = ((design["b"] - design["ua"]) - design["fp"]) - x
        num = (((-design["c"]) * t) * t - design["a"]) - t * k2
        return num / k1

    bt = {}
    for i in range(1, n):
        bt[(i, i)] = balance(sp[i], q[i])
        bt[(i, i + 1)] = balance(sp[i], q[i + 1])

    city = design["city"]

    def colder_than(t):
        result = None
        below = hours[(1, city)]
        if t <= high[1]:
            result = below / HOURS_PER_YEAR
        for k in range(2, 15):
            if high[k - 1] < t <= high[k]:
                result = (hours[(k, city)] * ((t - high[k - 1]) / (high[k] - high[k - 1])) +
                          below) / HOURS_PER_YEAR
            below = hours[(k, city)] + below
        if t > high[14]:
            result = 1.0
        return result

    m = n - 1
    f = {key: colder_than(t) for key, t in bt.items()}
    p = {r: 0.0 for r in range(1, 16)}
    p[1] = f[(1, 1)]
    p[2] = f[(1, 2)] - f[(1, 1)]
    for i in range(2, m + 1):
        p[2 * i - 1] = f[(i, i)] - f[(i - 1, i)]
        p[2 * i] = f[(i, i + 1)] - f[(i, i)]
    p[2 * m + 1] = 1.0 - f[(m, m + 1)]

    def season_average(x):
        xs = {j: x.get(j, 0.0) for j in range(1, 7)}
        terms = [p[2 * i - 1] * xs[i] for i in range(1, 7)]
        terms += [((xs[i] + xs[i + 1]) * p[2 * i]) / 2.0 for i in range(1, 6)]
        total = 0.0
        for t in terms:
            total = total + t
        return total

    average_flow = season_average(q)
    stage_power = {j: q[j] / v[j] if q[j] != 0.0 else 0.0 for j in range(1, n + 1)}
    average_power = season_average(stage_power)
    # Without power or without air in the last stage these two have no value.
    average_ver = average_flow / average_power if average_power != 0.0 else None
    yearly_cost = (HOURS_PER_YEAR * average_power) * design["cost"]
    duty = average_flow / q[n] if q[n] != 0.0 else None
    return {
        "n": n, "q": q, "v": v, "sp": sp, "bt": bt, "p": p, "rho": rho,
        "pressure": pressure, "average_flow": average_flow,
        "average_power": average_power, "average_ver": average_ver,
        "yearly_cost": yearly_cost, "duty": duty,
    }


def figures(res):
    """Every figure of the results screen as the screen writes it."""
    n = res["n"]
    out = []
    for i in range(1, n):
        out.append(("SP(%d)" % i, real(res["sp"][i], 7, 1)))
    for i in range(1, n):
        out.append(("T(%d,%d)" % (i, i), real(res["bt"][(i, i)], 8, 2)))
        out.append(("T(%d,%d)" % (i, i + 1), real(res["bt"][(i, i + 1)], 8, 2)))
    for i in range(1, n + 1):
        out.append(("Q(%d)" % i, real(res["q"][i], 8, 2)))
    for r in range(1, 2 * n):
        out.append(("P(%d)" % r, real(res["p"][r], 8, 6)))
    for i in range(1, n + 1):
        out.append(("V(%d)" % i, real(res["v"][i], 8, 3)))
    out.append(("AverageFlow", real(res["average_flow"], 8, 2)))
    out.append(("OverallDuty", real(res["duty"], 7, 4)))
    out.append(("YearlyCost", real(res["yearly_cost"], 8, 2)))
    out.append(("AverageVer", real(res["average_ver"], 7, 2)))
    return out


class Grid:
    """25 rows of 80 characters, written like the whole-screen window."""

    def __init__(self):
        self.rows = [[" "] * 80 for _ in range(25)]
        self.x, self.y = 1, 1

    def move(self, x, y):
        self.x, self.y = x, y

    def write(self, text):
        for ch in text:
            if ch == "\n":
                self.x, self.y = 1, self.y + 1
                continue
            self.rows[self.y - 1][self.x - 1] = ch
            self.x += 1
            if self.x > 80:
                self.x, self.y = 1, self.y + 1

    def at(self, x, y, text):
        self.move(x, y)
        self.write(text)

    def frame(self, x1, y1, x2, y2):
        self.at(x1, y1, "\u2554" + "\u2550" * (x2 - x1 - 1) + "\u2557")
        for r in range(y1 + 1, y2):
            self.at(x1, r, "\u2551")
            self.at(x2, r, "\u2551")
        self.at(x1, y2, "\u255a")
        self.at(x2, y2, "\u255d")
        self.at(x1 + 1, y2, "\u2550" * (x2 - x1 - 1))


def screen(res):
    """The results screen's 25 rows of text, laid out from the box tables."""
    n = res["n"]
    s = n - 1
    r_count = 2 * s + 1
    g = Grid()
    x1, y1 = 49 - 8 * n, 6 - s
    k = 0 if n <= 2 else 4 * (n - 2) + 2
    t = res["bt"]
    g.at(61 - 8 * n + k - 2, y1 + 1, "Ventilation Stages")
    g.at(x1, y1 + 2, " Set Points")
    g.move(x1 + 10, y1 + 2)
    for j in range(1, n + 1):
        g.write(integer(j, 8))
    for i in range(1, s + 1):
        g.at(x1, y1 + 2 + i, real(res["sp"][i], 7, 1))
    for i in range(1, s + 1):
        g.at(x1 + 7, y1 + 2 + i,
             " " * (5 + 8 * (i - 1)) + real(t[(i, i)], 8, 2) + real(t[(i, i + 1)], 8, 2))
    g.frame(x1, y1, 61, 9)

    g.at(64, 7 - s, "  Ventilation")
    g.at(64, 8 - s, "  Stages, m3/s")
    for i in range(1, n + 1):
        g.at(64, 8 - s + i, integer(i, 3) + " : " + real(res["q"][i], 8, 2))
    g.frame(63, 6 - s, 80, 10)

    g.at(1, 11, "     Probabilities of outdoor\n      air temperature ranges.\n\n")
    bounds = [t[(1, 1)]]
    for i in range(1, s + 1):
        if i > 1:
            bounds.append(t[(i, i)])
        bounds.append(t[(i, i + 1)])
    for r in range(1, r_count + 1):
        if r == 1:
            g.write("  minimum to " + real(bounds[0], 7, 2) + " : \n")
        elif r == r_count:
            g.write(real(bounds[-1], 9, 2) + " to maximum : \n")
        else:
            g.write(real(bounds[r - 2], 9, 2) + " to " + real(bounds[r - 1], 7, 2) + " : \n")
    for r in range(1, r_count + 1):
        g.at(24, 13 + r, real(res["p"][r], 8, 6))
    g.frame(1, 10, 35, 14 + r_count)

    g.at(65, 12, "   Fan Stage")
    g.at(65, 13, "  VER, m3/skW")
    for i in range(1, n + 1):
        g.at(64, 13 + i, integer(i, 3) + " : " + real(res["v"][i], 8, 3))
    g.frame(63, 11, 80, 14 + n)

    g.at(39, 11, "Average Ventilation")
    g.at(39, 12, " rate, m3/s: " + real(res["average_flow"], 8, 2))
    g.at(39, 14, "Duty Factor:  " + real(res["duty"], 7, 4))
    g.at(39, 16, "Yearly cost to")
    g.at(39, 17, " ventilate: $" + real(res["yearly_cost"], 8, 2))
    g.at(39, 19, "Average VER:  " + real(res["average_ver"], 7, 2))
    g.frame(37, 10, 61, 20)
    return ["".join(row) for row in g.rows]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--data", default=str(pathlib.Path(__file__).resolve().parent.parent / "data"))
    parser.add_argument("--screen", action="store_true")
    parser.add_argument("designs", nargs="+")
    args = parser.parse_args()
    names = list(DESIGNS) if args.designs == ["all"] else args.designs
    data = load(pathlib.Path(args.data))
    for name in names:
        res = calculate(DESIGNS[name], *data)
        print("# %s (air density %.9f kg/m3, pressure %.6f kPa)" % (name, res["rho"], res["pressure"]))
        for label, text in figures(res):
            print("%-12s %s" % (label, text.strip()))
        if args.screen:
            for row in screen(res):
                print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
