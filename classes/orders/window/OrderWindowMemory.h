#pragma once
// The order window's memory: the record saved with the user's settings and
// restored at the next start (the pair, the page kind, the lot, the sides,
// the trigger price, the choices and the window's placement), and the
// keep-open and confirmation choices of the page kinds (the streaming page
// keeps its own keep-open choice and orders without confirmation). One of
// the window's collaborators (OrderWinCtrl::memory()), made with it and
// living as long as it; it owns the record and the choices and reaches the
// window through its public face. GUI thread.
#include <memory>

class OrderParamSetting;
class OrderWinCtrl;

class OrderWindowMemory final
{
public:
    explicit OrderWindowMemory(OrderWinCtrl &window)
        : m_window(window)
    {
    }
    OrderWindowMemory(const OrderWindowMemory &) = delete;
    OrderWindowMemory &operator=(const OrderWindowMemory &) = delete;

    // ---- The record ----
    // A fresh record of the window's state, kept as orderParameSetting.
    void getOrderParamSetting();
    // The window (its page, pair, lot, sides, trigger) from the record.
    void loadOrderParamFromSetting();
    const std::shared_ptr<OrderParamSetting> &orderParameSetting() const { return m_orderParameSetting; }
    // The record a window reopened from the last session's memory loads from.
    void setOrderParameSetting(const std::shared_ptr<OrderParamSetting> &setting) { m_orderParameSetting = setting; }

    // ---- The keep-open and confirmation choices ----
    void setChoices(bool remainDialog, bool remainDialogStreaming, bool confirmScreen);
    // The keep-open box into the page kind's choice, and back.
    void saveAllRemainDialog();
    void loadRemainDialog();
    // The confirmation box's state while the streaming page shows it off.
    bool confirmScreenState() const { return m_confirmScreenState; }
    void setConfirmScreenState(bool state) { m_confirmScreenState = state; }
    // The window stays open after every order, whatever the keep-open box
    // held (the box ticked and the choice remembered as ticked).
    void setIsRemainOrder(bool remain);
    bool isRemainOrder() const { return m_isRemainOrder; }

private:
    OrderWinCtrl &m_window;
    std::shared_ptr<OrderParamSetting> m_orderParameSetting;
    bool m_remainDialog = false;
    bool m_remainDialogStreaming = false;
    bool m_confirmScreenState = false;
    bool m_isRemainOrder = false;
};
