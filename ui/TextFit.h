#pragma once
// The layout was measured in MS Sans Serif, which Linux does not have. Where a fixed text in
// the face actually found is wider or taller than its box, the control's letters move a little
// closer together or its font is set a little smaller, so that nothing is cut off.

class QAbstractButton;
class QLabel;
class QLineEdit;

// The width a text box has for its text, inside its frame and its own margins.
int TextRoom(const QLineEdit* box);

void FitCaption(QLineEdit* box);
void FitWrapped(QLabel* label);
void FitLine(QLabel* label);
void FitButton(QAbstractButton* button);
