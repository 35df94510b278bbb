/*
 * Reads and writes the stored optima as whitespace-separated text lines keyed by league and run
 * name, with the fingerprint in hexadecimal both ways.
 */
#include "OptimaFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quality {

OptimaTable ReadOptima(const std::string& path)
{
    OptimaTable table;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string league, run, fingerprint, state;
        StoredOptimum stored;
        // A line with too few fields, or with a non-number where a number belongs, is skipped. A
        // later line with the same league and run replaces an earlier one.
        if (!(fields >> league >> run >> fingerprint >> stored.Result.Clashes >> stored.Result.Bound
                >> state >> stored.Result.Seconds))
            continue;
        try {
            stored.Fingerprint = std::stoull(fingerprint, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        // Any state other than proven reads as stopped by the time limit.
        stored.Result.Proven = state == "proven";
        table[{ league, run }] = stored;
    }
    return table;
}

bool WriteOptima(const std::string& path, const OptimaTable& table)
{
    std::ofstream out(path, std::ios::trunc);
    out << "# Written by tallivoranda-quality --solve: the fewest clashes of each league's rounds\n"
           "# and places after the run, proved by CBC (or the best found and the bound, when the\n"
           "# time limit stopped it).\n"
           "# league run fingerprint optimum bound proven|limit seconds\n";
    for (const auto& [key, stored] : table) {
        char line[160];
        // The fingerprint is padded to 16 hex digits and the bound kept to two decimals. The map's
        // order keeps the file sorted by league and then run.
        std::snprintf(line, sizeof line, "%s %s %016llx %d %.2f %s %.2f\n", key.first.c_str(),
            key.second.c_str(), static_cast<unsigned long long>(stored.Fingerprint),
            stored.Result.Clashes, stored.Result.Bound, stored.Result.Proven ? "proven" : "limit",
            stored.Result.Seconds);
        out << line;
    }
    out.close();
    return static_cast<bool>(out);
}

} // namespace quality
