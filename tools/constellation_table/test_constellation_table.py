"""The constellation table tool: it writes the committed table again, and its outlines
run along the meridians and parallels of B1875."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_constellation_table as tool  # noqa: E402


class ConstellationTableTest(unittest.TestCase):
    def test_writes_the_committed_table(self):
        names, outlines = tool.build()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "constellation_table.cpp")
            tool.write(names, outlines, path)
            with open(path) as written, open(
                    os.path.join(tool.ROOT, "src", "sky", "constellation_table.cpp")) as committed:
                self.assertEqual(written.read(), committed.read())

    def test_outlines_follow_meridians_and_parallels_of_b1875(self):
        names, outlines = tool.build()
        self.assertEqual(len(names), 88)
        self.assertEqual(sorted({c for c, _, _ in outlines}), list(range(1, 89)))
        poles = {pole for _, _, pole in outlines if pole is not None}
        self.assertEqual(poles, {True, False})
        for _, points, _ in outlines:
            for i, a in enumerate(points):
                b = points[(i + 1) % len(points)]
                self.assertTrue(tool.ra_gap(a[0], b[0]) < 2e-3 or abs(a[1] - b[1]) < 2e-3, (a, b))
                self.assertLessEqual(tool.ra_gap(a[0], b[0]), 60.001)

    def test_precession_goes_back_at_the_published_rates(self):
        # 125 years of 3.075 s + 1.336 s sin(ra) tan(dec) and 20.04" cos(ra) a year, the
        # annual precession's first terms, at the Crab nebula.
        ra, dec = tool.precess(83.63, 22.01, tool.JD_B1875)
        self.assertAlmostEqual(ra, 81.75, delta=0.02)
        self.assertAlmostEqual(dec, 21.93, delta=0.02)


if __name__ == "__main__":
    unittest.main()
