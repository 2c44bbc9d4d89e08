/*
 * Carries out the data work of a database upgrade: copying code sets into new tables, filling
 * tables with standard rows, renaming check marks, finding or renumbering faulty document lines
 * and building indexes. The converters and adders share one pattern: Prepare sets the SQL texts,
 * then the Execute of the base class builds its commands from them and asks the derived class for
 * the parameters of each row. The checkers only read; two give their findings back as text, while
 * the one for negative remains stops the upgrade with an exception. No transaction is opened here,
 * so keeping a half-finished step out of the database is up to the caller.
 */
#include "server/upgrade/UpgraderSteps.h"

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The literals in this file hold Persian text in UTF-8, which a Latin-1 conversion would garble.
QString text(const char* s) { return QString::fromUtf8(s); }

// A nullable wide text parameter: an empty text goes in as null.
DbValue textOrNull(const char* s) { return s && *s ? DbValue(text(s)) : DbValue(); }

// Whether the query finds a row; the checks below skip their work (and the
// functions of the server they call) when there is nothing to check.
bool anyRow(DbConnection& c, const QString& select) { return !c.scalar(c.dialect().selectTop(select, 1)).isNull(); }

// An absent date gives an empty text instead of being converted, so a report row can still be
// written for a document without one.
QString solarText(const DbValue& date) {
  return date.isNull() ? QString() : SolarDateToStr(DateTimeToSolar(date.toDateTime()));
}

}  // namespace

// ---------------------------------------------------------------- master-detail

TMstDetConvertor::TMstDetConvertor(DbConnection& connection) : Conn(connection) {}
TMstDetConvertor::~TMstDetConvertor() = default;

// Copies each master row and then its details under the key the new master received. AfterPrepare
// runs before the commands are built, which is the last moment at which a derived class can still
// alter the SQL texts. The master cursor stays open while the inserts run on the same connection.
void TMstDetConvertor::Execute() {
  Prepare();
  AfterPrepare();
  DbCommand masterQuery(Conn, MasterSQL);
  DbCommand detailQuery(Conn, DetailSQL);
  DbCommand masterInsert(Conn, MasterInsertSQL);
  DbCommand detailInsert(Conn, DetailInsertSQL);
  auto master = masterQuery.open();
  while (master->next()) {
    SetMasterParams(*master, masterInsert);
    // The key has to be stored before the detail loop starts, because SetDetailParams reads it
    // from this member.
    NewMasterKey = masterInsert.executeReturningKey();
    // The one detail command is bound and opened again for each master; a master without details
    // simply gets no lines.
    SetDetailQueryParams(*master, detailQuery);
    auto detail = detailQuery.open();
    while (detail->next()) {
      SetDetailParams(*detail, detailInsert);
      detailInsert.execute();
    }
  }
}

// Turns a code pattern into a search text in the notation of SQL LIKE, where an underscore stands
// for one character and a percent sign for any run of them. So 12xX becomes 12__, and an empty
// code becomes a text that matches everything.
QString TKDMCodeSetConvertor::SearchText(const QString& code) {
  QString s = code;
  s.replace(QLatin1Char('x'), QLatin1Char('_')).replace(QLatin1Char('X'), QLatin1Char('_'));
  return s.isEmpty() ? QStringLiteral("%") : s;
}

// The derived classes supply only the SQL, and the binding below goes by position. Their master
// query must give key and name, their detail query code and name, and their inserts must take the
// parameters in the order bound here.
void TKDMCodeSetConvertor::Prepare() {
  MasterSQL = GetMasterSQL();
  DetailSQL = GetDetailSQL();
  MasterInsertSQL = GetMasterInsertSQL();
  DetailInsertSQL = GetDetailInsertSQL();
}

// This is the key in the old table, used to find the old lines; the new lines are tied to
// NewMasterKey instead.
void TKDMCodeSetConvertor::SetDetailQueryParams(const DbCursor& master, DbCommand& detailQuery) {
  detailQuery.bind(0, master.value(0));
}

