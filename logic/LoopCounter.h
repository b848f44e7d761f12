#pragma once

// The counter of the panel's counted loops (the gas list, the gas selection, the stop list):
// each loop sets it before its first test and leaves it one past its last value.
struct LoopCounter {
  float LoopI = 0;
};
