// The account record's texts are made only when somebody reads or changes
// the record: whoever reads must see the texts a write after every rate
// gives, a loader's record must never take a figure made for the record it
// replaced, and a calculation that goes leaves its last figures behind.
#include "calculation/CalculationFixture.h"

namespace {

QString text(const OptionalText &t)
{
    return t ? *t : QStringLiteral("~");
}

QString accountTexts(const std::optional<AccountMarginInfoDto> &a)
{
    if (!a)
        return QStringLiteral("no record");
    return QStringList{text(a->receivedMargin),
                       text(a->marginMaintenanceRatio),
                       text(a->cashAmount),
                       text(a->paymentScheduledAmount),
                       text(a->positionProfitLoss),
                       text(a->openSwapProfitLoss),
                       text(a->orderRequiredMargin),
                       text(a->onOrderRequirdMargin),
                       text(a->orderCapacity),
                       text(a->paymentPossibleAmount),
                       text(a->alarmBaseAmount),
                       text(a->lossCutBaseAmount),
                       text(a->nowLeverage),
                       text(a->marginCallAmount),
                       text(a->appropriationAmount),
                       text(a->insufficientAmount),
                       text(a->positionProfitLossWithoutLockPosition),
                       text(a->openSwapProfitLossWithoutLockPosition)}
        .join(u' ');
}

class AccountTextsKeptBack : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        kept.services.system = GetParam();
        twin.services.system = GetParam();
    }
    // One rate through both; the twin's record is read at once.
    void push(const RatePushData &rate)
    {
        kept.calc->calculatingRateChain(rate, false);
        twin.calc->calculatingRateChain(rate, false);
        twinTexts = accountTexts(twin.cache.getAccountDetailForCalculating());
    }
    MarketFixture kept;
    MarketFixture twin;
    QString twinTexts;
};

// Runs of rates between two reads, with figures that move away and come
// back to the text last written, the leverage's pairs and their conversion
// pair, read by a screen and by a snapshot.
TEST_P(AccountTextsKeptBack, ReadsSeeWhatAWriteAfterEveryRateGives)
{
    MarketFixture &m = kept;
    const std::vector<std::vector<RatePushData>> runs = {
        {m.rate("1", "150.120", "150.124")},
        {m.rate("2", "1.10150", "1.10160"), m.rate("1", "150.300", "150.304"), m.rate("3", "165.100", "165.105")},
        // Away and back: the record still holds the texts of the first rate.
        {m.rate("1", "151.000", "151.004"), m.rate("1", "150.300", "150.304")},
        {m.rate("2", "1.09000", "1.09010"), m.rate("1", "149.000", "149.004"), m.rate("2", "1.11000", "1.11010"),
         m.rate("3", "166.000", "166.005"), m.rate("1", "150.010", "150.014")},
    };
    bool screen = false;
    for (const auto &run : runs) {
        for (const RatePushData &rate : run)
            push(rate);
        const auto read =
            screen ? kept.cache.getAccountDetailForUpdatingUI() : kept.cache.getAccountDetailForCalculating();
        EXPECT_EQ(accountTexts(read), twinTexts);
        EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForUpdatingUI()), twinTexts);
        screen = !screen;
    }

    // Kept writes of a calculation that goes are made before it goes.
    push(m.rate("1", "152.000", "152.004"));
    push(m.rate("2", "1.12000", "1.12010"));
    kept.calc.reset();
    EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForCalculating()), twinTexts);
}

