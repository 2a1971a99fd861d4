#pragma once
// The bundle's configuration property list "Configure": the application
// font and the look and choices of the login screen. One shared instance,
// read once; a missing or unreadable resource leaves it empty (no colours,
// images, items or title; both pop-ups hidden; the system font).
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <mutex>
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"

class LoginConfig
{
public:
    QString title;
    QColor textColor = Qt::black;
    OptionalColor disableTextColor;
    // Items of the two pop-ups, as string-table keys: the window shows the
    // text of each key in the language in force.
    QStringList arrThemeItems;
    QStringList arrLangItems;
    bool showSelectTheme = false;
    bool showSelectLanguage = false;
    QPixmap logoImage;
    QPixmap background;

    // From the "LoginScreen" dictionary.
    static LoginConfig fromDictionary(const QVariantMap &loginScreen);
};

class Configure
{
public:
    static Configure &sharedConfig();
    // An instance over a given dictionary (tests, other builds).
    explicit Configure(QVariantMap config);

    // The property list as a dictionary; empty when it cannot be read.
    static QVariantMap readConfigureResource();

    const QVariantMap &config() const { return m_config; }
    // Built on first call and kept.
    const LoginConfig &getLoginCofig() const;

    OptionalText appFontName() const;
    OptionalText appFontFamily() const;
    QFont appFontWithSize(double pointSize) const;

private:
    QVariantMap m_config;
    mutable std::once_flag m_loginOnce;
    mutable LoginConfig m_loginConfig;
};
