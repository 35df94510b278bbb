#pragma once

#include "document/ScheduleDocument.h"

// Points TallivorandaData at a document while it lives, as the program does at start-up for the
// commands and windows that are not given the document, and points it back afterwards.
class TCurrentDocument {
public:
    explicit TCurrentDocument(ScheduleDocument& data)
        : m_data(data)
        , m_previous(TallivorandaData)
    {
        TallivorandaData = &data;
    }
    ~TCurrentDocument()
    {
        if (TallivorandaData == &m_data)
            TallivorandaData = m_previous;
    }
    TCurrentDocument(const TCurrentDocument&) = delete;
    TCurrentDocument& operator=(const TCurrentDocument&) = delete;

private:
    ScheduleDocument& m_data;
    ScheduleDocument* m_previous;
};
