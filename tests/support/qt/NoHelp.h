#pragma once

#include "help/HelpController.h"

#include <QString>

using namespace tallivoranda::help;

// A context help without a help collection, for the main windows of tests that do not look at
// the help: every request shows nothing, and Home Page falls back to the About box.
class NoHelp : public HelpController {
public:
    NoHelp()
        : HelpController(QStringLiteral(":/no-help/Tallivoranda.qhc"))
    {
    }
};
