// The lines of a payroll voucher as the voucher maker builds them: each
// line of the chosen voucher pattern (TWAMFinPatLine) turns every report
// row into candidate voucher lines (TTrans), apportions them over the
// person's wage events of the month where the line asks for it and merges
// the equal ones; the whole list (TWAMFinPatLines) writes the questions of
// request 278, applies its answers, sorts the lines and writes them as the
// _Trans elements of request 279.
//
// Amounts are Currency throughout; every share and rounding is explicit
// (to the nearest, ties to even) with the fraction digits the maker gives
// in TWAMEnv. Nothing here talks to the server: the maker sends what the
// lists write and hands back the replies.
//
//   TWAMFinPatLines lines(env, /*events*/ false);
//   TWAMFinPatLine& l = lines.AddLine();   // filled from a pattern line
//   lines.BindFields(records);
//   for (each row) lines.AddRecord();
//   lines.WriteResolveItems(req278);  ...  lines.ReadResolveReply(rep278, onError);
//   lines.SortTranses();
//   lines.WriteTransElements(art279);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDOMNode;
class TField;
class TWAMFinPatLines;
class TWageDescMngr;
struct TWCltFieldMngrs;

// What the lines ask of the maker: fraction digits, the program's
// variables and the payroll month of a date.
struct TWAMEnv {
  int MainFracCount = 0;
  std::function<int(int currNum)> CurrFracCount;
  std::function<int(int unitNum)> UnitFracCount;
  // A program variable's value; false when the pattern has no program.
  std::function<bool(int var, double& value)> VarValue;
  std::function<int(TDateTime date)> MonthOf;
};

// Content types of salary pattern lines (events: 0 none, 1 event field,
// 2 variable).
enum : int { wamcNone = 0, wamcFix = 1, wamcWR = 2, wamcMain = 3, wamcOldMain = 4, wamcDiffMain = 5, wamcVar = 6 };
inline constexpr int wamcTRVar = 2;
// Totalling modes.
enum : int { wamtNone = 0, wamtAll = 1, wamtPerEnum = 2, wamtPerPerson = 3 };

// One pattern line as the maker understands it.
class TWAMFinPatLine {
 public:
  // A candidate voucher line; the server's answers replace the keys.
  struct TTrans {
    int AccKey = 0;
    int DetKeys[5] = {0, 0, 0, 0, 0};  // 0: none
    QString AccCode;
    QString DetCodes[5];
    Currency Amount;      // in the main currency
    Currency Quantity;    // in the measurement unit
    Currency CurrAmount;  // in the foreign currency
    int UnitNum = 0;      // 0: none
    int CurrNum = 0;      // 0: none
    int Month = 0;        // the payroll month
    int FixKey = 0;       // fi_Key; 0: not one person's line
    int StaffDetKey = 0;  // fi_DetKey
    qint64 FixNum = 0;    // fi_Num
    QString Surname, Name;
    int DTRKey = 0, DTRCode = 0;  // the apportionment member
    QString DTRName;
    int Enum1Key = 0, Enum1Code = 0;
    QString Enum1Name;
    int Enum2Key = 0, Enum2Code = 0;
    QString Enum2Name;
    QString Desc;  // the expanded template
    // Events totalled line by line only.
    TDateTime EffDate = 0;
    int Series = 0, Num = 0;
  };
  // Where the code of the account (0) or of a detail level (1 to 5) comes
  // from: 0 no code pattern, 1 the personnel number, 2 a numeric
  // personnel field.
  struct TSrcPack {
    int Src = 0;
    QString FieldName;  // the personnel field's column
    int DataType = 0;
    TField* Field = nullptr;
    QString CodePattern;
  };
  // A determiner: its source (0 none), its field and what its member
  // gives the line.
  struct TEnumPack {
    int Src = 0;
    int FieldKey = 0, FieldGroup = 0;
    QString FieldName;  // the display name
    QString KeyColumn, CodeColumn, NameColumn;
    TField* KeyField = nullptr;
    TField* CodeField = nullptr;
    TField* NameField = nullptr;
    bool UseAcc = false, ErrorOnNoAcc = false;
    bool UseDet = false, ErrorOnNoDet = false;
    int DetNum = 1;
  };
  // One person's value of an apportionment member in one month.
  struct TDTRItem {
    int Month = 0, FixKey = 0, EnumKey = 0, EnumCode = 0;
    QString EnumName;
    long double Value = 0;
  };
  using TTranses = std::vector<std::unique_ptr<TTrans>>;
  using TDTRCache = std::vector<TDTRItem>;

