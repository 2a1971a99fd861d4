#pragma once
// The news article window: one headline with its full text, opened from the
// ticker and reused while it shows. A floating window over the main window;
// the frame the user gives it is remembered (NewsDetailsSetting) from one
// run to the next. The article is asked for on a worker of its own
// (NewsWorkers) for each headline shown; a reply for a headline the window
// has moved on from is dropped. Service texts are shown as plain text. GUI
// thread.
#include <QDialog>
#include <QRectF>
#include <memory>
#include "WebService/dto/HeadLineDtos.h"

class QTextEdit;

// The remembered frame of the article window (one per process).
class NewsDetailsSetting
{
public:
    static NewsDetailsSetting *getNewsDetailsSetting();
    static void setNewsDetailsSetting(std::shared_ptr<NewsDetailsSetting> setting);
    // The frame to the settings store (the empty rectangle without one).
    static void saveSetting();
    // The frame from the settings store (the empty rectangle when none).
    static void loadSetting();
    // The empty rectangle.
    static void reset();

    QRectF frame;
};

class NewsDetailWinCtrl : public QDialog
{
    Q_OBJECT
public:
    explicit NewsDetailWinCtrl(QWidget *parent = nullptr);
    ~NewsDetailWinCtrl() override;

    void setHeadLineDto(const HeadLineDtos &dto) { m_headLineDto = dto; }
    void setInitFrame(const QRectF &frame) { m_initFrame = frame; }
    QRectF initFrame() const { return m_initFrame; }
    // Shows the headline and starts loading its article.
    void updateHeadLineDto(const HeadLineDtos &dto);
    void changeFontSize();

    const HeadLineDtos &headLineDto() const { return m_headLineDto; }
    QString newsTitle() const { return m_newsTitle; }
    QTextEdit *newsDetailsTextView() const { return m_newsDetailsTextView; }
    int articlesShown() const { return m_articlesShown; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateDetailGUI(const QString &newsId, const QString &content);

    HeadLineDtos m_headLineDto;
    QString m_newsTitle;
    QRectF m_initFrame;
    QTextEdit *m_newsDetailsTextView = nullptr;
    bool m_loaded = false;
    int m_articlesShown = 0;
    std::shared_ptr<bool> m_alive;
};
