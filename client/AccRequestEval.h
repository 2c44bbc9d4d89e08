// The accounting system's rights rules over the evaluator: which data
// definitions are served from which table and with which facility, the row
// checks of vouchers, accounts and detail accounts (department, author,
// state), the facilities of stored definitions by kind, and the departments
// a user may work in.
#pragma once

#include <functional>

#include "client/RequestEval.h"

class QRegularExpression;

// The scopes of the rows a client's statements read (DbReadScope.h): what
// the evaluator grants of each; the server's registrations
// (server/ReadScopes.cpp) name the tables each one confines.
namespace AccReadScopes {
inline constexpr char Depts[] = "depts";        // the user's departments; all with 216
inline constexpr char Years[] = "years";        // the session's fiscal year; all with 215 or 217
inline constexpr char Vouchers[] = "vouchers";  // vouchers at all: a reading facility of the accounting
inline constexpr char Users[] = "users";        // users and their grant sets: 7
inline constexpr char Denials[] = "denials";    // the special denials of users: 8
inline constexpr char Owner[] = "owner";        // a user's own rows: his number and his groups'
inline constexpr char CFCDocs[] = "cfcdocs";    // receipt and payment instruments no line names yet: 340
inline constexpr char Recons[] = "recons";      // saved discrepancy statements: 288
inline constexpr char BankStatements[] = "bankstatements";  // bank statements of the reconciliation: 287
inline constexpr char Wage[] = "wage";                      // payroll data at all: the payroll software usable
inline constexpr char WageDepts[] = "wagedepts";            // payroll data of the user's departments; all with 1071
inline constexpr char InvRequests[] = "invrequests";        // goods-request sheets: 508
inline constexpr char InvQrts[] = "invqrts";                // temporary receipt sheets: 1134
inline constexpr char InvCnts[] = "invcnts";                // stock-taking sheets: 518
}  // namespace AccReadScopes

struct TTreeRights;

// The largest note (rich text) and standard descriptions an account or a
// detail keeps, in bytes (the descriptions counted in UTF-8).
inline constexpr int MaxAccNoteBytes = 204800;
inline constexpr int MaxAccStdDescsBytes = 65536;
inline constexpr char SAccNoteTooLarge[] = "اندازه يادداشت حساب بيش از ظرفيت سيستم (200 كيلوبايت) است.";
inline constexpr char SAccStdDescsTooLarge[] = "اندازه شرحهاي استاندارد حساب بيش از ظرفيت سيستم (64 كيلو بايت) است.";
inline constexpr char SDetNoteTooLarge[] = "اندازه يادداشت تفصيلي بيش از ظرفيت سيستم (200 كيلوبايت) است.";
inline constexpr char SDetStdDescsTooLarge[] =
    "اندازه شرحهاي استاندارد تفصيلي بيش از ظرفيت سيستم (64 كيلو بايت) است.";
// Raises the message of the first of the two texts over its limit (an
// invalid or null value is none), in the detail's wording for `detail`.
// The screens check before posting and the server again on every write.
void CheckAccTextSizes(bool detail, const QVariant& note, const QVariant& stdDescs);

// A facility set as the users' rows store it: lower-case hexadecimal of at
// most 314 characters; an empty text is the empty set.
inline constexpr int FacilitySetTextMax = 314;
bool IsFacilitySetText(const QString& text);

class TAccRequestEval : public TRequestEval {
 public:
  using TRequestEval::TRequestEval;

