#include "ui/UndoHistory.h"

#include "commands/DocumentState.h"
#include "document/ScheduleDocument.h"

#include <QUndoCommand>

#include <algorithm>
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

    void undo() override { Put(m_before); }
    void redo() override
    {
        if (m_pushed)
            Put(m_after);
        m_pushed = true;
    }

private:
    void Put(const std::shared_ptr<const DocumentState>& state)
    {
        m_history.m_restoring = true;
        state->Restore(m_history.m_document);
        m_history.m_restoring = false;
        m_history.Known(state);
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
    // Following the stack is no change of the schedule: the revision stays.
    m_document.Modified = !m_stack.isClean();
}

void UndoHistory::Record(const std::function<void()>& change, const QString& name)
{
    Record(change, [name] { return name; });
}

void UndoHistory::Known(std::shared_ptr<const DocumentState> state)
{
    m_known = std::move(state);
    m_knownRevision = m_document.Revision();
}

void UndoHistory::Record(const std::function<void()>& change, const std::function<QString()>& name)
{
    if (m_restoring)
        return change();
    // Every change marks the document modified, which moves its revision on. The state after
    // the last step serves as the state before this one while nothing changed in between: a
    // step then holds one copy of the schedule, not two.
    const uint64_t revision = m_document.Revision();
    auto before = m_known && m_knownRevision == revision
        ? m_known
        : std::make_shared<const DocumentState>(m_document);
    const auto keep = [&] {
        if (m_document.Revision() == revision)
            return;
        auto after = std::make_shared<const DocumentState>(m_document);
        Known(after);
        m_stack.push(new UndoStep(*this, name(), std::move(before), std::move(after)));
    };
    try {
        change();
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

int UndoHistory::UndoLimitFor(const ScheduleDocument& document)
{
    // A step holds one copy of the schedule, which the grid's rows make up most of: some
    // 220 bytes a game (7 MB for the largest league there can be).
    const std::size_t perStep
        = 64 * 1024 + 220 * static_cast<std::size_t>(document.Schedule.StoredCount());
    const std::size_t steps = UndoMemory / perStep;
    return static_cast<int>(std::clamp<std::size_t>(steps, MinimumUndoLimit, UndoLimit));
}

void UndoHistory::Reset()
{
    m_known.reset();
    m_stack.clear();
    m_stack.setUndoLimit(UndoLimitFor(m_document));
    m_stack.setClean();
}

void UndoHistory::MarkSaved()
{
    m_stack.setClean();
}

} // namespace tallivoranda::ui
