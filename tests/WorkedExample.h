#pragma once
// The worked example, one known calculation that many tests run: 100 g of nitrogen in a 10 L
// tank at 70 °F is at 111.70184 psi gauge by the Beattie–Bridgeman equation (the equation is
// written out against it in tests/ModelTest.cpp). Its inputs are typed as the tests need them.

// The gauge pressure as the psi field shows it, cut to six decimals.
inline constexpr char WorkedPsiText[] = "111.70184";
inline constexpr double WorkedPsi = 111.70184;
// The same pressure to 15 significant digits, as the summary and the sheet give it.
inline constexpr char WorkedPsiDigits[] = "111.701840897569";
