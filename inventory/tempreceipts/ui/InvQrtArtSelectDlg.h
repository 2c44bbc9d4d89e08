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

#include "inventory/base/ui/InvVQParams.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TInvQrtArtCDSFrame;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TReqQuery;
class TZfdBaseEdit;
class TZfdCodeEdit;
class TZfdDateEdit;
struct TQueryParam;

inline constexpr char SInvQrtArtSelectCaption[] = "انتخاب برگه رسيد موقت";
inline constexpr char SNoInvQrtArtInFY[] = "هيچ برگه رسيد موقتي در اين سال مالي وجود ندارد.";
inline constexpr char SInvQrtArtRangeText[] = "از %1 تاريخ %2\rتا %3 تاريخ %4";
inline constexpr char SInvQrtArtSeriesNumMissing[] = "برگه رسيد موقت با شماره / سري %1 يافت نشد.";
inline constexpr char SInvQrtArtDateMissing[] = "برگه رسيد موقت به تاريخ %1 يافت نشد.";
inline constexpr char SInvQrtArtDateOutOfFY[] = "تاريخ برگه رسيد موقت بايد در محدوده سال مالي (%1 تا %2) باشد.";
inline constexpr char SInvQrtArtNoNextSheet[] = "برگه رسيد موقت \"بعدي\" وجود ندارد.";
inline constexpr char SInvQrtArtNoPrevSheet[] = "برگه رسيد موقت \"قبلي\" وجود ندارد.";
inline constexpr char SInvQrtArtDateKindFirst[] = "اولين برگه در تاريخ->";
inline constexpr char SInvQrtArtDateKindLast[] = "آخرين برگه در تاريخ->";

class TInvQrtArtSelectParams : public TInvVQParams {
 public:
  // All departments by the user's setting, the user's department.
  TInvQrtArtSelectParams();

  int Key = 0;  // below 1: none chosen
  int Series = 0, Num = 0;
  // The chosen sheet's date; on entry it selects the fiscal year (0: the
  // current one).
  TDateTime ArtDate = 0;
  QString ArtDesc;
  bool LastInDate = false;
  bool ProposeLast = false;
  bool FixedFY = false;
  bool AllDepts = false;
  int Dept = 0;
  bool FixedDept = false;
  TDateTime FYStart = 0, FYEnd = 0;

  // Every field.
  void Assign(const TInvQrtArtSelectParams& source);
  QString GetSeriesNumText() const { return FormatSeriesNum(Series, Num); }
  // The year of the fiscal-year list's index.
  void SetFiscalYear(int index);
  void SetCurrent(int key, int series, int num, TDateTime date, const QString& desc);

  bool FindBySeriesNum(const QString& text);
  bool FindByDate(TDateTime date);
  // Nothing without a chosen sheet.
  bool FindNeighbour(bool next);
  struct TRangeEnd {
    QString SeriesNum;
    TDateTime Date = 0;
  };
  // False when the year has no sheet; the chosen sheet stays.
  bool GetRange(TRangeEnd& first, TRangeEnd& last);

 private:
  // The first row of `columns` under `where` (and the department unless all
  // are chosen, its number the last parameter), in `order`.
  bool findRow(const QString& columns, const QString& where, const std::vector<TQueryParam>& params,
               const QString& order, const std::function<void(TReqQuery&)>& take) const;
};

class TInvQrtArtSelectDlg : public TForm {
  VIVUR_CLASS(TInvQrtArtSelectDlg)
 public:
  explicit TInvQrtArtSelectDlg(TComponent* owner);
  ~TInvQrtArtSelectDlg() override;
  void AfterConstruction() override;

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

  TInvQrtArtSelectParams& Params() { return *params_; }
  bool NotFound = false, Loading = false, NoSheets = false;

  void LoadParams();
  void RefreshRange(bool propose);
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
  std::unique_ptr<TInvQrtArtSelectParams> params_;
};

// OK: the date-search choice kept, the dialog's parameters copied back;
// cancel leaves the caller's parameters as they were.
bool SelectInvQrtArt(TInvQrtArtSelectParams& params);

// The main window's existing sheets: the picker on the current year's last
// sheet, then the chosen sheet in its editor (-1: every department); null
// when the picker was cancelled.
TInvQrtArtCDSFrame* PickAndOpenInvQrtArt();
