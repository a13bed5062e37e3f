// A user who has just started pillar.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "apps/pillar/graph/data_file.h"
#include "tests/support/pc.h"

namespace pillar {

class AtPillar : public testing::Test {
protected:
    static constexpr std::string_view MainMenu = "Create bar graph file";

    void SetUp() override { pc.start("pillar"); }

    // For settings that pillar reads when it starts.
    void Restart() {
        pc.switchOff();
        pc.start("pillar");
    }

    // From the main menu and back. Each height ends with Enter.
    void Create(const std::string& heights = "50\r100\r") { pc.press("C\rI" + heights + "\r\r\r"); }

    // Of the current graph, which it saves as T with nothing but its data file.
    BarGraph SavedGraph() {
        pc.press("SAWRB\rt\r");
        return ReadBarGraphData("d:\\ar\\t.dt1").value();
    }

    testing_support::Pc pc;
};

} // namespace pillar
