#pragma once
// The top-level windows in the order they were asked to come to the front:
// raised, or shown for the first time since the log was made (a new window
// goes on the screen in front of the others, but one shown again goes back
// to where it stood in the stack). Made once the boxes are open, it then
// hears of a raise before a box brought forward by that raise.
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace testsupport {

class FrontLog : public QObject
{
public:
    FrontLog() { qApp->installEventFilter(this); }
    ~FrontLog() override { qApp->removeEventFilter(this); }
    // `box` was brought to the front after `window` last was.
    bool inFront(const QWidget *box, const QWidget *window) const
    {
        const qsizetype w = lastOf(window);
        return w >= 0 && lastOf(box) > w;
    }
    // The windows brought to the front after `box` last was (all that were,
    // when it never was), each once, `box` not among them.
    QList<QWidget *> broughtForwardAfter(const QWidget *box) const
    {
        QList<QWidget *> out;
        for (qsizetype i = lastOf(box) + 1; i < m_raised.size(); ++i)
            if (QWidget *w = m_raised.at(i); w && w != box && !out.contains(w))
                out.append(w);
        return out;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::ZOrderChange
            || (event->type() == QEvent::Show && !std::exchange(m_shownOnce[window], true)))
            m_raised.append(window);
        return false;
    }

private:
    QList<QPointer<QWidget>> m_raised;
    QHash<const QWidget *, bool> m_shownOnce;

    qsizetype lastOf(const QWidget *w) const
    {
        for (qsizetype i = m_raised.size() - 1; i >= 0; --i)
            if (m_raised.at(i) == w)
                return i;
        return -1;
    }
};

} // namespace testsupport
