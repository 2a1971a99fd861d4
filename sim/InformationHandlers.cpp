#include "InformationHandlers.h"

#include "PagedList.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

using namespace simutil;

namespace {

struct Notice {
    QString id;
    QString start;
    QString headLine;
    QString content;
};

QList<Notice> notices(bool customer)
{
    const QDateTime now = serverNow();
    auto at = [&](int hoursAgo) { return dotted(now.addSecs(-3600 * hoursAgo)); };
    if (customer)
        return {
            {QStringLiteral("C1001"), at(5), QStringLiteral("ご登録メールアドレスの確認のお願い"),
             QStringLiteral("ご登録のメールアドレスに確認メールをお送りしました。\n内容をご確認ください。")},
            {QStringLiteral("C1002"), at(30), QStringLiteral("年間取引報告書の交付について"),
             QStringLiteral("年間取引報告書を電子交付いたしました。")},
        };
    return {
        {QStringLiteral("N2001"), at(2), QStringLiteral("システムメンテナンスのお知らせ"),
         QStringLiteral(
             "<p>下記の日程でシステムメンテナンスを実施いたします。<br>メンテナンス中はお取引いただけません。</p>"
             "<script>document.title = 'script ran';</script>"
             "<p><a href=\"https://www.example.com/maintenance\">詳しくはこちら</a> / "
             "<a href=\"javascript:alert(1)\">script link</a> / "
             "<a href=\"file:///etc/passwd\">file link</a></p>"
             "<img src=\"https://www.example.com/tracker.png\">")},
        {QStringLiteral("N2002"), at(26), QStringLiteral("年末年始のお取引について"),
         QStringLiteral("年末年始は取引時間が変更となります。")},
        {QStringLiteral("N2003"), at(50), QStringLiteral("スワップポイント変更のお知らせ"),
         QStringLiteral("一部通貨ペアのスワップポイントを変更いたしました。")},
        {QStringLiteral("N2004"), at(80), QStringLiteral("Trading hours during the holidays"),
         QStringLiteral("Trading hours change over the holidays.")},
    };
}

struct NewsItem {
    QString vendorId;
    QString newsId;
    QString date;
    QString headLine;
};

int g_newsCount = 24;

QList<NewsItem> news()
{
    static const char *heads[] = {
        "ドル円、東京時間は小動き", "ユーロ、欧州指標を受けて上昇", "ポンド、英中銀の発言で反落",
        "豪ドル、資源価格の上昇で堅調", "NY市場、米長期金利の低下でドル売り優勢", "クロス円、リスク選好で全面高",
        "南アランド、格付け見通しを受けて軟調", "スイスフラン、安全資産需要で買われる",
    };
    const QDateTime now = serverNow();
    QList<NewsItem> out;
    // The vendors take turns: 1, 2, 1, 7, 8, 6 (NV24), ...
    static const char *vendors[] = {"1", "2", "1", "7", "8", "6"};
    for (int i = 0; i < g_newsCount; ++i) {
        NewsItem n;
        n.vendorId = QString::fromLatin1(vendors[i % 6]);
        n.newsId = QStringLiteral("NW%1").arg(5000 + i);
        n.date = dotted(now.addSecs(-600 * i));
        n.headLine = QString::fromUtf8(heads[i % 8]);
        out.append(n);
    }
    return out;
}

bool inDays(const QString &value, const QString &from, const QString &to)
{
    const QString v = digits14(value, QStringLiteral("000000"));
    const QString f = digits14(from, QStringLiteral("000000"));
    const QString t = digits14(to, QStringLiteral("235959"));
    return (f.isEmpty() || v >= f) && (t.isEmpty() || v <= t);
}

void installNotices(ServiceRouter &router, bool customer)
{
    const QString prefix = customer ? QStringLiteral("customerInformation") : QStringLiteral("information");
    router.add(prefix + QStringLiteral("SearchService/searchInformation"), [customer](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("informationSearchConditionDto")).toObject();
        QList<QJsonObject> rows;
        for (const Notice &n : notices(customer)) {
            if (!inDays(n.start, text(cond, "deliveryDateFrom"), text(cond, "deliveryDateTo")))
                continue;
            rows.append(QJsonObject{{QStringLiteral("informationId"), n.id},
                                    {QStringLiteral("displayStartDateTime"), n.start},
                                    {QStringLiteral("headLine"), n.headLine},
                                    {QStringLiteral("channel"), QStringLiteral("12")}});
        }
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, c.body.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        return ServiceReply::ok({{QStringLiteral("informationDtosCnt"), num(page.size())},
                                 {QStringLiteral("informationDtos"), page},
                                 {QStringLiteral("pagingResultDto"), paging}});
    });
    router.add(prefix + QStringLiteral("DetailService/getInformationDetail"), [customer](const ServiceCall &c) {
        const QString id = text(c.body, "informationId");
        for (const Notice &n : notices(customer)) {
            if (n.id != id)
                continue;
            return ServiceReply::ok({{QStringLiteral("informationDto"),
                                      QJsonObject{{QStringLiteral("informationId"), n.id},
                                                  {QStringLiteral("displayStartDateTime"), n.start},
                                                  {QStringLiteral("headLine"), n.headLine},
                                                  {QStringLiteral("channel"), QStringLiteral("12")}}},
                                     {QStringLiteral("informationContent"), n.content}});
        }
        return ServiceReply::fail({QStringLiteral("WCDA_INFORMATION_0001"), QStringLiteral("お知らせが見つかりません。")});
    });
}

} // namespace

