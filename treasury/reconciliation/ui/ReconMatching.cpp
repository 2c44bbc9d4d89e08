/*
 * Works out which lines of the two lists belong together without touching the lists: the planners
 * sort their own copies, take each run of equal numbers as one candidate group and return the row
 * tags to clear. A group enters a plan when its balance agrees and something in it is still
 * uncleared. TReconLoadOrder is independent of the planners and keeps state between calls:
 * StartReading, then Of and Place for the rows, then EndReading. The check reference is both
 * written and read here, so the two forms must change together.
 */
#include "treasury/reconciliation/ui/ReconMatching.h"

#include <algorithm>
#include <map>

namespace {

// The runs of one number in lines sorted for matching: [begin, end).
template <class Each>
void eachNumberRun(const std::vector<TReconLine>& lines, Each each) {
  for (size_t from = 0; from < lines.size();) {
    size_t to = from + 1;
    while (to < lines.size() && lines[to].Num == lines[from].Num)
      ++to;
    each(from, to);
    from = to;
  }
}

// Leaves at on the first character that is not a digit. The cap stops value at nine digits, which
// fits an int: 1234567890 gives 123456789, and the last digit is passed over so that it is not
// taken for the next number.
int leadingDigits(const QString& s, int& at) {
  int value = 0;
  while (at < s.size() && s.at(at) >= QLatin1Char('0') && s.at(at) <= QLatin1Char('9')) {
    // A reference longer than a number keeps its first digits' value.
    if (value < 100000000)
      value = value * 10 + (s.at(at).unicode() - '0');
    ++at;
  }
  return value;
}

}  // namespace

void TReconLoadOrder::StartReading() {
  kept_ = std::move(positions_);
  // A moved-from map has no promised contents, so it is cleared before the new numbering.
  positions_.clear();
  met_ = 0;
  reading_ = true;
}

// A failed reading drops its partial numbering for the positions StartReading put aside.
void TReconLoadOrder::EndReading(bool read) {
  if (!read)
    positions_ = std::move(kept_);
  kept_.clear();
  reading_ = false;
}

int TReconLoadOrder::Of(int key, int otherwise) {
  if (reading_) {
    // try_emplace leaves a known key alone, so a row calculated again keeps its position and met_
    // grows with new keys alone.
    const auto [it, fresh] = positions_.try_emplace(key, met_ + 1);
    if (fresh)
      ++met_;
    return it->second;
  }
  const auto it = positions_.find(key);
  return it != positions_.end() ? it->second : otherwise;
}

bool TReconLoadOrder::Place(int key, int position) {
  // A key the calculation did not meet is added here as 0. Positions start from 1, so it counts as
  // a mismatch and then gets its right place.
  int& kept = positions_[key];
  const bool same = kept == position;
  kept = position;
  return same;
}

bool TReconLoadOrder::Find(int key, int& position) const {
  const auto it = positions_.find(key);
  if (it == positions_.end())
    return false;
  position = it->second;
  return true;
}

QString ReconCheckRef(int batchNum, int orderNum) { return QStringLiteral("%1/%2").arg(batchNum).arg(orderNum); }

void ParseReconCheckRef(const QString& ref, int& batchNum, int& orderNum) {
  const QString s = ref.trimmed();
  int at = 0;
  batchNum = leadingDigits(s, at);
  if (at < s.size())
    ++at;
  orderNum = leadingDigits(s, at);
}

void SortForMatching(std::vector<TReconLine>& lines) {
  // eachNumberRun needs equal numbers side by side. OrgOrder settles equal amounts, so a group's
  // first row does not depend on how the caller gathered the lines.
  std::stable_sort(lines.begin(), lines.end(), [](const TReconLine& a, const TReconLine& b) {
    if (a.Num != b.Num)
      return a.Num < b.Num;
    if (a.Amount() != b.Amount())
      return a.Amount() < b.Amount();
    return a.OrgOrder < b.OrgOrder;
  });
}

TReconSelection SumSelection(const std::vector<TReconLine>& selected) {
  TReconSelection s;
  for (const TReconLine& l : selected) {
    ++s.Count;
    s.Deb += l.Deb;
    s.Cre += l.Cre;
    // Lines without a number count in the sums alone: numbers 0, 5, 5, 8 give FirstNum 5 and
    // NumsDiffer true.
    if (l.Num == 0)
      continue;
    if (s.FirstNum == 0)
      s.FirstNum = l.Num;
    else if (l.Num != s.FirstNum)
      s.NumsDiffer = true;
  }
  return s;
}

TReconClearPlan PlanAutoCheckTranses(std::vector<TReconLine> trans) {
  SortForMatching(trans);
  TReconClearPlan plan;
  eachNumberRun(trans, [&](size_t from, size_t to) {
    if (trans[from].Num <= 0)
      return;
    Currency deb, cre;
    TReconClearGroup g;
    g.Num = trans[from].Num;
    g.FirstTransRow = trans[from].Row;
    // Cleared lines enter the sums but not the rows: a cleared debit of 100 with uncleared credits
    // of 60 and 40 balances, and TransRows names the two credits.
    for (size_t i = from; i < to; ++i) {
      deb += trans[i].Deb;
      cre += trans[i].Cre;
      if (!trans[i].Checked)
        g.TransRows.push_back(trans[i].Row);
    }
    g.TransCount = int(to - from);
    if (deb != cre || g.TransRows.empty())
      return;
    // The size is read before the move below empties the group.
    plan.TransTotal += int(g.TransRows.size());
    plan.Groups.push_back(std::move(g));
  });
  return plan;
}

TReconClearPlan PlanAutoClearByNumber(std::vector<TReconLine> trans, std::vector<TReconLine> ext, bool reverse) {
  SortForMatching(trans);
  SortForMatching(ext);
  // The voucher lines of each number: balance, all rows, uncleared rows.
  struct TTransNum {
    Currency Balance;
    int Count = 0, FirstRow = 0;
    std::vector<int> Unchecked;
  };
  std::map<int, TTransNum> byNum;
  for (const TReconLine& t : trans) {
    TTransNum& n = byNum[t.Num];
    if (n.Count++ == 0)
      n.FirstRow = t.Row;
    n.Balance += t.Deb - t.Cre;
    if (!t.Checked)
      n.Unchecked.push_back(t.Row);
  }
  TReconClearPlan plan;
  eachNumberRun(ext, [&](size_t from, size_t to) {
    const int num = ext[from].Num;
    const auto found = byNum.find(num);
    if (num <= 0 || found == byNum.end())
      return;
    Currency balance;
    TReconClearGroup g;
    g.Num = num;
    for (size_t i = from; i < to; ++i) {
      const Currency amount = ext[i].Deb - ext[i].Cre;
      // With reverse, a statement debit of 50 counts as -50 and so meets a voucher credit of 50.
      balance += reverse ? -amount : amount;
      if (!ext[i].Checked)
        g.ExtRows.push_back(ext[i].Row);
    }
    if (balance != found->second.Balance)
      return;
    g.TransRows = found->second.Unchecked;
    if (g.TransRows.empty() && g.ExtRows.empty())
      return;
    g.Ref = ReconCheckRef(ext[from].BatchNum, ext[from].OrderNum);
    g.ExtCount = int(to - from);
    g.TransCount = found->second.Count;
    g.FirstExtRow = ext[from].Row;
    g.FirstTransRow = found->second.FirstRow;
    plan.TransTotal += int(g.TransRows.size());
    plan.ExtTotal += int(g.ExtRows.size());
    plan.Groups.push_back(std::move(g));
  });
  return plan;
}
