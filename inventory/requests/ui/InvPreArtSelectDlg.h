// The goods-request picker ("انتخاب برگه درخواست"): one request sheet of a
// kind in one fiscal year, optionally of one department, found by
// series/number or by date and stepped through in the sheet order (date,
// series, number). Callers fill a TInvPreArtSelectParams and read the
// chosen sheet back from it.
//
//   TInvPreArtSelectParams p;
//   p.SetArtKind(kindKey);
//   p.StartAtLast = true;
//   if (SelectInvPreArt(p)) OpenInvPreArt(kindKey, p.InvPreArtKey, 0, false, p.AllDepts ? 0 : p.Dept);
//
// Every lookup is one statement over _InvPreArts with its values as
// parameters; the server confines what it reads to the caller's rights.
#pragma once

#include "inventory/documents/ui/InvSheetSelectDlg.h"

#include <functional>
#include <vector>

class TLabel;
class TZfdCodeEdit;
class TReqQuery;
struct TQueryParam;

inline constexpr char SInvPreArtSelectCaption[] = "انتخاب برگه درخواست";
inline constexpr char SInvPreArtKindGone[] = "نوع برگه درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SNoInvPreArtInFY[] = "هيچ برگه درخواستي در اين سال مالي وجود ندارد.";
inline constexpr char SInvPreArtRangeText[] = "از %1 تاريخ %2\rتا %3 تاريخ %4";
inline constexpr char SInvPreArtSeriesNumMissing[] = "برگه درخواست با شماره / سري %1 يافت نشد.";
inline constexpr char SInvPreArtDateMissing[] = "برگه درخواست به تاريخ %1 يافت نشد.";
inline constexpr char SInvPreArtDateOutOfFY[] = "تاريخ برگه درخواست بايد در محدوده سال مالي (%1 تا %2) باشد.";
inline constexpr char SInvPreArtNoNext[] = "برگه درخواست \"بعدي\" وجود ندارد.";
inline constexpr char SInvPreArtNoPrev[] = "برگه درخواست \"قبلي\" وجود ندارد.";

class TInvPreArtSelectParams : public TInvSheetSelectParams {
 public:
  // All departments by the user's setting, the user's department.
  TInvPreArtSelectParams();

  bool StartAtLast = false;
  int InvPreArtKey = 0;  // below 1: none chosen
  int ArtKindCode = 0;
  QString ArtKindName;

  int ArtKindKey() const { return artKindKey_; }
  // Reads the kind when the key differs from the present one.
  void SetArtKind(int key);
  void Assign(const TInvPreArtSelectParams& source);
  QString GetArtKindCaption() const;
  void SetCurrent(int key, int series, int num, TDateTime date, const QString& desc);

  bool FindBySeriesNum(const QString& text);
  bool FindByDate(TDateTime date) override;
  // Nothing without a current sheet.
  bool FindNeighbour(bool next) override;
  // False when no sheet is in the year; the current sheet stays.
  bool GetRange(TRangeEnd& first, TRangeEnd& last) override;
  int ChosenKey() const override { return InvPreArtKey; }
  void ClearChoice() override { SetCurrent(0, 0, 0, 0, QString()); }
  bool ProposesLast() const override { return StartAtLast; }

 private:
  // The first row of the kind (and department) with `extra` in the
  // columns and order given; a found row becomes the current sheet.
  bool findRow(const QString& columns, const QString& extra, const std::vector<TQueryParam>& params,
               const QString& order, const std::function<void(TReqQuery&)>& take);
  int artKindKey_ = 0;
};

class TInvPreArtSelectDlg : public TInvSheetSelectDlg {
  VIVUR_CLASS(TInvPreArtSelectDlg)
 public:
  explicit TInvPreArtSelectDlg(TComponent* owner);
  ~TInvPreArtSelectDlg() override;
  void AfterConstruction() override;

  TLabel *lbl_InvPreArtKindMsg = nullptr, *lbl_InvPreArtKind = nullptr;
  TLabel* lbl_ArtNum = nullptr;
  TZfdCodeEdit* edt_ArtNum = nullptr;

  TInvPreArtSelectParams& Params() { return static_cast<TInvPreArtSelectParams&>(sheetParams()); }

  bool SearchBySeriesNum();

 protected:
  bool SearchSeriesNum(bool) override { return SearchBySeriesNum(); }
  void LoadFamily(TAccCltApp& app) override;
  bool BrowseSheet() override;
};

// OK: the date-search choice kept, the dialog's parameters copied back.
bool SelectInvPreArt(TInvPreArtSelectParams& params);
