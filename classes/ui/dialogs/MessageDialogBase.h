#pragma once
// What the standard message dialogs share: a framed box holding an icon and a
// message (and, for some, a check box), a row of buttons under it, the theme
// colours, the application font and the fitting of the window to its message.
//
// The window is built once, on first need (at the latest when it is shown or
// placed): windowDidLoad() of the concrete dialog fills it in. The dialogs are
// top-level windows and are not owned by the window that opens them: the
// caller owns a dialog (a modeless one that is forgotten on its close
// callback is released with deleteLater(), never deleted inside a callback).
// GUI thread only.
#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class MessageDialogBase : public QDialog
{
    Q_OBJECT
public:
    ~MessageDialogBase() override;

    // The narrowest a message dialog gets, and the widest its message line
    // runs before it wraps.
    static constexpr int kMinimumWidth = 300;
    static constexpr int kMaximumMessageWidth = 520;

    // Builds the window unless it is built already.
    void loadWindow();
    bool isWindowLoaded() const { return m_loaded; }

    QFrame *box() const { return m_box; }
    QLabel *imgViewIcon() const { return m_iconView; }
    QLabel *lblAlertMessage() const { return m_messageLabel; }

    // The icon every message dialog shows unless given another: the bundle
    // image "message_alert", else the style's warning icon.
    static QPixmap defaultIcon();
    // The icon of a box that tells of a success (an order dealt or accepted):
    // the bundle image "message_info", else the style's information icon.
    static QPixmap informationIcon();

    // The icon the window shows: defaultIcon() unless another is given
    // before the window is built.
    QPixmap imgIcon() const { return m_icon; }
    void setImageIcon(const QPixmap &icon) { m_icon = icon; }

protected:
    MessageDialogBase();

    // Fills in the built window; runs once.
    virtual void windowDidLoad() = 0;
    // Runs once each time the shown window closes, however it was closed.
    virtual void windowWillClose() {}
    // The Escape key; closing like the title-bar button unless overridden.
    virtual void escapePressed();

    // Building blocks for windowDidLoad().
    QPushButton *addButton(const QString &caption);
    QCheckBox *addCheckBox(const QString &caption);
    // A second text directly under the message.
    QLabel *addLabelUnderMessage(const QString &text);
    void setIconCentredVertically(bool centred);
    void paintThemeColors(const QList<QWidget *> &textWidgets);
    // Applies the application font, then sizes the message label to its text
    // and the window around it: the window is at least kMinimumWidth wide.
    void fitWindowToMessage();
    // Fixed-width message boxes: the labels wrap at that width.
    void fixWindowWithLabelWidth(const QList<QLabel *> &labels, int width);

    static QString captionOr(const std::optional<QString> &caption, const QString &fallback);

    bool event(QEvent *e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool m_loaded = false;
    bool m_closeHandled = false;
    QPixmap m_icon = defaultIcon();
    QFrame *m_box = nullptr;
    QLabel *m_iconView = nullptr;
    QLabel *m_messageLabel = nullptr;
    QVBoxLayout *m_textColumn = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
};