// Called once per master before its details, which makes it the place to start the line order
// again. A null name and an empty one both get the substitute text.
void TKDMCodeSetConvertor::SetMasterParams(const DbCursor& master, DbCommand& masterInsert) {
  order_ = 0;
  const QString name = master.value(1).toString();
  masterInsert.bind(0, DbValue(name.isEmpty() ? text(SSetWithNoName) : name));
}

// Lines get the orders 1024, 2048, 3072 and so on within their set, in the sequence of the detail
// query. The gaps leave room to place a line between two others.
void TKDMCodeSetConvertor::SetDetailParams(const DbCursor& detail, DbCommand& detailInsert) {
  order_ += 1024;
  const QString desc = detail.value(1).toString();
  detailInsert.bindAll({DbValue(qlonglong(NewMasterKey)), DbValue(SearchText(detail.value(0).toString())),
                        DbValue(desc.isEmpty() ? text(SSetLineWithNoDesc) : desc), DbValue(order_)});
}

void TKDMAccCodeSetConvertor::Run(DbConnection& connection) { TKDMAccCodeSetConvertor(connection).Execute(); }

// Reading in key order inserts the sets in their old sequence.
QString TKDMAccCodeSetConvertor::GetMasterSQL() const {
  return QStringLiteral("select kacs_Key, kacs_Name from _KDMAccCodeSets order by kacs_Key");
}
QString TKDMAccCodeSetConvertor::GetDetailSQL() const {
  return QStringLiteral("select kacsl_Code, kacsl_Name from _KDMAccCodeSetLines where kacsl_SetKey = ? "
                        "order by kacsl_Key");
}
// The returning clause is what gives executeReturningKey the key that the lines are attached to.
QString TKDMAccCodeSetConvertor::GetMasterInsertSQL() const {
  return QStringLiteral("insert into _AccCodeSets (acs_Name) values (?) returning acs_Key");
}
QString TKDMAccCodeSetConvertor::GetDetailInsertSQL() const {
  return QStringLiteral(
      "insert into _AccCodeSetLines (acsl_SetKey, acsl_SrchStr, acsl_Desc, acsl_Order) values (?, ?, ?, ?)");
}

void TKDMDetCodeSetConvertor::Run(DbConnection& connection) { TKDMDetCodeSetConvertor(connection).Execute(); }

QString TKDMDetCodeSetConvertor::GetMasterSQL() const {
  return QStringLiteral("select kdcs_Key, kdcs_Name from _KDMDetCodeSets order by kdcs_Key");
}
QString TKDMDetCodeSetConvertor::GetDetailSQL() const {
  return QStringLiteral("select kdcsl_Code, kdcsl_Name from _KDMDetCodeSetLines where kdcsl_SetKey = ? "
                        "order by kdcsl_Key");
}
QString TKDMDetCodeSetConvertor::GetMasterInsertSQL() const {
  return QStringLiteral("insert into _DetCodeSets (dcs_Name) values (?) returning dcs_Key");
}
QString TKDMDetCodeSetConvertor::GetDetailInsertSQL() const {
  return QStringLiteral(
      "insert into _DetCodeSetLines (dcsl_SetKey, dcsl_SrchStr, dcsl_Desc, dcsl_Order) values (?, ?, ?, ?)");
}

// ---------------------------------------------------------------- simple convertor

TSimpleConvertor::TSimpleConvertor(DbConnection& connection) : Conn(connection) {}
TSimpleConvertor::~TSimpleConvertor() = default;

// For conversions that need one statement per row read. The position counts from 1 and is handed
// to the derived class, which may use it in place of a key.
void TSimpleConvertor::Execute() {
  Prepare();
  AfterPrepare();
  DbCommand query(Conn, QuerySQL);
  DbCommand command(Conn, CommandSQL);
  auto rows = query.open();
  for (int position = 1; rows->next(); ++position) {
    SetRowParams(*rows, position, command);
    command.execute();
  }
}

void TKDMReconBitsConvertor::Run(DbConnection& connection) { TKDMReconBitsConvertor(connection).Execute(); }

// At most eight names are taken, in key order, so the positions run from 1 to 8 and the marks
// written are 0 to 7.
void TKDMReconBitsConvertor::Prepare() {
  QuerySQL = Conn.dialect().selectTop(QStringLiteral("select krb_Name from _KDMReconBits order by krb_Key"), 8);
  CommandSQL = QStringLiteral("update _CheckMarks set cm_Name = ? where cm_Num = ?");
}

