#pragma once
// The hand-over from the login to the initial data load. The login window
// calls startInitialLoad once the user is logged in (and has consented when
// asked); the load runs on a new background thread of its own and reports
// its progress and errors through the login window.
#include <QString>

class LoginWinCtrl;
class SettingInfo;

// What the user entered, taken from the login window on the GUI thread
// when the load starts.
struct LoginInputs
{
    QString username;
    QString usernameTmp;
    QString password;
    QString passwordTmp;
    int themeType = 0;
    int languageType = 0;
    bool isSaveUsername = false;
    bool isSavePassword = false;

    // The load's first step: the inputs go into the settings store and its
    // file. The password is written only as the store's credential rules
    // allow (kept while "save password" is set, else only in memory).
    // Answers whether the file was written.
    bool writeToStore(SettingInfo &store) const;
};

class InitialDataLoading
{
public:
    virtual ~InitialDataLoading() = default;
    // Starts the load on a new thread and returns at once. The window stays
    // alive for the whole process.
    virtual void startInitialLoad(LoginWinCtrl *loginWindow, const LoginInputs &inputs) = 0;
};
