#pragma once

namespace app {

/// Whether the current context draws with one of Mesa's rasterizers on the CPU, which bin a frame's
/// triangles on the calling thread and shade them in threads of their own.
bool DrawsInSoftware();

/// What the C library keeps of the freed top of the heap on a software renderer, in bytes.
inline constexpr int kKeptFreedHeap = 64 << 20;

/// Has the C library keep what is freed at the top of the heap, up to `kKeptFreedHeap`, instead of handing it
/// back to the kernel at once. A software renderer allocates and frees the bins of every batch of triangles
/// that it is handed, and each page handed back faults in again with the next batch.
void KeepFreedHeap();

/// Hands back to the kernel what is free in every thread's heap, once: what reading ahead left behind.
void HandBackFreedHeap();

}  // namespace app
