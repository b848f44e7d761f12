#pragma once
// The layout was measured in MS Sans Serif, which Linux does not have, and in English. Where a
// fixed text in the face actually found, or in the user's language, is wider or taller than its
// box, the control's letters move a little closer together or its font is set a little smaller,
// so that nothing is cut off; never beyond what still reads well. A text that does not fit
// within these floors is too long for its box, and its wording must be shortened.

#include <QtGlobal>

class QAbstractButton;
class QLabel;
class QLineEdit;

// The readability floors: no type smaller, no letters closer (pixels a character).
inline constexpr qreal SmallestPoints = 7;
inline constexpr qreal TightestLetterSpacing = -1;

// The width a text box has for its text, inside its frame and its own margins.
int TextRoom(const QLineEdit* box);

void FitCaption(QLineEdit* box);
void FitWrapped(QLabel* label);
void FitLine(QLabel* label);
void FitButton(QAbstractButton* button);
