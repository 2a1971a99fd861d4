#pragma once
// The application font: its name comes from the "ApplicationFont" entry of
// the bundle's "Configure" property list. Window code fixes the size and the
// style of each control; the configuration fixes the family.
#include <QFont>
#include <QString>
#include <mutex>
#include <optional>
#include "platform/Types.h"

class QAbstractButton;
class QAction;
class QWidget;

class ApplicationFont
{
public:
    // The shared instance, made once per process from "Configure".
    static ApplicationFont &shared();

    // An instance for the given font name (nothing: no application font).
    explicit ApplicationFont(OptionalText fontName);

    // Reads "ApplicationFont" from the bundle's "Configure" property list;
    // nothing when the resource, the entry or a text value is missing.
    static OptionalText readFontNameFromConfigure();

    OptionalText appFontName() const { return m_fontName; }
    // The family of the named font at 10 points. Kept once found; looked up
    // again on each use while no such font is installed (nothing then).
    OptionalText appFontFamily() const;
    // The application font at that size, or the system font of that size when
    // the application font cannot be made.
    QFont appFontWithSize(double pointSize) const;

    // The font with its family replaced by family, keeping size, weight,
    // style and the other attributes; nothing when no such family exists.
    static std::optional<QFont> convertFont(const QFont &font, const OptionalText &family);

    // Gives the widget and every control below it (buttons, labels, line and
    // text edits, combo boxes, tables with their headers) the application
    // font's family, keeping each one's size and style. Controls keep their
    // fonts when the application font does not exist.
    void applyToControls(QWidget *root) const;
    // The same for the shared instance.
    static void applyAppFont(QWidget *root) { shared().applyToControls(root); }

    // Menu item titles in the application font: 12 points for the plain form;
    // the bold flag sets bold on or explicitly off.
    static void setTitleWithAppFont(QAction *item, const QString &title);
    static void setTitleWithAppFont(QAction *item, const QString &title, double pointSize, bool bold);

    // The font a button's title is drawn in, and setting it over the whole title.
    static QFont customFont(const QAbstractButton *button);
    static void setCustomFont(QAbstractButton *button, const QFont &font);

private:
    OptionalText m_fontName;
    mutable std::mutex m_mutex;
    mutable OptionalText m_family;
};