  explicit TWAMFinPatLine(TWAMFinPatLines& owner);
  ~TWAMFinPatLine();

  // The columns of the records dataset the line reads, bound by BindFields.
  QString ContentColumn, CurrColumn, CurrUnitColumn, AmntColumn, AmntUnitColumn;
  // Amount content.
  int ContentType = 0;
  TField* ContentField = nullptr;
  int ContentDataType = 0;
  QString ContentFieldName;  // display name, for the descriptions
  int ContentVar = 0;
  // Currency content.
  int CurrContentType = 0;
  TField* CurrField = nullptr;
  TField* CurrUnitField = nullptr;
  int CurrVar = 0, CurrVarUnit = 0;
  // Quantity content.
  int AmntContentType = 0;
  TField* AmntField = nullptr;
  TField* AmntUnitField = nullptr;
  int AmntVar = 0, AmntVarUnit = 0;

  bool IsCredit = false;
  int TransWageKind = 0;
  int TotalState = 0;
  int AccKey = 0;
  int DetKeys[5] = {0, 0, 0, 0, 0};
  TSrcPack Srcs[6];  // account, details 1 to 5
  bool UseStaffDet = false, ErrorOnNoStaffDet = false;
  int StaffDetNum = 1;
  // Apportionment by events (salary lines).
  bool UseDTR = false;
  QString DTRDetColumn, DTRDetFieldName, DTRNumColumn;
  int DTRTransKind = 0;
  bool UseDTRAcc = false, ErrorOnNoDTRAcc = false;
  bool UseDTRDet = false, ErrorOnNoDTRDet = false;
  int DTRDetNum = 1;
  TEnumPack Enums[2];
  QString TransDesc;

  TTranses Transes;
  TDTRCache DTRCache;

  // Marks a column of the records dataset as needed by the voucher (raises
  // when the dataset has no such column).
  using TMarkNeeded = std::function<void(const QString& column)>;
  // The select (without "select") of a salary pattern's lines, in their
  // order; its parameter is the pattern's key.
  static QString MainLinesSQL();
  // The line from one row of that select, with the fields of the payroll
  // field managers; mode 1 (salary voucher) reads the main fields as they
  // were before back-pay calculations. Raises the pattern's refusals.
  void ReadMainDefFromCDS(const TDataSet& row, int mode, const TWCltFieldMngrs& fields, const TMarkNeeded& mark);
  // The same for an event pattern's lines (no apportionment; contents and
  // determiners of event fields).
  static QString TransLinesSQL();
  void ReadTRDefFromCDS(const TDataSet& row, const TWCltFieldMngrs& fields, const TMarkNeeded& mark);
  // The line's columns on the records dataset.
  void BindFields(TDataSet& ds);

  // The apportionment query over the events of the line's kind (without
  // "select"; parameters: the period's first and last moments): person,
  // member key, code and name, effective date, the sum of the numeric
  // field.
  QString DTRCacheSQL() const;
  // One row of that query, in its order: merged into the item before when
  // it is of the same month, person and member.
  void AddDTRRow(int fixKey, int enumKey, int enumCode, const QString& enumName, TDateTime effDate, long double value);

  // The candidate of the current row.
  void BuildTrans(TTrans& t) const;
  void BuildCodes(TTrans& t) const;
  // The current row added: apportioned (salary) and merged.
  void AddRecordMain();
  void AddRecordTR();

  // The questions of each candidate, in the order 10, 11, 12, 13, 8, 9,
  // 1, 2 to 6, 7.
  void WriteResolveItems(const TDOMNode& items, int fpl) const;
  // One answer applied; raises the refusal's message.
  void ReadResolveItem(const TDOMNode& item);
  void SortTranses();
  void WriteTransElements(const TDOMNode& art) const;
  void FillDescriptions(TWageDescMngr& mngr);

