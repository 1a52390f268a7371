// Runs a piece of work over a range of blocks on several threads at once:
// the range is cut into runs of whole blocks that the threads take one
// after another as they finish the last, so that a thread that meets
// lighter work takes more of it. Where no thread can be started the calling
// thread does all itself, so the work is always done, and done the same.
#pragma once

#include <functional>

namespace klangvirke {

// Calls work(first, end) for runs of [0, count) that together cover it
// once, each starting at a multiple of block; uses up to threads threads
// (the calling one among them), and starts no thread for fewer than
// minimumBlocks blocks each.
void ForBlocksInParallel(int count, int block, int minimumBlocks, int threads,
                         const std::function<void(int first, int end)>& work);

// The processors the calling thread may run on (its affinity), at least 1.
int UsableProcessors();

// The number of threads worth using here: the processors the calling thread
// may run on, up to four.
int ParallelThreads();

}  // namespace klangvirke
