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

#include "inventory/base/ui/InvVQParams.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TZfdBaseEdit;
class TZfdCodeEdit;
class TZfdDateEdit;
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

class TInvPreArtSelectParams : public TInvVQParams {
 public:
  // All departments by the user's setting, the user's department.
  TInvPreArtSelectParams();

  bool StartAtLast = false;
  bool FixedFY = false;
  int InvPreArtKey = 0;  // below 1: none chosen
  int Series = 0, Num = 0;
  TDateTime ArtDate = 0;
  QString ArtDesc;
  bool LastInDate = false;
  TDateTime FYStart = 0, FYEnd = 0;
  bool AllDepts = false;
  bool FixedDept = false;
  int Dept = 0;
  int ArtKindCode = 0;
  QString ArtKindName;

  int ArtKindKey() const { return artKindKey_; }
  // Reads the kind when the key differs from the present one.
  void SetArtKind(int key);
  void Assign(const TInvPreArtSelectParams& source);
  QString GetSeriesNumText() const { return FormatSeriesNum(Series, Num); }
  QString GetArtKindCaption() const;
  // The year of the fiscal-year list's index.
  void SetFiscalYear(int index);
  void SetCurrent(int key, int series, int num, TDateTime date, const QString& desc);

  bool FindBySeriesNum(const QString& text);
  bool FindByDate(TDateTime date);
  // Nothing without a current sheet.
  bool FindNeighbour(bool next);
  struct TRangeEnd {
    QString SeriesNum;
    TDateTime Date = 0;
  };
  // False when no sheet is in the year; the current sheet stays.
  bool GetRange(TRangeEnd& first, TRangeEnd& last);

 private:
  // The first row of the kind (and department) with `extra` in the
  // columns and order given; a found row becomes the current sheet.
  bool findRow(const QString& columns, const QString& extra, const std::vector<TQueryParam>& params,
               const QString& order, const std::function<void(TReqQuery&)>& take);
  int artKindKey_ = 0;
};

class TInvPreArtSelectDlg : public TForm {
  VIVUR_CLASS(TInvPreArtSelectDlg)
 public:
  explicit TInvPreArtSelectDlg(TComponent* owner);
  ~TInvPreArtSelectDlg() override;
  void AfterConstruction() override;

  TLabel *lbl_InvPreArtKindMsg = nullptr, *lbl_InvPreArtKind = nullptr;
  TLabel *lbl_ArtRangeTitle = nullptr, *lbl_ArtRange = nullptr;
  TLabel* lbl_FY = nullptr;
  TComboBox* cb_FY = nullptr;
  TLabel* lbl_ArtNum = nullptr;
  TZfdCodeEdit* edt_ArtNum = nullptr;
  TComboBox* cb_DateSrchKind = nullptr;
  TZfdDateEdit* edt_ArtDate = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TGroupBox* gb_ArtDesc = nullptr;
  TLabel* lbl_ArtDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr, *btn_Prev = nullptr, *btn_Next = nullptr, *btn_DisplayArt = nullptr;

  TInvPreArtSelectParams& Params() { return *params_; }
  bool NotFound = false, Loading = false, NoSheets = false;

  void LoadParams();
  void RefreshRange(bool choose);
  bool SearchBySeriesNum();
  bool SearchByDate();
  void CheckSelection();

  void cb_FYChange(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);
  void cb_DeptsChange(TObject* Sender);
  void cb_DateSrchKindChange(TObject* Sender);
  void btn_NextPrevClick(TObject* Sender);
  void btn_DisplayArtClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void showFound();
  bool failed(const QString& message);
  void enableEntries(bool on);
  // Leaving an edited field searches it; a failure keeps the focus there.
  void searchOnExit(TZfdBaseEdit* edit, const std::function<bool()>& search);
  std::unique_ptr<TInvPreArtSelectParams> params_;
};

// OK: the date-search choice kept, the dialog's parameters copied back.
bool SelectInvPreArt(TInvPreArtSelectParams& params);
