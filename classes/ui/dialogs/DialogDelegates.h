#pragma once
// Callbacks of the standard dialogs. Every operation has a harmless default
// (doing nothing), so a delegate implements only what it cares about.
// Dialogs never own their delegates; a delegate that goes away before its
// dialog must clear itself with setDelegate(nullptr) first.
#include <QString>

class AlertDelegate
{
public:
    virtual ~AlertDelegate() = default;
    virtual void actOkClickedOnAlertDlgCtrl() {}
    virtual void actOkClickedOnAlertDlgCtrl(int callId) { (void)callId; }
    virtual void onCloseAlertWithTag(const QString &tag) { (void)tag; }
};

class ConfirmDelegate
{
public:
    virtual ~ConfirmDelegate() = default;
    virtual void actOkClickedOnConfirmDlgCtrl() {}
    virtual void actCancelClickedOnConfirmDlgCtrl() {}
    virtual void actOkClickedOnConfirmDlgCtrl(int callId) { (void)callId; }
    virtual void actCancelClickedOnConfirmDlgCtrl(int callId) { (void)callId; }
};

class AlertCbDelegate
{
public:
    virtual ~AlertCbDelegate() = default;
    virtual void actOkClickedWithCbChecked(bool ticked) { (void)ticked; }
    virtual void onCloseAlertCbWithTag(const QString &tag) { (void)tag; }
};

class ConfirmCbDelegate
{
public:
    virtual ~ConfirmCbDelegate() = default;
    virtual void actOkClickedWithConfirmCbChecked(bool ticked) { (void)ticked; }
    virtual void onCloseConfirmCbWithTag(const QString &tag) { (void)tag; }
};

class WarningSmallBoxDelegate
{
public:
    virtual ~WarningSmallBoxDelegate() = default;
    virtual void btnOkButtonWarningSmallBoxClicked() {}
};

class WarningMediumBoxDelegate
{
public:
    virtual ~WarningMediumBoxDelegate() = default;
    virtual void btnOkInWarningMediumBoxClicked() {}
};

class WarningLargerBoxDelegate
{
public:
    virtual ~WarningLargerBoxDelegate() = default;
    virtual void btnOkInWarningLargerBoxClicked() {}
};
