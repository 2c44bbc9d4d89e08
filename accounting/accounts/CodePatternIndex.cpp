/*
 * Sorts the patterns by shape when the index is built, so that a lookup probes two hashes and
 * tests only the remaining patterns one by one. Each line goes into exactly one of the three
 * groups, which is why a lookup reports it at most once.
 */
#include "accounting/accounts/CodePatternIndex.h"

#include "client/TextFilters.h"

#include <algorithm>
#include <set>

namespace {

const QChar kMany = QLatin1Char('%');
const QChar kOne = QLatin1Char('_');

// The literal part of a pattern that is a literal followed by one or more
// "%" only; false for any other shape.
bool plainPrefix(const QString& pattern, QString& prefix) {
  // "11%%" is cut to "11"; "1_0%" is cut to "1_0" and refused for its "_"; a lone "%" gives an
  // empty prefix, which every code has.
  qsizetype end = pattern.size();
  while (end > 0 && pattern[end - 1] == kMany)
    --end;
  if (end == pattern.size())
    return false;
  prefix = pattern.left(end);
  return !prefix.contains(kMany) && !prefix.contains(kOne);
}

}  // namespace

TCodePatternIndex::TCodePatternIndex(const QStringList& patterns) {
  std::set<int> lengths;
  for (int line = 0; line < patterns.size(); ++line) {
    const QString& p = patterns[line];
    QString prefix;
    if (!p.contains(kMany) && !p.contains(kOne)) {
      exact_[p].push_back(line);
    } else if (plainPrefix(p, prefix)) {
      prefixes_[prefix].push_back(line);
      lengths.insert(int(prefix.size()));
    } else {
      others_.emplace_back(line, p);
    }
  }
  prefixLengths_.assign(lengths.begin(), lengths.end());
}

void TCodePatternIndex::Matches(const QString& code, const std::function<void(int line)>& found) const {
  if (auto it = exact_.constFind(code); it != exact_.constEnd())
    for (int line : *it)
      found(line);
  for (int len : prefixLengths_) {
    // The lengths ascend, as they come from a std::set, so the first one longer than the code ends
    // the search.
    if (len > code.size())
      break;
    if (auto it = prefixes_.constFind(code.left(len)); it != prefixes_.constEnd())
      for (int line : *it)
        found(line);
  }
  for (const auto& [line, pattern] : others_)
    if (MatchWildcard(code, pattern, kOne, kMany))
      found(line);
}

std::vector<int> TCodePatternIndex::MatchingLines(const QString& code) const {
  std::vector<int> lines;
  Matches(code, [&](int line) { lines.push_back(line); });
  std::sort(lines.begin(), lines.end());
  return lines;
}
