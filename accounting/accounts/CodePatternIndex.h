// The lines of a code-pattern set, looked up by a code: which patterns match
// it, with the matching of MatchWildcard ("%" any run, "_" one character, a
// pattern with neither compared for equality). A balance report matches
// every balance row against every line; with many lines that cross product
// dominates, so the two common shapes are indexed: a plain code (a hash
// of codes) and a plain prefix followed by "%" (a hash of prefixes, looked
// up with each prefix of the code). Other patterns are scanned.
//
//   TCodePatternIndex index({"11%", "1101", "1_0%"});
//   index.Matches("1101", [&](int line) { ... });  // lines 0, 1 and 2
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TCodePatternIndex {
 public:
  explicit TCodePatternIndex(const QStringList& patterns);

  // Calls `found` once for each line whose pattern matches the code, the
  // lines of one shape in their order.
  void Matches(const QString& code, const std::function<void(int line)>& found) const;
  // The lines whose pattern matches, in line order.
  std::vector<int> MatchingLines(const QString& code) const;

 private:
  QHash<QString, std::vector<int>> exact_;
  QHash<QString, std::vector<int>> prefixes_;
  // The lengths some indexed prefix has, so that a long code tries only those.
  std::vector<int> prefixLengths_;
  std::vector<std::pair<int, QString>> others_;
};
