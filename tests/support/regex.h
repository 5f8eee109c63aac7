// <regex> for the tests. GCC 12 with the sanitizers warns that the
// std::function inside a state of the regex automaton "may be used
// uninitialized" when the state is moved, a false positive deep inside
// libstdc++; the warning is off for this one include, nowhere else.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
