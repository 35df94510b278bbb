#include "ModelTesterLog.h"

#include "base/Exceptions.h"
#include "document/RowList.h"
#include "support/ProgressRecorder.h"
#include "ui/ListEditor.h"
#include "ui/RowListModel.h"
#include "ui/RowListView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

struct NameRow {
    std::string Name;
    bool operator==(const NameRow&) const = default;
};

const std::string Refusal = "Names may not start with a digit";

// A list of names of 8 characters at most that refuses a name starting with a digit, typed or
// inserted.
class NamesModel final : public RowListModelOf<NameRow> {
public:
    explicit NamesModel(RowList<NameRow>& list)
        : RowListModelOf<NameRow>(list)
    {
        SetColumns({ { QStringLiteral("Name"), 120, 8 } });
    }

protected:
    QString ListText(int row, int) const override
    {
        return QString::fromStdString(List()[row].Name);
    }
    void SetListText(int row, int column, const QString& text) override
    {
        CheckNewCell(column, text);
        List().Update(row, { text.toStdString() });
    }
    void CheckNewCell(int, const QString& text) override
    {
        if (!text.isEmpty() && text.front().isDigit())
            throw Error(Refusal);
    }
    void InsertListRow(int row, const std::vector<QString>& cells) override
    {
        CheckNewCell(0, cells.at(0));
        List().Insert(row, { cells.at(0).left(8).toStdString() });
    }
    void RemoveListRow(int row) override { List().Remove(row); }
};

std::vector<std::string> Names(const RowList<NameRow>& list)
{
    std::vector<std::string> names;
    for (const NameRow& row : list)
        names.push_back(row.Name);
    return names;
}

class TestEditor final : public ListEditor {
public:
    explicit TestEditor(RowListModel& model) { Bind(model, QString()); }
};

} // namespace

class RowListEditing : public ::testing::Test {
protected:
    RowList<NameRow> List;
    ScriptedPrompt Prompts;
    NamesModel Model { List };

    RowListEditing() { Model.SetErrorPrompt(&Prompts); }

    void SetNames(std::vector<std::string> names)
    {
        std::vector<NameRow> rows;
        for (std::string& name : names)
            rows.push_back({ std::move(name) });
        List.Assign(std::move(rows));
    }
    QStringList Shown() const
    {
        QStringList texts;
        for (int row = 0; row < Model.rowCount(); ++row)
            texts << Model.index(row, 0).data().toString();
        return texts;
    }
};

// The model stays consistent through every change of the list and of its new row, and a
// committed new row becomes the list's row in place without a second insertion.
TEST_F(RowListEditing, TheModelRelaysEveryChangeExactly)
{
    ModelTesterLog log;
    SetNames({ "Ants", "Bees", "Cats" });
    QAbstractItemModelTester tester(
        &Model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&Model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&Model, &QAbstractItemModel::modelReset);

    List.Move(0, 2);
    EXPECT_EQ(Shown(), QStringList({ "Bees", "Cats", "Ants" }));
    List.Move(2, 0);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "Bees", "Cats" }));
    EXPECT_EQ(moved.count(), 2);

    // The new row sits among the list's rows; the list's changes go around it.
    Model.AddNewRow(1);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "", "Bees", "Cats" }));
    EXPECT_EQ(Model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "*");
    List.Insert(0, { "Aphids" });
    EXPECT_EQ(Model.NewRow(), 2);
    List.Append({ "Dogs" });
    EXPECT_EQ(Shown(), QStringList({ "Aphids", "Ants", "", "Bees", "Cats", "Dogs" }));
    List.Update(3, { "Crows" });
    EXPECT_EQ(Shown(), QStringList({ "Aphids", "Ants", "", "Bees", "Crows", "Dogs" }));
    EXPECT_EQ(changed.takeLast().at(0).toModelIndex().row(), 4);
    EXPECT_EQ(Model.ListRow(4), 3);
    EXPECT_EQ(Model.ViewRow(3), 4);

    // Typed into, then committed: it turns into the list's row where it stood.
    Model.WriteCell(Model.index(2, 0), QStringLiteral("Asps"));
    EXPECT_TRUE(Model.NewRowTouched());
    EXPECT_TRUE(List.Count() == 5);
    inserted.clear();
    changed.clear();
    Model.CommitNewRow();
    EXPECT_FALSE(Model.HasNewRow());
    EXPECT_EQ(Names(List),
        (std::vector<std::string> { "Aphids", "Ants", "Asps", "Bees", "Crows", "Dogs" }));
    EXPECT_EQ(Shown(), QStringList({ "Aphids", "Ants", "Asps", "Bees", "Crows", "Dogs" }));
    EXPECT_EQ(inserted.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 2);

    // A refused commit keeps the new row and its text; an untouched one just goes.
    Model.AddNewRow(6);
    EXPECT_THROW(Model.WriteCell(Model.index(6, 0), QStringLiteral("9s")), Error);
    EXPECT_FALSE(Model.NewRowTouched());
    removed.clear();
    Model.CommitNewRow();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(List.Count(), 6);

    // A removal or a reset of the list takes the new row with it.
    Model.AddNewRow(0);
    Model.WriteCell(Model.index(0, 0), QStringLiteral("Ibis"));
    List.Remove(2, 2);
    EXPECT_FALSE(Model.HasNewRow());
    EXPECT_EQ(Shown(), QStringList({ "Aphids", "Ants", "Crows", "Dogs" }));
    Model.AddNewRow(4);
    List.Clear();
    EXPECT_EQ(Model.rowCount(), 0);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

