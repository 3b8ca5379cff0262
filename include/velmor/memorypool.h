/// \file
/// A mix-in that gives a class its own operator new and operator delete, backed
/// by one free list per OpenMP thread slot.
///
/// \code
///  class Walker : public Iterator<node>, public MemoryPool<Walker> { ... };
///  Iterator<node>* w = new Walker(...);  // a block from this thread's list
///  delete w;                             // back to this thread's list
/// \endcode
///
/// Objects are carved from chunks of CHUNK_SIZE blocks and recycled last in,
/// first out; chunks are never given back to the system.
#ifndef VELMOR_MEMORYPOOL_H
#define VELMOR_MEMORYPOOL_H

#include <cstddef>
#include <vector>

namespace vmr {

template <typename TYPE> class MemoryPool {
public:
  /// Thread slots run from 0 to MAX_THREADS - 1.
  static constexpr unsigned int MAX_THREADS = 128;
  static constexpr unsigned int CHUNK_SIZE = 20;

  /// getObject() for the calling thread's slot. Throws std::bad_alloc as
  /// getObject() does, and when size exceeds sizeof(TYPE) (a class derived
  /// from TYPE that inherits this operator).
  static void* operator new(std::size_t size);
  /// Appends p to the calling thread's list, whichever thread allocated it.
  /// Also the storage step when a constructor throws. On a thread numbered
  /// MAX_THREADS or more the block is abandoned: it stays in its chunk, which
  /// is never freed, and is not reused.
  static void operator delete(void* p);

  /// Uninitialised storage for one TYPE: the block at the back of slot's list,
  /// or, when the list is empty, the last block of a new chunk whose other
  /// blocks are appended to the list in increasing address order. Throws
  /// std::bad_alloc when the chunk cannot be allocated and when slot is
  /// MAX_THREADS or more, touching no list then.
  static TYPE* getObject(unsigned int slot);

  /// The number of free blocks in slot's list (0 for a slot out of range).
  static std::size_t freeCount(unsigned int slot);

protected:
  MemoryPool() = default;

private:
  /// The calling thread's slot; MAX_THREADS or more when it has none.
  static unsigned int callerSlot();
  /// Remembers the new chunk among slot's chunks, so that it stays reachable
  /// after the lists are destroyed at exit.
  static void keepChunk(unsigned int slot, void* chunk);

  /// One free list per thread slot. Constant-initialised, so it is usable by
  /// the static initialisers of other libraries whatever their order; the
  /// lists are destroyed at exit in reverse order, freeing only their own
  /// storage.
  static std::vector<void*> _freeObject[MAX_THREADS];
};

} // namespace vmr

#include <velmor/cxx/memorypool.cxx>

#endif
