#pragma once
// Names a comparison of two benchmarks by their full names (as Google Benchmark prints them).
// Use at namespace scope: static bool registered = RegisterRatio("obj_load", "BM_Ref", "BM_Ours");
#include <string>
#include <vector>

struct RatioSpec {
    std::string name;
    std::string reference;
    std::string ours;
};

bool RegisterRatio(const std::string& name, const std::string& reference, const std::string& ours);
std::vector<RatioSpec>& RegisteredRatios();
