#pragma once
// The buttons of a settings window that edits working copies: Cancel, Apply
// and Done at the right of the window's foot (Done the default button, the
// others never taken by Return), with the object names "btnCancel",
// "btnApply" and "btnDone"; and the layout of a page-list settings window:
// the list of pages at the left (makePageList), the page area beside it
// taking the room left, the row of buttons below.
//
//   SettingsButtons buttons(this, {"CSCD_DoneBtn", "CSCD_CancelBtn", "CSCD_ApplyBtn"});
//   QTableWidget *pages = SettingsButtons::makePageList(this, titles);
//   buttons.layOut(this, pages, pageArea, {templateButton});
//   buttons.onClicked(this, [this] { done(); }, [this] { apply(); }, [this] { cancel(); });
//
// GUI thread.
#include <QList>
#include <functional>

class QHBoxLayout;
class QLayout;
class QObject;
class QPushButton;
class QString;
class QTableWidget;
class QWidget;

class SettingsButtons
{
public:
    // The localisation keys of the three buttons' titles.
    struct TitleKeys
    {
        const char *done;
        const char *cancel;
        const char *apply;
    };

    // The three buttons, children of the window.
    SettingsButtons(QWidget *window, const TitleKeys &keys);

    QPushButton *done() const { return m_done; }
    QPushButton *cancel() const { return m_cancel; }
    QPushButton *apply() const { return m_apply; }

    // The foot row: `left` at the left edge, `beside` at the right before
    // the buttons (a small gap between), then Cancel, Apply and Done.
    QHBoxLayout *makeRow(const QList<QWidget *> &left, const QList<QWidget *> &beside = {}) const;
    // The window's whole layout: the page list, the page area (a layout or
    // a widget) beside it, the foot row below.
    void layOut(QWidget *window, QWidget *pageList, QLayout *pageArea, const QList<QWidget *> &left,
                const QList<QWidget *> &beside = {}) const;
    void layOut(QWidget *window, QWidget *pageList, QWidget *pageArea, const QList<QWidget *> &left,
                const QList<QWidget *> &beside = {}) const;

    // The list of pages: one row a title, 22 points high, one selected at a
    // time; the selected row in the theme's highlight, the others black on
    // white.
    static QTableWidget *makePageList(QWidget *window, const QList<QString> &titles);

    // What a click on each button runs, for as long as the context lives.
    void onClicked(QObject *context, std::function<void()> done, std::function<void()> apply,
                   std::function<void()> cancel) const;

private:
    QPushButton *m_done = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
};
