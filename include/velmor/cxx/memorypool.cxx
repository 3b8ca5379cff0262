// The per-thread pool; included at the end of memorypool.h.
#include <cstdint>
#include <cstdlib>
#include <new>

#include <omp.h>

namespace vmr {

template <typename TYPE>
constinit std::vector<void*> MemoryPool<TYPE>::_freeObject[MemoryPool<TYPE>::MAX_THREADS];

template <typename TYPE> unsigned int MemoryPool<TYPE>::callerSlot() {
  const int slot = omp_get_thread_num();
  return slot < 0 ? MAX_THREADS : static_cast<unsigned int>(slot);
}

template <typename TYPE> void* MemoryPool<TYPE>::operator new(std::size_t size) {
  if (size > sizeof(TYPE)) throw std::bad_alloc();
  return getObject(callerSlot());
}

template <typename TYPE> void MemoryPool<TYPE>::operator delete(void* p) {
  const unsigned int slot = callerSlot();
  if (p == nullptr || slot >= MAX_THREADS) return;
  _freeObject[slot].push_back(p);
}

template <typename TYPE> void MemoryPool<TYPE>::keepChunk(unsigned int slot, void* chunk) {
  // Never destroyed: the leak checker runs after the static destructors, and
  // the chunks must still be reachable then. Each slot's thread touches only
  // its own entry, so no lock is needed.
  static constinit std::vector<void*>* chunks[MAX_THREADS] = {};
  if (chunks[slot] == nullptr) chunks[slot] = new std::vector<void*>();
  chunks[slot]->push_back(chunk);
}

template <typename TYPE> TYPE* MemoryPool<TYPE>::getObject(unsigned int slot) {
  static_assert(alignof(TYPE) <= alignof(std::max_align_t),
                "malloc does not align chunks for this type");
  static_assert(sizeof(TYPE) <= SIZE_MAX / CHUNK_SIZE, "a chunk of this type overflows size_t");
  if (slot >= MAX_THREADS) throw std::bad_alloc();
  std::vector<void*>& freeList = _freeObject[slot];
  if (!freeList.empty()) {
    void* block = freeList.back();
    freeList.pop_back();
    return static_cast<TYPE*>(block);
  }
  // Room first, so that nothing below can fail once the chunk is taken.
  freeList.reserve(CHUNK_SIZE - 1);
  char* chunk = static_cast<char*>(std::malloc(CHUNK_SIZE * sizeof(TYPE)));
  if (chunk == nullptr) throw std::bad_alloc();
  try {
    keepChunk(slot, chunk);
  } catch (...) {
    std::free(chunk);
    throw;
  }
  for (unsigned int i = 0; i < CHUNK_SIZE - 1; ++i)
    freeList.push_back(chunk + i * sizeof(TYPE));
  return reinterpret_cast<TYPE*>(chunk + (CHUNK_SIZE - 1) * sizeof(TYPE));
}

template <typename TYPE> std::size_t MemoryPool<TYPE>::freeCount(unsigned int slot) {
  return slot < MAX_THREADS ? _freeObject[slot].size() : 0;
}

} // namespace vmr
