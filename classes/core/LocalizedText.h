#pragma once
// Texts shown to the user, looked up by key in "localizable-ja" or
// "localizable-en" by the language setting; a missing key yields the key.
#include <QString>
#include "platform/Types.h"

QString localizedString(const QString &key);
// The same lookup for a given language (0 Japanese, 1 English; any other
// value gives a null QString), whatever the setting says.
QString localizedStringForLanguage(const QString &key, int languageType);