// The third row read renames mark 2. Only a null name is replaced by a numbered default; an empty
// one is written as it is. Where there are fewer than eight rows, the marks beyond them keep their
// names.
void TKDMReconBitsConvertor::SetRowParams(const DbCursor& row, int position, DbCommand& command) {
  const QString name = row.isNull(0) ? FormatV(text(SReconBitName), position) : row.value(0).toString();
  command.bindAll({DbValue(name), DbValue(position - 1)});
}

// ---------------------------------------------------------------- adders

TSimpleAdder::TSimpleAdder(DbConnection& connection) : Conn(connection) {}
TSimpleAdder::~TSimpleAdder() = default;

// Runs the same insert once for each row of a fixed table. It does not look for rows already
// present, so running an adder twice sends its inserts twice.
void TSimpleAdder::Execute() {
  Prepare();
  DbCommand command(Conn, CommandSQL);
  for (int row = 0; row < GetRowCount(); ++row) {
    SetRowParams(row, command);
    command.execute();
  }
}

namespace {

// The position in this list becomes itdr_Code, so a row put in the middle would shift the codes
// after it. TransKinds is a bit mask: 19456 is 1024 + 2048 + 16384, and 12288 is 4096 + 8192. Each
// of the bits 0 to 17 occurs in exactly one row.
const struct {
  const char* Name;
  int TransKinds;
  const char* TransDesc;
} kTransDescRules[] = {
    {"ورود", 1, "((01)) ((13)) ((12)) ((09)) - تامين شده توسط ((05)) - انبار ((03))"},
    {"خروج", 2, "((01)) ((13)) ((12)) ((09)) از انبار ((03)) تحويل به ((05))"},
    {"برگشت ورود دوره جاري", 4, "برگشت ((13)) ((12)) ((09)) از ((23)) ((12)) ((16)) مورخ ((19)) از انبار ((03)) به ((05))"},
    {"برگشت خروج دوره جاري", 8, "برگشت ((13)) ((12)) ((09)) از ((23)) ((12)) ((16)) مورخ ((19)) از ((05)) به انبار ((03))"},
    {"برگشت ورود دوره قبل", 16, "((01)) ((13)) ((12)) ((09)) از انبار ((03)) به ((05))"},
    {"برگشت خروج دوره قبل", 32, "((01)) ((13)) ((12)) ((09)) از ((05)) به انبار ((03))"},
    {"نقل و انتقال", 64, "((01))ي ((13)) ((12)) ((09)) - از انبار ((03))"},
    {"طرف نقل و انتقال", 128, "((01))ي ((13)) ((12)) ((09)) - به انبار ((03))"},
    {"اصلاح بها", 256, "اصلاح بهاي ((16)) ((23)) ((12)) ((09)) مورخ ((19))"},
    {"تبديل بهاي برآوردي به واقعي", 512, "تبديل بهاي برآوردي ((16)) ((23)) ((13)) ((09)) مورخ ((19)) به بهاي واقعي"},
    {"تاثيرات", 19456, "تاثير {((27))} بر ((16)) ((23)) ((12)) از همان كالا در تاريخ ((19))"},
    {"تعديل", 12288, "تعديل (تغيير مقدار) ((16)) ((23)) ((12)) ((09)) مورخ ((19))"},
    {"انحراف خريد", 32768, "ثبت انحراف بهاي \"((01))\" نسبت به بهاي استاندارد - ((13)) ((12)) ((09)) - انبار ((03))"},
    {"انحراف نرخ مصرف", 65536,
     "ثبت انحراف نرخ مصرف مواد نسبت به بهاي استاندارد - \"((01))\" ((13)) ((12)) ((09)) - انبار ((03))"},
    {"برگشت معلق خريد", 131072, "برگشت بهاي معلق \"((16))\" ((23)) ((12)) ((09)) مورخ ((19)) - انبار ((03))"},
};

// Code alone does not identify a row: the last six share code 1 and differ in Class, which runs
// from 2 to 7. The masks of the first six cover six bits each: 63 is bits 0 to 5, 4032 bits 6 to
// 11 and 258048 bits 12 to 17. In those rows the default is the number of the lowest bit, 0, 6 or
// 12.
const struct {
  int Code;
  const char* Name;
  const char* OName;
  int Class, TransKinds, DefaultTransKind, OppKinds;
} kInvArtKinds[] = {
    {100, "ورود كالا", "", 0, 63, 0, 7},
    {101, "برگشت خروج (دوره جاري)", "", 0, 4032, 6, 6},
    {102, "برگشت خروج (دوره قبل)", "", 0, 258048, 12, 7},
    {200, "خروج كالا", "", 1, 63, 0, 6},
    {201, "برگشت ورود (دوره جاري)", "", 1, 4032, 6, 6},
    {202, "برگشت ورود (دوره قبل)", "", 1, 258048, 12, 6},
    {1, "موجودي ابتداي دوره", "Openning Remain", 2, 1, 37, 2},
    {1, "موجودي انتهاي دوره", "Closing Remain", 3, 1, 36, 2},
    {1, "انبار گرداني", "Counting", 4, 1, 39, 2},
    {1, "نقل و انتقال", "Transfer", 5, 1, 44, 6},
    {1, "اصلاح بهاي وارده", "Price Adjust", 6, 1, 40, 7},
    {1, "تعديل", "Amount Adjust", 7, 1, 50, 6},
};

struct PreArtKind {
  const char* Name;
  int TransKinds, DefaultTransKind;
};
// The default is a bit number and lies within the row's mask: 4032 covers bits 6 to 11 and the
// default is 7. The codes come from the position, so the order must stay.
const PreArtKind kInvPreArtKinds[] = {
    {"درخواست خريد (تهيه يا تامين) كالا", 63, 0},
    {"درخواست تحويل كالا از انبار", 4032, 7},
};
// Kept apart from the list above because these rows are added by a separate step. Here too each
// default lies within its mask: 16515072 covers bits 18 to 23 with default 19, 192 is bits 6 and 7
// with default 6, and 786432 is bits 18 and 19 with default 18.
const PreArtKind kInvPreArtKinds209[] = {
    {"درخواست برگشت ورود كالا", 258048, 12},
    {"درخواست برگشت خروج كالا", 16515072, 19},
    {"درخواست تحويل كالاي فروخته شده", 192, 6},
    {"درخواست تحويل كالاي برگشتي از فروش", 786432, 18},
};

}  // namespace

