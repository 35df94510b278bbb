/*
 * Checks the table model that shows the document's playing dates. It has two columns, the day name
 * and the date, and both are formatted from Data.Formats.Date at the time they are read. Each
 * change of the date list is relayed to views as the matching Qt row signal, and
 * QAbstractItemModelTester checks every one. A model that has been destroyed stops receiving list
 * changes, while other models keep working.
 */
#include "ModelTesterLog.h"

#include "base/DateTime.h"
#include "support/DocumentFixture.h"
#include "ui/PlayingDatesModel.h"
#include "ui/Translations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

class PlayingDatesView : public DocumentFixture {
protected:
    // Fixes the document's format before each test, so expected cells read dd/mm/yyyy.
    PlayingDatesView() { Data.Formats.Date = "dd/mm/yyyy"; }

    QString Cell(int row, int column) const
    {
        return Model.data(Model.index(row, column)).toString();
    }

    // Built after the fixture base, so the Data it watches already exists.
    PlayingDatesModel Model { Data };
};

} // namespace

TEST_F(PlayingDatesView, ShowsEachDateWithItsDayInTheDocumentsFormat)
{
    Data.PlayingDates.Assign({ { EncodeDate(2027, 3, 6) }, { EncodeDate(2027, 3, 7) } });
    ASSERT_EQ(Model.rowCount(), 2);
    ASSERT_EQ(Model.columnCount(), 2);
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal).toString(), " ");
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), "Game Dates");
    EXPECT_EQ(Cell(0, 0), "Sat");
    EXPECT_EQ(Cell(1, 1), "07/03/2027");
    Data.Formats.Date = "yyyy-mm-dd";
    EXPECT_EQ(Cell(1, 1), "2027-03-07") << "a change of format shows at the next paint";
}

TEST_F(PlayingDatesView, TheDayNamesAreTheGridsInTheUsersLanguage)
{
    Data.PlayingDates.Assign({ { EncodeDate(2027, 3, 6) } });
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    EXPECT_EQ(Cell(0, 0), "Sa");
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), "Spieltermine");
}

// Every change of the list reaches the views as the one Qt change it is, and the model stays
// sound through each (QAbstractItemModelTester checks every signal against the rows).
TEST_F(PlayingDatesView, RelaysEachChangeOfTheListExactly)
{
    // Collects the tester's warnings, because Warning mode reports failures as messages rather
    // than aborting; the test then expects no messages.
    const ModelTesterLog log;
    QAbstractItemModelTester tester(
        &Model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&Model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&Model, &QAbstractItemModel::modelReset);

    const DateTime first = EncodeDate(2027, 3, 6);
    // Trace of the list: Assign gives [6, 13] (one reset); Insert gives [6, 7, 13]; Move(0, 2)
    // gives [7, 13, 6]; Update gives [8, 13, 6]; Remove(1) leaves [8, 6], hence the two cells
    // checked below.
    Data.PlayingDates.Assign({ { first }, { first + 7 } });
    Data.PlayingDates.Insert(1, { first + 1 });
    Data.PlayingDates.Move(0, 2);
    Data.PlayingDates.Update(0, { first + 2 });
    Data.PlayingDates.Remove(1);

    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][1].toInt(), 0);
    EXPECT_EQ(moved[0][4].toInt(), 3) << "Qt counts the destination before the move";
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(Cell(0, 1), "08/03/2027");
    EXPECT_EQ(Cell(1, 1), "06/03/2027");
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

TEST_F(PlayingDatesView, StopsListeningWhenItGoes)
{
    {
        // A second model over the same Data, destroyed at once; the later Append must reach only
        // the surviving model.
        PlayingDatesModel passing { Data };
    }
    Data.PlayingDates.Append({ EncodeDate(2027, 3, 6) });
    EXPECT_EQ(Model.rowCount(), 1);
}
