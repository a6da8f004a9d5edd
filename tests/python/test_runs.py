"""Runs: the module's figures are torven-run's, side-by-side runs equal runs
in turn, and a study's rows equal the runs of their values."""
import csv
import json
import re
import shutil
import subprocess

import pytest

import torven
from conftest import EXAMPLES, without_paths

BUNDLED = sorted(p.name for p in EXAMPLES.glob("*.tv5d"))


def runner_summary(programs, data_file):
    done = subprocess.run([programs / "torven-run", data_file], capture_output=True, text=True)
    return done.returncode, done.stdout


def printed(summary, label):
    """The figures after label in a summary, one per case."""
    return [float(v) for v in re.findall(label + r"\s+(\S+) ", summary)]


@pytest.mark.parametrize("example", BUNDLED)
def test_summary_equals_the_runners(programs, tmp_path, example):
    (tmp_path / "runner").mkdir()
    (tmp_path / "module").mkdir()
    shutil.copy(EXAMPLES / example, tmp_path / "runner")
    data_file = shutil.copy(EXAMPLES / example, tmp_path / "module")
    exit_status, expected = runner_summary(programs, tmp_path / "runner" / example)
    for result in (torven.run(data_file), torven.run(torven.open(data_file))):
        assert without_paths(result.summary) == without_paths(expected)
        assert result.exit_status == exit_status
        for label, figure in [("max deflection", "max_deflection"), ("max moment", "max_moment"),
                              ("max shear", "max_shear")]:
            values = [getattr(case, figure).value for case in result.cases]
            assert values == pytest.approx(printed(expected, label), rel=5e-3, abs=1e-3)
            assert getattr(result, figure) == max(values, key=abs)
    # Without a work folder nothing is written beside the data file.
    assert [p.name for p in (tmp_path / "module").iterdir()] == [example]


def test_a_work_folder_keeps_the_outputs(tmp_path):
    result = torven.run(EXAMPLES / "anchored-wall.tv5d", workdir=tmp_path / "run")
    assert result.status == "ok"
    assert result.report_file.endswith("anchored-wall.tv5o")
    assert (tmp_path / "run" / "anchored-wall.tv5p").is_file()


def test_a_data_file_named_as_a_file_the_run_writes_runs_nothing(tmp_path):
    data_file = shutil.copy(EXAMPLES / "anchored-wall.tv5d", tmp_path / "names.dat")
    result = torven.run(data_file, workdir=tmp_path / "run")
    assert result.status == "failed" and "names.dat" in result.messages[0]
    assert list((tmp_path / "run").iterdir()) == []


def test_graphs_are_named_as_the_export_names_them(tmp_path, programs, example_copy):
    data_file = example_copy("short-long-term-wall.tv5d")
    subprocess.run([programs / "torven-run", data_file, "--export", "json", tmp_path / "export"],
                   check=True, capture_output=True)
    exported = {g["id"]: g for g in json.loads((tmp_path / "export" / "results.json").read_text())["graphs"]}
    result = torven.run(torven.open(data_file))
    assert result.graph_ids == list(exported)
    for graph_id, graph in exported.items():
        lines = result.graph(graph_id).lines
        assert [line["name"] for line in lines] == [line["name"] for line in graph["lines"]]
        assert [list(map(list, line["points"])) for line in lines] == [line["points"] for line in graph["lines"]]
    with pytest.raises(KeyError, match="pltDef"):
        result.graph("deflection")


def test_pandas_tables():
    pytest.importorskip("pandas")
    result = torven.run(EXAMPLES / "short-long-term-wall.tv5d")
    cases = result.to_pandas()
    assert list(cases["max_moment"]) == [case.max_moment.value for case in result.cases]
    points = result.graph("pltDef").to_pandas()
    assert set(points["line"]) == {"Short-Term", "Long-Term"}


def test_strict_run_raises_analysis_error_with_the_messages():
    new = torven.new()
    assert torven.run(new).status == "refused"
    with pytest.raises(torven.AnalysisError) as raised:
        torven.run(new, strict=True)
    assert raised.value.result.status == "refused"
    assert "Wall Stiffness" in raised.value.messages[0]


def test_run_many_with_two_workers_equals_runs_in_turn():
    projects = []
    for prestress in (12000, 16000, 20000, 24000, 28000):
        project = torven.open(EXAMPLES / "anchored-wall.tv5d")
        project.set("tieback[1].prestress", prestress)
        projects.append(project)
    projects.append(EXAMPLES / "staged-anchored-wall.tv5d")
    together = torven.run_many(projects, workers=2)
    one_by_one = [torven.run(project) for project in projects]
    assert [without_paths(r.summary) for r in together] == [without_paths(r.summary) for r in one_by_one]
    assert len({r.max_moment for r in together}) == len(projects)


def same_field(written, read):
    if read is None:
        return written == ""
    return written == read if isinstance(read, str) else float(written) == read


def test_a_grid_study_equals_torven_study_and_the_runs_of_its_values(tmp_path, programs):
    study = json.loads((EXAMPLES / "studies" / "sweep.json").read_text())
    study["project"] = str(EXAMPLES / "anchored-wall.tv5d")
    study_file = tmp_path / "sweep.json"
    study_file.write_text(json.dumps(study))
    subprocess.run([programs / "torven-study", study_file, "--out", tmp_path / "results"],
                   check=True, capture_output=True)
    with open(tmp_path / "results" / "results.csv", newline="") as rows:
        written = list(csv.DictReader(rows))

    studied = torven.study(study, workers=2)
    assert len(studied.rows) == len(written) == 9
    for row, read in zip(written, studied.rows):
        assert row.keys() == read.keys()
        assert all(same_field(row[column], read[column]) for column in row), (row, read)
    assert studied.summary == json.loads((tmp_path / "results" / "summary.json").read_text())

    names = [p["name"] for p in study["parameters"]]
    project = torven.open(EXAMPLES / "anchored-wall.tv5d")
    for row in studied.rows:
        for name in names:
            project.set(name, row[name])
        result = torven.run(project)
        # English files: the study's deflection and moment are the summary's (in, in-kips).
        assert result.cases[0].max_deflection.value == pytest.approx(row["case1.max_deflection"], rel=1e-12)
        assert result.cases[0].max_moment.value == pytest.approx(row["case1.max_moment"], rel=1e-12)


def test_a_study_it_cannot_run_raises_value_error_with_the_reason():
    with pytest.raises(ValueError, match="closest"):
        torven.study({"project": str(EXAMPLES / "anchored-wall.tv5d"), "method": "grid",
                      "parameters": [{"name": "tieback[1].prestres", "values": [1000]}]})
