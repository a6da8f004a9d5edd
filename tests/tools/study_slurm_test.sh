#!/usr/bin/env bash
# A seeded Monte Carlo study of 200 analyses through Slurm on a one-node
# cluster started here (munged, slurmctld and slurmd with a generated
# slurm.conf, ports and state of their own in a temporary directory) gives
# the results.csv of the same study run locally, through torven-study
# --slurm and through the study window's core (the SlurmCluster cases of
# CLUSTER_TESTS: a study without a file, Cancel and resume, a partition Slurm
# refuses). Stops what it started.
# Usage: study_slurm_test.sh BIN_DIR EXAMPLES_DIR CLUSTER_TESTS
# Exit 77 (skipped) only where the cluster cannot start, with the reason.
set -euo pipefail

# Two results.csv files that must be equal; when they differ, the rows that
# differ are shown, so that a rare difference can be told apart.
same_rows() {
  cmp "$1" "$2" || { diff "$1" "$2" || true; return 1; }
}
bin=$1
examples=$2
cluster_tests=$3

skip() { echo "SKIPPED: Slurm cannot start here: $*"; exit 77; }
for program in munged slurmctld slurmd sbatch squeue sinfo; do
  command -v "$program" >/dev/null 2>&1 || [ -x "/usr/sbin/$program" ] || skip "$program is not installed (scripts/install-deps.sh installs slurm-wlm and munge)"
done
export PATH="$PATH:/usr/sbin"

work=$(mktemp -d /tmp/torven-slurm-XXXXXX)
started=()
stop() {
  for pidfile in "${started[@]}"; do
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
  done
  sleep 1
  rm -rf "$work"
}
trap stop EXIT

# munged wants its socket reachable by all and its key private.
chmod 755 "$work"
mkdir -p "$work/key" "$work/munge" "$work/state" "$work/spool" "$work/log" "$work/study"
chmod 700 "$work/key"
head -c 1024 /dev/urandom > "$work/key/munge.key"
chmod 400 "$work/key/munge.key"
munged --key-file="$work/key/munge.key" --socket="$work/munge/munge.socket" \
  --pid-file="$work/munge/munged.pid" --log-file="$work/log/munged.log" --seed-file="$work/key/seed" \
  || skip "munged does not start ($(tail -1 "$work/log/munged.log" 2>/dev/null))"
started+=("$work/munge/munged.pid")

# Ports of its own, away from a cluster that may run on this machine.
port=$((20000 + RANDOM % 20000))
host=$(hostname -s)
user=$(id -un)
cat > "$work/slurm.conf" <<CONF
ClusterName=torventest
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=$user
SlurmdUser=$user
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$work/munge/munge.socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/log/slurmctld.log
SlurmdLogFile=$work/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
MpiDefault=none
NodeName=$host NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=torventest Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work/slurm.conf"
slurmctld -i || skip "slurmctld does not start ($(tail -1 "$work/log/slurmctld.log" 2>/dev/null))"
started+=("$work/slurmctld.pid")
slurmd || skip "slurmd does not start ($(tail -1 "$work/log/slurmd.log" 2>/dev/null))"
started+=("$work/slurmd.pid")
for _ in $(seq 1 30); do
  sinfo -h -o %t 2>/dev/null | grep -q idle && break
  sleep 1
done
sinfo -h -o %t 2>/dev/null | grep -q idle || skip "the node does not come up ($(tail -1 "$work/log/slurmd.log" 2>/dev/null))"

cp "$examples/anchored-wall.tv5d" "$work/study/wall.tv5d"
cat > "$work/study/mc.json" <<'STUDY'
{"project": "wall.tv5d", "method": "monte-carlo", "runs": 200, "seed": 11,
 "parameters": [{"name": "tieback[1].prestress", "distribution": "normal", "mean": 20000, "cov": 0.1},
                {"name": "tieback[1].angle", "distribution": "triangular", "min": 10, "mode": 15, "max": 25}],
 "limits": {"max_deflection": 0.18}}
STUDY
"$bin/torven-study" "$work/study/mc.json" -j 2 --out "$work/study/local" >/dev/null
"$bin/torven-study" "$work/study/mc.json" --slurm --partition torventest --chunk 25 --out "$work/study/cluster"
same_rows "$work/study/local/results.csv" "$work/study/cluster/results.csv"
[ "$(wc -l < "$work/study/cluster/results.csv")" -eq 201 ]

# Submitted without waiting, then collected.
"$bin/torven-study" "$work/study/mc.json" --slurm --no-wait --chunk 40 --out "$work/study/later" >/dev/null
# Submitting again while its job runs would run the same chunks twice.
if "$bin/torven-study" "$work/study/mc.json" --slurm --no-wait --chunk 40 --out "$work/study/later" 2>"$work/again.txt"; then
  echo "a second submission while the first job runs was accepted"
  exit 1
fi
grep -q "still queued or running" "$work/again.txt" || { cat "$work/again.txt"; exit 1; }
for _ in $(seq 1 120); do
  [ -z "$(squeue -h -o %i)" ] && break
  sleep 1
done
"$bin/torven-study" --collect "$work/study/later" >/dev/null
same_rows "$work/study/local/results.csv" "$work/study/later/results.csv"

# A partition Slurm does not know: sbatch's words, and the folder made for it goes.
if "$bin/torven-study" "$work/study/mc.json" --slurm --partition nosuch --out "$work/study/refused" 2>"$work/refused.txt"; then
  echo "a partition Slurm does not know was accepted"
  exit 1
fi
grep -q "Slurm refused the study" "$work/refused.txt" && grep -q "Invalid partition name" "$work/refused.txt" \
  || { cat "$work/refused.txt"; exit 1; }
[ ! -e "$work/study/refused" ] || { echo "the refused study left its folder"; exit 1; }

# The Python module's study on Slurm runs the same tasks of torven-study
# (where the module is built).
python="$bin/../python"
if PYTHONPATH="$python" python3 -c "import torven" 2>/dev/null; then
  # Few analyses: the module's chunks are of one analysis each here.
  sed 's/"runs": 200/"runs": 12/' "$work/study/mc.json" > "$work/study/small.json"
  "$bin/torven-study" "$work/study/small.json" --out "$work/study/small-local" >/dev/null
  PYTHONPATH="$python" python3 -c "import sys, torven; torven.study(sys.argv[1], slurm=True, out=sys.argv[2])" \
    "$work/study/small.json" "$work/study/python"
  same_rows "$work/study/small-local/results.csv" "$work/study/python/results.csv"
  echo "the Python module's Slurm study equals the local run"
fi

TORVEN_SLURM_STUDY="$work/study" "$cluster_tests" --gtest_filter='SlurmCluster.*'
echo "Slurm study of 200 analyses equals the local run"
