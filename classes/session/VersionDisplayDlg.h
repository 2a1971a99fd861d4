#pragma once
// The version window of the login menu: product title and version.
#include <QDialog>

class QLabel;

class VersionDisplayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VersionDisplayDlg(QWidget *parent = nullptr);
    QLabel *lblVersion() const { return m_version; }

private:
    QLabel *m_version = nullptr;
};
