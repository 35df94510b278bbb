#pragma once

#include "base/Text.h"

#include <stdexcept>
#include <string>

namespace tallivoranda::base {

// Every failure of the core is an exception that carries its user-facing message: what() and
// Message() in English, Shown() as the text a window translates.
class Error : public std::runtime_error {
public:
    explicit Error(Text message)
        : std::runtime_error(message.English())
        , m_message(std::move(message))
    {
    }
    std::string Message() const { return what(); }
    const Text& Shown() const { return m_message; }

private:
    Text m_message;
};

// The silent abort: a handler cancels the operation that called it. The GUI swallows it
// without showing anything.
class OperationCancelled : public Error {
public:
    OperationCancelled()
        : Error("Operation aborted")
    {
    }
};

// Text that should be a number or a date but is not.
class ConversionError : public Error {
    using Error::Error;
};

// An index outside a fixed-size store or table.
class RangeError : public Error {
public:
    explicit RangeError(Text message = "Range check error")
        : Error(std::move(message))
    {
    }
};

// A list index past the end (reading a line past the end of a file, for instance).
class IndexError : public Error {
    using Error::Error;
};

// A file that cannot be opened, read or written; the message names the file and the reason.
class FileError : public Error {
    using Error::Error;
};

// Dataset errors raised by the in-memory tables ("Field 'x' not found", ...).
class TableError : public Error {
    using Error::Error;
};

// Throws the silent abort.
[[noreturn]] inline void Abort()
{
    throw OperationCancelled();
}

} // namespace tallivoranda::base
