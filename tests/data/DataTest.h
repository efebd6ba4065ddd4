// The fixture of the design-data checks: each check runs once on the plain scripts of
// assets/Lua and once on scrambled copies of them, read through the game's readers. Each
// source is loaded once per process and shared by the checks.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ShippedData.h"

namespace shipped {

enum class Source { Plain, Scrambled };

// The folder holding "Lua/" for a source; the scrambled copy is made on first use in a
// temporary folder removed when the process ends.
const std::string& sourceRoot(Source source);
const ShippedData& shippedData(Source source);

class DataTest : public ::testing::TestWithParam<Source> {
protected:
    const ShippedData& data() const { return shippedData(GetParam()); }
};

std::string sourceName(const ::testing::TestParamInfo<Source>& info);

// "<table> row <n> <field>": where a failing check points. Rows count from 1, as in the script.
inline std::string at(const char* table, int row, const std::string& field) {
    std::ostringstream where;
    where << table << " row " << row << " " << field;
    return where.str();
}

// "<table> id <id> <field>" for tables looked up by id.
inline std::string atId(const char* table, int id, const std::string& field) {
    std::ostringstream where;
    where << table << " id " << id << " " << field;
    return where.str();
}

}  // namespace shipped

#define SHIPPED_DATA_SUITE(suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Shipped, suite,                                                            \
                             ::testing::Values(::shipped::Source::Plain, ::shipped::Source::Scrambled), \
                             ::shipped::sourceName)
