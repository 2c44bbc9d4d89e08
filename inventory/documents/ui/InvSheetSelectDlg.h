// What the sheet pickers of the inventory module share (inventory, request
// and temporary receipt sheets): the chosen sheet and the year and
// department it is looked for in, and the dialog around them: the range of
// the year, the fiscal-year list, the search by date (first or last sheet
// of the day), the department choice, the description of the chosen
// sheet, previous and next, the preview and OK with its pending searches.
// Each family adds its own entries and its statements.
//
//   class TMySelectDlg : public TInvSheetSelectDlg {
//     TMySelectDlg(TComponent* o) : TInvSheetSelectDlg(o, std::make_unique<TMySelectParams>(), kMyTexts) {}
//     void AfterConstruction() override { ...; PlaceRange(10); ...; AddSearchField(edt, ...); PlaceButtons(520, 330); }
//   };
#pragma once

#include "inventory/base/ui/InvVQParams.h"
#include "platform/ui/Forms.h"
#include "ui/framework/DialogBuild.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TAccCltApp;
class TBitBtn;
class TComboBox;
class TControl;
class TGroupBox;
class TLabel;
class TRadioButton;
class TZfdBaseEdit;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr char SSheetSelectFirstInDate[] = "اولين برگه در تاريخ->";
inline constexpr char SSheetSelectLastInDate[] = "آخرين برگه در تاريخ->";

class TInvSheetSelectParams : public TInvVQParams {
 public:
  int Series = 0, Num = 0;
  // The chosen sheet's date; on entry it selects the fiscal year (0: the
  // current one).
  TDateTime ArtDate = 0;
  QString ArtDesc;
  bool LastInDate = false;
  bool FixedFY = false;
  bool AllDepts = false;
  int Dept = 0;
  bool FixedDept = false;
  TDateTime FYStart = 0, FYEnd = 0;

  QString GetSeriesNumText() const { return FormatSeriesNum(Series, Num); }
  // The year of the fiscal-year list's index.
  void SetFiscalYear(int index);

  struct TRangeEnd {
    QString SeriesNum;
    TDateTime Date = 0;
  };
  virtual bool FindByDate(TDateTime date) = 0;
  virtual bool FindNeighbour(bool next) = 0;
  // False when no sheet is in the range; the chosen sheet stays.
  virtual bool GetRange(TRangeEnd& first, TRangeEnd& last) = 0;
  // Below 1: none chosen.
  virtual int ChosenKey() const = 0;
  virtual void ClearChoice() = 0;
  // Whether the dialog proposes the year's last sheet rather than its first.
  virtual bool ProposesLast() const = 0;

 protected:
  // The user's department.
  TInvSheetSelectParams();
  // The fields above, the year's bounds only `withYear`.
  void AssignSheet(const TInvSheetSelectParams& source, bool withYear);
};

class TInvSheetSelectDlg : public TForm {
  VIVUR_CLASS(TInvSheetSelectDlg)
 public:
  ~TInvSheetSelectDlg() override;

  TLabel *lbl_ArtRangeTitle = nullptr, *lbl_ArtRange = nullptr;
  TLabel* lbl_FY = nullptr;
  TComboBox* cb_FY = nullptr;
  TComboBox* cb_DateSrchKind = nullptr;
  TZfdDateEdit* edt_ArtDate = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TGroupBox* gb_ArtDesc = nullptr;
  TLabel* lbl_ArtDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr, *btn_Prev = nullptr, *btn_Next = nullptr, *btn_DisplayArt = nullptr;

  bool NotFound = false, Loading = false, NoSheets = false;

  // The messages of one sheet family.
  struct TTexts {
    const char* NoSheets;
    const char* Range;
    const char* DateMissing;
    const char* DateOutOfFY;
    const char* NoNext;
    const char* NoPrev;
  };

  // The rights fix the department (216) and the year (215); a given
  // series/number is looked up, else the range proposes a sheet.
  void LoadParams();
  void RefreshRange(bool choose);
  bool SearchByDate();
  void CheckSelection();
  // "آخرين برگه در تاريخ->" chosen.
  bool DateSearchTakesLast() const;

  void cb_FYChange(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);
  void cb_DeptsChange(TObject* Sender);
  void cb_DateSrchKindChange(TObject* Sender);
  void btn_NextPrevClick(TObject* Sender);
  void btn_DisplayArtClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  TInvSheetSelectDlg(TComponent* owner, std::unique_ptr<TInvSheetSelectParams> params, const TTexts& texts);

  TInvSheetSelectParams& sheetParams() { return *params_; }

  // The shared controls, each family placing them where its layout has them.
  void PlaceRange(int top);
  void PlaceFiscalYear(int top);
  void PlaceDateSearch(int top);
  void PlaceDepts(int top, int height, const char* caption = nullptr);
  void PlaceDescription(int top);
  // OK and cancel, previous, next and the preview along the bottom; then
  // the searches of the fields added arm their search on leaving the field
  // (not towards cancel, which exists by then).
  void PlaceButtons(int width, int height);
  // A field whose edit runs `search` on leaving it and on OK, in the order
  // added; `seriesNum` marks the series/number field the range proposes.
  void AddSearchField(TZfdBaseEdit* edit, std::function<bool()> search);
  void SetSeriesNumEdit(TZfdCodeEdit* edit) { seriesNumEdit_ = edit; }
  // Enabled with the entries when the range holds a sheet.
  void AddEntryControl(TControl* control) { extraEntries_.push_back(control); }

  // The family's series/number search (`descending` for a family whose
  // numbers may repeat within a year).
  virtual bool SearchSeriesNum(bool descending) = 0;
  // The family's entries loaded after the departments.
  virtual void LoadFamily(TAccCltApp&) {}
  // The family's own fields of the chosen sheet.
  virtual void ShowFamily() {}
  // The family's preview from the typed series/number; true when it chose.
  virtual bool BrowseSheet() = 0;

  void ShowFound();
  bool Failed(const QString& message);

 private:
  void enableEntries(bool on);
  std::unique_ptr<TInvSheetSelectParams> params_;
  TTexts texts_;
  TZfdCodeEdit* seriesNumEdit_ = nullptr;
  std::vector<std::pair<TZfdBaseEdit*, std::function<bool()>>> searches_;
  std::vector<TControl*> extraEntries_;
};

// The picker run over `params`: on OK the date-search choice kept and the
// dialog's parameters copied back; cancel leaves them as they were.
template <class Dlg, class Params>
bool RunSheetSelect(Params& params) {
  return RunDialog<Dlg>(
      [&](Dlg* d) {
        d->Params().Assign(params);
        d->LoadParams();
      },
      [&](Dlg* d) {
        d->Params().LastInDate = d->DateSearchTakesLast();
        params.Assign(d->Params());
      });
}
