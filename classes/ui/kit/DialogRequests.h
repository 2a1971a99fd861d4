#pragma once
// Standard dialogs asked for from any thread. Widgets may only be made and
// shown on the GUI thread, so these calls carry the request there: the
// waiting forms block the calling thread until the user has answered (they
// run inline on the GUI thread), the posting form returns at once.
//
// The parent is held weakly: a parent that closes before the request reaches
// the GUI thread gives a dialog without a parent (centred on the primary
// screen). A waiting call from a worker must not hold anything the GUI thread
// needs meanwhile.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/Types.h"

class DialogRequests
{
public:
    // A modal alert; answers how it was closed (AlertDlgCtrl::buttonResult2).
    static int showAlertAndWait(const OptionalText &title, const OptionalText &message,
                                const OptionalText &buttonOk = std::nullopt, QPointer<QWidget> parent = {});

    // A modal confirmation; answers ConfirmDlgCtrl::buttonResult (1 OK,
    // 2 Cancel, 3 closed without an answer).
    static int showConfirmAndWait(const OptionalText &title, const OptionalText &message,
                                  const OptionalText &buttonOk = std::nullopt,
                                  const OptionalText &buttonCancel = std::nullopt, QPointer<QWidget> parent = {});

    // A modeless alert floating above the parent. Returns at once; the dialog
    // releases itself when closed, after onClosed (if any) has run on the GUI
    // thread with the tag.
    static void postLessModelAlert(const OptionalText &title, const OptionalText &message, QPointer<QWidget> parent,
                                   const OptionalText &alertTag = std::nullopt,
                                   std::function<void(const QString &tag)> onClosed = {});
};
