#pragma once
// The comparisons of the expect steps and how a failure reads: what was expected, then
// what was found, with texts quoted as UTF-8 so that the report shows what the user saw.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/UserPort.h"

namespace brastel::scenario {

std::string Quoted(const std::string& bytes);
std::string Describe(const forms::MessageBoxRequest& box);

// `named` is NAME.PROPERTY as the step wrote it.
void CheckProperty(const std::string& named, const std::string& expected, const std::string& found);
// The box is null when none is waiting to be expected.
void CheckMessage(const forms::MessageBoxRequest* box, const std::string& text,
                  const std::optional<std::string>& caption);
void CheckNoMessage(const forms::MessageBoxRequest* box);
void CheckDetails(const std::string& expected, const std::string& found);
// The help page is null when none is waiting to be expected.
void CheckHelp(const forms::HelpRequest* help, const std::string& language,
               const std::string& caption);

void CheckBytes(const std::vector<std::uint8_t>& file, std::int64_t offset,
                const std::vector<std::uint8_t>& expected);
// `path` as the step wrote it.
void CheckSameSize(const std::string& path, const std::vector<std::uint8_t>& before,
                   const std::vector<std::uint8_t>& now);
// Ranges are [start, end); the files have the same size.
void CheckChangesWithin(const std::vector<std::uint8_t>& before,
                        const std::vector<std::uint8_t>& now,
                        const std::vector<std::pair<std::int64_t, std::int64_t>>& ranges);

}  // namespace brastel::scenario
