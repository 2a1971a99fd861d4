/*
 * Checks how Configuration takes three lists of currency pairs out of XML: the default pairs of
 * the rate list, those of the rate panel, and the pairs whose spread is hidden. The parsing tests
 * feed text to parse() or a path to loadFile() and then read the three getters, where nullopt
 * means that the setting was not found. One test reads the shared object, which is filled from the
 * bundled file. The last one follows the next step, in which matchPairs() turns default codes into
 * pair records by way of their display text.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>
#include "core/Configuration.h"

namespace {

// Returns an optional so that the result compares directly with the getters and can stand beside
// nullopt in the tables.
std::optional<QStringList> list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *i : items)
        out.append(QString::fromLatin1(i));
    return out;
}

TEST(ConfigXml, ThreeSettingsAreTakenFromTheirPlaces)
{
    struct Case
    {
        const char *name;
        const char *xml;
        std::optional<QStringList> rateList;
        std::optional<QStringList> ratePanel;
        std::optional<QStringList> invisible;
    };
    // Where a string stands decides where it goes: inside the field RateListPage.default to the
    // rate list, inside the record Stream to the hidden spreads, and in the other places shown
    // here to the panel default, where a later string replaces an earlier one. Nesting is not
    // counted, so the end of an inner field or record already leaves the outer one. Hidden entries
    // are split after three letters, ZARJPY into ZAR/JPY; in "USDJPY,,EU" the empty and the
    // two-letter entry are dropped.
    const Case cases[] = {
        {"all three",
         "<config><record name=\"RateListPage\"><field name=\"RateListPage.default\"><string>USDJPY,EURJPY</string>"
         "</field></record><record name=\"RatePanelPage\"><field name=\"RatePanelPage.default\"><string>EURUSD</string>"
         "</field></record><record name=\"Stream\"><field name=\"x\"><string>ZARJPY,TRYJPY</string></field></record>"
         "</config>",
         list({"USDJPY", "EURJPY"}), list({"EURUSD"}), list({"ZAR/JPY", "TRY/JPY"})},
        {"string directly inside Stream",
         "<config><record name=\"Stream\"><string>MXNJPY</string></record></config>", std::nullopt, std::nullopt,
         list({"MXN/JPY"})},
        {"later stray string wins the panel default",
         "<config><string>USDJPY</string><record name=\"Other\"><string>GBPJPY,AUDJPY</string></record></config>",
         std::nullopt, list({"GBPJPY", "AUDJPY"}), std::nullopt},
        {"end of any field leaves the rate-list field",
         "<config><field name=\"RateListPage.default\"><field name=\"inner\"/><string>EURJPY</string></field>"
         "</config>",
         std::nullopt, list({"EURJPY"}), std::nullopt},
        {"end of any record leaves Stream",
         "<config><record name=\"Stream\"><record name=\"inner\"/><string>CHFJPY</string></record></config>",
         std::nullopt, list({"CHFJPY"}), std::nullopt},
        {"other elements and attributes are ignored",
         "<config><record name=\"Stream\" kind=\"x\"><note>USDJPY</note></record><list><item>x</item></list>"
         "</config>",
         std::nullopt, std::nullopt, std::nullopt},
        {"short hidden-spread entries are skipped",
         "<config><record name=\"Stream\"><string>USDJPY,,EU</string></record></config>", std::nullopt,
         std::nullopt, list({"USD/JPY"})},
        {"empty document", "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since the lists found by one parse would otherwise still be
        // there for the next.
        Configuration configuration;
        configuration.parse(QByteArray(c.xml));
        EXPECT_EQ(configuration.getRateListCurrencyPairDefault(), c.rateList);
        EXPECT_EQ(configuration.getRatePanelCurrencyPairDefault(), c.ratePanel);
        EXPECT_EQ(configuration.getInvisibleSpreadList(), c.invisible);
        // Parsing fills only the default codes; these two lists stay empty after it.
        EXPECT_TRUE(configuration.rateListCurrencyPair().isEmpty());
        EXPECT_TRUE(configuration.ratePanelCurrencyPair().isEmpty());
    }
}

TEST(ConfigXml, MalformedFileKeepsWhatWasReadBeforeTheErrorAndSaysWhy)
{
    Configuration configuration;
    QString error;
    EXPECT_FALSE(configuration.parse(
        QByteArray("<config><record name=\"Stream\"><string>ZARJPY</string></record>"
                   "<field name=\"RateListPage.default\"><string>USDJPY</strin></field>"),
        &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(configuration.getInvisibleSpreadList(), list({"ZAR/JPY"}));
    // The text before the broken end tag was already delivered.
    EXPECT_EQ(configuration.getRateListCurrencyPairDefault(), list({"USDJPY"}));

    // Four ways to be malformed: an element left open, no markup at all, tags closed in the wrong
    // order, and an entity that was never declared. Each must fail and give a reason.
    for (const char *broken : {"<config>", "not xml at all", "<a><b></a>", "<config>&bogus;</config>"}) {
        Configuration other;
        QString why;
        EXPECT_FALSE(other.parse(QByteArray(broken), &why)) << broken;
        EXPECT_FALSE(why.isEmpty()) << broken;
    }
}

TEST(ConfigXml, MissingOrUnreadableFileLeavesEverySettingAbsent)
{
    QTemporaryDir dir;
    Configuration configuration;
    // Nothing was written into the temporary folder, so this path does not exist.
    EXPECT_FALSE(configuration.loadFile(dir.filePath(QStringLiteral("config.xml"))));
    EXPECT_FALSE(configuration.loadFile(dir.path())); // a folder
    EXPECT_EQ(configuration.getInvisibleSpreadList(), std::nullopt);
    EXPECT_EQ(configuration.getRateListCurrencyPairDefault(), std::nullopt);
    EXPECT_EQ(configuration.getRatePanelCurrencyPairDefault(), std::nullopt);
}

TEST(ConfigXml, BundledFileGivesTheDefaultPairs)
{
    Configuration &shared = Configuration::getConfiguration();
    EXPECT_EQ(&shared, &Configuration::getConfiguration());
    const auto rateList = shared.getRateListCurrencyPairDefault();
    const auto ratePanel = shared.getRatePanelCurrencyPairDefault();
    const auto hidden = shared.getInvisibleSpreadList();
    // Stops the test here if a list is absent, because the lines below dereference all three.
    ASSERT_TRUE(rateList && ratePanel && hidden);
    EXPECT_EQ(rateList->first(), QStringLiteral("USDJPY"));
    EXPECT_EQ(ratePanel->first(), QStringLiteral("USDJPY"));
    EXPECT_TRUE(hidden->contains(QStringLiteral("ZAR/JPY")));
    for (const QString &code : *rateList + *ratePanel)
        EXPECT_EQ(code.size(), 6) << qPrintable(code);
}

// Holds just what matching needs here: the text that is compared and a code to tell the rows
// apart.
struct Pair
{
    OptionalText symbolCode;
    OptionalText symbolText;
};

TEST(ConfigXml, DefaultCodesAreMatchedWithPairRecordsByDisplayText)
{
    using Row = std::shared_ptr<const Pair>;
    const QList<Row> records = {
        std::make_shared<const Pair>(Pair{QStringLiteral("1"), QStringLiteral("USD/JPY")}),
        std::make_shared<const Pair>(Pair{QStringLiteral("2"), QStringLiteral("EUR/JPY")}),
        std::make_shared<const Pair>(Pair{QStringLiteral("3"), std::nullopt}),
        std::make_shared<const Pair>(Pair{QStringLiteral("4"), QStringLiteral("EUR/JPY")}),
    };
    // The result follows the order of the codes, not of the records. EURJPY becomes EUR/JPY and
    // takes record 2, not 4, which has the same text; USDJPY takes record 1. The short, empty and
    // spaced codes match nothing, GBPJPY has no record, and record 3 is passed over for want of a
    // text.
    const QList<Row> matched =
        Configuration::matchPairs(list({"EURJPY", "JP", "US DJPY", "GBPJPY", "USDJPY", ""}), records);
    ASSERT_EQ(matched.size(), 2);
    EXPECT_EQ(matched[0]->symbolCode, QStringLiteral("2")); // the first record of that text
    EXPECT_EQ(matched[1]->symbolCode, QStringLiteral("1"));
    EXPECT_TRUE(Configuration::matchPairs(std::nullopt, records).isEmpty());
    EXPECT_EQ(Configuration::displayTextForCode(QStringLiteral("USDJPY")), QStringLiteral("USD/JPY"));
    EXPECT_EQ(Configuration::displayTextForCode(QStringLiteral("US")), std::nullopt);
}

} // namespace
