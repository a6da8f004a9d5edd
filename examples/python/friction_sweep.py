#!/usr/bin/env python3
"""Sweeps the drained friction angle of the anchored wall with a long-term
data set and plots the long-term case's largest bending moment against it.

    PYTHONPATH=build/python python3 examples/python/friction_sweep.py [OUT.png]

The anchored wall of anchored-wall.tv5d takes its earth pressure and p-y
curves as given tables, so it has no friction angle to vary; its long-term
version, short-long-term-wall.tv5d, generates them from the drained
strength of the clays (phi' 24 and 28 degrees).
"""
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")  # draws into a file, no display needed
import matplotlib.pyplot as plt

import torven

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent
PARAMETER = "long_soil[1].friction_angle"
LONG_TERM = 1  # the second case: the long-term analysis


def sweep(angles):
    project = torven.open(EXAMPLES / "short-long-term-wall.tv5d")
    moments = []
    for angle in angles:
        project.set(PARAMETER, angle)
        result = torven.run(project, strict=True)
        moments.append(abs(result.cases[LONG_TERM].max_moment.value))
    return moments, result.units["moment"]


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "friction-sweep.png")
    angles = list(range(20, 34, 2))
    moments, unit = sweep(angles)
    for angle, moment in zip(angles, moments):
        print(f"phi' = {angle:4.1f} deg: max moment {moment:8.2f} {unit}")
    figure, axes = plt.subplots(figsize=(6, 4))
    axes.plot(angles, moments, marker="o")
    axes.set_xlabel("drained friction angle of the upper clay φ' (deg)")
    axes.set_ylabel(f"largest bending moment, long term ({unit})")
    axes.set_title("Anchored wall: long-term moment against φ'")
    axes.grid(True)
    figure.tight_layout()
    figure.savefig(out, dpi=120)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