void TInvTransDescRuleAdder::Run(DbConnection& connection) { TInvTransDescRuleAdder(connection).Execute(); }
void TInvTransDescRuleAdder::Prepare() {
  CommandSQL = QStringLiteral(
      "insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc) values (?, ?, ?, ?)");
}
int TInvTransDescRuleAdder::GetRowCount() const { return int(std::size(kTransDescRules)); }
// Codes start at 1, so the fifteen rules get 1 to 15.
void TInvTransDescRuleAdder::SetRowParams(int row, DbCommand& command) {
  const auto& r = kTransDescRules[row];
  command.bindAll({DbValue(row + 1), DbValue(text(r.Name)), DbValue(r.TransKinds), DbValue(text(r.TransDesc))});
}

void TInvArtKindAdder::Run(DbConnection& connection) { TInvArtKindAdder(connection).Execute(); }
void TInvArtKindAdder::Prepare() {
  CommandSQL = QStringLiteral(
      "insert into _InvArtKinds (iak_Code, iak_Name, iak_OName, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
      "iak_OppKinds, iak_DefaultSeries) values (?, ?, ?, ?, ?, ?, ?, 1)");
}
int TInvArtKindAdder::GetRowCount() const { return int(std::size(kInvArtKinds)); }
// An empty second name is stored as null, not as an empty text. The default series is fixed at 1
// in the SQL and is therefore not bound.
void TInvArtKindAdder::SetRowParams(int row, DbCommand& command) {
  const auto& r = kInvArtKinds[row];
  command.bindAll({DbValue(r.Code), DbValue(text(r.Name)), textOrNull(r.OName), DbValue(r.Class),
                   DbValue(r.TransKinds), DbValue(r.DefaultTransKind), DbValue(r.OppKinds)});
}

