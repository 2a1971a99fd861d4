#pragma once
// Connects the settings of the application core to the data cache: the
// order settings' per-pair lot rows for the lot lookup, the service's pair
// list for the order settings' rows, and the stored pair list of the
// application state. The application delegate makes one for the run;
// destroying it takes every link back.
#include "core/AppState.h"
#include "push/cache/CommonUtils.h"

class CoreSettingsBridge : public PerPairLotSource, public StoredPairListHolder
{
public:
    // Installs the links (the stored pair list only when a state is given).
    explicit CoreSettingsBridge(AppState *appState = nullptr);
    ~CoreSettingsBridge() override;
    CoreSettingsBridge(const CoreSettingsBridge &) = delete;
    CoreSettingsBridge &operator=(const CoreSettingsBridge &) = delete;

    // The process-wide order settings' rows: pair code and lot text.
    QList<PerPairLotRow> perPairLotRows() const override;
    // The same rows' lot of one code, found without a list of them made.
    QString lotNumberOf(const QString &currencyCode) const override;

    // The data cache's stored pair list.
    StoredPairList storedPairList() const override;
    void setStoredPairList(const StoredPairList &list) override;

private:
    AppState *m_appState;
};
