#include "accounting/vouchers/EARCompleter.h"

#include "core/XMLUtils.h"
#include "platform/data/CallBudget.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::atomic<int> lastStatements{0};

constexpr int kDetLevels = 5;
constexpr int kAccTags = 30;

// What a line's attributes add to the answer, which travels as UTF-16
// text: their names and values with the quotes, the equal sign and a
// space (the values' escapes left out), two bytes a character or more.
constexpr qint64 kAnswerCharBytes = 2;
qint64 attributeBytes(const char* name, const char* value) {
  return kAnswerCharBytes * qint64(std::strlen(name) + std::strlen(value) + 4);
}
qint64 attributesBytes(const TDOMNode& e) {
  qint64 bytes = 0;
  e.forEachAttributeText([&bytes](const char* n, const char* v) { bytes += attributeBytes(n, v); });
  return bytes;
}
// "<_FTrans" and "/>" with the line break the writer puts between lines.
constexpr qint64 kLineElementBytes = kAnswerCharBytes * 12;

// The codes or keys of the whole document as one parameter, so that one
// statement takes them all whatever their number.
QString jsonList(const QJsonArray& values) {
  return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

// "(select ... )" over the list parameter: its texts, or its integers.
QString listSubquery(const DbConnection& conn, bool integers) {
  if (conn.dialect().isPostgreSQL())
    return integers ? QStringLiteral("(select cast(json_array_elements_text(cast(? as json)) as integer))")
                    : QStringLiteral("(select json_array_elements_text(cast(? as json)))");
  return integers ? QStringLiteral("(select cast(value as integer) from json_each(?))")
                  : QStringLiteral("(select value from json_each(?))");
}

struct TAccRow {
  int Key = 0;
  QString Name, OName, GovCode, GovDesc, Shaba, GovAccCode;
  bool HasDue = false, Blocked = false, Leaf = false, DeptFree = false;
  int DefUnit = 0, UnitState = 0, DefCurr = 0, CurrState = 0, TransCtrl = 0, ParentKey = 0, Dept = 0;
  int ManDets = 0, TransOpTags = 0, TransManTags = 0, RemCtrl = 0, RemDets = 0, RemTransTags = 0;
  int Tags[kAccTags] = {};
};

struct TDetRow {
  int Key = 0;
  QString Name, OName, GovCode;
  bool HasDue = false, Blocked = false, Leaf = false, DeptFree = false;
  int DefUnit = 0, UnitState = 0, DefCurr = 0, CurrState = 0, TransCtrl = 0, Dept = 0;
};

// Each value is read from the cursor once: a read builds it anew.
int intOf(DbCursor& c, int i) {
  const DbValue v = c.value(i);
  return v.isNull() ? 0 : v.toInt();
}
QString textOf(DbCursor& c, int i) {
  const DbValue v = c.value(i);
  return v.isNull() ? QString() : v.toString();
}
QString textOf(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// How well a row serves the voucher: a leaf of its department beats a leaf
// of another one, which beats a group; among codes given twice the best row
// is the one the line takes.
template <typename Row>
int rank(const Row& r, int dept) {
  if (!r.Leaf)
    return 0;
  return (r.DeptFree || r.Dept == dept) ? 2 : 1;
}

template <typename Row>
void keepBest(std::map<QString, Row>& rows, const QString& code, Row&& row, int dept) {
  auto it = rows.find(code);
  if (it == rows.end())
    rows.emplace(code, std::move(row));
  else if (rank(row, dept) > rank(it->second, dept))
    it->second = std::move(row);
}

// The reason a code does not qualify; empty when it does.
template <typename Row>
QString refusal(const std::map<QString, Row>& rows, const QString& code, int dept, const char* notFound,
                const char* notLeaf, const char* otherDept, int level = 0) {
  auto it = rows.find(code);
  const char* text = nullptr;
  if (it == rows.end())
    text = notFound;
  else if (rank(it->second, dept) == 0)
    text = notLeaf;
  else if (rank(it->second, dept) == 1)
    text = otherDept;
  if (!text)
    return QString();
  return level ? QString::fromUtf8(text).arg(code).arg(level) : QString::fromUtf8(text).arg(code);
}

void setText(const TDOMNode& e, const QString& name, const QString& value) {
  if (!value.isEmpty())
    e.setAttribute(name, EscapeXMLText(value));
}

// The reader takes a missing number as 0, and a line holds some ten of
// them: a zero is left out rather than stamped on every line.
void setNonZero(const TDOMNode& e, const QString& name, int value) {
  if (value != 0)
    e.setAttribute(name, value);
}

void writeAccount(const TDOMNode& e, const QString& code, const TAccRow& a) {
  e.setAttribute(QStringLiteral("AccKey"), a.Key);
  setText(e, QStringLiteral("AccName"), a.Name);
  setText(e, QStringLiteral("AccCode"), code);
  setText(e, QStringLiteral("AccOName"), a.OName);
  setNonZero(e, QStringLiteral("AccHasDue"), a.HasDue ? 1 : 0);
  setNonZero(e, QStringLiteral("AccDefUnit"), a.DefUnit);
  setNonZero(e, QStringLiteral("AccUnitState"), a.UnitState);
  setNonZero(e, QStringLiteral("AccDefCurr"), a.DefCurr);
  setNonZero(e, QStringLiteral("AccCurrState"), a.CurrState);
  setNonZero(e, QStringLiteral("AccTransCtrl"), a.TransCtrl);
  setNonZero(e, QStringLiteral("AccBlocked"), a.Blocked ? 1 : 0);
  setText(e, QStringLiteral("AccGovCode"), a.GovCode);
  setText(e, QStringLiteral("AccGovDesc"), a.GovDesc);
  setText(e, QStringLiteral("AccShaba"), a.Shaba);
  setText(e, QStringLiteral("AccGovAccCode"), a.GovAccCode);
  setNonZero(e, QStringLiteral("AccManDets"), a.ManDets);
  setNonZero(e, QStringLiteral("AccTransOpTags"), a.TransOpTags);
  setNonZero(e, QStringLiteral("AccTransManTags"), a.TransManTags);
  setNonZero(e, QStringLiteral("AccRemCtrl"), a.RemCtrl);
  setNonZero(e, QStringLiteral("AccRemDets"), a.RemDets);
  setNonZero(e, QStringLiteral("AccRemTransTags"), a.RemTransTags);
  setNonZero(e, QStringLiteral("ParentKey"), a.ParentKey);
  static const std::vector<QString> tags = [] {
    std::vector<QString> v;
    for (int t = 1; t <= kAccTags; ++t)
      v.push_back(QStringLiteral("AccTag%1").arg(t));
    return v;
  }();
  for (int t = 0; t < kAccTags; ++t)
    setNonZero(e, tags[size_t(t)], a.Tags[t]);
}

void writeDetail(const TDOMNode& e, int level, const QString& code, const TDetRow& d) {
  const QString n = QString::number(level);
  e.setAttribute(QStringLiteral("DetKey") + n, d.Key);
  setText(e, QStringLiteral("DetName") + n, d.Name);
  setText(e, QStringLiteral("DetCode") + n, code);
  setText(e, QStringLiteral("DetOName") + n, d.OName);
  setNonZero(e, QStringLiteral("DetHasDue") + n, d.HasDue ? 1 : 0);
  setNonZero(e, QStringLiteral("DetDefUnit") + n, d.DefUnit);
  setNonZero(e, QStringLiteral("DetDefCurr") + n, d.DefCurr);
  setNonZero(e, QStringLiteral("DetUnitState") + n, d.UnitState);
  setNonZero(e, QStringLiteral("DetCurrState") + n, d.CurrState);
  setNonZero(e, QStringLiteral("DetTransCtrl") + n, d.TransCtrl);
  setNonZero(e, QStringLiteral("DetBlocked") + n, d.Blocked ? 1 : 0);
  setText(e, QStringLiteral("DetGovCode") + n, d.GovCode);
}

enum class TNameKind { Other, Code, Set };

// "Acc" and "Det1" ... "Det5" are the file's codes; every other name of the
// Acc and Det families, and ParentKey, is the completion's own. The name is
// looked at in place: most of a line's names are told apart by their first
// letters, and measuring each would read it twice.
TNameKind completionName(const char* name) {
  if (name[0] == 'A' && name[1] == 'c' && name[2] == 'c')
    return name[3] == '\0' ? TNameKind::Code : TNameKind::Set;
  if (name[0] == 'D' && name[1] == 'e' && name[2] == 't')
    return name[3] >= '1' && name[3] < '1' + kDetLevels && name[4] == '\0' ? TNameKind::Code : TNameKind::Set;
  return name[0] == 'P' && std::strcmp(name, "ParentKey") == 0 ? TNameKind::Set : TNameKind::Other;
}

void dropCompletionNames(const TDOMNode& line) {
  std::vector<QString> names;
  line.forEachAttributeText([&names](const char* n, const char*) {
    if (completionName(n) == TNameKind::Set)
      names.push_back(QString::fromUtf8(n));
  });
  for (const QString& n : names)
    line.removeAttribute(n);
}

// The voucher element the request names (its RootName), else the root's
// first element child.
TDOMNode voucherElement(const TDOMDocument& req) {
  const TDOMNode root = req.documentElement();
  const QByteArray name = GetXMLAttrStr(root, QStringLiteral("RootName")).toUtf8();
  TDOMNode first;
  for (TDOMNode c = root.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.nodeType() != TDOMNodeType::Element)
      continue;
    if (c.isElement(name))
      return c;
    if (first.isNull() && name.isEmpty())
      first = c;
  }
  return first;
}

}  // namespace