void TInvPreArtKindAdder::Run(DbConnection& connection) { TInvPreArtKindAdder(connection).Execute(); }
void TInvPreArtKindAdder::Prepare() {
  CommandSQL = QStringLiteral(
      "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind, ipak_DefaultSeries) "
      "values (?, ?, ?, ?, 1)");
}
int TInvPreArtKindAdder::GetRowCount() const { return int(std::size(kInvPreArtKinds)); }
void TInvPreArtKindAdder::SetRowParams(int row, DbCommand& command) {
  const PreArtKind& r = kInvPreArtKinds[row];
  command.bindAll({DbValue(row + 1), DbValue(text(r.Name)), DbValue(r.TransKinds), DbValue(r.DefaultTransKind)});
}

void TInvPreArtKindAdder209::Run(DbConnection& connection) { TInvPreArtKindAdder209(connection).Execute(); }
// The highest code is looked up again for each insert. With codes 1 and 2 present, the four rows
// get 3 to 6; an empty table still yields one row from the aggregate, and the first code is then
// 1.
void TInvPreArtKindAdder209::Prepare() {
  // Each row takes the next free code.
  CommandSQL = QStringLiteral(
      "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind, ipak_DefaultSeries) "
      "select coalesce(max(ipak_Code), 0) + 1, ?, ?, ?, 1 from _InvPreArtKinds");
}
int TInvPreArtKindAdder209::GetRowCount() const { return int(std::size(kInvPreArtKinds209)); }
// Three values only, since the insert works out the code itself; binding one here would shift the
// others.
void TInvPreArtKindAdder209::SetRowParams(int row, DbCommand& command) {
  const PreArtKind& r = kInvPreArtKinds209[row];
  command.bindAll({DbValue(text(r.Name)), DbValue(r.TransKinds), DbValue(r.DefaultTransKind)});
}

// ---------------------------------------------------------------- checkers

void TRemNegChecker203::Run(DbConnection& connection, const QString& negativeRemainsSql, TUpgradeContext* context) {
  if (!anyRow(connection, QStringLiteral("select itr_Key from _InvTranses")))
    return;
  // The caller's query has to return five columns in this order: two texts, an integer, a text and
  // a date. Each row it returns counts as one finding.
  auto rows = connection.query(connection.dialect().expand(negativeRemainsSql));
  QString found;
  int count = 0;
  while (rows->next()) {
    ++count;
    found += FormatV(text(SNegRemRow), rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toInt(),
                     rows->value(3).toString(), solarText(rows->value(4)));
  }
  if (count == 0)
    return;
  // The number of findings goes into the line and the rows themselves into the text. A caller that
  // passes a context gets the memo there before the exception leaves, so it can show the findings
  // in full; the exception is thrown with or without a context and carries the same words.
  TUpgradeMemo memo{text(SErrCaption), FormatV(text(SNegRemLine), count), found};
  if (context)
    context->Memos.append(memo);
  throw EUpgradeAbort(memo.Line + QStringLiteral("\r\r") + memo.Text);
}

