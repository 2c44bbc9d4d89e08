/*
 * Answers two requests of the voucher maker: finding the accounts and details behind a list of
 * questions, and writing a whole payroll voucher. The first gathers the distinct codes and keys of
 * all questions, looks them up in batches and answers in the order asked. The second reads and
 * checks the whole request, inserts the head and the lines, then stamps the payroll records with
 * the new voucher's key. Attach ties both to the accounting module and builds the caller's rights
 * from the current request. Refusals are exceptions, some thrown after rows are written, and
 * nothing here begins or ends a transaction, so the caller's must cover the call.
 */
#include "payroll/vouchers/WArtRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "office/calendar/CalenHolidays.h"
#include "payroll/definitions/WMonthCalendar.h"
#include "payroll/definitions/WRequestArgs.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Shared by all requests of the process, hence atomic. It is set at the end of a voucher that
// succeeded, so a refused one leaves the former count and concurrent ones overwrite each other.
std::atomic<int> gLastStatements{0};

// Parameters per lookup query.
constexpr int kWarBatch = 500;

[[noreturn]] void warInvalid(const char* what) {
  throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(what)));
}

QString warL1(const char* s) { return QString::fromLatin1(s); }

// An integer attribute: missing gives def; present, a decimal integer in
// [lo, hi] or the request is refused.
int warInt(const TDOMNode& node, const char* name, int lo, int hi, int def) {
  // An empty attribute counts as missing. Callers that require a value pass a default outside the
  // valid range, such as -1 for WageKind, and refuse it themselves.
  const QString v = node.getAttribute(warL1(name));
  if (v.isEmpty())
    return def;
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!ok || n < lo || n > hi)
    warInvalid(name);
  return n;
}

// A decimal integer in [lo, hi], as the whole text.
bool warParseInt(const char* s, int lo, int hi, int& out) {
  const bool negative = *s == '-';
  if (negative)
    ++s;
  if (!*s)
    return false;
  int64_t v = 0;
  for (; *s; ++s) {
    // The size test comes before the multiplication, so v stays far below the 64-bit limit however
    // long the text is. 2147483648 passes the loop and is refused by the range test after it; one
    // more digit would stop it here.
    if (*s < '0' || *s > '9' || v > INT_MAX)
      return false;
    v = v * 10 + (*s - '0');
  }
  if (negative)
    v = -v;
  if (v < lo || v > hi)
    return false;
  out = int(v);
  return true;
}

QString warText(const TDOMNode& node, const char* name) {
  const QString v = node.getAttribute(warL1(name));
  if (v.size() > 255)
    warInvalid(name);
  return v;
}

// ---- 278 ----

struct TWarItem {
  // The starting values mark attributes not seen. FPL and TR may be 0, so they need -1; a valid Op
  // begins at 1, so 0 will do.
  int FPL = -1, TR = -1, Op = 0;
  int Key = 0;   // EnumKey or FixDetKey
  int Code = 0;  // the code's place among the distinct codes of its kind
};

// Key 0 stands for no party. Leaf is true when the children digit count is 0, and warAnswer gives
// out the key of a leaf alone.
struct TWarParty {
  int Key = 0;
  bool Leaf = false;
  QString Code;
};

// The accounts or details of the codes, one query per batch of distinct
// codes; a code that names a leaf and a parent answers with the leaf.
QHash<QString, TWarParty> warByCodes(DbConnection& conn, bool detail, const QStringList& codes) {
  QHash<QString, TWarParty> out;
  const QString sql =
      detail ? QStringLiteral("select det_Code, det_Key, det_ChildrenDigitCount from _Dets where det_Code in (%1)")
             : QStringLiteral("select acc_Code, acc_Key, acc_ChildrenDigitCount from _Accs where acc_Code in (%1)");
  // 1200 codes make three queries of 500, 500 and 200; an empty list makes none.
  for (int from = 0; from < codes.size(); from += kWarBatch) {
    const int n = std::min<int>(kWarBatch, int(codes.size()) - from);
    QVector<DbValue> params;
    params.reserve(n);
    for (int i = 0; i < n; ++i)
      params << DbValue(codes[from + i]);
    QStringList marks;
    for (int i = 0; i < n; ++i)
      marks << QStringLiteral("?");
    auto cur = conn.query(sql.arg(marks.join(QLatin1Char(','))), params);
    while (cur->next()) {
      const QString code = cur->value(0).toString();
      const TWarParty p{cur->value(1).toInt(), cur->value(2).toInt() == 0, code};
      // The first row of a code is kept unless a later one is a leaf and the kept one is not, so
      // the result does not depend on the row order between a parent and a leaf. The table is
      // keyed by the code as the database returns it, and warFound must find the asked code under
      // exactly that text.
      auto it = out.find(code);
      if (it == out.end() || (!it->Leaf && p.Leaf))
        out.insert(code, p);
    }
  }
  return out;
}

