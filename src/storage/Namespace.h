#pragma once

// The names of this folder live in tallivoranda::storage and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}
namespace tallivoranda::document {
}

namespace tallivoranda::storage {
using namespace base;
using namespace document;
} // namespace tallivoranda::storage
