"""How far the tool's integration drifts from DE405 over the spans it bridges outside the
ephemeris (60 and 40 years): it starts from DE405 at one end of its span and compares at
2020-01-01. Prints each body's heliocentric direction error (the Moon's geocentric)."""

import sys
import numpy as np

import de405 as de405_module
import frames
import sky_states


def angle_degrees(a, b):
    return np.degrees(np.arctan2(np.linalg.norm(np.cross(a, b)), np.dot(a, b)))


def direction_errors(names, q, reference):
    errors = {}
    for k, name in enumerate(names):
        if name == "Sun":
            continue
        centre = names.index("Earth") if name == "Moon" else 0
        errors[name] = angle_degrees(q[k] - q[centre], reference[k] - reference[centre])
    return errors


def main():
    step = float(sys.argv[1]) if len(sys.argv) > 1 else None
    de = de405_module.De405()
    run = sky_states.Run(de, sky_states.MAJOR, **({"max_step": step} if step else {}))
    target = frames.julian_day(2020, 1, 1)
    for start in (de.first_jd, de.last_jd):
        q, v = sky_states.major_states(de, start)
        q1, _ = run.states_at(q, v, start, [target])[target]
        ref, _ = sky_states.major_states(de, target)
        years = (target - start) / 365.25
        errors = direction_errors(sky_states.MAJOR, q1, ref)
        print(f"{years:+.1f} years from DE405's edge: " +
              ", ".join(f"{n} {e:.2e}" for n, e in errors.items()))


if __name__ == "__main__":
    main()
