#pragma once
// A watcher that answers the message boxes as they come up: every alert box
// (with or without a check box) and warning box (small, medium, larger) is
// closed with its OK
// as soon as it is visible, and what it showed is kept. It polls from the
// event loop, so it also answers boxes that run modally. A hold keeps the
// boxes up until released.
#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include "platform/Types.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/WarningLargerBox.h"
#include "ui/dialogs/WarningMediumBox.h"
#include "ui/dialogs/WarningSmallBox.h"

namespace testsupport {

// A box the watcher saw: its title and message, whether it had a check
// box, and whether it showed the information icon (a success) rather than
// the warning icon.
struct SeenBox
{
    QString title;
    QString message;
    bool withCheckBox = false;
    bool informationIcon = false;
};

class BoxWatcher
{
public:
    BoxWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    const QList<SeenBox> &boxes() const { return m_boxes; }
    QStringList messages() const
    {
        QStringList out;
        for (const SeenBox &b : m_boxes)
            out.append(b.message);
        return out;
    }
    void clear() { m_boxes.clear(); }
    void setHolding(bool hold) { m_holding = hold; }
    // An alert box is on show now.
    static bool anyVisible()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<AlertDlgCtrl *>(w) || qobject_cast<AlertCbDlgCtrl *>(w)))
                return true;
        return false;
    }

private:
    void poll()
    {
        if (m_holding)
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            auto *box = qobject_cast<MessageDialogBase *>(w);
            const bool information = box && box->imgIcon().toImage() == MessageDialogBase::informationIcon().toImage();
            if (auto *a = qobject_cast<AlertDlgCtrl *>(w)) {
                m_boxes.append({a->lcAlertTitle(), a->lcAlertMesage(), false, information});
                a->actOk();
            } else if (auto *c = qobject_cast<AlertCbDlgCtrl *>(w)) {
                m_boxes.append({c->lcAlertTitle(), c->lcAlertMesage(), true, information});
                c->actOk();
            } else if (auto *warning = qobject_cast<WarningSmallBox *>(w)) {
                m_boxes.append({textOrEmpty(warning->title()), textOrEmpty(warning->warning()), false, information});
                warning->actBtnOkClick();
            } else if (auto *medium = qobject_cast<WarningMediumBox *>(w)) {
                // The text above and the text under, one line each.
                m_boxes.append({textOrEmpty(medium->title()),
                                textOrEmpty(medium->warningAbove()) + u'\n' + textOrEmpty(medium->warningUnder()),
                                false, information});
                medium->actBtnOkClick();
            } else if (auto *larger = qobject_cast<WarningLargerBox *>(w)) {
                m_boxes.append({textOrEmpty(larger->title()), textOrEmpty(larger->warning()), false, information});
                larger->actBtnOkLargerBox();
            }
        }
    }

    QTimer m_timer;
    QList<SeenBox> m_boxes;
    bool m_holding = false;
};

} // namespace testsupport
