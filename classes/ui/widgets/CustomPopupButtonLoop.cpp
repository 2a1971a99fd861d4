#include "ui/widgets/CustomPopupButtonLoop.h"

#include <QKeyEvent>

CustomPopupButtonLoop::CustomPopupButtonLoop(QWidget *parent)
    : QComboBox(parent)
{
}

namespace {

bool isSingleAsciiLetter(const QString &text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

void CustomPopupButtonLoop::keyPressEvent(QKeyEvent *e)
{
    // The combo box's own letter search would move the selection first, so a
    // letter is left to the search below only.
    if (isSingleAsciiLetter(e->text())) {
        loopKeyboardWithEvent(e);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

bool CustomPopupButtonLoop::loopKeyboardWithEvent(QKeyEvent *event)
{
    if (!event || !isSingleAsciiLetter(event->text()))
        return false;
    const QChar letter = event->text().at(0).toUpper();
    const int n = count();
    // The selected item's title, looked up among the titles.
    int c = -1;
    if (currentIndex() >= 0) {
        const QString selected = itemText(currentIndex());
        for (int i = 0; i < n; ++i)
            if (itemText(i) == selected) {
                c = i;
                break;
            }
    }
    const int s = (c >= 0 && c + 1 < n) ? c + 1 : 0;
    const auto matches = [&](int i) {
        const QString title = itemText(i);
        return !title.isEmpty() && title.at(0) == letter;
    };
    int found = -1;
    for (int i = s; i < n && found < 0; ++i)
        if (matches(i))
            found = i;
    if (found < 0 && s >= 2)
        for (int i = 0; i <= s - 2 && found < 0; ++i)
            if (matches(i))
                found = i;
    if (found < 0)
        return false;
    // The first item bearing that title.
    const int index = findText(itemText(found), Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    emit activated(index);
    emit textActivated(itemText(index));
    return true;
}