  bool IsGranted(int facility) override;
  // A rule's facility atom: its number, held by the user. An atom that is
  // no positive number (a mistyped rule) grants nothing.
  static bool FacilityAtomAllows(const QString& atom, const std::function<bool(int)>& hasFacility);
  bool CheckDDId(int ddId, const QString& tableName) override;
  bool CheckDetailTable(int ddId, const QString& dsName, const QString& tableName) override;
  bool CanGetRecords(int ddId) override;
  QStringList WithheldColumns(int ddId) override;
  bool CanDeleteRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) override;
  bool CanModifyRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) override;
  bool CanInsertRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) override;
  bool CanUseFormDefKind(int kind) override;
  bool CanUsePrnTemplateKind(int kind) override;
  bool CanUseMDKind(int kind) override;
  void AdjustAuxList() override;
  void FillReadScope(DbReadScope& scope) override;

  // Definitions whose packets hide the vouchers the user's special denials
  // name (the voucher and the voucher lists).
  static bool FiltersDeniedVouchers(int ddId);

  // Whether the caller may change the users' row userNum or its lists: an
  // administrator any row; another holder of the users' facility neither
  // his own row, nor a group of his, nor an administrator's row. The row is
  // read through rows' Lookup.
  bool MayChangeUserRow(const TDeltaRowValues& rows, int userNum);
  // Whether the caller may put the centre centreKey on a row he writes (a
  // sheet, a request, a document line): a row without a centre (null or 0)
  // may; a centre that is not stored may not; any other must have its code
  // under one of the user's centres (an entry without a code, or no
  // restriction, allows all). The code is read through rows' Lookup.
  bool MayUseInvCenter(const TDeltaRowValues& rows, const QVariant& centreKey);

  static int GetFormDefKindFacility(int kind);
  static int GetMDKindFacility(int kind);
  static int GetPrnTemplateKindFacility(int kind);

 protected:
  std::unique_ptr<TRequestEval> NewInstance(IRequestEnv* env) const override;

  bool CanDeleteArt(const TDeltaRowValues& delta);
  bool CanModifyArt(const TDeltaRowValues& delta);
  bool CanInsertArt(const TDeltaRowValues& delta);
  bool CanDeleteAcc(const TDeltaRowValues& delta);
  bool CanModifyAcc(const TDeltaRowValues& delta);
  bool CanInsertAcc(const TDeltaRowValues& delta);
  bool CanDeleteDet(const TDeltaRowValues& delta);
  bool CanModifyDet(const TDeltaRowValues& delta);
  bool CanInsertDet(const TDeltaRowValues& delta);

 private:
  enum class Op { Read, Insert, Modify, Delete };
  bool rowRule(int ddId, Op op, const QString& sourceName, const TDeltaRowValues* delta);
  // Every centre the written sheet row names is one of the user's.
  bool sheetCentresAllowed(const TDeltaRowValues& row);
  bool pricePartsOfSheet(Op op, const TDeltaRowValues& parts, const TDeltaRowValues& sheet);
  bool isCheckMarkKind(const TDeltaRowValues& delta, int kind);
  // The change gives a new value to no column but these (comma-joined).
  bool changesOnly(const TDeltaRowValues& delta, const QString& columns);
  // A value the change gives one of the columns is a text that is not empty.
  bool givesText(const TDeltaRowValues& delta, const QString& columns);
  // The change gives a new value only to the value columns (fi_WR<n>) of
  // monthly variable fields that exist, and leaves no required one empty.
  bool changesMonthlyValuesOnly(const TDeltaRowValues& delta);
  bool changesBPWRValuesOnly(const TDeltaRowValues& delta);
  bool changesValueColumnsOnly(const TDeltaRowValues& delta, const QRegularExpression& valueColumn,
                               const QString& definition,
                               const std::function<bool(const QVariant&, const QVariant&)>& accepts);
  // A voucher line under reconciliation or clearing (definitions 147, 449).
  bool reconLineRule(const TDeltaRowValues& delta);
  // The allowed details of an account: a change of its row or of a row of
  // its five lists (sourceName tells which), judged on the stored account;
  // whether the user may change the account's lists; whether a detail fits
  // the account's department.
  bool accDetRelRule(Op op, const QString& sourceName, const TDeltaRowValues& delta);
  bool mayEditAccDetRel(const TDeltaRowValues& account);
  bool detFitsAccDept(const TDeltaRowValues& account, const TDeltaRowValues& row, const QVariant& detKey);
  // A voucher line is written only under the voucher it belongs to: stored
  // there (a change or delete) and naming no other (an insert or change).
  bool lineOfMaster(Op op, const TDeltaRowValues& line);
  // The row checks of another module's voucher: op 'I', 'M' or 'D', owner 1 to 4.
  bool moduleArtRule(char op, int owner, const TDeltaRowValues& delta);
  // An inventory sheet written through its view, and the rows nested in it
  // (goods lines, counterparty and deviation lines), judged by the sheet's
  // class (from its kind) with the stored sheet.
  bool invSheetRule(Op op, const QString& sourceName, const TDeltaRowValues* delta);
  bool invSheetHeaderRule(Op op, const TDeltaRowValues& sheet);
  // A temporary receipt sheet and its lines, judged by the sheet as stored
  // (1134 to 1143, 1154, 1234: the editor's facilities).
  bool invQrtRule(Op op, const QString& sourceName, const TDeltaRowValues* delta);
  bool invQrtHeaderRule(Op op, const TDeltaRowValues& sheet);
  bool invQrtDateAllowed(const TDeltaRowValues& row, const QVariant& date);
  bool invCntRule(Op op, const QString& sourceName, const TDeltaRowValues* delta);
  bool invCntSheetAllowed(Op op, const QString& sourceName, const TDeltaRowValues& sheet);
  bool invCntStockAllowed(const TDeltaRowValues& row, const QVariant& stock);
  // A sheet's date: after today with 852, outside the session's fiscal
  // year with 853.
  bool sheetDateAllowed(const QVariant& date);
  // A goods request (its header InvPreArtsDS and its lines InvPreTransesDS)
  // judged with the stored rows: the request facilities held by the user
  // himself, those of other departments, and for lines those of confirmed,
  // reserved and other users' lines.
  bool invPreArtRule(Op op, const QString& sourceName, const TDeltaRowValues& delta);
  bool invPreArtHeaderRule(Op op, const TDeltaRowValues& sheet);
  // A request's date: given, and allowed as a sheet's.
  bool preArtDateAllowed(const QVariant& date);
  // Insert ('I'), change ('M') or delete ('D') of a calendar note.
  bool mayWriteNote(const TDeltaRowValues& delta, QChar op);
  bool isUserDept(const QVariant& dept) const;
  // The users' rows and the special denials: rights are passed on, never
  // raised (AccUserRights.cpp).
  bool userRowRule(Op op, const TDeltaRowValues& delta);
  bool denyRowRule(Op op, const TDeltaRowValues& delta);
  // A row of a users row's list (denials, warehouses, centres, departments,
  // payroll event kinds): the user it belongs to, before and after, is one
  // the caller may change.
  bool listOwnerRule(Op op, const TDeltaRowValues& delta, const char* userColumn);
  bool mayChangeUser(const QString& sidText, bool isGroup, int userNum);
  bool callerHoldsDenyItem(const TDeltaRowValues& rows, int id, int data);
  // Full use of a software kind whose documents make vouchers.
  bool hasAnyArtSW() const;
  // "oth:<column>:<facility>": the stored row's user column names nobody,
  // the caller, or the caller holds the facility.
  bool othersRowAllowed(const TDeltaRowValues& delta, const QString& spec);
  // "keep:<columns>": the change gives none of the columns a new value.
  bool keepsColumns(const TDeltaRowValues& delta, const QString& columns);
  // Full use of one of the software kinds (digits joined by commas).
  bool fullUseOfAny(const QString& kinds);
  // A new project: the rights of a new detail in its group's department.
  bool canInsertProject(const TDeltaRowValues& delta);
  // The rights of a change of an account or a detail, judged on the
  // stored row, its group and the system's main level.
  bool treeRow(const TTreeRights& rights, Op op, const TDeltaRowValues& delta);
  // The goods and centre trees: each change needs its own facility, its
  // group twin for a group (children digit count above 0, before or after)
  // and the renaming one for a new name, with full use of inventory or
  // sales.
  bool codeTreeRow(char tree, Op op, const TDeltaRowValues& delta);
  // The stored centre, and the group a move takes it to, among the user's
  // allowed centres (data kind 103).
  bool centreAllowed(const TDeltaRowValues& delta);
  // The stored centre key's code lies within the user's centres.
  bool centreKeyInList(const TDeltaRowValues& rows, qint64 key);
};
