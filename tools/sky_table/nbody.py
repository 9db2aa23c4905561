"""The tool's own integrator: the bodies' mutual attraction with its post-Newtonian terms and
the Earth's oblateness acting on the Moon, carried by an implicit Gauss-Legendre Runge-Kutta
method of order 8 (four stages at the Legendre nodes, solved by fixed-point iteration).
Units: km, days, GM in km^3/day^2."""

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
    """The bodies' GM (km^3/day^2), which rows are the Earth and the Moon, and the Earth's J2,
    equatorial radius (km) and pole (a unit vector in the integration's frame)."""

    def __init__(self, gm, earth=None, moon=None, earth_j2=0.0, earth_radius_km=0.0,
                 earth_pole=(0.0, 0.0, 1.0), relativity=True):
        self.gm = np.asarray(gm, dtype=float)
        self.earth, self.moon = earth, moon
        self.earth_j2 = earth_j2
        self.earth_radius = earth_radius_km
        self.earth_pole = np.asarray(earth_pole, dtype=float)
        self.relativity = relativity

    def accelerations(self, positions, velocities):
        """Accelerations (..., N, 3) for positions and velocities (..., N, 3): every pair's
        Newtonian attraction with its post-Newtonian corrections (unless relativity is off),
        and the Earth's J2 when there is an Earth."""
        d = positions[..., None, :, :] - positions[..., :, None, :]  # d[i, j] = r_j - r_i
        r2 = np.einsum("...k,...k->...", d, d)
        n = self.gm.size
        r2[..., np.arange(n), np.arange(n)] = np.inf
        inv_r = r2**-0.5
        inv_r3 = inv_r**3
        acc = np.einsum("...ijk,...ij,j->...ik", d, inv_r3, self.gm)
        if self.relativity:
            acc = acc + self.post_newtonian(d, inv_r, inv_r3, acc, velocities)
        if self.earth is not None:
            acc = acc + self.earth_oblateness(positions)
        return acc

    def post_newtonian(self, d, inv_r, inv_r3, newton, v):
        """The Einstein-Infeld-Hoffmann terms of the point masses (PPN beta = gamma = 1), the
        equations of motion JPL's ephemerides are integrated with (Newhall, Standish and
        Williams 1983, eq. 1), with the Newtonian accelerations standing in for a_j:
          sum_j GM_j (r_j - r_i)/r_ij^3 [-4 U_i - U_j + v_i^2 + 2 v_j^2 - 4 v_i.v_j
                                          - 3/2 ((r_i - r_j).v_j / r_ij)^2 + 1/2 (r_j - r_i).a_j]
          + sum_j GM_j/r_ij^3 ((r_i - r_j).(4 v_i - 3 v_j)) (v_i - v_j)
          + 7/2 sum_j GM_j a_j / r_ij,                all over c^2, U_i = sum_k GM_k / r_ik.
        They turn Mercury's perihelion by 43 arcseconds a century and set the Moon's mean
        motion as the barycentric time counts it."""
        gm = self.gm
        potential = np.einsum("...ij,j->...i", inv_r, gm)
        speed2 = np.einsum("...k,...k->...", v, v)
        vi_vj = np.einsum("...ik,...jk->...ij", v, v)
        d_vi = np.einsum("...ijk,...ik->...ij", d, v)
        d_vj = np.einsum("...ijk,...jk->...ij", d, v)
        d_aj = np.einsum("...ijk,...jk->...ij", d, newton)
        bracket = (-4 * potential[..., :, None] - potential[..., None, :]
                   + speed2[..., :, None] + 2 * speed2[..., None, :] - 4 * vi_vj
                   - 1.5 * (d_vj * inv_r) ** 2 + 0.5 * d_aj)
        first = np.einsum("...ijk,...ij,j->...ik", d, inv_r3 * bracket, gm)
        weight = inv_r3 * (3 * d_vj - 4 * d_vi) * gm
        second = v * weight.sum(axis=-1)[..., None] - np.einsum("...ij,...jk->...ik", weight, v)
        third = 3.5 * np.einsum("...ij,j,...jk->...ik", inv_r, gm, newton)
        return (first + second + third) / LIGHT_KM_PER_DAY**2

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
