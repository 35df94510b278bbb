#pragma once

// The names of this folder live in tallivoranda::document and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}

namespace tallivoranda::document {
using namespace base;
} // namespace tallivoranda::document
