#pragma once

// The stored optima: solving takes long, so --solve writes them once to a text file that is
// kept with the sources, and a plain run reads them. Each line holds one league's run, the
// fingerprint of the problem it was solved for, and what the solver proved:
//     L01 fair 0123456789abcdef 4 4 proven 0.12
//     L02 best fedcba9876543210 9 7.5 limit 60.00

#include "ClashOptimum.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace quality {

struct StoredOptimum {
    uint64_t Fingerprint = 0;
    Optimum Result;
};

// By league name and run name.
using OptimaTable = std::map<std::pair<std::string, std::string>, StoredOptimum>;

// An empty table when the file is missing; lines that cannot be read are skipped.
OptimaTable ReadOptima(const std::string& path);
// False when the file cannot be written.
bool WriteOptima(const std::string& path, const OptimaTable& table);

} // namespace quality
