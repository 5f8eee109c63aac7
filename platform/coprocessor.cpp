#include "platform/coprocessor.h"

#include <cstdint>

namespace quorvan::platform {

bool coprocessor_present() {
#if defined(__x86_64__) || defined(__i386__)
  std::uint16_t status = 0x5A5A;
  std::uint16_t control = 0;
  // Initialise first, so that flags left by earlier arithmetic of this
  // process do not look like a missing unit.
  asm volatile("fninit\n\tfnstsw %0" : "+m"(status));
  asm volatile("fnstcw %0" : "=m"(control));
  return (status & 0x00FF) == 0 && (control & 0x103F) == 0x003F;
#else
  return false;
#endif
}

}  // namespace quorvan::platform