// Each entry is kind, number and name, and the numbers start at 0 within each kind. In kind 1 the
// entries from 15 to 29 name the opposite side of those from 0 to 14, so the partner of number n
// is n + 15: number 9 is relation 10 and number 24 is its reverse. A change to one half needs its
// counterpart in the other.
QVector<TCheckMarkUpdater209::Name> TCheckMarkUpdater209::Names() const {
  return {
      {1, 0, "كارمند"}, {1, 1, "همكار"}, {1, 2, "دوست"}, {1, 3, "مديرعامل"}, {1, 4, "مسئول"},
      {1, 5, "سرپرست"}, {1, 6, "كارگاه"}, {1, 7, "شعبه"}, {1, 8, "رئيس"}, {1, 9, "رابطه 10"},
      {1, 10, "رابطه 11"}, {1, 11, "رابطه 12"}, {1, 12, "رابطه 13"}, {1, 13, "رابطه 14"}, {1, 14, "رابطه 15"},
      {1, 15, "محل كار"}, {1, 16, "همكار"}, {1, 17, "دوست"}, {1, 18, "سازمان تحت اداره"},
      {1, 19, "سازمان تحت مسئوليت"}, {1, 20, "سازمان تحت سرپرستي"}, {1, 21, "كارفرما"}, {1, 22, "دفتر مركزي"},
      {1, 23, "كارمند تحت امر"}, {1, 24, "معكوس رابطه 10"}, {1, 25, "معكوس رابطه 11"}, {1, 26, "معكوس رابطه 12"},
      {1, 27, "معكوس رابطه 13"}, {1, 28, "معكوس رابطه 14"}, {1, 29, "معكوس رابطه 15"},
      {2, 0, "جمع ناخالص"}, {2, 1, "جمع خالص"}, {2, 2, "مرجع بهاي 3"}, {2, 3, "مرجع بهاي 4"},
      {2, 4, "مرجع بهاي 5"}, {2, 5, "مرجع بهاي 6"}, {2, 6, "مرجع بهاي 7"}, {2, 7, "مرجع بهاي 8"},
      {3, 0, "تخفيف"}, {3, 1, "عوارض"}, {3, 2, "هزينههاي جانبي"}, {3, 3, "گروه 4"}, {3, 4, "گروه 5"},
      {3, 5, "گروه 6"}, {3, 6, "گروه 7"}, {3, 7, "گروه 8"}, {3, 8, "گروه 9"}, {3, 9, "گروه 10"},
      {3, 10, "گروه 11"}, {3, 11, "گروه 12"}, {3, 12, "گروه 13"}, {3, 13, "گروه 14"}, {3, 14, "گروه 15"},
      {3, 15, "گروه 16"},
  };
}

// Replaces only the list of names, with the sixteen of kind 4; the Execute of the base class does
// the writing.
QVector<TCheckMarkUpdater209::Name> TCheckMarkUpdater305::Names() const {
  return {
      {4, 0, "مزايا"}, {4, 1, "بيمه و بازنشستگي"}, {4, 2, "ماليات"}, {4, 3, "ساير کسور قانوني"}, {4, 4, "وام"},
      {4, 5, "مساعده"}, {4, 6, "ساير کسور"}, {4, 7, "نوع 8"}, {4, 8, "نوع 9"}, {4, 9, "نوع 10"},
      {4, 10, "نوع 11"}, {4, 11, "نوع 12"}, {4, 12, "نوع 13"}, {4, 13, "نوع 14"}, {4, 14, "نوع 15"},
      {4, 15, "نوع 16"},
  };
}

// Only updates, so a mark that is not in the table is passed over without an error. Kind and
// number are both needed in the condition, because each kind has a number 0 of its own.
void TCheckMarkUpdater209::Execute(DbConnection& connection) const {
  DbCommand update(connection, QStringLiteral("update _CheckMarks set cm_Name = ? where (cm_Kind = ?) and (cm_Num = ?)"));
  for (const Name& n : Names()) {
    update.bindAll({DbValue(text(n.Text)), DbValue(n.Kind), DbValue(n.Num)});
    update.execute();
  }
}

void TCheckMarkUpdater209::Run(DbConnection& connection) { TCheckMarkUpdater209().Execute(connection); }
void TCheckMarkUpdater305::Run(DbConnection& connection) { TCheckMarkUpdater305().Execute(connection); }

// Reports documents in which two or more sales reverse lines share the same order and the same
// material, limited to those with art_State above 0. The distinct lists a document once even if
// several of its orders are repeated. An empty text means that nothing was found.
QString TOrderChecker301::Run(DbConnection& connection) {
  auto rows = connection.query(QStringLiteral(
      "select distinct iak_Name, iart_Series, iart_Num, art_NumInDept, art_Num, art_Date from (select itr_ArtKey, "
      "itr_Order, itr_MatKey from _InvTranses where itr_IsSalesReverse = 1 group by itr_ArtKey, itr_Order, itr_MatKey "
      "having count(itr_Key) > 1) _SQ inner join _Arts on itr_ArtKey = art_Key inner join _InvArts on art_Key = "
      "iart_ArtKey inner join _InvArtKinds on iart_InvArtKindKey = iak_Key where art_State > 0 order by art_Date, "
      "art_Num"));
  QString out;
  while (rows->next())
    out += FormatV(text(SRepeatedOrderRow), rows->value(0).toString(), rows->value(1).toInt(), rows->value(2).toInt(),
                   rows->value(3).toInt(), rows->value(4).toInt(), solarText(rows->value(5)));
  return out;
}

