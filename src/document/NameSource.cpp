/*
 * Keeps the two installed name lookups in file-level function objects; TeamName and LocationName
 * call them and give an empty string while none is installed.
 */
#include "document/NameSource.h"

#include <utility>

namespace {

TNameLookup teamNames;
TNameLookup locationNames;

} // namespace

void SetNameSources(TNameLookup teamName, TNameLookup locationName)
{
    teamNames = std::move(teamName);
    locationNames = std::move(locationName);
}

std::string TeamName(int team)
{
    return teamNames ? teamNames(team) : std::string();
}

std::string LocationName(int key)
{
    return locationNames ? locationNames(key) : std::string();
}
