#pragma once
// The pair grid of the quick-order windows: one button per shown pair in
// rows of three (more columns when the rows would not fit the screen's
// height), sized by the window's scale, in a popover below the pair button.
// A click chooses the pair; the arrow keys move the focus along the grid
// (left and right by one, up and down by three) and Return or Space
// presses the focused button.
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

class CurrencyPairViewDelegate
{
public:
    virtual ~CurrencyPairViewDelegate() = default;
    virtual void actSelectCurrencyPair(const QString &currencyPair) { (void)currencyPair; }
    virtual void actSetFirstResponder(QPushButton *button) { (void)button; }
};

class KeyBoardDelegate
{
public:
    virtual ~KeyBoardDelegate() = default;
    virtual void arrowPress(int keyCode) { (void)keyCode; }
};

// The grid's view: the arrow keys go to its key delegate.
class KeyDownView : public QWidget
{
    Q_OBJECT
public:
    // The platform key codes of the arrows the delegate is given.
    enum ArrowKey { Left = 123, Right = 124, Down = 125, Up = 126 };
    explicit KeyDownView(QWidget *parent = nullptr);
    void setKeyDelegate(KeyBoardDelegate *delegate) { m_keyDelegate = delegate; }
    KeyBoardDelegate *keyDelegate() const { return m_keyDelegate; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    KeyBoardDelegate *m_keyDelegate = nullptr;
};

class CurrencyPairViewCtrl : public QObject, public KeyBoardDelegate
{
    Q_OBJECT
public:
    CurrencyPairViewCtrl(const QStringList &currencyPairList, QWidget *parent = nullptr);
    // Deletes its grid view unless a widget (the popover) has taken it.
    ~CurrencyPairViewCtrl() override;

    // Builds the grid at the scale (used up to 3.5), bold or not, for a
    // screen of the height.
    void initViewWithScale(double scale, bool bold, int screenHeight);
    void setFirstFocus();
    void arrowPress(int keyCode) override;
    void selectCurrencyPair(QPushButton *button);

    const QStringList &arrCurrencyPair() const { return m_arrCurrencyPair; }
    const QList<QPushButton *> &arrButton() const { return m_arrButton; }
    QString selectedCPair() const { return m_selectedCPair; }
    void setSelectedCPair(const QString &pair) { m_selectedCPair = pair; }
    int currentFocus() const { return m_currentFocus; }
    int columns() const { return m_columns; }
    KeyDownView *currencyPairView() const { return m_currencyPairView; }
    CurrencyPairViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CurrencyPairViewDelegate *delegate) { m_delegate = delegate; }

private:
    QStringList m_arrCurrencyPair;
    QList<QPushButton *> m_arrButton;
    QString m_selectedCPair;
    int m_currentFocus = 0;
    int m_columns = 3;
    KeyDownView *m_currencyPairView = nullptr;
    CurrencyPairViewDelegate *m_delegate = nullptr;
};

// The popover: a light translucent grey panel with a white border, closed
// when it loses the focus, stood below a widget and centred on it.
class CurrencyPairPopover : public QFrame
{
    Q_OBJECT
public:
    CurrencyPairPopover(CurrencyPairViewCtrl *content, QWidget *parent);
    CurrencyPairViewCtrl *content() const { return m_content; }
    // Below the anchor, centred on it, moved as little as needed to lie
    // wholly on a screen; the level above the anchor's window when asked
    // (full screen).
    void showRelativeTo(QWidget *anchor, bool aboveAnchorWindow);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent *e) override;

private:
    QPointer<CurrencyPairViewCtrl> m_content;
};
