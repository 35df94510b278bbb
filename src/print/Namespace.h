#pragma once

// The names of this folder live in tallivoranda::print and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}
namespace tallivoranda::document {
}
namespace tallivoranda::engine {
}
namespace tallivoranda::reports {
}

namespace tallivoranda::print {
using namespace base;
using namespace document;
using namespace engine;
using namespace reports;
} // namespace tallivoranda::print
