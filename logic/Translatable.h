#pragma once
// Marks an English text that the window's translation catalogue holds. Here it is the text
// itself; the catalogue's tools read TRANSLATABLE as Qt's QT_TRANSLATE_NOOP, with its context.

#define TRANSLATABLE(context, text) text
