#pragma once
// The form is larger than the window's restored size, and larger than a small screen at a high
// scale factor. It therefore sits at its full size in a scroll area: in a smaller window scroll
// bars reach every control, and nothing on the form moves or resizes.

class QMainWindow;
class QWidget;

// Makes a scroll area the window's central widget and returns the form area in it, "Area", as
// large as the layout with a margin on its right and bottom like the one on its left.
QWidget* ScrollingFormArea(QMainWindow* window);
