/*
 * Draws a text link and, on a click, passes its address through safeWebUrl() before anything is
 * opened. openURL() hands the accepted address to the opener shared by all links, or to BrowserUrl
 * when none is installed. The link's look is set up by updateButtonTitle(), and paintEvent() draws
 * the title without the style's help.
 */
#include "ui/widgets/CVNHyperLinkButton.h"

#include <QPainter>
#include "core/Log.h"
#include "ui/kit/BrowserUrl.h"

namespace {

// The function-local static is built on first use, so it is ready even for a call made during
// static initialisation.
CVNHyperLinkButton::UrlOpener &urlOpener()
{
    static CVNHyperLinkButton::UrlOpener opener;
    return opener;
}

constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 2;

} // namespace

void CVNHyperLinkButton::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

QColor CVNHyperLinkButton::titleColor()
{
    return QColor(206, 206, 206);
}

CVNHyperLinkButton::CVNHyperLinkButton(const QString &urlString, QWidget *parent)
    : QPushButton(parent)
    , m_urlString(urlString)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    updateButtonTitle();
    connect(this, &QPushButton::clicked, this, [this] { openURL(); });
}

void CVNHyperLinkButton::updateButtonTitle()
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    for (auto role : {QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, titleColor());
    setPalette(p);
    // The size hint is measured with the current font, so this follows setFont().
    updateGeometry();
    resize(sizeHint());
}

QSize CVNHyperLinkButton::sizeHint() const
{
    const QSize title = fontMetrics().size(Qt::TextSingleLine, text());
    return QSize(title.width() + 2 * kHorizontalMargin, title.height() + 2 * kVerticalMargin);
}

void CVNHyperLinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(titleColor());
    painter.drawText(rect().adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

std::optional<QUrl> CVNHyperLinkButton::safeWebUrl(const QString &urlString)
{
    // Strict mode refuses malformed text instead of repairing it; blanks around the address are
    // trimmed first so that they do not cause a refusal.
    QUrl url(urlString.trimmed(), QUrl::StrictMode);
    // A host name written without a scheme parses as a relative address, so it is refused rather
    // than completed.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http")) {
        url.setScheme(QStringLiteral("https"));
        // An explicit port 80 would otherwise be kept for https; -1 selects the scheme's default.
        // Another port, such as 8080, stays.
        if (url.port() == 80)
            url.setPort(-1);
    } else if (scheme != QLatin1String("https")) {
        return std::nullopt;
    }
    return url;
}

bool CVNHyperLinkButton::openURL()
{
    const auto url = safeWebUrl(m_urlString);
    if (!url) {
        writeLog(QStringLiteral("Link refused: "), m_urlString, true);
        return false;
    }
    if (const auto &opener = urlOpener())
        return opener(*url);
    return BrowserUrl::openInBrowser(*url, this);
}