 private:
  void merge(std::unique_ptr<TTrans> t);
  void readDef(const TDataSet& row, int mode, const TWCltFieldMngrs& fields, const TMarkNeeded& mark, bool events);
  QString enumSource(int which) const;  // 0: apportionment, 1 and 2 the determiners
  TWAMFinPatLines& owner_;
  struct TMergeIndex;
  std::unique_ptr<TMergeIndex> index_;
};

class TWAMFinPatLines {
 public:
  TWAMFinPatLines(TWAMEnv env, bool events);
  ~TWAMFinPatLines();

  TWAMFinPatLine& AddLine();
  // The row fields on the records dataset: fi_Key, fi_DetKey, fi_Num,
  // fi_Surname, fi_Name and wtr_EffDate, wtr_Series, wtr_Num (events) or
  // mi_Month (salary).
  void BindFields(TDataSet& ds);
  // The records dataset's current row through every line.
  void AddRecord();
  // _ITEMS under the root of request 278.
  void WriteResolveItems(const TDOMNode& root) const;
  // The reply's answers in their order; a refused one goes to onError with
  // its pattern line's index and message, which answers whether to go on.
  // False when any was refused.
  bool ReadResolveReply(const TDOMNode& root, const std::function<bool(int fpl, const QString& message)>& onError);
  void SortTranses();
  void WriteTransElements(const TDOMNode& art) const;
  void FillDescriptions(TWageDescMngr& mngr);
  int TransCount() const;

  const TWAMEnv Env;
  const bool Events;
  std::vector<std::unique_ptr<TWAMFinPatLine>> Lines;
  TField* FixKeyField = nullptr;
  TField* FixDetKeyField = nullptr;
  TField* FixNumField = nullptr;
  TField* SurnameField = nullptr;
  TField* NameField = nullptr;
  TField* EffDateField = nullptr;
  TField* SeriesField = nullptr;
  TField* NumField = nullptr;
  TField* MonthField = nullptr;
};

// The refusals of request 278's answers.
inline constexpr char SWAMCodeError[] =
    "%s با کد \"%s\" %s.\rکد %s از ترکيب يک الگو و %s بدست آمده است.\r\rشماره پرسنلي: %d";
inline constexpr char SWAMStaffDetError[] = "تفصيلي يکي از پرسنل %s.\r\rشماره پرسنلي: %d";
inline constexpr char SWAMNoMember[] = "%s (%s) براي يک يا چند نفر از پرسنل تعيين نشده است.\r";
inline constexpr char SWAMMemberError[] = "%s عضو معينکننده \"%s\" مربوط به %s (%s) %s.";
inline constexpr char SWAMNotFound[] = "يافت نشد";
inline constexpr char SWAMNotOperational[] = "عملياتي نيست";
inline constexpr char SWAMNotSet[] = "تعيين نشده است";
// The refusals of a pattern line.
inline constexpr char SWAMFieldNotFound[] = "Sys Error: \"%s\" Field not found - in TWAMFinPatLine.ReadMainDefFromCDS!";
inline constexpr char SWAMTRFieldNotFound[] = "Sys Error: \"%s\" Field not found - in TWAMFinPatLine.ReadTRDefFromCDS!";
inline constexpr char SWAMWrongDataType[] = "فيلد انتخاب شده در \"%s\" داراي \"نوع داده\" نادرستي است.";
inline constexpr char SWAMAccNotOperational[] = "حساب مندرج در سطر شيوه تشکيل سند عملياتي نيست.";
inline constexpr char SWAMDetNotOperational[] = "تفصيلي مندرج در سطر شيوه تشکيل سند (به عنوان تفصيلي %d) عملياتي نيست.";
inline constexpr char SWAMDTRKindsDiffer[] =
    "در تسهيم با رخدادها، هر دو فيلد معينکننده و عددي بايد مربوط به يک نوع رخداد باشند.";
