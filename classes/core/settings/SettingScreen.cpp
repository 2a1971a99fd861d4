/*
 * Makes, copies, archives and restores the record of one screen frame. A default record leaves the
 * screen type to its creator, as the default tab shows. The archive functions pair field for field
 * through the shared key constants, and copyValues runs the copy constructor. A field added to the
 * record therefore has to appear in the key list, the constructor's initializer list, the writer
 * and the reader.
 */
#include "core/settings/SettingScreen.h"

namespace {
const QString kIsShow = QStringLiteral("SETTING_SCREEN_ISSHOW");
const QString kIsMDI = QStringLiteral("SETTING_SCREEN_ISMDI");
const QString kIsShowSummary = QStringLiteral("SETTING_SCREEN_ISSHOWSUMMARY");
const QString kIsMinimized = QStringLiteral("SETTING_SCREEN_ISMINIMIZED");
const QString kScreenType = QStringLiteral("SETTING_SCREEN_SCREENTYPE");
const QString kStateRestoreWindow = QStringLiteral("SETTING_SCREEN_STATE_RESTORE_WINDOW");
const QString kBtnClickedState = QStringLiteral("SETTING_SCREEN_BTN_CLICKED_STATE");
const QString kLocalSetting = QStringLiteral("SETTING_SCREEN_LOCAL_SETTING");
const QString kIsFloatingWindow = QStringLiteral("SETTING_SCREEN_IS_FLOATING_WINDOW");
const QString kScreenTag = QStringLiteral("SETTING_SCREEN_TAG");
const QString kRectMDI = QStringLiteral("SETTING_SCREEN_RECT_MDI");
const QString kRectSDI = QStringLiteral("SETTING_SCREEN_RECT_SDI");
const QString kRectBeforeIsSDI = QStringLiteral("SETTING_SCREEN_RECT_BEFORE_IS_SDI");
const QString kMinimizeFrame = QStringLiteral("SETTING_SCREEN_MINIMIZE_FRAME");
// Key of parentRectAtCalcTime, whose name differs from the text stored here.
const QString kParentFrame = QStringLiteral("SETTING_SCREEN_PARENT_FRAME");

constexpr qint32 kDefaultBtnClickedState = 101;
} // namespace

// The nested setting is duplicated through its own copy(), so the two screens don't hold the same
// setting object; a null one stays null. A member left out of this list would still compile and
// take its in-class default, because a hand-written copy constructor copies only what it names.
SettingScreen::SettingScreen(const SettingScreen &other)
    : platform::ArchivedObject(other),
      isShow(other.isShow),
      isMDI(other.isMDI),
      isShowSummary(other.isShowSummary),
      isMinimized(other.isMinimized),
      screenType(other.screenType),
      stateRestoreWindow(other.stateRestoreWindow),
      btnClickedState(other.btnClickedState),
      localSetting(other.localSetting ? other.localSetting->copy() : nullptr),
      isFloatingWindow(other.isFloatingWindow),
      screenTag(other.screenTag),
      rectMDI(other.rectMDI),
      rectSDI(other.rectSDI),
      rectBeforeIsSDI(other.rectBeforeIsSDI),
      minimizeFrame(other.minimizeFrame),
      parentRectAtCalcTime(other.parentRectAtCalcTime)
{
}

std::shared_ptr<SettingScreen> SettingScreen::initWithDefault()
{
    auto s = std::make_shared<SettingScreen>();
    s->isShow = true;
    s->isMDI = true;
    s->btnClickedState = kDefaultBtnClickedState;
    // Only the frame inside the main window gets a size, 785 by 500 at the origin; the other four
    // rectangles stay null, and screenType stays 0 until the caller sets it.
    s->rectMDI = QRectF(0, 0, 785, 500);
    return s;
}

void SettingScreen::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isShow, kIsShow);
    coder.encodeBool(isMDI, kIsMDI);
    coder.encodeBool(isShowSummary, kIsShowSummary);
    coder.encodeBool(isMinimized, kIsMinimized);
    coder.encodeInt32(screenType, kScreenType);
    coder.encodeInt32(stateRestoreWindow, kStateRestoreWindow);
    coder.encodeInt32(btnClickedState, kBtnClickedState);
    coder.encodeObject(localSetting, kLocalSetting);
    coder.encodeInt64(isFloatingWindow, kIsFloatingWindow);
    coder.encodeInt64(screenTag, kScreenTag);
    coder.encodeRect(rectMDI, kRectMDI);
    coder.encodeRect(rectSDI, kRectSDI);
    coder.encodeRect(rectBeforeIsSDI, kRectBeforeIsSDI);
    coder.encodeRect(minimizeFrame, kMinimizeFrame);
    coder.encodeRect(parentRectAtCalcTime, kParentFrame);
}

void SettingScreen::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isShow = coder.decodeBoolForKey(kIsShow);
    isMDI = coder.decodeBoolForKey(kIsMDI);
    isShowSummary = coder.decodeBoolForKey(kIsShowSummary);
    isMinimized = coder.decodeBoolForKey(kIsMinimized);
    screenType = coder.decodeInt32ForKey(kScreenType);
    stateRestoreWindow = coder.decodeInt32ForKey(kStateRestoreWindow);
    // An archive without this key gives 101, the state a default screen has, while a stored 103
    // comes back as 103.
    btnClickedState = coder.containsValueForKey(kBtnClickedState) ? coder.decodeInt32ForKey(kBtnClickedState)
                                                                   : kDefaultBtnClickedState;
    // The class is left open because the field may hold different kinds of setting, so code that
    // uses it must check the actual type.
    localSetting = coder.decodeObjectForKey(kLocalSetting);
    isFloatingWindow = coder.decodeInt64ForKey(kIsFloatingWindow);
    screenTag = coder.decodeInt64ForKey(kScreenTag);
    rectMDI = coder.decodeRectForKey(kRectMDI);
    rectSDI = coder.decodeRectForKey(kRectSDI);
    rectBeforeIsSDI = coder.decodeRectForKey(kRectBeforeIsSDI);
    minimizeFrame = coder.decodeRectForKey(kMinimizeFrame);
    parentRectAtCalcTime = coder.decodeRectForKey(kParentFrame);
}
