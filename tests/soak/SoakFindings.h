// What a soak has found wrong: each finding is printed as it is made and counted for the exit status.
#pragma once

#include <iostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::Soak {

class SoakFindings {
public:
    void Add(const std::string& what) {
        std::cout << "FINDING: " << what << std::endl;
        findings.push_back(what);
    }
    bool Empty() const { return findings.empty(); }
    std::size_t Count() const { return findings.size(); }

private:
    std::vector<std::string> findings;
};

}  // namespace OrcaWorks::TrailKnot::Soak