// Renumbers documents in which sales reverse lines share an order. The material plays no part
// here, so it reaches documents the checker above does not report. In an affected document the
// whole set of lines is renumbered, not just the repeated ones: orders 1024, 1024, 2048 become
// 1024, 2048, 3072.
void TOrderRepair301::Run(DbConnection& connection) {
  // Four tables get the same treatment, each with a query for its documents, one for the lines of
  // a document and one update. The line queries sort by the present order first and by key last,
  // so the sequence is kept and ties are settled the same way each time. For _InvTranses, tr_Order
  // decides before the key.
  const struct {
    const char* Documents;
    const char* Lines;
    const char* Update;
  } tables[] = {
      {"select distinct iptr_InvPreArtKey from (select iptr_InvPreArtKey, iptr_Order from _InvPreTranses where "
       "iptr_IsSalesReverse = 1 group by iptr_InvPreArtKey, iptr_Order having count(iptr_Key) > 1) _SQ",
       "select iptr_Key from _InvPreTranses where iptr_InvPreArtKey = ? order by iptr_Order, iptr_Key",
       "update _InvPreTranses set iptr_Order = ? where iptr_Key = ?"},
      {"select distinct itr_ArtKey from (select itr_ArtKey, itr_Order from _InvTranses where itr_IsSalesReverse = 1 "
       "group by itr_ArtKey, itr_Order having count(itr_Key) > 1) _SQ",
       "select itr_Key from _InvTranses inner join _Transes on itr_TransKey = tr_Key where itr_ArtKey = ? "
       "order by itr_Order, tr_Order, itr_Key",
       "update _InvTranses set itr_Order = ? where itr_Key = ?"},
      {"select distinct srptr_SrvPreArtKey from (select srptr_SrvPreArtKey, srptr_Order from _SrvPreTranses where "
       "srptr_IsSalesReverse = 1 group by srptr_SrvPreArtKey, srptr_Order having count(srptr_Key) > 1) _SQ",
       "select srptr_Key from _SrvPreTranses where srptr_SrvPreArtKey = ? order by srptr_Order, srptr_Key",
       "update _SrvPreTranses set srptr_Order = ? where srptr_Key = ?"},
      {"select distinct srtr_SrvArtKey from (select srtr_SrvArtKey, srtr_Order from _SrvTranses where "
       "srtr_IsSalesReverse = 1 group by srtr_SrvArtKey, srtr_Order having count(srtr_Key) > 1) _SQ",
       "select srtr_Key from _SrvTranses where srtr_SrvArtKey = ? order by srtr_Order, srtr_Key",
       "update _SrvTranses set srtr_Order = ? where srtr_Key = ?"},
  };
  for (const auto& t : tables) {
    // The documents are collected and the cursor is closed before the first update, because the
    // updates change the very column this query groups by.
    QVector<DbValue> documents;
    {
      auto rows = connection.query(text(t.Documents));
      while (rows->next())
        documents.append(rows->value(0));
    }
    DbCommand lines(connection, text(t.Lines));
    DbCommand update(connection, text(t.Update));
    for (const DbValue& document : documents) {
      // The keys are read to the end for the same reason: the query sorts by the order that is
      // about to be rewritten.
      QVector<DbValue> keys;
      lines.bind(0, document);
      {
        auto rows = lines.open();
        while (rows->next())
          keys.append(rows->value(0));
      }
      // Starts again for each document, since an order has to be unique only within its own
      // document.
      int order = 0;
      for (const DbValue& key : keys) {
        order += 1024;
        update.bindAll({DbValue(order), key});
        update.execute();
      }
    }
  }
}