namespace {

// Shows the editor as the main window does (modal) without entering its event loop.
void ShowEditor(ListEditor& form)
{
    form.open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == form.Grid || form.Grid->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : "no focus");
}

// Types as the user would: each key to the widget that has the focus.
void Type(ListEditor& form, const QString& text)
{
    for (const QChar ch : text) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : form.Grid, QString(ch));
    }
}

void Key(ListEditor& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : form.Grid, key, modifiers);
}

} // namespace

TEST_F(RowListEditing, TheArrowsAddAndLeaveNewRowsAsTheGridDid)
{
    SetNames({ "Ants", "Bees" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(1, 0));

    // Down on the last row adds one new row, and no second while it is untouched.
    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "Bees", "" }));
    EXPECT_EQ(form.Grid->currentIndex().row(), 2);
    EXPECT_TRUE(form.btnPost->isEnabled());
    // Up leaves it: untouched, it goes.
    Key(form, Qt::Key_Up);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "Bees" }));
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);
    EXPECT_FALSE(form.btnPost->isEnabled());

    // Typed into, the next Down commits it and adds another.
    Key(form, Qt::Key_Down);
    Type(form, QStringLiteral("Cats"));
    EXPECT_TRUE(List.Count() == 2) << "not in the list while it is typed";
    Key(form, Qt::Key_Down);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Bees", "Cats" }));
    EXPECT_EQ(Model.NewRow(), 3);

    // Insert puts the new row above the current one; an untouched one left downwards goes and
    // the row below takes its place.
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Up);
    ASSERT_EQ(form.Grid->currentIndex().row(), 1);
    Key(form, Qt::Key_Insert);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "", "Bees", "Cats" }));
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);
    Key(form, Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringList({ "Ants", "Bees", "Cats" }));
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);

    // Inserted and typed, Enter commits it where it stands.
    Key(form, Qt::Key_Insert);
    Type(form, QStringLiteral("Asps"));
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Asps", "Bees", "Cats" }));
    EXPECT_EQ(form.Grid->Editor(), nullptr);
    EXPECT_FALSE(Model.HasNewRow());
    form.close();
}

