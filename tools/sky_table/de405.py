"""JPL's DE405 as Debian packages it (casacore-data-jpl-de405): a casacore table with one row
of Chebyshev coefficients for each 32-day record. Read with python3-casacore, evaluated here."""

import numpy as np
import casacore.tables

DE405_PATH = "/usr/share/casacore/data/ephemerides/DE405"
MJD_TO_JD = 2400000.5

# Where each body's coefficients start in a record (0-based, the record's two dates left out
# as the casacore table stores it), how many coefficients a component has, and how many
# sub-intervals the record is cut into. The layout of DE405's records.
LAYOUT = {
    "mercury": (0, 14, 4),
    "venus": (168, 10, 2),
    "emb": (228, 13, 2),  # the Earth-Moon barycentre
    "mars": (306, 11, 1),
    "jupiter": (339, 8, 1),
    "saturn": (363, 7, 1),
    "uranus": (384, 6, 1),
    "neptune": (402, 6, 1),
    "pluto": (420, 6, 1),
    "moon": (438, 13, 8),  # geocentric
    "sun": (750, 11, 2),
}


class De405:
    """Barycentric (the Moon geocentric) positions in km and velocities in km/day, ICRF axes
    (the mean equator and equinox of J2000), at Julian days TDB."""

    def __init__(self, path=DE405_PATH):
        table = casacore.tables.table(path, ack=False)
        self.keywords = table.getkeywords()
        self.record_days = float(self.keywords["dMJD"])
        self.coefficients = np.array(table.getcol("x"))
        record_starts = np.array(table.getcol("MJD")) + MJD_TO_JD
        table.close()
        # Each row's MJD is the start of its record (evaluated so, the records reproduce the
        # ephemeris's own initial conditions at JDEPOC to 1e-8 km); they follow each other
        # without gaps.
        self.first_jd = float(record_starts[0])
        expected = self.first_jd + self.record_days * np.arange(len(record_starts))
        assert np.array_equal(record_starts, expected), "DE405 records are not contiguous"
        self.last_jd = float(record_starts[-1]) + self.record_days

    def constant(self, name):
        return float(self.keywords[name])

    def covers(self, jd):
        return self.first_jd <= jd <= self.last_jd

    def state(self, body, jd):
        """(position km, velocity km/day) of body at Julian day jd (TDB)."""
        if not self.covers(jd):
            raise ValueError(f"JD {jd} outside DE405's {self.first_jd}..{self.last_jd}")
        record = min(int((jd - self.first_jd) // self.record_days), len(self.coefficients) - 1)
        offset, count, parts = LAYOUT[body]
        part_days = self.record_days / parts
        since = jd - (self.first_jd + record * self.record_days)
        part = min(int(since // part_days), parts - 1)
        # Time within the sub-interval mapped onto the Chebyshev domain -1..1.
        tau = 2.0 * (since - part * part_days) / part_days - 1.0
        start = offset + part * 3 * count
        c = self.coefficients[record, start : start + 3 * count].reshape(3, count)
        values, slopes = chebyshev_with_derivative(tau, count)
        position = c @ values
        velocity = (c @ slopes) * 2.0 / part_days
        return position, velocity


def chebyshev_with_derivative(tau, count):
    """T_0..T_{count-1}(tau) and their derivatives, by the three-term recurrences
    T_{n+1} = 2 tau T_n - T_{n-1} and T'_{n+1} = 2 T_n + 2 tau T'_n - T'_{n-1}."""
    values = np.zeros(count)
    slopes = np.zeros(count)
    values[0] = 1.0
    if count > 1:
        values[1] = tau
        slopes[1] = 1.0
    for n in range(1, count - 1):
        values[n + 1] = 2.0 * tau * values[n] - values[n - 1]
        slopes[n + 1] = 2.0 * values[n] + 2.0 * tau * slopes[n] - slopes[n - 1]
    return values, slopes
