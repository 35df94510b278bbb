#pragma once

#include "base/DateTime.h"
#include "base/Values.h"
#include "document/ScheduleDocument.h"
#include "support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

// A fresh schedule document with scripted prompts and a recorded progress log.
class DocumentFixture : public ::testing::Test {
protected:
    FakeUser User;
    ScheduleDocument Data { User.Ports() };

    void AddTeams(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Data.AppendTeam(name);
    }
    void AddLocations(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Data.AppendLocation(name);
    }
    void AddTimes(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Data.AppendTime(name);
    }
    void AddPreference(int teamID, int locationID)
    {
        Data.AppendPreference(PreferenceRow { teamID, locationID });
    }
    // The grid's current row of the schedule.
    const ScheduleRow& CurrentRow() { return Data.Schedule[Data.Schedule.Current()]; }
    // Makes the game's row current; false when the view does not show it.
    bool SelectGame(int round, int game)
    {
        const int row = Data.Schedule.Find(round, game);
        if (row >= 0)
            Data.Schedule.SetCurrent(row);
        return row >= 0;
    }
    // A column of the schedule's view as the grid shows it.
    std::vector<std::string> ScheduleTexts(ScheduleField field)
    {
        std::vector<std::string> values;
        for (int row = 0; row < Data.Schedule.Count(); ++row)
            values.push_back(Data.ScheduleDisplayText(Data.Schedule[row], field));
        return values;
    }
    // The names the team locations show, in the list's order: the teams', or the locations'.
    std::vector<std::string> PreferenceTeams() const
    {
        std::vector<std::string> names;
        for (const PreferenceRow& row : Data.Preferences)
            names.push_back(Data.TeamNameOfKey(row.TeamKey));
        return names;
    }
    std::vector<std::string> PreferenceLocations() const
    {
        std::vector<std::string> names;
        for (const PreferenceRow& row : Data.Preferences)
            names.push_back(Data.LocationNameOfKey(row.LocationKey));
        return names;
    }
};
