#pragma once
// The view toggles of the application menu and the chart and history
// entries of the Window menu.
#include <QList>
#include <functional>
#include "platform/KeyedArchive.h"

class MenuSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(MenuSetting)
public:
    // What the Window menu shows at the moment of saving: the tags of its
    // chart entries and of its history entries. Installed by the menu
    // controller; without it nothing is stored for the two lists.
    struct WindowMenuTags
    {
        QList<qint64> chartTags;
        QList<qint64> historyTags;
    };
    using WindowMenuTagSource = std::function<std::optional<WindowMenuTags>()>;
    static void setWindowMenuTagSource(WindowMenuTagSource source);

    static std::shared_ptr<MenuSetting> initWithDefault();

    // Stores the Window menu's current tags, not the record's own lists.
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<MenuSetting> copyValues() const { return std::make_shared<MenuSetting>(*this); }

    bool isShowToolbar = false;
    bool isShowNewsMarquee = false;
    bool isShowTooltip = false;
    bool isHideMarginStatusBar = false;
    bool isMagnetEnabled = false;
    bool isZooming = false;
    qint32 fontSize = 0;       // list font-size index 0 to 4 (10, 12, 14, 17, 22 points)
    qint32 lastFontSize = 0;
    std::optional<QList<qint64>> arrChartTag;
    std::optional<QList<qint64>> arrHistoryTag;
};
CVN_REGISTER_ARCHIVED(MenuSetting)
