#include "platform/core/PooledMemory.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the address sanitiser must see every block
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // bigger blocks come from the general heap
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = 64 * 1024;

// One free list and one bump region per block size. Blocks are reused, never returned
// to the system: these objects come and go in waves of similar size (scenes, spawns).
class Pool {
 public:
  void* Take(std::size_t cls) {
    std::lock_guard lock(m_mutex);
    Class& c = m_classes[cls];
    if (c.free) {
      FreeBlock* b = c.free;
      c.free = b->next;
      return b;
    }
    const std::size_t size = (cls + 1) * kGrain;
    if (c.left < size) {
      c.next = static_cast<char*>(::operator new(kChunk));
      c.left = kChunk;
    }
    void* p = c.next;
    c.next += size;
    c.left -= size;
    return p;
  }
  void Give(void* p, std::size_t cls) noexcept {
    std::lock_guard lock(m_mutex);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = m_classes[cls].free;
    m_classes[cls].free = b;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Class {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    std::size_t left = 0;
  };
  std::mutex m_mutex;
  Class m_classes[kClasses];
};

// Never destroyed: an object may be let go after static destructors have run.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocatePooled(std::size_t bytes) {
  if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  return ThePool().Take(ClassOf(bytes));
}

void FreePooled(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (!kPooled || bytes == 0 || bytes > kLargest) {
    ::operator delete(p);
    return;
  }
  ThePool().Give(p, ClassOf(bytes));
}

}  // namespace engine::detail
