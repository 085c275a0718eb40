#pragma once

namespace engine::Memory {

/// Left to itself, the C library would keep the memory of every decoded picture, in a heap for each thread.
/// A program calls this first.
void ReturnLargeBlocksToTheSystem();

/// The most that this process has held so far.
long PeakMegabytes();
/// What it holds now.
long ResidentMegabytes();
/// What it has allocated and not freed: a leak shows here first.
long AllocatedKilobytes();

} // namespace engine::Memory
