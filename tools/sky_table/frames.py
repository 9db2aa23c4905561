"""Calendar and frame helpers: Julian days of Gregorian dates, the turn from DE405's equator of
J2000 to the ecliptic of J2000, and the state on a Kepler ellipse."""

import math
import numpy as np

# The obliquity of the ecliptic at J2000 that DE405's frame uses, 84381.448 arcseconds.
OBLIQUITY_ARCSEC = 84381.448
OBLIQUITY = math.radians(OBLIQUITY_ARCSEC / 3600.0)


def julian_day(year, month, day):
    """Julian day at 0h of a proleptic Gregorian date (Fliegel and Van Flandern's day number
    of noon, less half a day)."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    noon = day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045
    return noon - 0.5


def equator_to_ecliptic(vectors):
    """Vectors (..., 3) on the mean equator and equinox of J2000 turned about x by the
    obliquity onto the ecliptic: x to the equinox, z to the ecliptic's north pole."""
    c, s = math.cos(OBLIQUITY), math.sin(OBLIQUITY)
    v = np.asarray(vectors, dtype=float)
    out = np.empty_like(v)
    out[..., 0] = v[..., 0]
    out[..., 1] = c * v[..., 1] + s * v[..., 2]
    out[..., 2] = -s * v[..., 1] + c * v[..., 2]
    return out


def state_from_elements(e, a, inclination, node, perihelion_argument, mean_anomaly, mu):
    """Position and velocity on the ellipse of osculating elements (a in the unit of mu's
    length, angles in degrees, mean anomaly at the moment wanted), in the elements' own
    ecliptic frame."""
    m = math.remainder(math.radians(mean_anomaly), 2 * math.pi)
    ea = m + (0.85 * e if m >= 0 else -0.85 * e)  # Danby's start for Newton's iteration
    for _ in range(60):
        step = (ea - e * math.sin(ea) - m) / (1 - e * math.cos(ea))
        ea -= step
        if abs(step) < 1e-15:
            break
    # In the orbit's plane, x towards perihelion: r = a (cos E - e, sqrt(1-e^2) sin E),
    # and dE/dt = n / (1 - e cos E) with n = sqrt(mu / a^3).
    b = a * math.sqrt(1 - e * e)
    n = math.sqrt(mu / a**3)
    rate = n / (1 - e * math.cos(ea))
    plane_r = np.array([a * (math.cos(ea) - e), b * math.sin(ea), 0.0])
    plane_v = np.array([-a * math.sin(ea) * rate, b * math.cos(ea) * rate, 0.0])
    turn = rotation_z(node) @ rotation_x(inclination) @ rotation_z(perihelion_argument)
    return turn @ plane_r, turn @ plane_v


def rotation_z(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[c, -s, 0.0], [s, c, 0.0], [0.0, 0.0, 1.0]])


def rotation_x(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[1.0, 0.0, 0.0], [0.0, c, -s], [0.0, s, c]])
