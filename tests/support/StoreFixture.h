#pragma once

#include "document/GameStore.h"
#include "support/NumberedName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallivoranda::document;

// A store of the test's own, empty with default settings, whose teams are named from a list
// standing in for the teams table.
class StoreFixture : public ::testing::Test {
protected:
    GameStore Store;

    void SetUp() override
    {
        Store.SetNameSources([this](int team) { return NameOf(team); }, {});
    }

    // The teams table: count teams named "T1", "T2" ..., and the bye team last when byeTeam.
    void SetTeams(int count, bool byeTeam = false)
    {
        m_teamNames.clear();
        for (int t = 1; t <= count; ++t)
            m_teamNames.push_back(NumberedName('T', t));
        if (byeTeam)
            m_teamNames.push_back(ByeTeamName);
        Store.TeamCount = static_cast<int>(m_teamNames.size());
        Store.GamesPerRound = Store.TeamCount / 2;
    }

    std::vector<std::string> m_teamNames;

private:
    std::string NameOf(int team) const
    {
        if (team < 1 || team > static_cast<int>(m_teamNames.size()))
            return {};
        const std::string& name = m_teamNames[team - 1];
        return name.empty() ? " " : name;
    }
};
