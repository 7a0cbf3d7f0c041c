// Names for the cases of parameterised suites, so that test lists and ctest show readable, stable names
// such as `ExcelReadFile.IsRefusedWithAClearError/TruncatedArchive` instead of an index or the bytes of
// the parameter.
//
//   INSTANTIATE_TEST_SUITE_P(Files, ExcelReadFile, ::testing::ValuesIn(kFileCases), quor::test::ByName());
//   INSTANTIATE_TEST_SUITE_P(Counts, ShakeCountTest, ::testing::Values(...),
//                            quor::test::NameBy([](const ShakeCountCase& c) { return ...; }));
//
// Each parameter struct also gets a PrintTo next to it (gtest finds it by argument-dependent lookup), so
// the value gtest prints in its listing and in failure messages reads as the case instead of raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace quor::test {

// A valid case name for `text`, starting with a capital: text made of letters, digits and '_' keeps them
// ("EventTrigger_ToAll", "startSize" gives "StartSize"); other text joins its runs of letters and digits,
// each starting with a capital ("top-left corner" gives "TopLeftCorner", "floats._Angle" gives
// "FloatsAngle"). Text without any letter or digit gives "Blank".
std::string CaseName(std::string_view text);

// A number as part of a case name: "2", "0_25", "Minus3", "1e_06" (at most six significant digits).
std::string NumberName(double value);

// The name of `value` in a table of (value, name) pairs, such as the engine's enum name tables; "Unnamed"
// when the table lacks it.
template <class Table, class Value>
std::string NameIn(const Table& table, Value value) {
    for (const auto& [entry, name] : table)
        if (entry == value) return std::string(name);
    return "Unnamed";
}

// The name generator for tables whose cases carry a `name` field.
struct ByName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return CaseName(info.param.name);
    }
};

// A name generator from a function of the case (its result goes through CaseName).
template <class Describe>
auto NameBy(Describe describe) {
    return [describe = std::move(describe)](const auto& info) { return CaseName(describe(info.param)); };
}

}  // namespace quor::test
