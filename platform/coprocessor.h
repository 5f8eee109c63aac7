// The floating-point coprocessor test of the coprocessor build.
#pragma once

namespace quorvan::platform {

// True when the x87 unit answers: its status word, stored over 5A5A, has a
// low byte of 0, and its control word masked with 103F is 3F.
bool coprocessor_present();

}  // namespace quorvan::platform
