#pragma once
// What the account windows share.
//
// AccountWindowParts is the part any window of the area holds: the theme's
// background on the window and its text colour on the labels made through
// it, texts by key, the tooltips of its buttons, which follow the view
// menu's switch (set when the window loads and again on every
// "changeTooltip" while it is on screen), and the observation taken back
// when the window closes.
//
// AccountDialog is the modal window most of them are (a WindowOrderedModal):
// built once, the first time it is shown (windowDidLoad), with one close
// path however it closes (its button, the close box, Escape):
// windowWillClose runs once per close, before the modal run ends.
//
// GUI thread.
#include <QList>
#include <QPointer>
#include <QString>
#include <utility>

#include "ui/kit/WindowOrderedModal.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

class AccountWindowParts
{
public:
    explicit AccountWindowParts(QWidget *window)
        : m_window(window)
    {
    }
    ~AccountWindowParts();
    AccountWindowParts(const AccountWindowParts &) = delete;
    AccountWindowParts &operator=(const AccountWindowParts &) = delete;

    // The text of a key.
    static QString text(const char *key);

    // A label of the window (its text colour is the theme's), named.
    QLabel *newLabel(const char *objectName, const QString &text = QString());
    // A button of the window with its caption's key, named.
    QPushButton *newButton(const char *objectName, const char *captionKey);
    // The widget's tooltip is the key's text while tooltips are on (a
    // second key for the widget replaces the first).
    void addTooltip(QWidget *widget, const char *key);
    // A row of a grid of figures: a caption (its key's text), a value and,
    // when named, a unit (its key's text), on the next row of the grid.
    struct ValueRow
    {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
        QLabel *unit = nullptr;
    };
    ValueRow addValueRow(QGridLayout *grid, const char *captionName, const char *captionKey, const char *valueName,
                         const char *unitName = nullptr, const char *unitKey = nullptr);
    // The buttons side by side at the right.
    static QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);

    // Background colorTheme, labels colorString.
    void applyTheme();
    // The window at least as large as its layout asks (its lists as wide as
    // their columns at the menu font size), within the screen's free area
    // and kept on it.
    void growToLayout();
    // The tooltips as the menu's switch says now.
    void changeToolTip();
    // Follows "changeTooltip" until stopObserving (each show may start it again).
    void observeTooltips(QObject *observer);
    void stopObserving();

    const QList<QPointer<QLabel>> &labels() const { return m_labels; }

private:
    QWidget *m_window;
    QPointer<QObject> m_observer;
    QList<QPointer<QLabel>> m_labels;
    QList<std::pair<QPointer<QWidget>, QString>> m_tooltips;
};

class AccountDialog : public WindowOrderedModal
{
    Q_OBJECT
public:
    // The class name names the window object (and its screen tags).
    explicit AccountDialog(const QString &className, QWidget *parent = nullptr);
    ~AccountDialog() override;

    // Builds the window unless it is built (the first show does).
    void loadWindow();
    bool isWindowLoaded() const { return m_loaded; }
    void changeToolTip() { m_parts.changeToolTip(); }
    const QString &className() const { return m_className; }

    // Closes the window (its modal run ends).
    void closeWindow() { close(); }

protected:
    virtual void windowDidLoad() = 0;
    // Once per close, however it closes (the tooltips are no longer followed).
    virtual void windowWillClose() {}

    AccountWindowParts &parts() { return m_parts; }
    static QString text(const char *key) { return AccountWindowParts::text(key); }

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QString m_className;
    AccountWindowParts m_parts{this};
    bool m_loaded = false;
    bool m_closing = false;
};