TEST_F(RowListEditing, EscapeUndoesTheTypedCellAndEnterWritesIt)
{
    SetNames({ "Ants", "Bees" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(0, 0));
    // The row titles point at the current row, and say when its cell holds typed text.
    const auto title
        = [&](int row) { return Model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString(); };
    EXPECT_EQ(title(0), QString(QChar(0x25BA)));
    EXPECT_EQ(title(1), "");
    Type(form, QStringLiteral("Wasps"));
    ASSERT_NE(form.Grid->Editor(), nullptr);
    EXPECT_EQ(title(0), "I");
    EXPECT_TRUE(form.btnCancel->isEnabled());
    Key(form, Qt::Key_Escape);
    EXPECT_EQ(form.Grid->Editor(), nullptr);
    EXPECT_EQ(title(0), QString(QChar(0x25BA)));
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Bees" }));

    Type(form, QStringLiteral("Wasps"));
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Wasps", "Bees" }));

    // Escape on a new row drops it with its text.
    Key(form, Qt::Key_Insert);
    EXPECT_EQ(title(0), "*");
    EXPECT_EQ(title(1), "");
    Type(form, QStringLiteral("Moths"));
    Key(form, Qt::Key_Escape);
    EXPECT_FALSE(Model.HasNewRow());
    EXPECT_EQ(Shown(), QStringList({ "Wasps", "Bees" }));

    // Typing into an empty list starts its first row; the cell stops at the column's size.
    List.Clear();
    form.Grid->setFocus();
    Type(form, QStringLiteral("Grasshoppers"));
    ASSERT_TRUE(Model.HasNewRow());
    EXPECT_EQ(form.Grid->Editor()->text(), QStringLiteral("Grasshop"));
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Grasshop" }));
    form.close();
}

// After a refusal's message box the window is active again only a moment later: the editor then
// holds the window's focus without having it. Escape still leaves the keys to the grid.
TEST_F(RowListEditing, EscapeInAWindowNotYetActiveLeavesTheKeysToTheGrid)
{
    SetNames({ "Ants", "Bees" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(0, 0));
    Type(form, QStringLiteral("Wasps"));
    QLineEdit* editor = form.Grid->Editor();
    ASSERT_NE(editor, nullptr);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_EQ(form.focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(form.Grid->Editor(), nullptr);
    EXPECT_EQ(form.focusWidget(), form.Grid);
    form.close();
}

TEST_F(RowListEditing, DeletingAsksFirstByKeyAndByButton)
{
    SetNames({ "Ants", "Bees", "Cats" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(1, 0));
    Prompts.Script({ false, true, true });

    Key(form, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Prompts.Warnings(), std::vector<std::string> { "Delete record?" });
    EXPECT_EQ(List.Count(), 3) << "Cancel keeps the row";
    Key(form, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Cats" }));
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(Prompts.Warnings().size(), 3u);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants" }));
    form.close();
}

TEST_F(RowListEditing, TheButtonsReadAsTheNavigatorsAndDriveTheRow)
{
    TestEditor form(Model);
    const std::pair<QToolButton*, const char*> buttons[] = {
        { form.btnInsert, "Insert record" },
        { form.btnDelete, "Delete record" },
        { form.btnPost, "Post edit" },
        { form.btnCancel, "Cancel edit" },
    };
    for (const auto& [button, hint] : buttons)
        EXPECT_EQ(button->toolTip(), QLatin1String(hint));
    EXPECT_EQ(form.btnOK->text(), "&OK");
    ShowEditor(form);
    EXPECT_FALSE(form.btnDelete->isEnabled());
    EXPECT_FALSE(form.btnPost->isEnabled());

    QTest::mouseClick(form.btnInsert, Qt::LeftButton);
    ASSERT_TRUE(Model.HasNewRow());
    EXPECT_TRUE(form.btnPost->isEnabled());
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_EQ(Model.rowCount(), 0);
    QTest::mouseClick(form.btnInsert, Qt::LeftButton);
    form.Grid->setFocus();
    Type(form, QStringLiteral("Ants"));
    QTest::mouseClick(form.btnPost, Qt::LeftButton);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants" }));
    EXPECT_TRUE(form.btnDelete->isEnabled());
    EXPECT_FALSE(form.btnPost->isEnabled());
    form.close();
}

// OK and closing commit the typed row; a refused one keeps the window open on its editor.
TEST_F(RowListEditing, LeavingTheWindowCommitsOrStaysOnARefusal)
{
    SetNames({ "Ants" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(0, 0));
    Key(form, Qt::Key_Down);
    Type(form, QStringLiteral("4s"));
    form.btnOK->click();
    EXPECT_EQ(Prompts.Errors(), std::vector<std::string> { Refusal });
    EXPECT_TRUE(form.isVisible());
    ASSERT_NE(form.Grid->Editor(), nullptr);
    EXPECT_EQ(form.Grid->Editor()->text(), "4s");
    // Moving away is refused too.
    Key(form, Qt::Key_Up);
    EXPECT_EQ(Prompts.Errors().size(), 2u);
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);

    form.Grid->Editor()->selectAll();
    Type(form, QStringLiteral("Bees"));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Bees" }));

    // A double click closes as OK.
    ShowEditor(form);
    const QRect cell = form.Grid->visualRect(Model.index(0, 0));
    QTest::mouseDClick(form.Grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// A list on the clipboard appends one row per line, after the cell being typed; a refused
// line stops there, and names cut to the column's size are counted.
TEST_F(RowListEditing, PastingALineListAppendsRowsUntilARefusal)
{
    SetNames({ "Ants" });
    TestEditor form(Model);
    ShowEditor(form);
    form.Grid->setCurrentIndex(Model.index(0, 0));
    Key(form, Qt::Key_Down);
    Type(form, QStringLiteral("Bees"));
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Cats\tNorth\r\n\r\nDragonflies\n2nd\nEels\n"));
    Key(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Names(List), (std::vector<std::string> { "Ants", "Bees", "Cats", "Dragonfl" }));
    EXPECT_EQ(Prompts.Errors(), std::vector<std::string> { Refusal });
    EXPECT_EQ(
        Prompts.Notices(), std::vector<std::string> { "1 name was shortened to 8 characters." });
    EXPECT_FALSE(Model.HasNewRow());
    EXPECT_TRUE(form.isVisible());
    form.close();
}
