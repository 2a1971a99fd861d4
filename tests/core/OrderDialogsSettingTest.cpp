// The order-window registry: saving the open windows' records, re-creating
// them by kind, showing them, and the waiting list of package records.
#include "core/OrderDialogsSetting.h"
#include "core/StoreTestSupport.h"

namespace {

// Stands for an order window's saved parameter record.
class FakeOrderRecord : public platform::ArchivedObject, public OrderDialogKind
{
    // The class name and the two keys used below identify this record in the archive, so
    // encodeWithCoder and initWithCoder must change together.
    CVN_ARCHIVED(FakeOrderRecord)
public:
    void encodeWithCoder(platform::KeyedArchiver &coder) const override
    {
        coder.encodeInt32(dialogType, QStringLiteral("sDialogType"));
        coder.encodeString(label, QStringLiteral("label"));
    }
    void initWithCoder(const platform::KeyedUnarchiver &coder) override
    {
        dialogType = coder.decodeInt32ForKey(QStringLiteral("sDialogType"));
        label = coder.decodeStringForKey(QStringLiteral("label"));
    }
    // This answer is what the waiting list is searched by: getTempOrderDialog(6) finds the records
    // that return 6 here.
    qint32 orderDialogType() const override { return dialogType; }

    qint32 dialogType = 0;
    OptionalText label;
};
CVN_REGISTER_ARCHIVED(FakeOrderRecord)

std::shared_ptr<FakeOrderRecord> record(qint32 kind, const QString &label)
{
    auto r = std::make_shared<FakeOrderRecord>();
    r->dialogType = kind;
    r->label = label;
    return r;
}

QString labelOf(const platform::ObjectPtr &object)
{
    auto r = std::dynamic_pointer_cast<FakeOrderRecord>(object);
    return r ? textOrEmpty(r->label) : QStringLiteral("<none>");
}

class FakeWindow : public OrderWindowRestorable
{
public:
    // The record must not be null, because dialogType() reads through it without a check.
    explicit FakeWindow(std::shared_ptr<FakeOrderRecord> r) : m_record(std::move(r)) {}
    qint32 dialogType() const override { return m_record->dialogType; }
    platform::ObjectPtr orderParamSettingForSave() override
    {
        // Counts the calls, so a test can tell one refresh per save from none or several.
        ++refreshed;
        return m_record;
    }
    // Keeps each sender in order, so one comparison checks both how often the window was shown and
    // over what.
    void showWindow(QObject *sender) override { shownOver.append(sender); }

    std::shared_ptr<FakeOrderRecord> m_record;
    int refreshed = 0;
    QList<QObject *> shownOver;
};

class OrderDialogsTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The registry is static, so windows and waiting records left by an earlier test would
        // otherwise show up in this one.
        OrderDialogsSetting::resetForTesting();
        m_store = SettingInfo::getSettingInfo();
        ASSERT_NE(m_store, nullptr);
        m_store->updateUserSettingWithUserId(QString());
        // Every kind re-creates a fake window; the ones that add themselves do so.
        for (qint32 kind : {0, 2, 3, 4, 5, 6, 7})
            OrderDialogsSetting::registerFactory(kind, [this, kind](const platform::ObjectPtr &r) {
                // Logs every factory call, including those for kinds that do not add themselves,
                // so created shows what loading asked for. The lambda holds this and is valid only
                // while the fixture lives.
                created.append(labelOf(r));
                auto w = std::make_shared<FakeWindow>(std::dynamic_pointer_cast<FakeOrderRecord>(r));
                // Kinds 3 and 6 are left for loadSetting to add. If it added the other kinds as
                // well, or missed these two, openLabels() would no longer match the saved order.
                if (kind != OrderDialogKind::AllCloseOrder && kind != OrderDialogKind::PackageOrder)
                    OrderDialogsSetting::addOrderDialog(w);
                return w;
            });
    }
    void TearDown() override
    {
        OrderDialogsSetting::resetForTesting();
        StoreTest::TearDown();
    }

    // The static cast holds only because these tests put nothing but FakeWindow objects in the
    // list.
    static QStringList openLabels()
    {
        QStringList out;
        for (const auto &w : OrderDialogsSetting::getListOfOrderDialog())
            out.append(textOrEmpty(static_cast<FakeWindow *>(w.get())->m_record->label));
        return out;
    }

    SettingInfo *m_store = nullptr;
    QStringList created;
};

} // namespace

TEST_F(OrderDialogsTest, NothingStoredRecreatesNothing)
{
    OrderDialogsSetting::loadSetting();
    EXPECT_TRUE(created.isEmpty());
    EXPECT_TRUE(OrderDialogsSetting::getListOfOrderDialog().isEmpty());
    EXPECT_TRUE(OrderDialogsSetting::getTempListOfOrderDialog().isEmpty());
    EXPECT_EQ(OrderDialogsSetting::getTempOrderDialog(6), nullptr);
}

