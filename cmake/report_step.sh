#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One step of the report: its title and output go to the terminal and are
# appended to the report file, and the step's own exit status is kept.
#   report_step.sh REPORT_FILE TITLE COMMAND [ARGS...]
set -o pipefail
report=$1 title=$2
shift 2
echo "==== $title" | tee -a "$report"
"$@" 2>&1 | tee -a "$report"