// The keys are ints, so their text can go straight into the statement without parameters.
QString warKeyList(const std::vector<int>& keys, size_t from, size_t to) {
  QStringList out;
  for (size_t i = from; i < to; ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

// Detail accounts by key (the staff details).
QHash<int, TWarParty> warDetsByKey(DbConnection& conn, const std::vector<int>& keys) {
  QHash<int, TWarParty> out;
  for (size_t from = 0; from < keys.size(); from += kWarBatch) {
    auto cur =
        conn.query(QStringLiteral("select det_Key, det_ChildrenDigitCount, det_Code from _Dets where det_Key in (%1)")
                       .arg(warKeyList(keys, from, std::min(keys.size(), from + kWarBatch))));
    while (cur->next())
      out.insert(cur->value(0).toInt(), {cur->value(0).toInt(), cur->value(1).toInt() == 0, cur->value(2).toString()});
  }
  return out;
}

// The account and the detail of each member.
struct TWarMember {
  TWarParty Acc, Det;
};
// The outer joins keep a member whose account or detail is not set. That side then stays a default
// party with Key 0, which warAnswer reports as not found, while the other side can still answer.
QHash<int, TWarMember> warMembers(DbConnection& conn, const std::vector<int>& keys) {
  QHash<int, TWarMember> out;
  for (size_t from = 0; from < keys.size(); from += kWarBatch) {
    auto cur = conn.query(
        QStringLiteral("select en_Key, a.acc_Key, a.acc_ChildrenDigitCount, a.acc_Code, d.det_Key, "
                       "d.det_ChildrenDigitCount, d.det_Code from _WEnums left outer join _Accs a on a.acc_Key = "
                       "en_AccKey left outer join _Dets d on d.det_Key = en_DetKey where en_Key in (%1)")
            .arg(warKeyList(keys, from, std::min(keys.size(), from + kWarBatch))));
    while (cur->next()) {
      TWarMember m;
      if (!cur->isNull(1))
        m.Acc = {cur->value(1).toInt(), cur->value(2).toInt() == 0, cur->value(3).toString()};
      if (!cur->isNull(4))
        m.Det = {cur->value(4).toInt(), cur->value(5).toInt() == 0, cur->value(6).toString()};
      out.insert(cur->value(0).toInt(), m);
    }
  }
  return out;
}

// The distinct codes of one kind in the order first asked, told apart by
// their bytes as the request holds them.
class TWarCodes {
 public:
  explicit TWarCodes(size_t expected) { places_.reserve(expected); }
  // Gives the code's index in codes(), adding it when new: A, B, A yields 0, 1, 0. The map holds
  // views and copies no text, so the pointer passed in must stay valid as long as this object is
  // used.
  int place(const char* code) {
    const auto [it, added] = places_.try_emplace(std::string_view(code), int(codes_.size()));
    if (added)
      codes_ << QString::fromUtf8(code);
    return it->second;
  }
  const QStringList& codes() const { return codes_; }

 private:
  std::unordered_map<std::string_view, int> places_;
  QStringList codes_;
};

// The parties found for each distinct code, null where none was.
std::vector<const TWarParty*> warFound(const QHash<QString, TWarParty>& parties, const QStringList& codes) {
  // The pointers lead into the hash passed in, so it must outlive the result and stay unchanged.
  // Position i belongs to code i, which lets an item reach its party by index without hashing the
  // text again.
  std::vector<const TWarParty*> out;
  out.reserve(codes.size());
  for (const QString& c : codes) {
    auto f = parties.find(c);
    out.push_back(f == parties.end() ? nullptr : &*f);
  }
  return out;
}

struct TWarAnswer {
  int Error = WArtRequests::reNotFound;
  int Key = 0;
  // Borrowed from a party or from the list of asked codes, both of which must live until the reply
  // is written.
  const QString* Code = nullptr;
};

// The answer the party found for a question gives (null: none found).
TWarAnswer warAnswer(const TWarParty* p) {
  TWarAnswer a;
  if (!p || p->Key == 0)
    return a;
  a.Code = &p->Code;
  // A parent is named by its code but its key stays 0, so the asker can tell which one it hit and
  // cannot post to it.
  if (!p->Leaf) {
    a.Error = WArtRequests::reNotOperational;
    return a;
  }
  a.Error = WArtRequests::reOk;
  a.Key = p->Key;
  return a;
}

void resolve(DbConnection& conn, const TDOMNode& request, const TDOMNode& reply) {
  std::vector<TWarItem> items;
  TDOMNodeList nodes;
  // Without an _ITEMS element the list stays empty, no lookup runs and the reply holds an empty
  // _ITEMS.
  if (const TDOMNode list = request.selectSingleNode(QStringLiteral("_ITEMS")))
    nodes = list.childElements("_ITEM");
  if (nodes.size() > size_t(WArtRequests::MaxResolveItems))
    warInvalid("_ITEMS");
  items.reserve(nodes.size());
  // The distinct codes, staff details and members, each in the order first
  // asked. The codes are told apart by the request's own bytes, which live
  // while it is read: a large voucher asks tens of thousands of questions
  // about a few thousand codes.
  TWarCodes accCodes(nodes.size()), detCodes(nodes.size());
  QSet<int> detSeenKeys, memSeen;
  std::vector<int> detKeys, memKeys;
  for (const TDOMNode& n : nodes) {
    TWarItem it;
    bool ok = true;
    // An item without a Code asks for the empty text. The literal outlives the maps of views, as
    // they require.
    const char* code = "";
    int fixDetKey = 0, enumKey = 0;
    // One walk over each item's attributes.
    n.forEachAttributeText([&](const char* name, const char* v) {
      // Once one attribute has failed, the later ones are no longer parsed and the item is refused
      // after the walk. Attributes with other names are passed over.
      if (!std::strcmp(name, "FPL"))
        ok = ok && warParseInt(v, 0, INT_MAX, it.FPL);
      else if (!std::strcmp(name, "TR"))
        ok = ok && warParseInt(v, 0, INT_MAX, it.TR);
      else if (!std::strcmp(name, "OpCode"))
        ok = ok && warParseInt(v, 1, 13, it.Op);
      else if (!std::strcmp(name, "Code"))
        code = v;
      else if (!std::strcmp(name, "FixDetKey"))
        ok = ok && warParseInt(v, 0, INT_MAX, fixDetKey);
      else if (!std::strcmp(name, "EnumKey"))
        ok = ok && warParseInt(v, 0, INT_MAX, enumKey);
    });
    if (!ok || it.FPL < 0 || it.TR < 0 || it.Op == 0)
      warInvalid("_ITEM");
    // OpCode chooses the lookup: 1 an account by code, 2 to 6 a detail by code, 7 a staff detail
    // by key, 8 to 13 a member by key. Codes are stored as places, keys as they came.
    if (it.Op == 1) {
      it.Code = accCodes.place(code);
    } else if (it.Op <= 6) {
      it.Code = detCodes.place(code);
    } else {
      it.Key = it.Op == 7 ? fixDetKey : enumKey;
      // Key 0 is not looked up. The answer loop turns it into "not found" for OpCode 7 and into
      // "no member" for 8 and above.
      if (it.Key > 0) {
        if (it.Op == 7 && !detSeenKeys.contains(it.Key)) {
          detSeenKeys.insert(it.Key);
          detKeys.push_back(it.Key);
        } else if (it.Op >= 8 && !memSeen.contains(it.Key)) {
          memSeen.insert(it.Key);
          memKeys.push_back(it.Key);
        }
      }
    }
    items.push_back(it);
  }
  // All lookups are done before the first answer, so the number of queries follows the distinct
  // codes and keys and not the number of items.
  const QHash<QString, TWarParty> accs = warByCodes(conn, false, accCodes.codes());
  const QHash<QString, TWarParty> dets = warByCodes(conn, true, detCodes.codes());
  const QHash<int, TWarParty> staff = warDetsByKey(conn, detKeys);
  const QHash<int, TWarMember> members = warMembers(conn, memKeys);
  const std::vector<const TWarParty*> accFound = warFound(accs, accCodes.codes());
  const std::vector<const TWarParty*> detFound = warFound(dets, detCodes.codes());
  // The answers in the order of the questions, each element written once
  // with attributes it cannot have had.
  const TDOMNode out = reply.appendElement("_ITEMS");
  for (const TWarItem& it : items) {
    TWarAnswer a;
    if (it.Op <= 6) {
      // A code's answer names the code asked, found or not.
      a = warAnswer(it.Op == 1 ? accFound[it.Code] : detFound[it.Code]);
      // Replaces the code warAnswer set. The pointer is good because codes() returns a reference
      // to the stored list; returning a copy would leave it dangling.
      a.Code = &(it.Op == 1 ? accCodes : detCodes).codes()[it.Code];
    } else if (it.Op == 7) {
      auto f = staff.find(it.Key);
      a = warAnswer(it.Key == 0 || f == staff.end() ? nullptr : &*f);
    } else if (it.Key == 0) {
      a.Error = WArtRequests::reNoMember;
    } else {
      auto f = members.find(it.Key);
      // Even codes ask for the member's account, odd ones for its detail.
      const bool account = it.Op % 2 == 0;
      a = warAnswer(f == members.end() ? nullptr : account ? &f->Acc : &f->Det);
    }
    const TDOMNode e = out.appendElement("_ITEM");
    e.appendAttribute("FPL", it.FPL);
    e.appendAttribute("TR", it.TR);
    e.appendAttribute("OpCode", it.Op);
    e.appendAttribute("Error", a.Error);
    e.appendAttribute("Key", a.Key);
    e.appendAttribute("Code", a.Code ? *a.Code : QString());
  }
}

// ---- 279 ----

// One kind of key chunk: the element's name, the voucher kinds it serves
// and the marking statement (%1 the keys; the parameters are the voucher's
// key and department).
struct TWarChunkKind {
  const char* Element;
  int WageKind;
  const char* Update;
  bool KeyAgain;  // a third parameter, the voucher's key again
};

// Each update touches only rows not yet marked and limited to the voucher's department, so a
// record taken by another voucher is not counted and Run notices. _SetBPMainArtKey also needs the
// main record to carry this voucher's key, so its chunks must come after the _SetMainArtKey chunks
// of those records.
const TWarChunkKind kWarChunks[] = {
    {"_SetMainArtKey", WArtRequests::wakSalary,
     "update _WMainInf set mi_ArtKey = ? where mi_ArtKey is null and mi_Dept = ? and mi_Key in (%1)", false},
    // The back-pay rows of the records the voucher marked.
    {"_SetBPMainArtKey", WArtRequests::wakSalary,
     "update _WBPInf set bpi_MainArtKey = ? where bpi_ArtKey is null and bpi_MainArtKey is null and bpi_Dept = ? "
     "and bpi_Key in (%1) and bpi_MainKey in (select mi_Key from _WMainInf where mi_ArtKey = ?)",
     true},
    {"_SetBPArtKey", WArtRequests::wakBackPay,
     "update _WBPInf set bpi_ArtKey = ? where bpi_ArtKey is null and bpi_MainArtKey is null and bpi_Dept = ? "
     "and bpi_Key in (%1)",
     false},
    {"_SetTransArtKey", WArtRequests::wakTrans,
     "update _WTransInf%2 set wtr_ArtKey = ? where wtr_ArtKey is null and wtr_FixKey in (select fi_Key from "
     "_WFixInf where fi_Dept = ?) and wtr_Key in (%1)",
     false},
};

struct TWarChunk {
  const TWarChunkKind* Kind = nullptr;
  int Count = 0;
  QString Keys;  // checked integers, comma-separated
};

// A chunk's keys: positive decimal integers, Count of them, at most 100.
TWarChunk warChunk(const TDOMNode& n, const TWarChunkKind& kind) {
  TWarChunk c;
  c.Kind = &kind;
  c.Count = warInt(n, "Count", 1, WArtRequests::MaxChunkKeys, 0);
  const QStringList parts = n.getAttribute(QStringLiteral("Keys")).split(QLatin1Char(','));
  // The count must agree with the list, because Run later compares it with the rows updated. A key
  // listed twice passes here: "5,5" with Count 2 updates one row and the voucher is refused then.
  if (c.Count == 0 || parts.size() != c.Count)
    warInvalid("Keys");
  QStringList keys;
  for (const QString& p : parts) {
    bool ok = false;
    const int k = p.trimmed().toInt(&ok);
    if (!ok || k < 1)
      warInvalid("Keys");
    // Writing the parsed number back drops spaces and leading zeros, so the statement receives
    // nothing but digits and commas.
    keys << QString::number(k);
  }
  c.Keys = keys.join(QLatin1Char(','));
  return c;
}

struct TWarLine {
  int Acc = 0;
  int Det[5] = {};
  Currency Deb, Cre, Curr, Amnt;
  int CurrNum = 0, UnitNum = 0, Kind = 0;
  QString Desc;
  bool IsCre = false;
};

// One line, read in one walk over its attributes.
TWarLine warLine(const TDOMNode& n) {
  TWarLine l;
  // Kind 0 is valid, so a missing Kind needs a value outside 0 to 15 to be noticed after the walk.
  l.Kind = -1;
  // A null pointer means the attribute was absent, which the pair checks below rely on. The texts
  // are converted after the walk, when it is known which side and which units the line has.
  const char *deb = nullptr, *cre = nullptr, *curr = nullptr, *amnt = nullptr, *desc = nullptr;
  const char* bad = nullptr;
  n.forEachAttributeText([&](const char* name, const char* v) {
    auto integer = [&](int lo, int hi, int& out) {
      // The first bad attribute is kept and reported once the walk is over.
      if (!warParseInt(v, lo, hi, out) && !bad)
        bad = name;
    };
    if (!std::strcmp(name, "Acc"))
      integer(1, INT_MAX, l.Acc);
    else if (!std::strncmp(name, "Det", 3) && name[3] >= '1' && name[3] <= '5' && !name[4])
      integer(1, INT_MAX, l.Det[name[3] - '1']);
    else if (!std::strcmp(name, "Deb"))
      deb = v;
    else if (!std::strcmp(name, "Cre"))
      cre = v;
    else if (!std::strcmp(name, "Curr"))
      curr = v;
    else if (!std::strcmp(name, "CurrNum"))
      integer(1, INT_MAX, l.CurrNum);
    else if (!std::strcmp(name, "Amnt"))
      amnt = v;
    else if (!std::strcmp(name, "UnitNum"))
      integer(1, INT_MAX, l.UnitNum);
    else if (!std::strcmp(name, "Desc"))
      desc = v;
    else if (!std::strcmp(name, "Kind"))
      integer(0, 15, l.Kind);
  });
  if (bad)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QString::fromUtf8(bad)));
  if (l.Acc == 0)
    warInvalid("Acc");
  // True when both sides are given or neither is; a line must have exactly one.
  if (!deb == !cre)
    warInvalid("Deb");
  l.IsCre = cre;
  const QString amount = QString::fromUtf8(cre ? cre : deb);
  Currency& side = cre ? l.Cre : l.Deb;
  // An amount of 0 is accepted on either side, a negative one is not.
  if (!Currency::tryFromString(amount, side) || side < Currency())
    warInvalid(cre ? "Cre" : "Deb");
  auto real = [](const char* v, const char* name) {
    bool ok = false;
    const double d = QByteArray::fromRawData(v, int(std::strlen(v))).toDouble(&ok);
    // Written as !(d >= 0) so that a NaN, for which every comparison is false, is refused as well.
    if (!ok || !(d >= 0) || d > 9e14)
      warInvalid(name);
    return Currency::fromDouble(d);
  };
  // A currency amount and its currency number come together or not at all. With Curr alone, !curr
  // is false and CurrNum == 0 is true, so they differ and the line is refused. The unit pair below
  // works the same way.
  if (!curr != (l.CurrNum == 0))
    warInvalid("CurrNum");
  if (curr)
    l.Curr = real(curr, "Curr");
  if (!amnt != (l.UnitNum == 0))
    warInvalid("UnitNum");
  if (amnt)
    l.Amnt = real(amnt, "Amnt");
  if (desc) {
    l.Desc = QString::fromUtf8(desc);
    if (l.Desc.size() > 255)
      warInvalid("Desc");
  }
  if (l.Kind < 0)
    warInvalid("Kind");
  return l;
}

