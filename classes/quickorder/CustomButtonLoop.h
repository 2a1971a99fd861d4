#pragma once
// The quick-order windows' pair button: a button whose letter keys choose
// the next item of its list that begins with the letter (the current item,
// its title with the two leading spaces taken off, is not offered again;
// the search wraps to the top).
#include <QPushButton>
#include <QStringList>

class CustomButtonLoopDelegate
{
public:
    virtual ~CustomButtonLoopDelegate() = default;
    virtual void selectNewItemWithTitle(const QString &item) { (void)item; }
};

class CustomButtonLoop : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomButtonLoop(QWidget *parent = nullptr);

    // Keeps both when either is given.
    void setDelegateLoop(CustomButtonLoopDelegate *delegate, const QStringList &currencyPairList);
    const QStringList &itemList() const { return m_itemList; }
    CustomButtonLoopDelegate *delegateLoop() const { return m_delegateLoop; }

    // The letter search of a key's text; true when an item was chosen.
    bool loopKeyboardWithEvent(const QString &keyText);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QStringList m_itemList;
    CustomButtonLoopDelegate *m_delegateLoop = nullptr;
};
