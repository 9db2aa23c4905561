"""The table's states: DE405 inside its span, the tool's integration outside it and for the
minor planets and Halley everywhere. km, km/day, the ecliptic of J2000, barycentric."""

import numpy as np

import bodies
import frames
import nbody

MAJOR = bodies.NAMES[:11]  # Sun .. Pluto: the bodies DE405 gives


def major_states(de405, jd):
    """(positions, velocities) of the Sun, the planets, Pluto, the Earth and the Moon at jd,
    from DE405: the Earth and the Moon split from the Earth-Moon barycentre by EMRAT."""
    emrat = de405.constant("EMRAT")
    positions, velocities = [], []
    emb = de405.state("emb", jd)
    moon_from_earth = de405.state("moon", jd)
    earth = [emb[k] - moon_from_earth[k] / (1 + emrat) for k in (0, 1)]
    moon = [earth[k] + moon_from_earth[k] for k in (0, 1)]
    for name in MAJOR:
        if name == "Earth":
            p, v = earth
        elif name == "Moon":
            p, v = moon
        else:
            p, v = de405.state(bodies.DE405_BODIES[name], jd)
        positions.append(p)
        velocities.append(v)
    return frames.equator_to_ecliptic(positions), frames.equator_to_ecliptic(velocities)


def from_elements(de405, elements, jd):
    """The barycentric state at jd of a body on the heliocentric ellipse of its osculating
    elements (heliocentric, under the Sun's GM, as SBDB and JPL publish them)."""
    au = de405.constant("AU")
    gm_sun = bodies.gm_km3_per_day2(de405)[0]
    n = np.sqrt(gm_sun / (elements["a"] * au) ** 3)  # rad/day
    mean_anomaly = elements["ma"] + np.degrees(n * (jd - elements["epoch_jd"]))
    p, v = frames.state_from_elements(
        elements["e"], elements["a"] * au, elements["i"], elements["om"], elements["w"],
        mean_anomaly, gm_sun)
    sun_p, sun_v = major_states(de405, jd)
    return p + sun_p[0], v + sun_v[0]


class Run:
    """An integration of the major bodies and some of the others."""

    def __init__(self, de405, names, max_step=nbody.MAX_STEP_DAYS):
        assert names[: len(MAJOR)] == MAJOR
        gm_all = dict(zip(bodies.NAMES, bodies.gm_km3_per_day2(de405)))
        pole = frames.equator_to_ecliptic([0.0, 0.0, 1.0])
        self.names = names
        self.system = nbody.System(
            [gm_all[n] for n in names], earth=names.index("Earth"),
            moon=names.index("Moon"), earth_j2=de405.constant("J2E"),
            earth_radius_km=de405.constant("AE"), earth_pole=pole)
        self.integrator = nbody.Integrator(self.system, max_step)

    def states_at(self, q, v, t0, targets):
        """{t: (q, v)} for every target time, carried from (q, v) at t0 through the targets
        in order of their distance from t0 (all on one side of it)."""
        out = {}
        t = t0
        for target in sorted(targets, key=lambda x: abs(x - t0)):
            q, v = self.integrator.carry(q, v, t, target)
            t = target
            out[target] = (q, v)
        return out
