// The conditions of the amount columns of the grouped balances: a column
// that sums only part of the voucher lines (the lines of some vouchers,
// accounts, details or tag values) carries its condition as a small XML
// text (root _VQXML, only the attributes that restrict) in the designer
// data of the grid column or print control that shows it. TMLBalCond is one
// such condition, read from the text, compared with another (equal
// conditions share one column) and turned into the WHERE text of the
// grouped statement; TMLBalColCondList numbers the lines of one amount kind
// by the first condition they meet.
//
//   TMLBalColCondList list(0);
//   list.Add(std::make_unique<TMLBalCond>(columnXml));    // index 0
//   QString item = list.GetColNumSQL();   // "ColNum0 = (case when ... then 0 ...)"
//
// The texts are the definitions' SQL (see VivURParams.h): codes quoted,
// dates as stored dates, numbers from integers. What a stored text says
// never leaves the read confinement of the statement it joins.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TATTagsDef;
class TDOMDocument;

inline constexpr char SMLBalCondRoot[] = "_VQXML";
inline constexpr char SMLBalCondUnreadable[] = "شرط ستون قابل خواندن نيست: %1";

// The code ranges of the five details, each read and written one detail
// number (1 to 5) at a time.
class TDetCodeRanges {
 public:
  QString GetDetStCode(int n) const { return st_.at(size_t(n - 1)); }
  QString GetDetEndCode(int n) const { return end_.at(size_t(n - 1)); }
  QString GetDetCodePat(int n) const { return pat_.at(size_t(n - 1)); }
  void SetDetStCode(int n, const QString& v) { st_.at(size_t(n - 1)) = v; }
  void SetDetEndCode(int n, const QString& v) { end_.at(size_t(n - 1)) = v; }
  void SetDetCodePat(int n, const QString& v) { pat_.at(size_t(n - 1)) = v; }
  // Detail n has a start, an end or a pattern.
  bool HasDetCodes(int n) const { return !GetDetStCode(n).isEmpty() || !GetDetEndCode(n).isEmpty() || !GetDetCodePat(n).isEmpty(); }
  void AssignDetCodes(const TDetCodeRanges& o) { *this = o; }

 private:
  std::array<QString, 5> st_, end_, pat_;
};

class TMLBalCond : public TDetCodeRanges {
 public:
  // No condition when the text is empty; otherwise the text's root
  // attributes (a text that is not XML raises).
  explicit TMLBalCond(const QString& xmlText = QString());
  virtual ~TMLBalCond();
  TMLBalCond(const TMLBalCond&) = delete;
  TMLBalCond& operator=(const TMLBalCond&) = delete;

  TDateTime StDate = 0, EndDate = 0;  // 0: open
  bool SingleDept = false;
  int DeptNum = 0;
  int ArtStates = 0, ArtKinds = 0, ArtSWs = 0;  // bit sets; 0 any
  int ChkStates = 0;                            // 1 not cleared, 2 cleared, else any
  QString AccCodePat, AccStCode, AccEndCode;
  bool DetCondAnd = false;
  std::array<int, 15> TransTagConds{};  // tag i at [i - 1]: 0 none, > 0 value, < 0 no value
  std::array<int, 30> AccTagConds{};

  // Reads the root's attributes; a document without a root reads nothing.
  virtual void LoadFromXML(const TDOMDocument& doc);
  // Equal restrictions (the values of disabled tags do not count).
  virtual bool SameAs(const TMLBalCond& other) const;
  // The lines the condition takes, over the voucher lines (tr_), their
  // voucher (art_), account (ac) and details (d1..d5); every line when it
  // restricts nothing.
  virtual QString GetWhereSQL() const;
  // Bit 0: the account table; bit n: detail table dn.
  virtual void AddUsedJoins(int& joins) const;

  // The tag definitions the conditions read (the application's; null in
  // a program without one: every tag counts as disabled).
  static const TATTagsDef* TagsDef();

 protected:
  void loadOwnAttributes(const TDOMDocument& doc);
  // The condition of the stored text, parsed for this object.
  void parse(const QString& xmlText);
};

// A stored condition text into `doc`; a text that is not XML raises.
void LoadMLBalCondText(TDOMDocument& doc, const QString& xmlText);

// The comprehensive trial balance's column: an amount of a category
// (0..5) and a range kind (0..4), either whole or, when CondsActive, only
// the part the inherited conditions take.
class TTBLCond : public TMLBalCond {
 public:
  explicit TTBLCond(const QString& xmlText = QString());
  int Category = 0;
  int Kind = 0;
  bool CondsActive = false;

  void LoadFromXML(const TDOMDocument& doc) override;
  // Equal when both are whole amounts or both restrict alike; the category
  // and kind do not count.
  bool SameAs(const TMLBalCond& other) const override;

  int ColIndex() const { return Kind * 6 + Category; }
  static void SplitColIndex(int index, int& kind, int& category);
};

// Which previous-level account the comprehensive trial balance's account
// pattern fields show.
class TTBLAccPatCond {
 public:
  explicit TTBLAccPatCond(const QString& xmlText = QString());
  int Mode = 0;  // 0: the general-account level, else a chosen one
  int Level = 0;
  bool IPL = false;
};

// The conditions of one amount kind, in column order.
class TMLBalColCondList {
 public:
  explicit TMLBalColCondList(int colNum) : ColNum(colNum) {}
  const int ColNum;

  int Count() const { return int(items_.size()); }
  TMLBalCond* Items(int index) const { return items_.at(size_t(index)).get(); }
  // The index the condition takes.
  int Add(std::unique_ptr<TMLBalCond> cond);
  void Clear() { items_.clear(); }
  // The first condition equal to `cond`, -1 when none.
  int IndexOfSame(const TMLBalCond& cond) const;
  // "ColNum<n> = <expr>": the index of the first condition a line meets
  // (null when none); "0" without conditions.
  QString GetColNumSQL() const;
  void AddUsedJoins(int& joins) const;

 private:
  std::vector<std::unique_ptr<TMLBalCond>> items_;
};
