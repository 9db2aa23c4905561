"""Tests of the table's tool: its DE405 reader, its integrator, and that the committed table
is what the reader gives. Run: /usr/bin/python3 -m unittest discover -s tools/sky_table"""

import math
import os
import re
import unittest

import numpy as np

import bodies
import de405 as de405_module
import frames
import nbody
import row_constants
import sky_states

TABLE_CPP = os.path.join(os.path.dirname(__file__), "..", "..", "src", "sim", "sky_table.cpp")
DE405 = de405_module.De405()


class De405Reader(unittest.TestCase):
    def test_gives_the_ephemeris_own_initial_conditions(self):
        # DE405 lists the barycentric states (AU, AU/day, equator of J2000) it was integrated
        # from at JDEPOC; its Chebyshev series must give them back.
        au = DE405.constant("AU")
        jd = DE405.constant("JDEPOC")
        names = {"1": "mercury", "2": "venus", "B": "emb", "4": "mars", "5": "jupiter",
                 "6": "saturn", "7": "uranus", "8": "neptune", "9": "pluto", "M": "moon",
                 "S": "sun"}
        for key, body in names.items():
            with self.subTest(body=body):
                p, v = DE405.state(body, jd)
                listed_p = [DE405.constant(c + key) * au for c in ("X", "Y", "Z")]
                listed_v = [DE405.constant(c + key) * au for c in ("XD", "YD", "ZD")]
                np.testing.assert_allclose(p, listed_p, rtol=0, atol=1e-5)  # km
                np.testing.assert_allclose(v, listed_v, rtol=0, atol=1e-8)  # km/day

    def test_velocity_is_the_rate_of_the_position(self):
        # The five-point difference of the positions, within a record and across a record's
        # end, where the next record's series takes over.
        for jd in (2451550.3, DE405.first_jd + 32.0, DE405.first_jd + 8.0 * 32 + 4.0):
            for body in ("mercury", "moon", "sun"):
                with self.subTest(body=body, jd=jd):
                    h = 0.05
                    p = [DE405.state(body, jd + k * h)[0] for k in (-2, -1, 1, 2)]
                    rate = (p[0] - 8 * p[1] + 8 * p[2] - p[3]) / (12 * h)
                    np.testing.assert_allclose(DE405.state(body, jd)[1], rate, rtol=2e-8,
                                               atol=1e-4)

    def test_refuses_a_day_outside_its_span(self):
        for jd in (DE405.first_jd - 1, DE405.last_jd + 1):
            with self.assertRaises(ValueError):
                DE405.state("mars", jd)


class Integrator(unittest.TestCase):
    GM_SUN = bodies.gm_km3_per_day2(DE405)[0]

    def two_body(self, relativity):
        # A massless body about a Sun resting at the origin.
        return nbody.Integrator(nbody.System([self.GM_SUN, 0.0], relativity=relativity))

    def kepler_state(self, e, a_km, mean_anomaly):
        p, v = frames.state_from_elements(e, a_km, 20.0, 40.0, 60.0, mean_anomaly, self.GM_SUN)
        return np.array([[0.0, 0.0, 0.0], p]), np.array([[0.0, 0.0, 0.0], v])

    def test_follows_a_kepler_ellipse(self):
        # (e, a in AU): a near-circle, Mercury's, and Halley's about its perihelion.
        au = DE405.constant("AU")
        for e, a in ((0.0167, 1.0), (0.2056, 0.387), (0.967, 17.9)):
            with self.subTest(e=e):
                n = math.degrees(math.sqrt(self.GM_SUN / (a * au) ** 3))  # degrees/day
                q, v = self.kepler_state(e, a * au, -20.0 * n)
                q1, v1 = self.two_body(False).carry(q, v, 0.0, 400.0)
                expected, _ = self.kepler_state(e, a * au, 380.0 * n)
                self.assertLess(np.linalg.norm(q1[1] - expected[1]), 1e-3)  # km

    def test_comes_back_when_run_backwards(self):
        q, v = sky_states.major_states(DE405, 2451544.5)
        run = sky_states.Run(DE405, sky_states.MAJOR)
        q1, v1 = run.integrator.carry(q, v, 0.0, 200.0)
        q0, _ = run.integrator.carry(q1, v1, 200.0, 0.0)
        self.assertLess(np.max(np.abs(q0 - q)), 1e-4)  # km

    def test_turns_mercurys_perihelion_by_43_arcseconds_a_century(self):
        au = DE405.constant("AU")
        q, v = self.kepler_state(0.2056, 0.387 * au, 0.0)
        years = 10.0
        q1, v1 = self.two_body(True).carry(q, v, 0.0, years * 365.25)
        turn = math.degrees(angle(eccentricity_vector(q[1], v[1], self.GM_SUN),
                                  eccentricity_vector(q1[1], v1[1], self.GM_SUN))) * 3600
        self.assertAlmostEqual(turn * 100 / years, 42.98, delta=0.3)


class CommittedTable(unittest.TestCase):
    def test_header_rows_are_the_tools_order(self):
        with open(row_constants.DEFAULT_HEADER, encoding="utf-8") as f:
            header = f.read()
        self.assertEqual(header, row_constants.written(header),
                         "run tools/sky_table/row_constants.py: sky_table.h's rows differ")

    def test_holds_de405s_states_at_the_epochs_it_spans(self):
        with open(TABLE_CPP, encoding="utf-8") as f:
            text = f.read()
        epochs = [float(x) for x in re.findall(r"^\s+([0-9.]+),\s+// \d{4}-01-01$",
                                                text, re.M)]
        self.assertEqual(len(epochs), 41)
        states = re.findall(r"\{\{([^}]*)\},\s*\{([^}]*)\}\},\s*// (\w+)", text)
        self.assertEqual(len(states), 41 * len(bodies.NAMES))
        checked = 0
        for e, jd in enumerate(epochs):
            if not DE405.covers(jd):
                continue
            q, v = sky_states.major_states(DE405, jd)
            for k, name in enumerate(sky_states.MAJOR):
                p_text, v_text, row_name = states[e * len(bodies.NAMES) + k]
                self.assertEqual(row_name, name)
                np.testing.assert_allclose(parse(p_text), q[k] * 1e3, rtol=1e-15, atol=1e-3)
                np.testing.assert_allclose(parse(v_text), v[k] * 1e3 / 86400, rtol=1e-14,
                                           atol=1e-9)
                checked += 1
        self.assertEqual(checked, 21 * len(sky_states.MAJOR))


def parse(numbers):
    return np.array([float(x) for x in numbers.split(",")])


def eccentricity_vector(r, v, gm):
    return np.cross(v, np.cross(r, v)) / gm - r / np.linalg.norm(r)


def angle(a, b):
    return math.atan2(np.linalg.norm(np.cross(a, b)), np.dot(a, b))


if __name__ == "__main__":
    unittest.main()
