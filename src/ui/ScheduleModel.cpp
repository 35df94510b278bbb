/*
 * Serves the document's ScheduleView as a read-only table. The model registers as the view's
 * listener in its constructor and unregisters in its destructor. RowRelayModel relays the view's
 * changes, and rowCount reports zero while a reset is under way. m_indicated holds the row the
 * vertical header points at. ShowCurrentRow and ChangeRelayed keep it on the view's current row,
 * and notify the views only about the old and the new row. Cell marks are looked up in the
 * GameStore by the row's round and game numbers.
 */
#include "ui/ScheduleModel.h"

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

namespace tallivoranda::ui {

namespace {

// The row pointer of the vertical header.
const QString Indicator = QStringLiteral("\u25BA");

// The game of the store that the row shows; nullptr for a row of no game of the store.
const Game* GameOfRow(const GameStore& games, const ScheduleRow& row)
{
    // The store is indexed from 1 for both rounds and games. Numbers outside its counts give no
    // game rather than an out-of-range access.
    if (row.RoundNo < 1 || row.RoundNo > games.RoundCount || row.GameNo < 1
        || row.GameNo > games.GamesPerRound)
        return nullptr;
    return &games(row.RoundNo, row.GameNo);
}

// A small padlock: a shackle over a filled body, in the text colour of the grid.
QPixmap PadlockMark()
{
    // The pixmap is drawn once, on the first call, and the same one is returned afterwards. At a
    // device pixel ratio of 2, the 24-pixel bitmap shows at 12 logical pixels and stays sharp on
    // high-density screens.
    static const QPixmap mark = [] {
        const qreal scale = 2;
        QPixmap pixmap(static_cast<int>(12 * scale), static_cast<int>(12 * scale));
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = QColor::fromRgb(LockColour);
        painter.setPen(QPen(ink, 1.5));
        // Arc angles are in sixteenths of a degree: 0 to 180*16 draws the upper half of the 6×8
        // ellipse, which is the shackle's curve.
        painter.drawArc(QRectF(3, 1, 6, 8), 0, 180 * 16);
        // The shackle's two legs run down from the arc's ends into the body, which starts at y
        // 5.5.
        painter.drawLine(QPointF(3, 5), QPointF(3, 6));
        painter.drawLine(QPointF(9, 5), QPointF(9, 6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(QRectF(1.5, 5.5, 9, 6), 1, 1);
        return pixmap;
    }();
    return mark;
}

// The grid's own column titles and day names, for the translations. A title the user gave a
// column has no translation and shows as it was typed.
[[maybe_unused]] const char* const GridTexts[] = { QT_TRANSLATE_NOOP("ScheduleGrid", "Status"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Round"), QT_TRANSLATE_NOOP("ScheduleGrid", "Game"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Day"), QT_TRANSLATE_NOOP("ScheduleGrid", "Date"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Time"), QT_TRANSLATE_NOOP("ScheduleGrid", "Location"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Home Team"), QT_TRANSLATE_NOOP("ScheduleGrid", "Away Team"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Sun"), QT_TRANSLATE_NOOP("ScheduleGrid", "Mon"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Tue"), QT_TRANSLATE_NOOP("ScheduleGrid", "Wed"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Thu"), QT_TRANSLATE_NOOP("ScheduleGrid", "Fri"),
    QT_TRANSLATE_NOOP("ScheduleGrid", "Sat") };

} // namespace

QString ScheduleModel::ShownText(const std::string& text)
{
    // When no translation is found, translate returns the text it was given, so a title the user
    // typed shows unchanged.
    return QCoreApplication::translate("ScheduleGrid", text.c_str());
}

ScheduleModel::ScheduleModel(ScheduleDocument& document, QObject* parent)
    : RowRelayModel(parent)
    , m_document(document)
    , m_view(document.Schedule)
{
    m_view.AddListener(this);
    // The pointer starts on the view's current row, so the first ShowCurrentRow compares against a
    // real value.
    m_indicated = m_view.Current();
}

ScheduleModel::~ScheduleModel()
{
    m_view.RemoveListener(this);
}

void ScheduleModel::SetColumns(std::vector<ScheduleField> fields)
{
    // A reset makes the views read the column count and titles again, and the grid's modelReset
    // slots then reapply widths and the sort indicator.
    beginResetModel();
    m_fields = std::move(fields);
    endResetModel();
}

int ScheduleModel::ColumnOfField(ScheduleField field) const
{
    const auto found = std::find(m_fields.begin(), m_fields.end(), field);
    return found == m_fields.end() ? -1 : static_cast<int>(found - m_fields.begin());
}

QString ScheduleModel::ColumnTitle(int column) const
{
    // A column out of range gives an empty title.
    if (column < 0 || column >= columnCount())
        return {};
    return ShownText(m_document.ScheduleLabel(m_fields[column]));
}

// Both the old and the new row are repainted. For example, if the pointer moves from 3 to 7,
// headerDataChanged goes out for row 3, then for row 7. A row of -1, or a row past the current
// count after a removal, is skipped.
void ScheduleModel::ShowCurrentRow()
{
    const int previous = m_indicated;
    m_indicated = m_view.Current();
    if (previous == m_indicated)
        return;
    for (const int row : { previous, m_indicated })
        if (row >= 0 && row < rowCount())
            emit headerDataChanged(Qt::Vertical, row, row);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    // A batch of changes is one reset: no row is read until it ends.
    return parent.isValid() || Resetting() ? 0 : m_view.Count();
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    // With IndexIsValid, checkIndex requires the index to belong to this model and to lie within
    // the row and column counts, so the field vector and the view can be indexed below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ScheduleField field = m_fields[static_cast<std::size_t>(index.column())];
    const ScheduleRow& row = m_view[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        // Day names go through translation like the column titles. Other fields show their stored
        // text.
        if (field == ScheduleField::Day)
            return ShownText(m_document.ScheduleDisplayText(row, field));
        return QString::fromStdString(m_document.ScheduleDisplayText(row, field));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (m_document.ScheduleColumnOf(field).Alignment == ColumnAlignment::Center
                    ? Qt::AlignHCenter
                    : Qt::AlignLeft)
            | Qt::AlignVCenter);
    case Qt::DecorationRole: {
        const Game* game = GameOfRow(m_document.Games, row);
        // The padlock appears only in the Status cell of a locked game.
        if (field != ScheduleField::Status || game == nullptr || !game->Locked)
            return {};
        return PadlockMark();
    }
    case Qt::BackgroundRole:
    case Qt::ToolTipRole: {
        // A clash is any "!" in the Status text. Locked and clashing gives the tool tip "Locked",
        // a newline, then ClashTip. Locked alone gives the tool tip "Locked" and no background. A
        // clash alone gives ClashTip and the ClashColour background.
        if (field == ScheduleField::Status) {
            const Game* game = GameOfRow(m_document.Games, row);
            const bool locked = game != nullptr && game->Locked;
            const bool clash = row.Status.find('!') != std::string::npos;
            if (role == Qt::ToolTipRole) {
                if (locked && clash)
                    return QString::fromUtf8(LockedTip) + QLatin1Char('\n')
                        + QString::fromUtf8(ClashTip);
                if (locked)
                    return QString::fromUtf8(LockedTip);
            }
            if (!clash)
                return {};
            if (role == Qt::ToolTipRole)
                return QString::fromUtf8(ClashTip);
            return QBrush(QColor::fromRgb(ClashColour));
        }
        // The row finds its game by its numbers; a row of no game of the store has no mark.
        const GameStore& games = m_document.Games;
        // Past this point the cell's field is not Status, and a row whose numbers fall outside the
        // store's ranges gets no mark.
        if (row.RoundNo < 1 || row.RoundNo > games.RoundCount || row.GameNo < 1
            || row.GameNo > games.GamesPerRound)
            return {};
        const Game& game = games(row.RoundNo, row.GameNo);
        // Any blackout colours the Date cell. The tool tip has one line per team that cannot play,
        // then one line if the location is closed. Two teams out and a closed location give three
        // lines.
        if (field == ScheduleField::Date) {
            const GameBlackouts blackouts = m_document.BlackoutsOfGame(game);
            if (!blackouts.Any())
                return {};
            if (role == Qt::BackgroundRole)
                return QBrush(QColor::fromRgb(BlackoutColour));
            QStringList tips;
            for (const std::string& team : blackouts.TeamsOut)
                tips << tr("Blackout: %1 cannot play").arg(QString::fromStdString(team));
            if (blackouts.LocationClosed)
                tips << tr("Closed: %1")
                            .arg(QString::fromStdString(
                                m_document.LocationNameOfKey(game.Location)));
            return tips.join(QLatin1Char('\n'));
        }
        // The remaining mark belongs to the Location cell of a double-booked game.
        if (field != ScheduleField::Location || !game.DoubleBooked)
            return {};
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(DoubleBookedTip);
        return QBrush(QColor::fromRgb(DoubleBookedColour));
    }
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return ColumnTitle(section);
    // Only the pointed-at row shows the indicator; every other vertical section is blank.
    return section == m_indicated ? Indicator : QVariant();
}

void ScheduleModel::ResetEnding()
{
    // The pointer is set without emitting headerDataChanged, since a reset makes the views read
    // every header again.
    m_indicated = m_view.Current();
}

void ScheduleModel::ChangeRelayed()
{
    // The pointer is moved before RowsSettled, so the grid's FollowSchedule runs against an
    // up-to-date header.
    ShowCurrentRow();
    emit RowsSettled();
}

} // namespace tallivoranda::ui
