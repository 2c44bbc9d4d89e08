// Automatic vouchers (request 129): opening, closing and profit-and-loss
// vouchers built from the balances of existing voucher lines. The database
// groups and sums the selected lines in one query (plus one per account set
// with BySet); the rows are read once into memory and written twice, the
// debit lines first, then the credit lines. With MaxTrans the result is
// split into parts that each balance through BalAcc.
//
//   TAutoArtMngr m(dm.Connection(), dm.ReadOnlyConnection(), dm.RowRules, user, req.documentElement());
//   rep.documentElement().setAttribute("Cnt", m.Run());
//
// The client's Where and WhereND run only in the two read queries, on the
// read-only connection; every write is the server's own: a prepared
// statement for each voucher, and the lines in bulk (DbConnection::
// bulkInsert), a few thousand at a time. A failure raises; the caller's
// transaction then leaves nothing written.
#pragma once

#include "client/AccHU.h"
#include "platform/rtl/Currency.h"
#include "platform/xml/DOMDocument.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

class DbBulkRows;
class DbCommand;
class DbConnection;
class TRowRules;

inline constexpr char SAutoArtEmpty[] = "سند حاصله خالي بوده و ذخيره نشد.";
inline constexpr char SAutoArtBalancing[] = " [براي تراز نمودن سند]";
inline constexpr char SAutoArtCarryOver[] = " [نقل از بخش قبلي سند]";
inline constexpr char SAutoArtPart[] = " [بخش %d]";
inline constexpr char SAutoArtSetTransfer[] = " [انتقال مانده %s]";
inline constexpr char SAutoArtBadSource[] = "Sys Error: the source of lines must be zsf_TransesBySW(n)";
inline constexpr char SAutoArtBadRecn[] = "Sys Error: Recn %d cannot be built (0 to 4; 2 needs kept detail levels or XDoc)";
inline constexpr char SAutoArtBadClause[] = "Sys Error: the condition %s is not one clause";
// What the wizard checks before it sends, checked again on the request
// (with the texts of client/AccHU.h).
inline constexpr char SAutoArtNoAcc[] = "حساب انتخاب نشده است.";
inline constexpr char SAutoArtAccNotLeaf[] = "حساب [%s %s] يك حساب عملياتي (سطح آخر) نيست.";
inline constexpr char SAutoArtDateProtected[] =
    "تاريخ سند حاصله بايد بعد از تاريخ حفاظت اسناد و تاريخ قطعي شدن اسناد باشد.";
// A result whose debits and credits differ is written only as a draft.
inline constexpr char SAutoArtUnbalanced[] =
    "جمع بدهكار و بستانكار سند حاصله با هم مساوي نيست و سند عملياتي تشكيل نشد. چنين سندي را فقط به صورت پيش نويس ميتوان تشكيل داد.";

// What request 129 asks for.
struct TAutoArtSettings {
  int SW = 0;
  bool BySet = false;
  int Set = 0, Acc = 0;
  int DNums = 0, Tags = 0;
  bool XUnit = false, XCurr = false, XDoc = false;
  int Recn = 0, RASet = 0, RDSet = 0;
  QString Where, WhereND, TransesBySW;
  int TransListTables = 0;
  bool Rev = false, Rem = false;
  double Date = 0;
  QString Desc, ODesc;
  int Knd = 0, Dept = 0, Ref = 0;
  bool Drft = false;
  int MaxTrans = 0, BalAcc = 0;

  static TAutoArtSettings Read(const TDOMNode& request);
  bool KeepsLevel(int level) const { return DNums & (1 << (level - 1)); }
  bool KeepsTag(int tag) const { return Tags & (1 << tag); }
  bool XDocOn() const { return XDoc && SW == 1; }
  bool Unaggregated() const { return Recn != 0 || XDocOn(); }
};

class TAutoArtMngr {
 public:
  // conn writes the vouchers; readConn runs the two queries that hold the
  // client's conditions. Settings that cannot make a statement raise here.
  TAutoArtMngr(DbConnection& conn, DbConnection& readConn, const TRowRules& rules, int userNum, const TDOMNode& request);
  ~TAutoArtMngr();
  TAutoArtMngr(const TAutoArtMngr&) = delete;
  TAutoArtMngr& operator=(const TAutoArtMngr&) = delete;

  // The settings the wizard checks, checked again on the database: a
  // maximum of 0 or at least 100 lines, leaf counter and balancing
  // accounts, and sets neither empty nor holding a code twice or a code
  // and one of its sub-codes. Raises.
  void CheckSettings();
  const TAutoArtSettings& Settings() const { return s_; }

  // Makes the vouchers; answers how many.
  int Run();

  // The SQL the run sends, in the backend's dialect (for the curious and the tests).
  QString MainSQL() const;
  QString SetSQL() const;
  // Memory the buffered rows took in the last run, bytes.
  size_t BufferedBytes() const { return bufferedBytes_; }

  struct TRow;
  struct TSetRow;

 private:
  QString keepCondition() const;
  QString kept(const QString& column) const;
  QString source() const;
  QString detailJoins() const;
  QString docLookUp() const;
  QString finish(const QString& sqlServerText) const;
  void checkLeafAcc(int key);
  void checkSet(bool details, int set, const char* purpose);
  void readRows();
  void insertHeader();
  void ensureRoom();
  void writeLine(int acc, const TRow* row, Currency deb, Currency cre, const QString& desc, const QString& odesc,
                 int unit, Currency unitAmount, int curr, Currency currAmount);
  void pass(bool debit);
  // Writes the lines gathered so far.
  void flushLines();

  DbConnection& conn_;
  DbConnection& readConn_;
  const TRowRules& rules_;
  int userNum_;
  TAutoArtSettings s_;
  int sourceBits_ = 0;
  std::unique_ptr<DbCommand> insArt_;
  std::unique_ptr<DbBulkRows> lines_;
  std::vector<TRow> rows_;
  std::vector<TSetRow> setRows_;
  size_t bufferedBytes_ = 0;
  // The part being written.
  int part_ = 0, artKey_ = 0, lineCount_ = 0, order_ = 0;
  Currency debSum_, creSum_;
};
