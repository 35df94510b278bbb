#pragma once

#include "document/RowList.h"
#include "ui/Namespace.h"

#include <QAbstractTableModel>

namespace tallivoranda::ui {

// A read-only table model over rows that announce their changes (a RowList, the schedule's
// view): it relays each change to the views as the one Qt change it is, row insertions,
// removals and moves, a changed row, or a reset. While a reset is relayed the model has no
// rows, so that nothing reads rows that are being replaced.
class RowRelayModel : public QAbstractTableModel, protected RowListener {
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    bool Resetting() const { return m_resetting; }
    // Called before a reset ends, when the rows are read again.
    virtual void ResetEnding() { }
    // Called after every change has been relayed.
    virtual void ChangeRelayed() { }

    void RowsChanging(const RowChange& change) override;
    void RowsChanged(const RowChange& change) override;

private:
    bool m_resetting = false;
};

} // namespace tallivoranda::ui
