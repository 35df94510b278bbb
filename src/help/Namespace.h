#pragma once

// The names of this folder live in tallivoranda::help and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}
namespace tallivoranda::document {
}
namespace tallivoranda::settings {
}

namespace tallivoranda::help {
using namespace base;
using namespace document;
using namespace settings;
} // namespace tallivoranda::help
