#!/usr/bin/env bash
# Writes a batch of N mixed rows to standard output: every state code and frequency, both money
# forms ("87.5", "$2,000.00" in quotes), empty and zero cells, 401(k) and conformity answers.
# Usage: bench/make_batch.sh N
set -euo pipefail
awk -v n="${1:-1000}" 'BEGIN {
    split("500|1234.56|\"$2,000.00\"|87.5|10000|0|312.40|\"$1,234\"|45000|2500.5", income, "|")
    split("weekly|1|every-two-weeks|monthly|bonus|0|twice-a-month", freq, "|")
    split("single|0|married|2|married-claiming-single", status, "|")
    split("|0|6|3.5|10", rate, "|")
    split("|0|25|100.00", pretax, "|")
    print "income,frequency,status,exemptions,401k,pre-tax,state,state-401k"
    for (i = 0; i < n; ++i)
        printf "%s,%s,%s,%d,%s,%s,%d,%s\n", income[i % 10 + 1], freq[i % 7 + 1],
            status[i % 5 + 1], i % 4, rate[i % 5 + 1], pretax[i % 4 + 1], i % 42,
            (i % 3 ? "N" : "Y")
}'
