#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::commands {
class DocumentState;
}

namespace tallivoranda::ui {

using document::ScheduleDocument;

// The schedule's undo history: every change the window makes to the document is one step
// named for the user ("Modify Round 2, Game 1"), holding the schedule as it was before and
// after. Undo and redo put one of those back. The stack's clean state is the saved schedule,
// and the document's Modified follows it.
class UndoHistory : public QObject {
    Q_OBJECT

public:
    explicit UndoHistory(ScheduleDocument& document, QObject* parent = nullptr);

    QUndoStack& Stack() { return m_stack; }
    // The steps kept; the oldest goes when another comes. A schedule opened or begun keeps as
    // many as fit in UndoMemory, from MinimumUndoLimit to UndoLimit.
    static constexpr int UndoLimit = 100;
    static constexpr int MinimumUndoLimit = 20;
    static constexpr std::size_t UndoMemory = std::size_t(256) << 20;
    static int UndoLimitFor(const ScheduleDocument& document);

    // Runs a change of the document as one step. The step is named after the change ran (so
    // a change may name itself, as the modify dialog does), and is kept only when the change
    // modified the document. A change that throws is kept as far as it went before the
    // exception passes on.
    void Record(const std::function<void()>& change, const std::function<QString()>& name);
    void Record(const std::function<void()>& change, const QString& name);

    // A schedule opened or begun: nothing to undo, and the schedule as it stands is saved.
    void Reset();
    // The schedule was saved as it stands.
    void MarkSaved();

signals:
    // An undo or a redo put a schedule back; the windows show it again.
    void Restored();

private:
    friend class UndoStep;
    void FollowCleanState();
    // The state the document is known to be in, as of its revision then.
    void Known(std::shared_ptr<const commands::DocumentState> state);

    ScheduleDocument& m_document;
    QUndoStack m_stack;
    std::shared_ptr<const commands::DocumentState> m_known;
    uint64_t m_knownRevision = 0;
    bool m_restoring = false;
    bool m_pendingRestore = false;
};

} // namespace tallivoranda::ui