void InformationHandlers::install(ServiceRouter &router, int newsCount)
{
    g_newsCount = newsCount;
    installNotices(router, false);
    installNotices(router, true);

    router.add(QStringLiteral("newsSearchService/searchNewsRequiredVendorId"), [](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("headLineSearchConditionDto")).toObject();
        QStringList vendors;
        for (const QJsonValue &v : cond.value(QStringLiteral("vendorIds")).toArray())
            vendors.append(text(v));
        QList<QJsonObject> rows;
        for (const NewsItem &n : news()) {
            if (!vendors.isEmpty() && !vendors.contains(n.vendorId))
                continue;
            if (!inDays(n.date, text(cond, "deliveryDateFrom"), text(cond, "deliveryDateTo")))
                continue;
            rows.append(QJsonObject{{QStringLiteral("vendorId"), n.vendorId},
                                    {QStringLiteral("newsId"), n.newsId},
                                    {QStringLiteral("announceDate"), n.date},
                                    {QStringLiteral("headLine"), n.headLine},
                                    {QStringLiteral("registrationDateTime"), n.date},
                                    {QStringLiteral("correctionDateTime"), QString()},
                                    {QStringLiteral("detailExistFlg"), QStringLiteral("1")}});
        }
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        return ServiceReply::ok({{QStringLiteral("newsDtosCnt"), num(page.size())},
                                 {QStringLiteral("headLineDtos"), page},
                                 {QStringLiteral("pagingResultDto"), paging}});
    });

    router.add(QStringLiteral("newsDetailService/getNewsDetail"), [](const ServiceCall &c) {
        for (const NewsItem &n : news()) {
            if (n.newsId != text(c.body, "newsId") || n.vendorId != text(c.body, "vendorId"))
                continue;
            return ServiceReply::ok({{QStringLiteral("announceDate"), n.date},
                                     {QStringLiteral("headLine"), n.headLine},
                                     {QStringLiteral("newsContent"),
                                      n.headLine + QStringLiteral("。\n市場関係者によると、目先は方向感に乏しい展開が続く見通し。")}});
        }
        return ServiceReply::fail({QStringLiteral("WCDA_NEWS_0001"), QStringLiteral("ニュースが見つかりません。")});
    });
}
