#pragma once
// The window is laid out in twips, as designed; Qt works in logical pixels and its high-DPI
// scaling does the rest. 1 logical pixel = 15 twips, here and nowhere else.

inline constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips) {
  return twips / TwipsPerPixel;
}
constexpr double PxF(double twips) {
  return twips / TwipsPerPixel;
}
