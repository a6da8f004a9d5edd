"""Shared places of the module's tests: the examples and the built programs.
Run through ctest, which sets PYTHONPATH to the built module and
TORVEN_PROGRAMS to the programs' directory."""
import os
import pathlib
import shutil

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = SOURCE / "examples"


@pytest.fixture(scope="session")
def programs():
    return pathlib.Path(os.environ.get("TORVEN_PROGRAMS", SOURCE / "build" / "bin"))


@pytest.fixture
def example_copy(tmp_path):
    """A copy of a bundled example in a folder of the test's own."""

    def copy(name):
        target = tmp_path / name
        shutil.copy(EXAMPLES / name, target)
        return target

    return copy


def without_paths(summary):
    """A summary without the lines that name the run's files."""
    kept = []
    for line in summary.splitlines():
        if line.startswith("== ") or line.lstrip().startswith(("report:", "plot:", "monitor:")):
            continue
        kept.append(line)
    return "\n".join(kept)
