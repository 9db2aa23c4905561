"""The tool's own integrator: the bodies' mutual Newtonian attraction, the Sun's leading
relativistic term and the Earth's oblateness acting on the Moon, carried by an implicit
Gauss-Legendre Runge-Kutta method of order 8 (four stages at the Legendre nodes, solved by
fixed-point iteration). Units: km, days, GM in km^3/day^2."""

import math
import numpy as np

LIGHT_KM_PER_DAY = 299792.458 * 86400.0
STAGES = 4
MAX_STEP_DAYS = 0.5


def gauss_legendre_tableau(stages):
    """Nodes c, weights b and matrix a of the Gauss-Legendre collocation method: c the
    Legendre roots mapped onto 0..1, a_ij the integral from 0 to c_i of the Lagrange basis
    polynomial of node j, b_j its integral over 0..1."""
    roots, _ = np.polynomial.legendre.leggauss(stages)
    c = (roots + 1.0) / 2.0
    a = np.zeros((stages, stages))
    b = np.zeros(stages)
    for j in range(stages):
        basis = np.polynomial.Polynomial([1.0])
        for m in range(stages):
            if m != j:
                basis *= np.polynomial.Polynomial([-c[m], 1.0]) / (c[j] - c[m])
        integral = basis.integ()
        a[:, j] = integral(c) - integral(0.0)
        b[j] = integral(1.0) - integral(0.0)
    return c, b, a


class System:
    """The bodies' GM (km^3/day^2) and which rows are the Sun, the Earth and the Moon, with
    the Earth's J2, radius and pole (a unit vector in the integration's frame)."""

    def __init__(self, gm, sun, earth, moon, earth_j2, earth_radius_km, earth_pole):
        self.gm = np.asarray(gm, dtype=float)
        self.sun, self.earth, self.moon = sun, earth, moon
        self.earth_j2 = earth_j2
        self.earth_radius = earth_radius_km
        self.earth_pole = np.asarray(earth_pole, dtype=float)

    def accelerations(self, positions, velocities):
        """Accelerations (..., N, 3) for positions and velocities (..., N, 3)."""
        d = positions[..., None, :, :] - positions[..., :, None, :]  # d[i, j] = r_j - r_i
        r2 = np.einsum("...k,...k->...", d, d)
        n = self.gm.size
        r2[..., np.arange(n), np.arange(n)] = np.inf
        inv_r3 = r2**-1.5
        acc = np.einsum("...ijk,...ij,j->...ik", d, inv_r3, self.gm)
        acc += self.sun_relativity(positions, velocities)
        acc += self.earth_oblateness(positions)
        return acc

    def sun_relativity(self, positions, velocities):
        """The Sun's post-Newtonian term for a body about it (Schwarzschild field, PPN
        beta = gamma = 1): GM/(c^2 r^3) ((4 GM/r - v^2) r + 4 (r.v) v), heliocentric r, v.
        It turns Mercury's perihelion by 43 arcseconds a century."""
        s = self.sun
        r = positions - positions[..., s : s + 1, :]
        v = velocities - velocities[..., s : s + 1, :]
        dist = np.sqrt(np.einsum("...k,...k->...", r, r))
        dist[..., s] = np.inf
        gm = self.gm[s]
        rv = np.einsum("...k,...k->...", r, v)
        vv = np.einsum("...k,...k->...", v, v)
        factor = gm / (LIGHT_KM_PER_DAY**2 * dist**3)
        return factor[..., None] * ((4 * gm / dist - vv)[..., None] * r + 4 * rv[..., None] * v)

    def earth_oblateness(self, positions):
        """The Earth's J2 acting on the Moon, and its reaction on the Earth:
        a = -3/2 J2 GM R^2 / r^5 ((1 - 5 z^2/r^2) r + 2 z p), z = r.p along the pole p."""
        out = np.zeros_like(positions)
        e, m = self.earth, self.moon
        r = positions[..., m, :] - positions[..., e, :]
        dist2 = np.einsum("...k,...k->...", r, r)
        z = r @ self.earth_pole
        coefficient = -1.5 * self.earth_j2 * self.gm[e] * self.earth_radius**2 / dist2**2.5
        on_moon = coefficient[..., None] * (
            (1 - 5 * z**2 / dist2)[..., None] * r + 2 * z[..., None] * self.earth_pole
        )
        out[..., m, :] = on_moon
        out[..., e, :] = -on_moon * self.gm[m] / self.gm[e]
        return out


class Integrator:
    def __init__(self, system, max_step=MAX_STEP_DAYS):
        self.system = system
        self.max_step = max_step
        self.c, self.b, self.a = gauss_legendre_tableau(STAGES)

    def step(self, q, v, h):
        """One Gauss-Legendre step of h days from positions q and velocities v."""
        a = self.a
        f0 = self.system.accelerations(q, v)
        stage_v = v + h * self.c[:, None, None] * f0
        stage_f = np.broadcast_to(f0, (STAGES,) + f0.shape).copy()
        stage_q = q + h * np.einsum("ij,jnk->ink", a, stage_v)
        for _ in range(40):
            stage_f = self.system.accelerations(stage_q, stage_v)
            new_v = v + h * np.einsum("ij,jnk->ink", a, stage_f)
            new_q = q + h * np.einsum("ij,jnk->ink", a, new_v)
            change = np.max(np.abs(new_q - stage_q))
            stage_q, stage_v = new_q, new_v
            if change <= 1e-15 * np.max(np.abs(q)):
                break
        stage_f = self.system.accelerations(stage_q, stage_v)
        dq = h * np.einsum("i,ink->nk", self.b, stage_v)
        dv = h * np.einsum("i,ink->nk", self.b, stage_f)
        return dq, dv

    def carry(self, q, v, t0, t1):
        """The state at t1 from (q, v) at t0, in equal steps of at most max_step days, the
        sums kept with compensation so that rounding does not grow with the step count."""
        span = t1 - t0
        count = max(1, math.ceil(abs(span) / self.max_step))
        h = span / count
        q, v = q.copy(), v.copy()
        q_err, v_err = np.zeros_like(q), np.zeros_like(v)
        for _ in range(count):
            dq, dv = self.step(q, v, h)
            q, q_err = compensated_add(q, q_err, dq)
            v, v_err = compensated_add(v, v_err, dv)
        return q, v


def compensated_add(total, error, increment):
    """Kahan's summation: total + increment with the lost low bits carried in error."""
    y = increment - error
    t = total + y
    error = (t - total) - y
    return t, error
