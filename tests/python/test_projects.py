"""Projects: parameters by the study's names, their checks, save and reopen,
and files the reader stops in."""
import pytest

import torven
from conftest import EXAMPLES


@pytest.mark.parametrize(
    "example, name, value",
    [
        ("anchored-wall.tv5d", "wall.free_height", 16.5),
        ("anchored-wall.tv5d", "tieback[1].prestress", 17500),
        ("short-long-term-wall.tv5d", "long_soil[2].friction_angle", 26),
        ("staged-anchored-wall.tv5d", "stage[2].wall.free_height", 11),
        ("staged-anchored-wall.tv5d", "stage[3].tieback[1].prestress", 15000),
    ],
)
def test_set_save_reopen_keeps_the_value_and_the_rest(tmp_path, example, name, value):
    project = torven.open(EXAMPLES / example)
    before = {p.name: p.value for p in project.parameters()}
    project.set(name, value)
    assert project.get(name) == value
    changed = {p.name: p.value for p in project.parameters()}
    # Only the item set changed (a layer's value for both rows is also its top and bottom).
    assert {n for n in before if before[n] != changed[n]} <= {name, name + ".top", name + ".bottom"}
    saved = tmp_path / "saved.tv5d"
    project.save(saved)

    reopened = torven.open(saved)
    assert {p.name: p.value for p in reopened.parameters()} == changed
    # Saving writes only the data file; a staged project's stage files stay private.
    assert sorted(p.name for p in tmp_path.iterdir()) == ["saved.tv5d"]


def test_opening_a_staged_file_writes_nothing_beside_it(example_copy):
    staged = example_copy("staged-anchored-wall.tv5d")
    project = torven.open(staged)
    project.set("stage[1].wall.free_height", 9)
    assert sorted(p.name for p in staged.parent.iterdir()) == [staged.name]
    assert project.stages == 3


def test_parameters_list_names_units_and_ranges():
    parameters = {p.name: p for p in torven.open(EXAMPLES / "anchored-wall.tv5d").parameters()}
    angle = parameters["tieback[1].angle"]
    assert (angle.value, angle.unit, angle.low, angle.high) == (15, "DEG.", -90, 90)
    assert parameters["wall.increments"].integer
    assert parameters["tieback[1].prestress"].high == float("inf")


def test_an_unknown_name_names_the_closest():
    project = torven.open(EXAMPLES / "anchored-wall.tv5d")
    with pytest.raises(torven.ParameterError) as raised:
        project.set("wall.free_heigth", 12)
    assert isinstance(raised.value, ValueError)
    assert raised.value.closest[0] == "wall.free_height"
    assert '"wall.free_height"' in str(raised.value)
    with pytest.raises(torven.ParameterError):
        project.get("tieback[2].prestress")


@pytest.mark.parametrize(
    "name, value, low, high",
    [("tieback[1].angle", 95, -90, 90), ("wall.increments", 400, 1, 300), ("wall.increments", 2.5, 1, 300)],
)
def test_a_refused_value_gives_the_range_and_changes_nothing(name, value, low, high):
    project = torven.open(EXAMPLES / "anchored-wall.tv5d")
    before = project.get(name)
    with pytest.raises(torven.ParameterError) as raised:
        project.set(name, value)
    assert (raised.value.low, raised.value.high) == (low, high)
    assert project.get(name) == before


@pytest.mark.parametrize(
    "damage, line, item",
    [
        (lambda lines: lines[:2] + ["60 six 6 0.0001 180 12"] + lines[3:], 3, 2),
        (lambda lines: lines[:5], 5, 0),
    ],
    ids=["wrong word", "ends early"],
)
def test_a_damaged_file_raises_read_error_with_its_line(tmp_path, damage, line, item):
    lines = (EXAMPLES / "anchored-wall.tv5d").read_text().splitlines()
    damaged = tmp_path / "damaged.tv5d"
    damaged.write_text("\n".join(damage(lines)) + "\n")
    with pytest.raises(torven.ReadError) as raised:
        torven.open(damaged)
    assert (raised.value.line, raised.value.item) == (line, item)
    assert raised.value.file == str(damaged)


def test_a_save_that_cannot_be_written_raises_os_error_and_leaves_nothing(tmp_path):
    project = torven.open(EXAMPLES / "anchored-wall.tv5d")
    with pytest.raises(OSError):
        project.save(tmp_path / "missing-folder" / "wall.tv5d")
    assert list(tmp_path.iterdir()) == []
