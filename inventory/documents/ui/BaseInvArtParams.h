// The sheet editor's context: which sheet kind it works on and what the
// kind allows, which sheet is current, in which department and fiscal
// year; and the small reads by which the editor finds a sheet by series
// and number and steps to the first, last, next or previous sheet of the
// kind within the fiscal year. Every read runs on the application's
// request dataset with typed parameters, in SQL both backends share.
//
//   TBaseInvArtParams p(dd, 0, 0, false, nullptr);
//   p.LoadKind(kindKey);
//   p.SetFYRange(date);
//   int key = 0;
//   if (p.FindFirstLast(true, 0, key)) ...   // the year's last sheet
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QString>
#include <cstdint>
#include <vector>

class TDataSetDef;
struct TQueryParam;

inline constexpr char SInvArtKindNotFound[] = "نوع برگه انبار يافت نشد (يا حذف شده است).";
inline constexpr char SInvArtNotFound[] = "برگه انبار يافت نشد (يا حذف شده است).";
inline constexpr char SInvArtSeriesNumNotFound[] = "برگه انبار با شماره/سري %1/%2 يافت نشد.";
inline constexpr char SStockCodeOutOfRange[] =
    "انبار انتخاب شده (كد %1) در محدوده مجاز قرار ندارد.\r\rمحدوده كد انبار مجاز تعريف شده در نوع برگه: %2";

class TBaseInvArtParams : public TReportParams {
 public:
  TBaseInvArtParams(TDataDef* dataDef, int formIndex, int imageIndex, bool showWait, TDataSetDef* detailDSD);

  // ---- the kind ----
  int KindKey = 0;
  int Class = 0;
  int TransKinds = 0;  // bits over the line-kind pick-list positions
  int DefaultTransKind = 0;
  int StStockCode = 0, EndStockCode = 0;  // 0 or less: open
  int DefaultStockKey = 0;                // classes 0 and 1 only
  int OppKinds = 0;                       // bit n: counterparty kind n
  bool NumberByStock = false;
  int DefaultSeries = 0;
  // The kind's own form numbers; 0 where the kind keeps the setting's.
  int KindZfd = 0, KindZfdArtDlg = 0, KindZfdTransDlg = 0, KindMD = 0;
  int KindNFZfd = 0, KindNFZfdArtDlg = 0, KindNFZfdTransDlg = 0, KindNFMD = 0;
  // The settings' form numbers of the class's sheet and line dialogs and
  // its column set (the kind's own, when it has them, take precedence).
  int ArtDlgZfdNum = 0, TransDlgZfdNum = 0, MDNum = 0;

  // ---- the sheet and its context ----
  int ArtKey = -1;  // -1: a new sheet
  int Dept = 0;     // above 0: navigation within the department
  bool SelectMode = false;
  TDateTime FYStart = 0, FYEnd = 0;

  // Reads the kind (again only when the key changes); raises for a
  // missing kind.
  void LoadKind(int kindKey);
  void AssignFrom(const TBaseInvArtParams& other);
  // The fiscal year holding date (0: the current one).
  void SetFYRange(TDateTime date);
  // The current sheet's date sets the fiscal year; raises for a sheet
  // that is not of the kind.
  void ReadArtDate();
  void SetArtWhere(TDataSetDef* headerDef) const;
  bool IsNewArt() const { return ArtKey == -1; }
  // Bit i: transaction kind i (0..51) is allowed.
  uint64_t AllowedTransKinds() const;
  // Classes 0 and 1: the line-kind pick list of the line definition holds
  // the allowed kinds (and kind 48 when a current-period return is
  // allowed); the counterparty-kind pick list keeps the allowed kinds.
  void FillKindPickLists(TDataSetDef* lineDef) const;
  int DefaultOppKind() const;
  bool FreeOppAllowed() const { return (OppKinds & 1) != 0; }
  // Raises the range message for a warehouse code outside the kind's range.
  void CheckStockCode(int code) const;
  // The latest sheet date of the current fiscal year (every kind), 0
  // without sheets.
  TDateTime LastArtDate(int dept) const;

  // ---- navigation: true and the key when a sheet is found ----
  bool FindBySeriesNum(int stockKey, int series, int num, int& key) const;
  bool FindFirstLast(bool desc, int stockKey, int& key) const;
  bool FindNextPrev(bool next, int stockCode, int num, int series, TDateTime date, int& key) const;
  // The sheet of series and number in date's fiscal year, else the year's
  // last one, becomes the current sheet; raises when the year has none.
  void GoToSeriesNum(int stockKey, int series, int num, TDateTime date);

 private:
  QString navHead(int stockKey, std::vector<TQueryParam>& params) const;
  bool kindLoaded_ = false;
  int defaultStockCode_ = 0;
};