// A loader's record replaces the record while figures are kept for it: the
// loader's record stands as given, and the next rates work from it.
TEST_P(AccountTextsKeptBack, ALoaderBetweenAKeptWriteAndTheReadKeepsItsRecord)
{
    MarketFixture &m = kept;
    push(m.rate("1", "150.120", "150.124"));
    EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForCalculating()), twinTexts);
    push(m.rate("2", "1.10150", "1.10160"));
    push(m.rate("1", "150.500", "150.504"));

    AccountMarginInfoDto loaded;
    loaded.cashAmount = txt("2500000");
    loaded.paymentScheduledAmount = txt("3000");
    loaded.receivedMargin = txt("1");
    loaded.positionProfitLoss = txt("7");
    loaded.nowLeverage = txt("9.99");
    const QString given = accountTexts(loaded);
    kept.cache.setAccountDetailForCalculating(loaded);
    twin.cache.setAccountDetailForCalculating(loaded);
    EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForUpdatingUI()), given);

    for (const RatePushData &rate : {m.rate("2", "1.10170", "1.10180"), m.rate("1", "150.050", "150.054")})
        push(rate);
    const QString after = accountTexts(kept.cache.getAccountDetailForCalculating());
    EXPECT_EQ(after, twinTexts);
    EXPECT_NE(after, given);
    EXPECT_TRUE(after.contains(u"2500000"));

    // A loader right after a read, then rates again without a read between.
    kept.cache.setAccountDetailForCalculating(loaded);
    twin.cache.setAccountDetailForCalculating(loaded);
    push(m.rate("3", "165.200", "165.205"));
    push(m.rate("1", "150.060", "150.064"));
    kept.cache.setAccountDetailForCalculating(loaded);
    twin.cache.setAccountDetailForCalculating(loaded);
    EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForCalculating()), given);
    push(m.rate("2", "1.10190", "1.10200"));
    EXPECT_EQ(accountTexts(kept.cache.getAccountDetailForCalculating()), twinTexts);
}

// The leverage rereads only the rows a rate can have moved: after other
// pairs' rows were replaced between two rates (one row, or the whole list),
// the figures equal what a calculation that read nothing before makes.
TEST_P(AccountTextsKeptBack, LeverageReadsRowsReplacedBetweenRates)
{
    MarketFixture &m = kept;
    auto replaceRow = [&](qsizetype index, const char *code, const char *bid, const char *ask) {
        m.cache.arrRateListForCalculatingReplaceObjectAtIndex(index, MarketFixture::rateRow(code, bid, ask, "1.00000"));
    };
    struct Step
    {
        const char *name;
        std::function<void()> between;
        RatePushData rate;
    };
    const Step steps[] = {
        {"a cross, then its conversion pair", [] {}, m.rate("2", "1.10150", "1.10160")},
        {"", [] {}, m.rate("1", "150.200", "150.204")},
        {"the cross's row replaced", [&] { replaceRow(1, "2", "1.20000", "1.20010"); },
         m.rate("1", "150.210", "150.214")},
        {"the conversion row replaced", [&] { replaceRow(0, "1", "140.000", "140.004"); },
         m.rate("3", "165.300", "165.305")},
        {"", [] {}, m.rate("2", "1.10170", "1.10180")},
        {"the whole list replaced",
         [&] {
             m.cache.setSoftArrRateListForCalculating({MarketFixture::rateRow("1", "151.000", "151.004", "149.500"),
                                                       MarketFixture::rateRow("2", "1.05000", "1.05010", "1.10000"),
                                                       MarketFixture::rateRow("3", "160.000", "160.005", "164.000")});
         },
         m.rate("3", "160.100", "160.105")},
        {"", [] {}, m.rate("1", "151.100", "151.104")},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.between();
        kept.calc->calculatingRateChain(step.rate, false);
        const QString texts = accountTexts(kept.cache.getAccountDetailForCalculating());
        Calculation fresh(&kept.cache, &kept.lookup, &kept.services);
        fresh.getDistinctSymbolCode();
        fresh.calculatingRatePushForMargin(&step.rate);
        EXPECT_EQ(texts, accountTexts(kept.cache.getAccountDetailForCalculating()));
    }
}

INSTANTIATE_TEST_SUITE_P(BothMarginSystems, AccountTextsKeptBack, ::testing::Values(1, 2));

} // namespace
