#pragma once
// The window speaks the desktop's language where the program has a catalogue for it (German,
// French, Spanish) and English, its source language, everywhere else; Qt's own dialogs follow
// in the same language. The catalogues are built into the program.

class QCoreApplication;

// Installs the program's catalogue and Qt's for the first of the user's UI languages (LANGUAGE,
// then LC_ALL, LC_MESSAGES, LANG) that is English or has a catalogue; for English, none. Called
// once, before the window is built.
void LoadTranslations(QCoreApplication& app);
