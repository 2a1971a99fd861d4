#pragma once
// A borderless link: a grey, underlined, right-aligned title that opens
// URLString() in the user's browser when clicked. It never takes the
// keyboard focus and shows the pointing hand.
//
// Only web addresses are opened: an "https" address as it stands, an "http"
// one upgraded to "https"; anything else (other schemes, relative or empty
// addresses) is refused and logged.
#include <QPushButton>
#include <QUrl>
#include <functional>
#include <optional>

class CVNHyperLinkButton : public QPushButton
{
    Q_OBJECT
public:
    // The opener used by every link (the default asks the desktop to open the
    // address). Tests install a recorder; an empty function restores the
    // default.
    using UrlOpener = std::function<bool(const QUrl &)>;
    static void setUrlOpener(UrlOpener opener);

    // The title colour: grey 206/255 on each channel.
    static QColor titleColor();

    // urlString is the default address (configuration of the owner).
    explicit CVNHyperLinkButton(const QString &urlString = QString(), QWidget *parent = nullptr);

    QString URLString() const { return m_urlString; }
    void setURLString(const QString &urlString) { m_urlString = urlString; }

    // Restyles the title and resizes the button to fit it; the owner calls it
    // again after setting a new title.
    void updateButtonTitle();

    // Opens URLString(); answers false when it was refused or could not be
    // opened.
    bool openURL();

    // The address actually opened for a text, or nothing when it is refused.
    static std::optional<QUrl> safeWebUrl(const QString &urlString);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_urlString;
};
