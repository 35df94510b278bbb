#pragma once

// The names of this folder live in tallivoranda::presenters and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}
namespace tallivoranda::document {
}
namespace tallivoranda::engine {
}
namespace tallivoranda::storage {
}
namespace tallivoranda::commands {
}

namespace tallivoranda::presenters {
using namespace base;
using namespace document;
using namespace engine;
using namespace storage;
using namespace commands;
} // namespace tallivoranda::presenters
