#pragma once
// Qt's own texts in the client's language: the buttons and labels of Qt's
// file dialogs, print preview and message boxes come from Qt's catalogues
// (the qt_ja / qt_en catalogues of the system's Qt translations, which bring
// in qtbase and the other modules' ones), and the names Qt takes from a
// locale (months and weekdays of a calendar pop-up, paper sizes) from the
// language's locale, made the default. The client's own texts follow the
// settings store's language by themselves (localizedString); these follow it
// through followLanguage, called where the language is set.
#include <QLocale>
#include <QString>

namespace QtLanguage {

// The catalogue name and the locale of a language (0 Japanese, 1 English;
// any other value reads as Japanese, as the client's own texts do).
QString catalogueName(int languageType);
QLocale localeOf(int languageType);

// The folder the catalogues are read from: the system's Qt translations.
QString translationsFolder();

// Puts the language's catalogue in place of the one loaded before and makes
// its locale the default; windows open from then on in that language, and
// the open ones are told the language changed. From any thread: the work
// runs on the GUI thread (at once when called there). Returns on the GUI
// thread whether the catalogue was found (an English one that is missing
// loses nothing: Qt's own texts are English).
bool followLanguage(int languageType);

} // namespace QtLanguage
