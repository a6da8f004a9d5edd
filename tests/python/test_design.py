"""A length design gives torven-study design's answer and its designed project."""
import json
import subprocess

import pytest

import torven
from conftest import EXAMPLES


def test_design_equals_torven_study_design(tmp_path, programs):
    silt = EXAMPLES / "sheet-pile-silt.tv5d"
    subprocess.run([programs / "torven-study", "design", silt, "--max-deflection", "0.1", "--out", tmp_path / "cli"],
                   check=True, capture_output=True)
    designed = torven.design(torven.open(silt), max_deflection=0.1, workers=2)
    assert designed.answer == json.loads((tmp_path / "cli" / "design.json").read_text())
    assert designed.answer_line.startswith("shortest wall")
    assert len(designed.rows) == len((tmp_path / "cli" / "design.csv").read_text().splitlines()) - 1
    cli_project = torven.open(tmp_path / "cli" / "designed.tv5d")
    assert {p.name: p.value for p in designed.project.parameters()} == \
        {p.name: p.value for p in cli_project.parameters()}


def test_a_design_it_cannot_run_raises_value_error():
    with pytest.raises(ValueError, match="factor"):
        torven.design(EXAMPLES / "sheet-pile-silt.tv5d", factor=0.5)
