/*
 * Builds a row of eight tool buttons, one per TNavigateBtn value in enum order, and turns each
 * click into the matching call on the bound table. UpdateButtons sets which buttons are enabled
 * from the table's state, cursor position and row count. It runs at construction, after every
 * click, and on each notification or resynchronisation that the data link passes on. BtnClick
 * checks the button's enabled state itself, so a direct call follows the same rules as a click,
 * and the table's errors go to its error prompt.
 */
#include "ui/DBNavigator.h"

#include "base/Platform.h"
#include "ui/RecordIcons.h"

#include <QHBoxLayout>

namespace tallivoranda::ui {

namespace {

constexpr const char* DeleteRecordQuestion = "Delete record?";

struct TButtonInfo {
    const char* Name;
    const char* Hint;
};

// Indexed by TNavigateBtn value, so the entries must stay in enum order from nbFirst to nbCancel;
// the constructor reads entry i for button i.
constexpr TButtonInfo ButtonInfo[] = {
    { "btnFirst", "First record" },
    { "btnPrior", "Prior record" },
    { "btnNext", "Next record" },
    { "btnLast", "Last record" },
    { "btnInsert", "Insert record" },
    { "btnDelete", "Delete record" },
    { "btnPost", "Post edit" },
    { "btnCancel", "Cancel edit" },
};

} // namespace

TDBNavigator::TDBNavigator(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The icons are drawn once, in the palette's button text colour, when the bar is built.
    const QColor glyph = palette().color(QPalette::ButtonText);
    for (int i = nbFirst; i <= nbCancel; ++i) {
        const auto button = static_cast<TNavigateBtn>(i);
        auto* tool = new QToolButton(this);
        tool->setObjectName(ButtonInfo[i].Name);
        tool->setAutoRaise(true);
        tool->setFocusPolicy(Qt::NoFocus);
        // Relies on RecordIcon using the same numbering as TNavigateBtn.
        tool->setIcon(RecordIconOf(static_cast<RecordIcon>(i), glyph));
        tool->setIconSize(QSize(16, 16));
        tool->setToolTip(ButtonInfo[i].Hint);
        tool->setAccessibleName(ButtonInfo[i].Hint);
        // The button value is captured by copy, so each lambda reports its own button.
        connect(tool, &QToolButton::clicked, this, [this, button] { BtnClick(button); });
        layout->addWidget(tool);
        m_buttons[i] = tool;
    }
    layout->addStretch();
    // Every notification that gets through, whatever its kind, just recomputes all enabled states.
    m_link.OnDataEvent = [this](TDataEvent, TField*) { UpdateButtons(); };
    m_link.OnResync = [this] { UpdateButtons(); };
    UpdateButtons();
}

void TDBNavigator::SetDataSource(TDataSource* source)
{
    m_link.SetDataSource(source);
}

void TDBNavigator::SetDataSet(TMemDataSet* dataSet)
{
    m_link.SetDataSet(dataSet);
}

void TDBNavigator::BtnClick(TNavigateBtn button)
{
    // A disabled button does nothing even when called directly, so the enabling rules below are
    // also the preconditions of each operation.
    if (!m_link.Active() || !m_buttons[button]->isEnabled())
        return;
    TMemDataSet& dataSet = *m_link.DataSet();
    Prompter* prompt = ErrorPromptOf(&dataSet);
    // Without a prompt on the table no question is asked and the delete runs at once.
    if (button == nbDelete && m_confirmDelete && prompt
        && !prompt->ConfirmOkCancel(DeleteRecordQuestion))
        return;
    RunShowingErrors(ErrorPromptOf(DataSet()), [&] {
        switch (button) {
        case nbFirst:
            dataSet.First();
            break;
        case nbPrior:
            dataSet.Prior();
            break;
        case nbNext:
            dataSet.Next();
            break;
        case nbLast:
            dataSet.Last();
            break;
        case nbInsert:
            dataSet.Insert();
            break;
        case nbDelete:
            dataSet.Delete();
            break;
        case nbPost:
            dataSet.Post();
            break;
        case nbCancel:
            dataSet.Cancel();
            break;
        }
    });
    // Runs whether or not the operation succeeded, and Click is emitted even after a failed or
    // cancelled operation.
    UpdateButtons();
    emit Click(button);
}

void TDBNavigator::UpdateButtons()
{
    const bool active = m_link.Active();
    TMemDataSet* dataSet = m_link.DataSet();
    // An unbound or closed table counts as Inactive with row 0 of 0 rows, which disables every
    // button.
    const TDataSetState state = active ? dataSet->State() : TDataSetState::Inactive;
    const bool editing = state == TDataSetState::Edit || state == TDataSetState::Insert;
    const int row = active ? dataSet->RecNo() : 0;
    const int rows = active ? dataSet->RowCount() : 0;
    // RecNo is 1-based: with 5 rows, row 1 enables only Next and Last, row 5 only First and Prior,
    // and row 3 all four; row 0 enables none of them.
    const bool up = active && row > 1;
    const bool down = active && row >= 1 && row < rows;
    m_buttons[nbFirst]->setEnabled(up);
    m_buttons[nbPrior]->setEnabled(up);
    m_buttons[nbNext]->setEnabled(down);
    m_buttons[nbLast]->setEnabled(down);
    m_buttons[nbInsert]->setEnabled(active);
    m_buttons[nbDelete]->setEnabled(active && rows > 0);
    m_buttons[nbPost]->setEnabled(editing);
    m_buttons[nbCancel]->setEnabled(editing);
}

} // namespace tallivoranda::ui
