/*
 * Shows one headline and, when its text arrives, the article with it, and keeps the window's frame
 * in a setting shared by the process. updateHeadLineDto() puts the heading up at once and starts a
 * worker that fetches the article; the reply returns to the GUI thread in updateDetailGUI(), which
 * ignores it if another headline has taken its place. Closing copies the frame into the shared
 * setting, while saveSetting() and loadSetting() move it to and from the settings store.
 */
#include "news/NewsDetailWinCtrl.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "news/NewsVendors.h"
#include "news/NewsWorkers.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/DialogThemeColors.h"

namespace {
std::shared_ptr<NewsDetailsSetting> &sharedSetting()
{
    static std::shared_ptr<NewsDetailsSetting> setting;
    return setting;
}
} // namespace

// Creates the setting on first use, so the pointer is never null. The caller does not own it: it
// stays valid until setNewsDetailsSetting() replaces the object.
NewsDetailsSetting *NewsDetailsSetting::getNewsDetailsSetting()
{
    if (!sharedSetting())
        sharedSetting() = std::make_shared<NewsDetailsSetting>();
    return sharedSetting().get();
}

void NewsDetailsSetting::setNewsDetailsSetting(std::shared_ptr<NewsDetailsSetting> setting)
{
    sharedSetting() = std::move(setting);
}

// Looks at the shared pointer itself, so saving does not create a setting.
void NewsDetailsSetting::saveSetting()
{
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->saveNewsFrame(sharedSetting() ? sharedSetting()->frame : QRectF());
}

void NewsDetailsSetting::loadSetting()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    getNewsDetailsSetting()->frame = store ? store->getNewsFrame() : QRectF();
}

void NewsDetailsSetting::reset()
{
    getNewsDetailsSetting()->frame = QRectF();
}

NewsDetailWinCtrl::NewsDetailWinCtrl(QWidget *parent)
    : QDialog(parent, Qt::Tool),
      m_alive(std::make_shared<bool>(true))
{
    setObjectName(QStringLiteral("NewsDetailWinCtrl"));
    setModal(false);
    setWindowTitle(localizedString(QStringLiteral("NW_Groupbox_NewsDetail")));
    resize(480, 360);
    m_newsDetailsTextView = new QTextEdit(this);
    m_newsDetailsTextView->setReadOnly(true);
    m_newsDetailsTextView->setAcceptRichText(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_newsDetailsTextView);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    setPalette(pal);
    setAutoFillBackground(true);
    changeFontSize();
}

NewsDetailWinCtrl::~NewsDetailWinCtrl()
{
    *m_alive = false;
}

void NewsDetailWinCtrl::changeFontSize()
{
    m_newsDetailsTextView->setFont(UiSettings::appFontWithSize(12));
    QPalette pal = m_newsDetailsTextView->palette();
    pal.setColor(QPalette::Text, DialogThemeColors::colorString());
    pal.setColor(QPalette::Base, DialogThemeColors::colorTheme());
    m_newsDetailsTextView->setPalette(pal);
}

// The first show loads the headline given through setHeadLineDto(). If updateHeadLineDto() ran
// before, m_loaded is already set and the article is not asked for twice.
void NewsDetailWinCtrl::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        updateHeadLineDto(m_headLineDto);
    }
}

void NewsDetailWinCtrl::updateHeadLineDto(const HeadLineDtos &dto)
{
    m_loaded = true;
    m_headLineDto = dto;
    m_newsTitle = newsvendors::articleHeading(dto.announceDate, dto.headLine);
    // Plain text: a headline is never read as markup.
    m_newsDetailsTextView->setPlainText(m_newsTitle);
    // The ids are copied for the worker, because m_headLineDto belongs to the GUI thread and may
    // change while the request runs.
    const QString vendorId = textOrEmpty(dto.vendorId);
    const QString newsId = textOrEmpty(dto.newsId);
    QPointer<NewsDetailWinCtrl> self(this);
    newsworkers::start(QStringLiteral("Corvane.NewsArticle"), [self, vendorId, newsId] {
        WebService *service = sessionServices().service();
        if (!service)
            return;
        NSCustomResult envelope;
        const auto article = service->getNewsDetail(
            vendorId, newsId, envelope,
            methodTag(QStringLiteral("NewsDetailWinCtrl"), QStringLiteral("threadGetDetailData:")));
        // On a failed request the heading stays alone in the window.
        if (!article || !envelope.isOK())
            return;
        const QString content = textOrEmpty(article->newsContent);
        platform::runOnMain(self.data(), [self, newsId, content] {
            if (self)
                self->updateDetailGUI(newsId, content);
        });
    });
}

void NewsDetailWinCtrl::updateDetailGUI(const QString &newsId, const QString &content)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A reply for a headline the window has left is dropped.
    if (newsId != textOrEmpty(m_headLineDto.newsId))
        return;
    // Replaces the whole text, so the stored heading goes in again with the article.
    m_newsDetailsTextView->setPlainText(newsvendors::articleText(m_newsTitle, content));
    ++m_articlesShown;
}

// The frame is kept in memory here; saveSetting() has to follow for it to last beyond this run.
void NewsDetailWinCtrl::closeEvent(QCloseEvent *event)
{
    NewsDetailsSetting::getNewsDetailsSetting()->frame = QRectF(geometry());
    QDialog::closeEvent(event);
}
