#pragma once
// gaseos-scenario --random SEED COUNT: COUNT random user actions drawn from std::mt19937 seeded
// with SEED, on a fresh window every 100 actions (sooner when the user clicks Command2, which
// ends the program), with the invariants of scenario_invariants.h checked after every action.
// With --one-window all actions go to one window, and Command2 is never clicked; a violation
// still ends that window.
// A violation is printed with the seed, the action number and a shortened scenario file that
// reproduces it on a fresh window; the run ends with "N passed, N failed", counting actions.

#include <cstdint>

enum class Windows { Fresh, One };

// The process exit status: 0 when every action kept every invariant.
int RunRandomSessions(std::uint32_t seed, long count, Windows windows = Windows::Fresh);
