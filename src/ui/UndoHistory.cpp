#include "ui/UndoHistory.h"

#include "commands/DocumentState.h"
#include "document/ScheduleDocument.h"

#include <QUndoCommand>

#include <memory>

namespace tallivoranda::ui {

using commands::DocumentState;

// One change: the schedule before and after it. Pushing it does not run it again; it ran
// already.
class UndoStep : public QUndoCommand {
public:
    UndoStep(UndoHistory& history, const QString& name, std::shared_ptr<const DocumentState> before,
        std::shared_ptr<const DocumentState> after)
        : QUndoCommand(name)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }

    void undo() override { Put(*m_before); }
    void redo() override
    {
        if (m_pushed)
            Put(*m_after);
        m_pushed = true;
    }

private:
    void Put(const DocumentState& state)
    {
        m_history.m_restoring = true;
        state.Restore(m_history.m_document);
        m_history.m_restoring = false;
        // The stack moves its index after this returns; Modified follows it there.
        m_history.m_pendingRestore = true;
    }

    UndoHistory& m_history;
    std::shared_ptr<const DocumentState> m_before;
    std::shared_ptr<const DocumentState> m_after;
    bool m_pushed = false;
};

UndoHistory::UndoHistory(ScheduleDocument& document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
    m_stack.setObjectName(QStringLiteral("UndoStack"));
    // A step holds the schedule twice: some 14 MB for the largest league there can be.
    m_stack.setUndoLimit(UndoLimit);
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        FollowCleanState();
        if (m_pendingRestore) {
            m_pendingRestore = false;
            emit Restored();
        }
    });
}

void UndoHistory::FollowCleanState()
{
    m_document.SetModified(!m_stack.isClean());
}

void UndoHistory::Record(const std::function<void()>& change, const QString& name)
{
    Record(change, [name] { return name; });
}

void UndoHistory::Record(const std::function<void()>& change, const std::function<QString()>& name)
{
    if (m_restoring)
        return change();
    // Every change marks the document modified: cleared for the change, it tells whether
    // anything changed.
    const bool wasModified = m_document.Modified;
    auto before = std::make_shared<const DocumentState>(m_document);
    m_document.SetModified(false);
    const auto keep = [&] {
        const bool changed = m_document.Modified;
        m_document.SetModified(wasModified || changed);
        if (changed)
            m_stack.push(new UndoStep(*this, name(), std::move(before),
                std::make_shared<const DocumentState>(m_document)));
    };
    try {
        change();
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

void UndoHistory::Reset()
{
    m_stack.clear();
    m_stack.setClean();
}

void UndoHistory::MarkSaved()
{
    m_stack.setClean();
}

} // namespace tallivoranda::ui
