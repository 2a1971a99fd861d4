#pragma once
// The about box: the program's name and version with the date and time it
// was built, the system it runs on, and the libraries it is built on (Qt and
// OpenSSL, each with the address of its licence). Shown from the login
// menu and from the application menu; its content is built once, when the
// window is made. Run modally; the close button ends the run. GUI thread.
#include <QDialog>

class QLabel;
class QPushButton;

class VersionDisplayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VersionDisplayDlg(QWidget *parent = nullptr);

    // "Version: <version> (<build date and time>)" and, on the next line, the
    // system's own name and version ("Debian GNU/Linux 12 (bookworm)").
    static QString getVersionContent();
    // The build date and time as the compiler writes them ("Dec  1 2020",
    // "16:13:05") read as "2020/12/01 16:13:05"; the texts as they are when
    // they cannot be read.
    static QString buildDateTimeText(const QString &buildDate, const QString &buildTime);
    // The whole content: the name, the version text, an empty line, then the
    // libraries, two lines each.
    static QString contentText();

    // The window background and the text colour of the theme.
    void updateTheme();

    QLabel *contentLb() const { return m_contentLb; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    // The version line (the login menu's tests read it).
    QLabel *lblVersion() const { return m_contentLb; }

    void closeBtnClick() { accept(); }

private:
    QLabel *m_contentLb = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
