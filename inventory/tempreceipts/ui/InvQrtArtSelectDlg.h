// The temporary receipt picker ("انتخاب برگه رسيد موقت"): one sheet of one
// fiscal year, optionally of one department, found by series/number or by
// date and stepped through in the sheet order (date, series, number). The
// dialog only chooses; the caller opens or uses the sheet.
//
//   TInvQrtArtSelectParams p;
//   p.ProposeLast = true;
//   if (SelectInvQrtArt(p)) OpenInvQrtArt(p.Key, p.AllDepts ? -1 : p.Dept, 0, false);
//
// Every lookup is one statement over _InvQrtArts with its values as
// parameters; the server confines what it reads to the caller's rights.
#pragma once

#include "inventory/documents/ui/InvSheetSelectDlg.h"

#include <functional>
#include <vector>

class TInvQrtArtCDSFrame;
class TLabel;
class TReqQuery;
class TZfdCodeEdit;
struct TQueryParam;

inline constexpr char SInvQrtArtSelectCaption[] = "انتخاب برگه رسيد موقت";
inline constexpr char SNoInvQrtArtInFY[] = "هيچ برگه رسيد موقتي در اين سال مالي وجود ندارد.";
inline constexpr char SInvQrtArtRangeText[] = "از %1 تاريخ %2\rتا %3 تاريخ %4";
inline constexpr char SInvQrtArtSeriesNumMissing[] = "برگه رسيد موقت با شماره / سري %1 يافت نشد.";
inline constexpr char SInvQrtArtDateMissing[] = "برگه رسيد موقت به تاريخ %1 يافت نشد.";
inline constexpr char SInvQrtArtDateOutOfFY[] = "تاريخ برگه رسيد موقت بايد در محدوده سال مالي (%1 تا %2) باشد.";
inline constexpr char SInvQrtArtNoNextSheet[] = "برگه رسيد موقت \"بعدي\" وجود ندارد.";
inline constexpr char SInvQrtArtNoPrevSheet[] = "برگه رسيد موقت \"قبلي\" وجود ندارد.";

class TInvQrtArtSelectParams : public TInvSheetSelectParams {
 public:
  // All departments by the user's setting, the user's department.
  TInvQrtArtSelectParams();

  int Key = 0;  // below 1: none chosen
  bool ProposeLast = false;

  // Every field.
  void Assign(const TInvQrtArtSelectParams& source);
  void SetCurrent(int key, int series, int num, TDateTime date, const QString& desc);

  bool FindBySeriesNum(const QString& text);
  bool FindByDate(TDateTime date) override;
  // Nothing without a chosen sheet.
  bool FindNeighbour(bool next) override;
  // False when the year has no sheet; the chosen sheet stays.
  bool GetRange(TRangeEnd& first, TRangeEnd& last) override;
  int ChosenKey() const override { return Key; }
  void ClearChoice() override { SetCurrent(0, 0, 0, 0, QString()); }
  bool ProposesLast() const override { return ProposeLast; }

 private:
  // The first row of `columns` under `where` (and the department unless all
  // are chosen, its number the last parameter), in `order`.
  bool findRow(const QString& columns, const QString& where, const std::vector<TQueryParam>& params,
               const QString& order, const std::function<void(TReqQuery&)>& take) const;
};

class TInvQrtArtSelectDlg : public TInvSheetSelectDlg {
  VIVUR_CLASS(TInvQrtArtSelectDlg)
 public:
  explicit TInvQrtArtSelectDlg(TComponent* owner);
  ~TInvQrtArtSelectDlg() override;
  void AfterConstruction() override;

  TLabel* lbl_ArtNum = nullptr;
  TZfdCodeEdit* edt_ArtNum = nullptr;

  TInvQrtArtSelectParams& Params() { return static_cast<TInvQrtArtSelectParams&>(sheetParams()); }

  bool SearchBySeriesNum();

 protected:
  bool SearchSeriesNum(bool) override { return SearchBySeriesNum(); }
  bool BrowseSheet() override;
};

// OK: the date-search choice kept, the dialog's parameters copied back;
// cancel leaves the caller's parameters as they were.
bool SelectInvQrtArt(TInvQrtArtSelectParams& params);

// The main window's existing sheets: the picker on the current year's last
// sheet, then the chosen sheet in its editor (-1: every department); null
// when the picker was cancelled.
TInvQrtArtCDSFrame* PickAndOpenInvQrtArt();
