#pragma once
// The rate panel's document view: it holds the cell frames (MyCellView) in
// its grid, fills what they leave with the empty-panel colour, says whether
// its panel is the key screen (the price buttons act on clicks only then),
// and owns the panel's one flash clock: every price button of the panel
// ticks its flash on it, so the panel has one pending tick at a time.
// GUI thread.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

class RateFlashClock;

class RatePanelFlippedView : public QWidget
{
    Q_OBJECT
public:
    explicit RatePanelFlippedView(QWidget *parent = nullptr);
    ~RatePanelFlippedView() override;

    bool isFlipped() const { return true; }
    bool isKeyView() const { return m_isKeyView; }
    void setIsKeyView(bool isKeyView) { m_isKeyView = isKeyView; }

    // The panel's flash clock and the frame callbacks of its flashing items
    // (a callback answers whether the item goes on).
    RateFlashClock &flashClock();
    void startFlash(const QString &key, std::function<bool()> frame);
    void stopFlash(const QString &key);
    // The clock's timer is armed once for the flashes started between the
    // two (RateFlashClock::holdTimer).
    void holdFlashTimer();
    void releaseFlashTimer();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isKeyView = false;
    std::unique_ptr<RateFlashClock> m_clock;
    QHash<QString, std::function<bool()>> m_frames;
};
