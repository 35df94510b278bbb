#pragma once

// The names of this folder live in tallivoranda::ui and see the namespaces of the
// folders it builds on, as its files may include them.
namespace tallivoranda::base {
}
namespace tallivoranda::document {
}
namespace tallivoranda::engine {
}
namespace tallivoranda::storage {
}
namespace tallivoranda::reports {
}
namespace tallivoranda::commands {
}
namespace tallivoranda::presenters {
}
namespace tallivoranda::print {
}
namespace tallivoranda::settings {
}
namespace tallivoranda::help {
}

namespace tallivoranda::ui {
using namespace base;
using namespace document;
using namespace engine;
using namespace storage;
using namespace reports;
using namespace commands;
using namespace presenters;
using namespace print;
using namespace settings;
using namespace help;
} // namespace tallivoranda::ui