TEST_F(OrderDialogsTest, SavedWindowsComeBackByKindAfterTheNextStart)
{
    // Open windows of every kind, a change window among them.
    const QList<std::pair<qint32, QString>> open = {
        {0, "new-a"}, {1, "change"}, {2, "quick"}, {3, "all-close"}, {4, "large"},
        {5, "horizontal"}, {6, "package"}, {7, "repeat"}, {9, "unknown"}, {0, "new-b"},
    };
    // Keeps the windows at hand so their refresh counts can be read after saving.
    QList<std::shared_ptr<FakeWindow>> windows;
    for (const auto &[kind, label] : open) {
        windows.append(std::make_shared<FakeWindow>(record(kind, label)));
        OrderDialogsSetting::addOrderDialog(windows.last());
    }
    // A waiting record is not an open window: it comes back in the temporary list, and "waiting"
    // never appears among the created labels.
    OrderDialogsSetting::addTempOrderDialog(record(6, "waiting"));
    OrderDialogsSetting::saveSetting();
    for (const auto &w : windows)
        EXPECT_EQ(w->refreshed, 1); // every record refreshed before it is stored
    m_store->saveUserSettingWithUserId(QString());

    // The next run.
    OrderDialogsSetting::resetForTesting();
    // Called by hand to register the factories again after the reset. It also fetches a store,
    // which reopen() replaces on the next line.
    SetUp();
    m_store = reopen();
    ASSERT_NE(m_store, nullptr);
    m_store->updateUserSettingWithUserId(QString());
    QList<OrderWindowPtr> allClose;
    // Has to be set before loadSetting(), which reports the re-created all-close window through
    // it.
    OrderDialogsSetting::setAllCloseOrderDlgHandler([&](const OrderWindowPtr &w) { allClose.append(w); });
    OrderDialogsSetting::loadSetting();

    // Ten windows were saved and eight return. Kind 1 is refused a factory and kind 9 has none
    // registered, so "change" and "unknown" drop out, while both windows of kind 0 come back.
    const QStringList expected = {"new-a", "quick", "all-close", "large", "horizontal", "package", "repeat", "new-b"};
    EXPECT_EQ(created, expected);
    EXPECT_EQ(openLabels(), expected); // each window once, in the saved order
    ASSERT_EQ(allClose.size(), 1);
    EXPECT_EQ(allClose.at(0)->dialogType(), OrderDialogKind::AllCloseOrder);
    ASSERT_NE(OrderDialogsSetting::packageWindow(), nullptr);
    EXPECT_EQ(OrderDialogsSetting::packageWindow()->dialogType(), OrderDialogKind::PackageOrder);
    EXPECT_TRUE(OrderDialogsSetting::isShowAllCloseOrderDlgCtrl());
    const auto waiting = OrderDialogsSetting::getTempListOfOrderDialog();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(labelOf(waiting.at(0)), QStringLiteral("waiting"));

    // Shown over the main window once it is on screen.
    QObject mainWindow;
    OrderDialogsSetting::setMainWindowProvider([&] { return &mainWindow; });
    // The argument is null, yet each window must be shown exactly once, over the object the
    // provider returns.
    OrderDialogsSetting::showOrderDlgOnWindow(nullptr);
    for (const auto &w : OrderDialogsSetting::getListOfOrderDialog())
        EXPECT_EQ(static_cast<FakeWindow *>(w.get())->shownOver, QList<QObject *>{&mainWindow});

    // The all-close window closes and leaves the list.
    OrderDialogsSetting::removeOrderDialog(allClose.at(0).get());
    // Only one window of kind 3 was open, so removing it turns the answer from true to false. The
    // allClose list still owns the object, which keeps the raw pointer valid during the removal.
    EXPECT_FALSE(OrderDialogsSetting::isShowAllCloseOrderDlgCtrl());
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(OrderDialogsTest, WaitingRecordsAreTakenFirstInFirstOut)
{
    OrderDialogsSetting::addTempOrderDialog(record(6, "first"));
    OrderDialogsSetting::addTempOrderDialog(record(0, "other"));
    OrderDialogsSetting::addTempOrderDialog(record(6, "second"));
    // Each call takes the oldest record of the asked kind out of the list, passing over "other",
    // which has kind 0. The third call finds no kind 6 left and gives null.
    EXPECT_EQ(labelOf(OrderDialogsSetting::getTempOrderDialog(6)), QStringLiteral("first"));
    EXPECT_EQ(labelOf(OrderDialogsSetting::getTempOrderDialog(6)), QStringLiteral("second"));
    EXPECT_EQ(OrderDialogsSetting::getTempOrderDialog(6), nullptr);
    EXPECT_EQ(OrderDialogsSetting::getTempListOfOrderDialog().size(), 1);
    // A record that names no kind is never taken.
    OrderDialogsSetting::addTempOrderDialog(QuitSetting::initWithDefault());
    // Asking for -1 must neither match a record without a kind nor act as a wildcard for the kind
    // 0 record still waiting.
    EXPECT_EQ(OrderDialogsSetting::getTempOrderDialog(-1), nullptr);
    // Kind 1, the change window, cannot get a factory, which is why such a window is saved but not
    // re-created.
    EXPECT_FALSE(OrderDialogsSetting::registerFactory(1, [](const platform::ObjectPtr &) { return nullptr; }));
}
