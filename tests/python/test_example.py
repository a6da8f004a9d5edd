"""The bundled Python example runs and draws its picture."""
import os
import subprocess
import sys

from conftest import EXAMPLES


def test_friction_sweep_example_draws_its_plot(tmp_path):
    picture = tmp_path / "sweep.png"
    done = subprocess.run([sys.executable, EXAMPLES / "python" / "friction_sweep.py", picture],
                          capture_output=True, text=True, env={**os.environ, "MPLBACKEND": "Agg"})
    assert done.returncode == 0, done.stderr
    assert picture.read_bytes().startswith(b"\x89PNG")
    moments = [float(line.split()[6]) for line in done.stdout.splitlines() if line.startswith("phi'")]
    assert len(moments) == 7 and moments == sorted(moments, reverse=True)