// A key of 0 means "not given" in the request's structures and is stored as null.
DbValue warKeyOrNull(int k) { return k == 0 ? DbValue() : DbValue(k); }

class TWarMaker {
 public:
  // Keeps references to both arguments, so they must outlive the maker. MakeArt makes a fresh one
  // for each request.
  TWarMaker(DbConnection& conn, const WArtRequests::TWArtCaller& caller) : caller_(caller), conn_(conn) {}

  void Run(const TDOMNode& request, const TDOMNode& reply) {
    if (!caller_.PayrollWriter)
      wreq::refuse();
    const TDOMNodeList arts = request.childElements("_Art");
    if (arts.size() != 1)
      warInvalid("_Art");
    const TDOMNode art = arts.front();
    const int wageKind = warInt(art, "WageKind", 0, 4, -1);
    if (wageKind < 0)
      warInvalid("WageKind");
    need(WArtRequests::WageKindFacility(wageKind));
    const int dept = warInt(art, "Dept", 1, INT_MAX, 0);
    if (dept == 0)
      warInvalid("Dept");
    // A department outside the caller's own is not refused outright; it takes one more facility.
    if (!caller_.DeptAllowed(dept))
      need(WArtRequests::OtherDeptFacility);
    // A caller without the any-date facility needs the default-date one, and the date itself is
    // compared only after the records are marked, since the default is worked out from them.
    const bool anyDate = caller_.Writer.HasFacility(WArtRequests::AnyDateFacility);
    if (!anyDate)
      need(WArtRequests::DefaultDateFacility);
    bool ok = false;
    const double serial = art.getAttribute(QStringLiteral("Date")).toDouble(&ok);
    if (!ok || !(serial >= 1) || serial > 2958465)
      warInvalid("Date");
    // The cut to int drops the time of day, so a serial of 45000.75 becomes day 45000.
    const TDateTime date = TDateTime(int(serial));
    const int kind = warInt(art, "Kind", 0, 3, 0);
    const int refNum = warInt(art, "RefNum", INT_MIN, INT_MAX, 0);
    const QString desc = warText(art, "Desc"), odesc = warText(art, "ODesc");
    const int trKind = wageKind == WArtRequests::wakTrans ? eventKind(request) : 0;

    // The lines and the chunks, all read before anything is written.
    std::vector<TWarLine> lines;
    std::vector<TWarChunk> chunks;
    // Inside _Art every element other than _Trans must be a key chunk of this voucher kind. Chunks
    // may also stand beside _Art; those are added after the inner ones, and the updates run in
    // that order.
    for (const TDOMNode& n : art.childNodes()) {
      if (n.nodeType() != TDOMNodeType::Element)
        continue;
      if (n.nodeName() == QLatin1String("_Trans"))
        lines.push_back(warLine(n));
      else
        chunks.push_back(chunkOf(n, wageKind));
    }
    for (const TDOMNode& n : request.childNodes())
      if (n.nodeType() == TDOMNodeType::Element && n.nodeName() != QLatin1String("_Art"))
        chunks.push_back(chunkOf(n, wageKind));
    // A voucher of marked records marks some.
    const bool marks = wageKind == WArtRequests::wakSalary || wageKind == WArtRequests::wakBackPay ||
                       wageKind == WArtRequests::wakTrans;
    if (marks && chunks.empty())
      warInvalid("Keys");

    // The date as the voucher write path has it.
    statements_ = 0;
    const TArtWriter& writer = caller_.Writer;
    // An empty rule function refuses the voucher; going on would write a date no rule had judged.
    if (!caller_.StoredRules)
      throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
    caller_.StoredRules(conn_, 0, date, false, writer);
    ++statements_;
    // The facility is tested first, so a caller who may post on holidays causes no calendar
    // lookup.
    if (!writer.HasFacility(WArtRequests::HolidayFacility) && TCalenHolidays().IsHoliday(conn_, date))
      throw EDbError(
          QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SArtDateHoliday), SolarDateToStr(DateTimeToSolar(date))),
          DbErrorKind::Raised);

    // The head goes first because the lines and the record marks need its key. CheckArtLines takes
    // that key too, so it follows the insertion of the lines.
    const int key = insertHead(date, desc, odesc, dept, kind, refNum, wageKind, writer.UserNum);
    insertLines(key, lines);
    ArtTransRule::CheckArtLines(conn_, key);
    statements_ += 6;
    for (const TWarChunk& c : chunks) {
      // The first arg fills %1 with the keys. In the event statement %2 is then the lowest mark
      // left, and the second arg puts the event kind there as the ending of the table's name.
      QString sql = QString::fromLatin1(c.Kind->Update).arg(c.Keys);
      if (c.Kind->WageKind == WArtRequests::wakTrans)
        sql = sql.arg(trKind);
      ++statements_;
      QVector<DbValue> params{DbValue(key), DbValue(dept)};
      if (c.Kind->KeyAgain)
        params << DbValue(key);
      // Fewer rows than keys means that some record was marked meanwhile, is gone or lies outside
      // the department. The whole voucher is refused, as its lines were built from all of the
      // records.
      if (conn_.execute(sql, params) != c.Count)
        throw Exception(QString::fromUtf8(WArtRequests::SWArtRecordsChanged));
    }
    // A free voucher has default day 0 while the date is at least 1, so without the any-date
    // facility it is refused here.
    if (!anyDate && int(date) != defaultDay(wageKind, key, trKind))
      wreq::refuse();

    // The head was inserted with both numbers 0 and numbered by a separate step, so the final ones
    // are read back.
    auto cur =
        conn_.query(QStringLiteral("select art_Num, art_NumInDept from _Arts where art_Key = ?"), {DbValue(key)});
    ++statements_;
    cur->next();
    reply.setAttribute(QStringLiteral("Key"), key);
    reply.setAttribute(QStringLiteral("Num"), cur->value(0).toInt());
    reply.setAttribute(QStringLiteral("NumInDept"), cur->value(1).toInt());
    gLastStatements = statements_;
  }

 private:
  // The event kind of an event voucher: a kind of the database the caller
  // may use.
  int eventKind(const TDOMNode& request) {
    const int k = warInt(request, "TRKind", 1, INT_MAX, 0);
    if (k == 0)
      warInvalid("TRKind");
    auto cur = conn_.query(QStringLiteral("select trk_Restricted from _WTransKinds where trk_Key = ?"), {DbValue(k)});
    // The kind must exist in the table before its number is used as part of a table name in the
    // marking and default-day statements.
    if (!cur->next())
      warInvalid("TRKind");
    if (cur->value(0).toInt() != 0 && !caller_.KindGranted(k))
      wreq::refuse();
    return k;
  }

  TWarChunk chunkOf(const TDOMNode& n, int wageKind) {
    for (const TWarChunkKind& k : kWarChunks)
      if (n.nodeName() == QLatin1String(k.Element)) {
        // A known element that belongs to another voucher kind leaves the loop and is refused just
        // like an unknown one.
        if (k.WageKind != wageKind)
          break;
        return warChunk(n, k);
      }
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(n.nodeName()));
  }

  int insertHead(TDateTime date, const QString& desc, const QString& odesc, int dept, int kind, int refNum,
                 int wageKind, int user) {
    auto text = [](const QString& v) { return v.isEmpty() ? DbValue() : DbValue(v); };
    DbCommand insert(conn_,
                     QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Desc, art_OtherDesc, "
                                    "art_Dept, art_Kind, art_State, art_OwnerSW, art_RefNum, art_Version, "
                                    "art_InserterNum, art_WageKind) values (0, 0, ?, ?, ?, ?, ?, 0, 4, ?, 1, ?, ?) "
                                    "returning art_Key"));
    insert.bindAll({DbValue::fromDateTime(date), text(desc), text(odesc), DbValue(dept), DbValue(kind),
                    warKeyOrNull(refNum), DbValue(user), DbValue(wageKind)});
    const int key = int(insert.executeReturningKey());
    // Numbering needs the key, so it follows the insert, which puts 0 in both number columns.
    AccArts::NumberNewArt(conn_, key);
    statements_ += 2;
    return key;
  }

  void insertLines(int key, const std::vector<TWarLine>& lines) {
    if (lines.empty())
      return;
    // The values of each row are appended by position in exactly this order; a column added here
    // needs its value at the same place below.
    QStringList columns{QStringLiteral("tr_ArtKey"), QStringLiteral("tr_OrgArtKey"), QStringLiteral("tr_Order"),
                        QStringLiteral("tr_AccKey")};
    for (int i = 1; i <= 5; ++i)
      columns << QStringLiteral("tr_Det%1Key").arg(i);
    columns << QStringLiteral("tr_Desc") << QStringLiteral("tr_Deb") << QStringLiteral("tr_Cre")
            << QStringLiteral("tr_Curr") << QStringLiteral("tr_CurrAmount") << QStringLiteral("tr_Unit")
            << QStringLiteral("tr_UnitAmount") << QStringLiteral("tr_OwnerSW") << QStringLiteral("tr_WageKind");
    DbBulkRows rows(columns);
    rows.reserve(int(lines.size()));
    int order = 0;
    for (const TWarLine& l : lines) {
      // Lines are numbered from 1 in the order of the request, and both voucher keys of a line are
      // the new voucher's.
      QVector<DbValue> row{DbValue(key), DbValue(key), DbValue(++order), DbValue(l.Acc)};
      for (int d : l.Det)
        row << warKeyOrNull(d);
      // Both sides are written, the one not given with its default Currency. The currency and unit
      // amounts are null unless their number is set.
      row << (l.Desc.isEmpty() ? DbValue() : DbValue(l.Desc)) << DbValue(l.Deb) << DbValue(l.Cre)
          << warKeyOrNull(l.CurrNum) << (l.CurrNum ? DbValue(l.Curr) : DbValue()) << warKeyOrNull(l.UnitNum)
          << (l.UnitNum ? DbValue(l.Amnt) : DbValue()) << DbValue(4) << DbValue(l.Kind);
      rows.append(row);
    }
    conn_.bulkInsert(QStringLiteral("_Transes"), rows);
    ++statements_;
  }

  // The day the maker offers as the voucher's date: the end of the latest
  // month of the records the voucher marked, or its latest event's day; 0
  // for a voucher that marks nothing.
  int defaultDay(int wageKind, int key, int trKind) {
    ++statements_;
    if (wageKind == WArtRequests::wakTrans) {
      const DbValue d = conn_.scalar(
          QStringLiteral("select max(wtr_EffDate) from _WTransInf%1 where wtr_ArtKey = ?").arg(trKind), {DbValue(key)});
      // The time of day is dropped, since Run compares whole days.
      return d.isNull() ? 0 : int(d.toDateTime());
    }
    const QString sql = wageKind == WArtRequests::wakSalary
                            ? QStringLiteral("select max(mi_Month) from _WMainInf where mi_ArtKey = ?")
                            : QStringLiteral("select max(bpi_Month) from _WBPInf where bpi_ArtKey = ?");
    // The free kinds mark no records, so no query runs and the null gives day 0.
    const DbValue m = wageKind == WArtRequests::wakFree || wageKind == WArtRequests::wakFreeTrans
                          ? DbValue()
                          : conn_.scalar(sql, {DbValue(key)});
    return m.isNull() ? 0 : TWMonthCalendar(conn_).LastDay(m.toInt());
  }

  void need(int facility) const {
    if (!caller_.Writer.HasFacility(facility))
      wreq::refuse();
  }

  const WArtRequests::TWArtCaller& caller_;
  DbConnection& conn_;
  int statements_ = 0;
};

}  // namespace

