#pragma once
// Help on every input of the form: a tooltip that says what it holds, in which unit, and the
// range where the equation is reasonable. A text box whose text is wider than the box carries
// the whole text in its tooltip too, and after any focus change it shows its text from the
// first character, where a long number has its leading digits.

#include "ui/FormLayout.h"

class QWidget;

// The tooltip the layout gives the control, and the view of its text.
void AddHelp(const form::Control& c, QWidget* w);