QString TInvTransFK_PK_FY_Checker::Run(DbConnection& connection) {
  if (!anyRow(connection, QStringLiteral("select itr_Key from _InvTranses where itr_PriceRefKey is not null or "
                                         "itr_DiffRefKey is not null")))
    return QString();
  // Lists lines whose date falls in another fiscal year than that of the line they refer to. The
  // price reference is used if there is one and the difference reference otherwise, so a line with
  // both is compared through the price reference. Lines with neither drop out in the inner join.
  auto rows = connection.query(
      QStringLiteral("select iak_Name, iart_Series, iart_Num, art_NumInDept, art_Num, art_Date, mat_Code, mat_Name "
                     "from _InvTranses di inner join _InvTranses pp on %1 = pp.itr_Key "
                     "inner join _Arts on di.itr_ArtKey = art_Key inner join _InvArts on art_Key = iart_ArtKey "
                     "inner join _InvArtKinds on iart_InvArtKindKey = iak_Key inner join _Mats on di.itr_MatKey = "
                     "mat_Key where zsf_DatesInSameFY(di.itr_Date, pp.itr_Date) = 0 "
                     "order by art_Date, art_Num, di.itr_Order")
          .arg(connection.dialect().isNull(QStringLiteral("di.itr_PriceRefKey"), QStringLiteral("di.itr_DiffRefKey"))));
  QString out;
  while (rows->next())
    out += FormatV(text(SOtherFYRefRow), rows->value(0).toString(), rows->value(1).toInt(), rows->value(2).toInt(),
                   rows->value(3).toInt(), rows->value(4).toInt(), solarText(rows->value(5)), rows->value(6).toString(),
                   rows->value(7).toString());
  return out;
}

// For a caller interested in this check alone; the part for repeated orders stays empty and is
// left out of the memo.
std::unique_ptr<TUpgradeMemo> TInvTransFK_PK_FY_Checker::Check(DbConnection& connection) {
  return InvArtFindingsMemo(QString(), Run(connection));
}

// Joins the findings of both checks into one memo, repeated orders first, each part under its own
// heading text. When both are empty the result is null, so callers must test it before use.
std::unique_ptr<TUpgradeMemo> InvArtFindingsMemo(const QString& repeatedOrders, const QString& otherFYRefs) {
  if (repeatedOrders.isEmpty() && otherFYRefs.isEmpty())
    return nullptr;
  auto memo = std::make_unique<TUpgradeMemo>();
  memo->Caption = text(SErrCaption);
  memo->Line = text(SInvArtErrorsLine);
  if (!repeatedOrders.isEmpty())
    memo->Text += text(SRepeatedOrdersText) + repeatedOrders;
  if (!otherFYRefs.isEmpty())
    memo->Text += text(SOtherFYRefsText) + otherFYRefs;
  return memo;
}

void TWTransIndexer401::Run(DbConnection& connection) {
  // The keys are read first and the cursor is closed before the indexes are created on the same
  // connection.
  QVector<int> kinds;
  {
    auto rows = connection.query(QStringLiteral("select trk_Key from _WTransKinds order by trk_Key"));
    while (rows->next())
      kinds.append(rows->value(0).toInt());
  }
  const DbDialect& d = connection.dialect();
  // Each kind has a table of its own, named after its key: kind 7 has _WTransInf7. A kind whose
  // table does not exist makes the create statement fail and ends the loop there.
  for (int kind : kinds) {
    // The tables are made without quotes, so PostgreSQL keeps their names in
    // lower case.
    const QString table = QStringLiteral("_WTransInf%1").arg(kind);
    // Quoting makes PostgreSQL take a name exactly as written, so the table must be given as
    // _wtransinf7 there. The index name is quoted as well but not lowered, so it keeps its
    // capitals and must be quoted the same way wherever it is used later.
    DbCommand create(connection, QStringLiteral("CREATE INDEX %1 ON %2 (wtr_EffDate, wtr_Series, wtr_Num)")
                                     .arg(d.quoteIdentifier(QStringLiteral("IX__WTransInf%1_DateSeriesNum").arg(kind)),
                                          d.quoteIdentifier(d.isPostgreSQL() ? table.toLower() : table)));
    // A large table takes its time.
    create.setTimeout(60000);
    // The statement has no provision for an index that is already there, so a second run over the
    // same tables fails.
    create.execute();
  }
}
