"""The table's bodies in their order, with each one's GM and where its states come from."""

import json
import math

# The table's rows. Planets, Pluto, the Earth, the Moon and the Sun come from DE405 (the
# outer planets as their systems' barycentres, which is what DE405 gives); the minor
# planets and Halley from osculating elements, carried by integration.
NAMES = [
    "Sun", "Mercury", "Venus", "Earth", "Moon", "Mars", "Jupiter", "Saturn", "Uranus",
    "Neptune", "Pluto", "Ceres", "Pallas", "Juno", "Vesta", "Hebe", "Halley",
]
# What a row holds beyond its name, in the comment of its constant (sky_table.h).
ROW_NOTES = {
    "Jupiter": "The planets from Jupiter on: their systems' barycentres, as DE405 gives them.",
    "Pluto": "The Pluto-Charon barycentre.",
}
DE405_BODIES = {
    "Sun": "sun", "Mercury": "mercury", "Venus": "venus", "Mars": "mars",
    "Jupiter": "jupiter", "Saturn": "saturn", "Uranus": "uranus", "Neptune": "neptune",
    "Pluto": "pluto",
}
ASTEROIDS = {"Ceres": 1, "Pallas": 2, "Juno": 3, "Vesta": 4, "Hebe": 6}  # SBDB numbers
ASTEROIDS_PATH = "/usr/share/kstars/asteroids.dat"

# CODATA 2018's G, m^3 kg^-1 s^-2: only for the bodies whose mass, not GM, is published.
GRAVITATIONAL_CONSTANT = 6.67430e-11
# Juno and Hebe, whose GM DE405 does not have: Baer, Chesley and Matson (2011), Astron. J.
# 141, 143: 2.67e19 kg and 1.28e19 kg. Halley: 2.2e14 kg, the mass the comet word uses.
MASSES_KG = {"Juno": 2.67e19, "Hebe": 1.28e19, "Halley": 2.2e14}
# DE405's own GM for the three minor planets it integrates with their masses.
DE405_ASTEROID_GM = {"Ceres": "MA0001", "Pallas": "MA0002", "Vesta": "MA0004"}
# Halley's osculating elements, JPL's for the epoch 1968-01-20.0 TDB: the elements the
# program's comet word uses (src/sim/comet.h).
HALLEY = {
    "epoch_jd": 2439875.5, "e": 0.967936, "a": 17.928635, "i": 162.190530,
    "om": 59.098947, "w": 112.241431, "ma": 274.382337,
}


def gm_km3_per_day2(de405):
    """Every body's GM in km^3/day^2: DE405's GMS, GM1..GM9 (AU^3/day^2 in DE405's own AU),
    GMB split into the Earth and the Moon by EMRAT, DE405's asteroid GMs, and the masses
    above times G."""
    au = de405.constant("AU")  # km
    to_km = au**3
    emrat = de405.constant("EMRAT")
    gmb = de405.constant("GMB")
    gm = {
        "Sun": de405.constant("GMS"),
        "Earth": gmb * emrat / (1 + emrat),
        "Moon": gmb / (1 + emrat),
    }
    for k, name in enumerate(["Mercury", "Venus", None, "Mars", "Jupiter", "Saturn",
                              "Uranus", "Neptune", "Pluto"], start=1):
        if name:
            gm[name] = de405.constant(f"GM{k}")
    for name, key in DE405_ASTEROID_GM.items():
        gm[name] = de405.constant(key)
    km3 = {name: value * to_km for name, value in gm.items()}
    for name, kg in MASSES_KG.items():
        km3[name] = GRAVITATIONAL_CONSTANT * kg * 86400.0**2 / 1e9
    return [km3[name] for name in NAMES]


def asteroid_elements(path=ASTEROIDS_PATH):
    """The SBDB elements of the table's minor planets from kstars-data's asteroids.dat (a
    JSON answer of JPL's SBDB query API): epoch as Julian day, e, a (AU), i, node, argument
    of perihelion and mean anomaly (degrees, ecliptic and equinox J2000)."""
    with open(path, encoding="utf-8") as f:
        answer = json.load(f)
    fields = answer["fields"]
    rows = {}
    for row in answer["data"]:
        entry = dict(zip(fields, row))
        number = entry["full_name"].split()[0]
        if number.isdigit():
            rows[int(number)] = entry
    elements = {}
    for name, number in ASTEROIDS.items():
        entry = rows[number]
        assert name in entry["full_name"], entry["full_name"]
        elements[name] = {
            "epoch_jd": float(entry["epoch_mjd"]) + 2400000.5,
            **{key: float(entry[key]) for key in ("e", "a", "i", "om", "w", "ma")},
        }
    return elements


def asteroid_source(path=ASTEROIDS_PATH):
    with open(path, encoding="utf-8") as f:
        signature = json.load(f)["signature"]
    return f'{signature["source"]}, version {signature["version"]}'

