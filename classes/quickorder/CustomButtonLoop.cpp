/*
 * Turns a single letter typed on the button into a pick from its list and hands the pick to the
 * delegate. The button's own text marks the current place in the list and is not changed here.
 */
#include "quickorder/CustomButtonLoop.h"

#include <QKeyEvent>
#include <QRegularExpression>

CustomButtonLoop::CustomButtonLoop(QWidget *parent)
    : QPushButton(parent)
{
}

void CustomButtonLoop::setDelegateLoop(CustomButtonLoopDelegate *delegate, const QStringList &currencyPairList)
{
    if (!delegate && currencyPairList.isEmpty())
        return;
    m_delegateLoop = delegate;
    m_itemList = currencyPairList;
}

bool CustomButtonLoop::loopKeyboardWithEvent(const QString &keyText)
{
    static const QRegularExpression letter(QStringLiteral("\\A[a-zA-Z]\\z"));
    if (!letter.match(keyText).hasMatch() || !m_delegateLoop)
        return false;
    const QChar wanted = keyText.toUpper().at(0);
    const qsizetype current = m_itemList.indexOf(text().trimmed());
    // With the current item at index 2 of 5, the search runs over 3 and 4 and then over 0 and 1. A
    // title not in the list starts at 0 and needs one pass.
    const qsizetype start = current >= 0 && current + 1 < m_itemList.size() ? current + 1 : 0;
    const auto search = [&](qsizetype from, qsizetype to) -> bool {
        for (qsizetype i = from; i < to; ++i) {
            const QString &item = m_itemList.at(i);
            if (!item.isEmpty() && item.at(0).toUpper() == wanted) {
                m_delegateLoop->selectNewItemWithTitle(item);
                return true;
            }
        }
        return false;
    };
    if (search(start, m_itemList.size()))
        return true;
    return start > 0 && search(0, current >= 0 ? current : start);
}

void CustomButtonLoop::keyPressEvent(QKeyEvent *e)
{
    QPushButton::keyPressEvent(e);
    loopKeyboardWithEvent(e->text());
}
