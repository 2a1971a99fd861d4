/*
 * Turns the configured font name into an installed family and puts that family on widgets and menu
 * items. The shared instance reads the name once; installedFamily resolves it when first needed,
 * and the result is kept under the mutex. applyToControls walks a widget tree and passes each
 * accepted control through convertFont, while menu titles get a newly built font from
 * appFontWithSize. Without a family, controls stay as they are and menu titles use the system
 * font.
 */
#include "ui/theme/ApplicationFont.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include "platform/Bundle.h"
#include "platform/PropertyList.h"

namespace {

OptionalText installedFamily(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    // An exact family, or the family a named face belongs to ("Foo Bold").
    const QStringList families = QFontDatabase::families();
    // The match ignores case, but the database's own spelling is what gets returned.
    for (const QString &family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    // Qt substitutes another family for a name it does not know, so the resolved family counts
    // only when the asked name starts with it: "Foo Bold" resolved to "Foo" is accepted, resolved
    // to "Bar" it is refused.
    QFont probe(name, 10);
    probe.setStyleStrategy(QFont::NoFontMerging);
    const QString resolved = QFontInfo(probe).family();
    if (!resolved.isEmpty() && name.startsWith(resolved, Qt::CaseInsensitive) && families.contains(resolved))
        return resolved;
    return std::nullopt;
}

// Plain containers are left out; the walk still passes through them to the controls inside.
bool takesAppFont(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QHeaderView *>(w);
}

void convertWidgetFont(QWidget *w, const OptionalText &family)
{
    if (auto font = ApplicationFont::convertFont(w->font(), family))
        w->setFont(*font);
}

} // namespace

ApplicationFont &ApplicationFont::shared()
{
    // Made on the first call, so the bundle must be readable by then: a name that could not be
    // read stays absent for the life of the process.
    static ApplicationFont instance(readFontNameFromConfigure());
    return instance;
}

ApplicationFont::ApplicationFont(OptionalText fontName)
    : m_fontName(std::move(fontName))
{
}

OptionalText ApplicationFont::readFontNameFromConfigure()
{
    const auto bytes = platform::Bundle::readResource(QStringLiteral("Configure"), QStringLiteral("plist"));
    if (!bytes)
        return std::nullopt;
    const auto root = platform::PropertyList::read(*bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant value = root->toMap().value(QStringLiteral("ApplicationFont"));
    // toString() would also turn a number into text, so the type is checked first.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

OptionalText ApplicationFont::appFontFamily() const
{
    // This const method writes m_family, so the lock covers both the lookup and the store.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_family && m_fontName)
        m_family = installedFamily(*m_fontName);
    return m_family;
}

QFont ApplicationFont::appFontWithSize(double pointSize) const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (const OptionalText family = appFontFamily())
        font = QFont(*family);
    // A size of zero or less keeps the font's default size, since Qt accepts only positive point
    // sizes.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

std::optional<QFont> ApplicationFont::convertFont(const QFont &font, const OptionalText &family)
{
    if (!family || family->isEmpty())
        return std::nullopt;
    QFont converted = font;
    converted.setFamily(*family);
    converted.setFamilies({*family});
    return converted;
}

void ApplicationFont::applyToControls(QWidget *root) const
{
    if (!root)
        return;
    const OptionalText family = appFontFamily();
    if (!family)
        return;
    // findChildren goes through all levels but leaves out the root itself, which is therefore
    // added by hand.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!takesAppFont(w))
            continue;
        convertWidgetFont(w, family);
        if (auto *table = qobject_cast<QTableView *>(w)) {
            convertWidgetFont(table->horizontalHeader(), family);
            convertWidgetFont(table->verticalHeader(), family);
        }
    }
}

void ApplicationFont::setTitleWithAppFont(QAction *item, const QString &title)
{
    if (!item)
        return;
    item->setText(title);
    item->setFont(shared().appFontWithSize(12));
}

void ApplicationFont::setTitleWithAppFont(QAction *item, const QString &title, double pointSize, bool bold)
{
    if (!item)
        return;
    QFont font = shared().appFontWithSize(pointSize);
    font.setBold(bold);
    item->setText(title);
    item->setFont(font);
}

QFont ApplicationFont::customFont(const QAbstractButton *button)
{
    return button ? button->font() : QFont();
}

void ApplicationFont::setCustomFont(QAbstractButton *button, const QFont &font)
{
    if (button)
        button->setFont(font);
}