int TEARCompleter::LastStatementCount() { return lastStatements.load(); }

void TEARCompleter::Complete(TDOMDocument& req, TDOMDocument& rep) {
  statements_ = 0;
  const TDOMNode asked = voucherElement(req);
  if (asked.isNull())
    throw Exception(QString::fromUtf8(SEARNoVoucher));
  const int dept = GetXMLAttrInt(asked, QStringLiteral("Dept"));
  // The same root goes back, completed in the reply itself. The department
  // was only the question's.
  const TDOMNode art = rep.moveUnderRoot(req, asked);
  art.removeAttribute(QStringLiteral("Dept"));

  // The codes as the file holds them: the writer put the field's text,
  // escaped once by the XML library only. Each line's are read in one walk
  // over its attributes, and each distinct code is numbered once, so that
  // its outcome is then found by its number.
  struct TLine {
    TDOMNode Node;
    int Acc = 0;               // in accCodes
    int Det[kDetLevels] = {};  // in detCodes, -1 for none
    // The line has an attribute of a name the completion sets.
    bool Collides = false;
    bool HasDetails = false;
  };
  std::vector<TLine> lines;
  // Views of the lines' own values, which the completion leaves as they are.
  std::vector<std::string_view> accCodes, detCodes;
  std::unordered_map<std::string_view, int> accNumbers, detNumbers;
  auto number = [](std::unordered_map<std::string_view, int>& numbers, std::vector<std::string_view>& codes,
                   std::string_view code) {
    const auto [it, added] = numbers.try_emplace(code, int(codes.size()));
    if (added)
      codes.push_back(code);
    return it->second;
  };
  const TDOMNodeList lineNodes = art.childElements("_FTrans");
  lines.reserve(lineNodes.size());
  for (const TDOMNode& c : lineNodes) {
    TLine& line = lines.emplace_back();
    line.Node = c;
    std::string_view acc, det[kDetLevels];
    qint64 own = kLineElementBytes;
    c.forEachAttributeText([&](const char* n, const char* v) {
      own += attributeBytes(n, v);
      switch (completionName(n)) {
        case TNameKind::Code: (n[3] == '\0' ? acc : det[n[3] - '1']) = v; break;
        case TNameKind::Set: line.Collides = true; break;
        case TNameKind::Other: break;
      }
    });
    // The line goes back in the answer: it is counted before any more is
    // built for it, so that a document larger than a call may answer is
    // refused while it is still only the request.
    CallBudget::ChargeRow(own);
    // A line without an account code is answered as one of the empty code.
    line.Acc = number(accNumbers, accCodes, acc);
    for (int j = 0; j < kDetLevels; ++j) {
      line.Det[j] = det[j].empty() ? -1 : number(detNumbers, detCodes, det[j]);
      line.HasDetails = line.HasDetails || line.Det[j] >= 0;
    }
  }

  std::map<QString, TAccRow> accs;
  QJsonArray accList;
  for (const std::string_view c : accCodes)
    if (!c.empty())
      accList.append(textOf(c));
  if (!accList.isEmpty()) {
    const QJsonArray& list = accList;
    QString sql = QStringLiteral(
        "select acc_Key, acc_Code, acc_Name, acc_OtherName, acc_HasDueDate, acc_DefaultUnit, acc_UnitState, "
        "acc_DefaultCurr, acc_CurrState, acc_TransCtrl, acc_Blocked, acc_GovCode, acc_GovDesc, acc_Shaba, "
        "acc_GovAccCode, ap_ManDets, ap_TransOpTags, ap_TransManTags, ap_RemCtrl, ap_RemDets, ap_RemTransTags, "
        "acc_ParentKey, acc_ChildrenDigitCount, acc_DeptFree, acc_Dept");
    for (int t = 1; t <= kAccTags; ++t)
      sql += QStringLiteral(", acc_Tag%1").arg(t);
    sql += QStringLiteral(" from _Accs left outer join _AccGovPats on acc_GovPatKey = ap_Key where acc_Code in ") +
           listSubquery(conn_, false);
    ++statements_;
    auto c = conn_.query(sql, {DbValue(jsonList(list))});
    while (c->next()) {
      TAccRow a;
      a.Key = intOf(*c, 0);
      a.Name = textOf(*c, 2);
      a.OName = textOf(*c, 3);
      a.HasDue = intOf(*c, 4) != 0;
      a.DefUnit = intOf(*c, 5);
      a.UnitState = intOf(*c, 6);
      a.DefCurr = intOf(*c, 7);
      a.CurrState = intOf(*c, 8);
      a.TransCtrl = intOf(*c, 9);
      a.Blocked = intOf(*c, 10) != 0;
      a.GovCode = textOf(*c, 11);
      a.GovDesc = textOf(*c, 12);
      a.Shaba = textOf(*c, 13);
      a.GovAccCode = textOf(*c, 14);
      a.ManDets = intOf(*c, 15);
      a.TransOpTags = intOf(*c, 16);
      a.TransManTags = intOf(*c, 17);
      a.RemCtrl = intOf(*c, 18);
      a.RemDets = intOf(*c, 19);
      a.RemTransTags = intOf(*c, 20);
      a.ParentKey = intOf(*c, 21);
      a.Leaf = intOf(*c, 22) == 0;
      a.DeptFree = intOf(*c, 23) != 0;
      a.Dept = intOf(*c, 24);
      for (int t = 0; t < kAccTags; ++t)
        a.Tags[t] = intOf(*c, 25 + t);
      keepBest(accs, textOf(*c, 1), std::move(a), dept);
    }
  }

  std::map<QString, TDetRow> dets;
  if (!detCodes.empty()) {
    QJsonArray list;
    for (const std::string_view c : detCodes)
      list.append(textOf(c));
    ++statements_;
    auto c = conn_.query(
        QStringLiteral("select det_Key, det_Code, det_Name, det_OtherName, det_HasDueDate, det_DefaultUnit, "
                       "det_UnitState, det_DefaultCurr, det_CurrState, det_TransCtrl, det_Blocked, det_GovCode, "
                       "det_ChildrenDigitCount, det_DeptFree, det_Dept from _Dets where det_Code in ") +
            listSubquery(conn_, false),
        {DbValue(jsonList(list))});
    while (c->next()) {
      TDetRow d;
      d.Key = intOf(*c, 0);
      d.Name = textOf(*c, 2);
      d.OName = textOf(*c, 3);
      d.HasDue = intOf(*c, 4) != 0;
      d.DefUnit = intOf(*c, 5);
      d.UnitState = intOf(*c, 6);
      d.DefCurr = intOf(*c, 7);
      d.CurrState = intOf(*c, 8);
      d.TransCtrl = intOf(*c, 9);
      d.Blocked = intOf(*c, 10) != 0;
      d.GovCode = textOf(*c, 11);
      d.Leaf = intOf(*c, 12) == 0;
      d.DeptFree = intOf(*c, 13) != 0;
      d.Dept = intOf(*c, 14);
      keepBest(dets, textOf(*c, 1), std::move(d), dept);
    }
  }

  // The codes of the details each qualifying account allows, per level.
  std::map<std::pair<int, int>, QStringList> related;
  if (!detCodes.empty()) {
    QJsonArray keys;
    for (const auto& [code, a] : accs)
      if (rank(a, dept) == 2)
        keys.append(a.Key);
    if (!keys.isEmpty()) {
      ++statements_;
      auto c = conn_.query(QStringLiteral("select adr_AccKey, adr_Level, det_Code from _AccDetRel inner join _Dets on "
                                          "det_Key = adr_DetKey where adr_AccKey in ") +
                               listSubquery(conn_, true),
                           {DbValue(jsonList(keys))});
      while (c->next())
        related[{intOf(*c, 0), intOf(*c, 1)}] << textOf(*c, 2);
    }
  }
  lastStatements = statements_;

  // Lines of one account (detail) take the same attributes, its reason
  // included: they are set once on a model element, imported into the reply
  // so that the lines' copies share its texts, and copied from there. The
  // outcome of a code is worked out once per code, and once per account and
  // level for a detail.
  TDOMDocument models;
  models.loadXML(QStringLiteral("<m/>"));
  struct TModel {
    TDOMNode Node;
    qint64 Bytes = 0;  // what each line that takes it adds to the answer
  };
  auto model = [&](const auto& write) {
    const TDOMNode m = models.createElement(QStringLiteral("m"));
    write(m);
    return TModel{rep.importNode(m), attributesBytes(m)};
  };
  struct TOutcome {
    TModel Model;
    int Key = 0;  // a qualifying account's key
  };
  static const QString accErrName = QStringLiteral("AccErr");
  static const std::vector<QString> detErrNames = [] {
    std::vector<QString> v;
    for (int j = 1; j <= kDetLevels; ++j)
      v.push_back(QStringLiteral("DetErr%1").arg(j));
    return v;
  }();
  // Made when a line first needs them, as the details' are: the answer is
  // counted as it grows, never ahead of it.
  std::vector<TOutcome> accOutcomes(accCodes.size());
  auto accOutcome = [&](int accNumber) -> const TOutcome& {
    TOutcome& o = accOutcomes[size_t(accNumber)];
    if (!o.Model.Node.isNull())
      return o;
    const QString acc = textOf(accCodes[size_t(accNumber)]);
    const QString error = refusal(accs, acc, dept, SEARAccNotFound, SEARAccNotLeaf, SEARAccOtherDept);
    if (error.isEmpty()) {
      const TAccRow& account = accs.at(acc);
      o.Model = model([&](const TDOMNode& m) { writeAccount(m, acc, account); });
      o.Key = account.Key;
    } else {
      o.Model = model([&](const TDOMNode& m) { m.setAttribute(accErrName, EscapeXMLText(error)); });
    }
    return o;
  };
  // Per account code (whose key, 0 when it did not qualify, decides the
  // relations), level and detail code.
  std::unordered_map<uint64_t, TModel> detOutcomes;
  auto detOutcome = [&](int accNumber, int level, int detNumber) -> const TModel& {
    const uint64_t id = (uint64_t(accNumber) * kDetLevels + uint64_t(level - 1)) << 32 | uint32_t(detNumber);
    const auto [it, added] = detOutcomes.try_emplace(id);
    if (!added)
      return it->second;
    const int accKey = accOutcome(accNumber).Key;
    const QString det = textOf(detCodes[size_t(detNumber)]);
    QString error = refusal(dets, det, dept, SEARDetNotFound, SEARDetNotLeaf, SEARDetOtherDept, level);
    if (error.isEmpty() && accKey) {
      const auto allowed = related.find({accKey, level});
      if (allowed == related.end() || std::none_of(allowed->second.begin(), allowed->second.end(),
                                                   [&](const QString& c) { return det.startsWith(c); }))
        error = QString::fromUtf8(SEARDetNotRelated).arg(det).arg(level);
    }
    if (error.isEmpty())
      it->second = model([&](const TDOMNode& m) { writeDetail(m, level, det, dets.at(det)); });
    else
      it->second =
          model([&](const TDOMNode& m) { m.setAttribute(detErrNames[size_t(level - 1)], EscapeXMLText(error)); });
    return it->second;
  };
  // Lines of one account and the same details take the same attributes in
  // all: those of the account and of each level in turn, joined once on one
  // element of the reply and copied from there with one call a line. A
  // combination of one line only is not joined: that would copy twice.
  using TCombination = std::array<int, 1 + kDetLevels>;
  auto combinationOf = [](const TLine& line) {
    TCombination id;
    id[0] = line.Acc;
    std::copy(std::begin(line.Det), std::end(line.Det), id.begin() + 1);
    return id;
  };
  struct TJoined {
    int Lines = 0;
    TModel Model;
  };
  std::map<TCombination, TJoined> joined;
  for (const TLine& line : lines)
    if (line.HasDetails)
      ++joined[combinationOf(line)].Lines;
  // The parts of a line's outcome, counted into the answer before they are
  // put on the line.
  auto partsBytes = [&](const TLine& line) {
    qint64 bytes = accOutcome(line.Acc).Model.Bytes;
    for (int j = 1; j <= kDetLevels; ++j)
      if (line.Det[j - 1] >= 0)
        bytes += detOutcome(line.Acc, j, line.Det[j - 1]).Bytes;
    return bytes;
  };
  auto appendParts = [&](const TDOMNode& to, const TLine& line) {
    to.appendAttributes(accOutcome(line.Acc).Model.Node);
    for (int j = 1; j <= kDetLevels; ++j)
      if (line.Det[j - 1] >= 0)
        to.appendAttributes(detOutcome(line.Acc, j, line.Det[j - 1]).Node);
  };
  for (const TLine& line : lines) {
    // A line of a file carries none of the names set here. One that does
    // loses them all first: a value the server leaves out (a zero, a level
    // without a code) must not be read from the file instead.
    if (line.Collides)
      dropCompletionNames(line.Node);
    if (!line.HasDetails) {
      const TModel& m = accOutcome(line.Acc).Model;
      CallBudget::ChargeBytes(m.Bytes);
      line.Node.appendAttributes(m.Node);
      continue;
    }
    TJoined& j = joined.at(combinationOf(line));
    if (j.Lines == 1) {
      CallBudget::ChargeBytes(partsBytes(line));
      appendParts(line.Node, line);
      continue;
    }
    if (j.Model.Node.isNull()) {
      j.Model = TModel{rep.createElement(QStringLiteral("m")), partsBytes(line)};
      appendParts(j.Model.Node, line);
    }
    CallBudget::ChargeBytes(j.Model.Bytes);
    line.Node.appendAttributes(j.Model.Node);
  }
}
