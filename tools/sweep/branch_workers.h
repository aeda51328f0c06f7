// branch_workers.h -- plays many branches of one level on all the machine's
// cores. The play state is one global, so every worker is a forked copy of
// the sweep at the moment of the call; it plays its share of the branches
// and sends back one small number per branch.
#pragma once

#include <functional>
#include <vector>

// Worker processes to use when none are asked for: one per core.
int coreCount();

// Runs branch(0) .. branch(count - 1), each from whatever state it sets up
// itself, over `workers` processes (in this process when workers <= 1), and
// returns their results in branch order, so the outcome never depends on
// the number of workers. A branch's result must lie in 0..255. Ends the
// program with a message when a worker fails.
std::vector<int> runBranches(long count, int workers, const std::function<int(long)>& branch);
