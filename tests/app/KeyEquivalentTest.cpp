// The key equivalents of the application object.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "app/CVNApplication.h"

namespace {

using K = CVNApplication::KeyEquivalent;

// Stands in for the active window and counts the close requests that reach it instead of closing.
// Q_OBJECT in a .cpp file needs the .moc include at the end of the file.
class ClosingWindow : public QWidget
{
    Q_OBJECT
public:
    int closes = 0;
public slots:
    void closeWindow() { ++closes; }
};

} // namespace

// Modifiers must match exactly, so extra ones are not ignored: Ctrl+Z gives Undo, adding Shift
// gives Redo, and adding Alt as well gives None.
TEST(KeyEquivalentTest, OnlyExactlyControlOrControlShiftMapToActions)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        K expected;
    };
    const Case cases[] = {
        {Qt::Key_X, Qt::ControlModifier, K::Cut},
        {Qt::Key_C, Qt::ControlModifier, K::Copy},
        {Qt::Key_V, Qt::ControlModifier, K::Paste},
        {Qt::Key_Z, Qt::ControlModifier, K::Undo},
        {Qt::Key_A, Qt::ControlModifier, K::SelectAll},
        {Qt::Key_Q, Qt::ControlModifier, K::CloseWindow},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, K::Redo},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, K::None},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, K::None},
        {Qt::Key_C, Qt::NoModifier, K::None},
        {Qt::Key_C, Qt::AltModifier, K::None},
        {Qt::Key_B, Qt::ControlModifier, K::None},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, K::None},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the printed key code
    // and modifiers identify the row that failed.
    for (const Case &c : cases)
        EXPECT_EQ(CVNApplication::keyEquivalentFor(c.key, c.modifiers), c.expected) << c.key << " " << c.modifiers;
}

// The steps build on one another in a single field, so their order matters: the clipboard text is
// pasted, selected, cut and then restored.
TEST(KeyEquivalentTest, TextActionsReachTheFocusedFieldAndAreConsumedOnlyThere)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    layout->addWidget(field);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::Paste, field, &window));
    EXPECT_EQ(field->text(), QStringLiteral("pasted"));
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::SelectAll, field, &window));
    EXPECT_EQ(field->selectedText(), QStringLiteral("pasted"));
    // Cut takes only the selected text, so it relies on the SelectAll before it to empty the
    // field.
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::Cut, field, &window));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));
    // Undo reverts just the latest edit, the cut, so the pasted text returns whole.
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::Undo, field, &window));
    EXPECT_EQ(field->text(), QStringLiteral("pasted"));

    // Nothing that can paste has the focus: the event goes on as usual.
    EXPECT_FALSE(CVNApplication::sendKeyEquivalent(K::Paste, nullptr, &window));
    // A plain QWidget has no copy slot, so a non-null focus widget alone does not make the key
    // consumed.
    EXPECT_FALSE(CVNApplication::sendKeyEquivalent(K::Copy, &window, &window));
    // The application answers undo and redo itself.
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::Undo, nullptr, nullptr));
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::Redo, nullptr, nullptr));
}

// The close request goes to the window argument whether or not a field has the focus, so the count
// rises from 1 to 2.
TEST(KeyEquivalentTest, CloseWindowGoesToTheActiveWindowAndIsAlwaysConsumed)
{
    ClosingWindow window;
    auto *field = new QLineEdit(&window);
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::CloseWindow, field, &window));
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::CloseWindow, nullptr, &window));
    EXPECT_EQ(window.closes, 2);

    // A window without closeWindow: nothing happens, the key is still used up.
    QWidget plain;
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::CloseWindow, nullptr, &plain));
    EXPECT_TRUE(CVNApplication::sendKeyEquivalent(K::CloseWindow, nullptr, nullptr));
    // Still 2: neither the plain window nor the null one passed the request on to the earlier
    // window.
    EXPECT_EQ(window.closes, 2);
}

#include "KeyEquivalentTest.moc"