int WArtRequests::WageKindFacility(int wageKind) {
  // Indexed by the voucher kind, 0 to 4. Another kind gives 0, so a new kind needs its entry here
  // and a wider range test.
  static const int kFacilities[] = {954, 955, 956, 957, 958};
  return wageKind >= 0 && wageKind <= 4 ? kFacilities[wageKind] : 0;
}

int WArtRequests::LastStatementCount() { return gLastStatements; }

void WArtRequests::Resolve(DbConnection& conn, const TDOMNode& request, const TDOMNode& reply) {
  resolve(conn, request, reply);
}

void WArtRequests::MakeArt(DbConnection& conn, const TWArtCaller& caller, const TDOMNode& request,
                           const TDOMNode& reply) {
  TWarMaker(conn, caller).Run(request, reply);
}

void WArtRequests::Attach(TModuleSeam& seam) {
  // The handlers keep this reference, so the module must outlive the seam's use of them.
  TVivURSrvDM& dm = seam.Accounting();
  seam.Request(ResolveReqNo, 0, [&dm](int, TDOMDocument& req, TDOMDocument& rep) {
    // A maker of any payroll voucher.
    wreq::needPayrollWriter(dm.RequestEval());
    bool any = false;
    // One facility out of the five is enough here, since a question does not say which voucher it
    // is for. MakeArt later asks for the facility of the exact kind.
    for (int k = wakSalary; k <= wakFreeTrans && !any; ++k)
      any = dm.RequestEval().HasFacility(WageKindFacility(k));
    if (!any)
      wreq::refuse();
    resolve(dm.Connection(), req.documentElement(), rep.documentElement());
  });
  seam.Request(MakeArtReqNo, 0, [&dm](int, TDOMDocument& req, TDOMDocument& rep) {
    TRequestEval& eval = dm.RequestEval();
    // Built anew for each request, so the rights are those of the session being served. Its
    // functions hold references to dm and eval and must not be kept after the call.
    TWArtCaller caller;
    // Full use of payroll is not enough by itself: user number -1 is turned away as a writer.
    caller.PayrollWriter = eval.IsSWFullUse(wreq::PayrollSWKind) && eval.UserInf().Num != -1;
    caller.Writer = dm.callerWriter();
    caller.StoredRules = dm.ArtStoredRules;
    caller.DeptAllowed = [&dm](int dept) { return dm.IsDeptAllowed(dept); };
    caller.KindGranted = [&eval](int kind) { return eval.UserInf().HasAuxItem(auxWTransKinds, kind); };
    MakeArt(dm.Connection(), caller, req.documentElement(), rep.documentElement());
  });
}
