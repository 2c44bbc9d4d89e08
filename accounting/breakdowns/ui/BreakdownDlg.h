// What the dialogs of the breakdown reports share: the content page's
// subject (its code, the mode the next and previous buttons follow, the
// box of operational masters of upper levels) and form, the detail
// number's controls of the reports broken down by one detail number, and
// the dialog with its content, voucher range, condition, order and (totals)
// tag pages. A bad entry raises its message in the order the checks are
// listed and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"

class TBal4RangeFrame;
class TBreakdownParams;
class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TTagsAggFrame;
class TZfdCodeEdit;
class TZfdNumEdit;
struct TMstAccDefRec;
struct TDetNLevelDefRec;

inline constexpr char SBreakdownLevel0NoNull[] =
    "در صورت عدم تعيين شماره سطح، گزارش فقط حاوي عمليات فاقد تفصيلي خواهد بود. در اين شرايط بايد گزينه "
    "\"عمليات فاقد تفصيلي\" را حتما علامتگذاري نماييد.";
inline constexpr char SBreakdownBadLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBreakdownNoAcc[] = "حساب انتخاب نشده است.";
inline constexpr char SBreakdownNoForm[] = "فرم گزارش انتخاب نشده است.";

// The subject and form part of a content page. A page places its own
// subject controls and names them to the part.
class TBreakdownContentFrame : public TFrame {
  VIVUR_CLASS(TBreakdownContentFrame)
 public:
  explicit TBreakdownContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // The grouped report: the box of rows without remainder is disabled.
  bool Grouped = false;

  // The page's checks in order; the subject resolved against the mode.
  virtual void CheckParams() = 0;
  // The records from the controls; the chosen form's number.
  virtual int ControlsToParams(TBreakdownParams& p) const = 0;
  virtual void ParamsToControls(const TBreakdownParams& p, bool reportCreated) = 0;

  // The box of upper-level operational masters follows the mode.
  void SubjectModeChanged();

 protected:
  // The subject's controls (an account when accounts, else a detail).
  void setSubject(TZfdCodeEdit* code, TComboBox* mode, TCheckBox* ipl, bool accounts);
  int placeForm(int top);
  // Empty code, "/" picker, the not-found question and the mode's
  // questions, in that order (the combo follows a confirmed subject); then
  // the form unless withForm is off.
  void checkSubject(bool withForm = true);
  // No form chosen while one can be.
  void checkForm() const;
  int subjectToParams(TMstAccDefRec& mst) const;
  void paramsToSubject(const TMstAccDefRec& mst, int kind, int zfdNum, bool reportCreated);

 private:
  TZfdCodeEdit* code_ = nullptr;
  TComboBox* mode_ = nullptr;
  TCheckBox* ipl_ = nullptr;
  bool accounts_ = false;
  int key_ = 0, level_ = 1;
  QString codeText_;
};

// A content page of a report broken down by one detail number.
class TDetNContentFrame : public TBreakdownContentFrame {
  VIVUR_CLASS(TDetNContentFrame)
 public:
  explicit TDetNContentFrame(TComponent* owner) : TBreakdownContentFrame(owner) {}

  TLabel* lbl_DetNum = nullptr;
  TComboBox* cb_DetNum = nullptr;
  TLabel* lbl_DetMode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox* cb_DetIPL = nullptr;
  TCheckBox* cb_IncludeNull = nullptr;
  TCheckBox* cb_NoZeroRem = nullptr;

  // The detail rules, then the subject and the form.
  void CheckParams() override;
  int ControlsToParams(TBreakdownParams& p) const override;
  void ParamsToControls(const TBreakdownParams& p, bool reportCreated) override;
  // The same with the records.
  int ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind, int zfdNum,
                        bool reportCreated);

  void cb_DetModeChange(TObject* Sender);
  void cb_DetNumChange(TObject* Sender);

 protected:
  // The detail controls and the form from `top` down.
  void placeDetail(int top);
};

class TBreakdownDlg : public TReportDlg {
  VIVUR_CLASS(TBreakdownDlg)
 public:
  explicit TBreakdownDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  TFilterCDSFrame* ItemFilterFrame = nullptr;   // totals: the items' conditions
  TFilterCDSFrame* TransFilterFrame = nullptr;  // the lines' conditions
  TSortOrderFrame* ItemSortFrame = nullptr;
  TSortOrderFrame* TransSortFrame = nullptr;  // grouped: the lines' order
  TTagsAggFrame* TagsFrame = nullptr;         // totals

  // The content page's checks, then the range's.
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
  void ParamsToControls(TComponent* reportFrame) override;

 protected:
  // The content and range pages; the family then makes their frames and
  // hands them to endPages, which adds the condition, order and tag pages
  // for items that are accounts or details (the grouped report's items'
  // conditions too when groupedItemFilter).
  void beginPages(const char* title, const char* contentCaption);
  void endPages(TBreakdownContentFrame* content, TBal4RangeFrame* range, bool grouped, bool accounts,
                bool groupedItemFilter = false);

 private:
  TBreakdownContentFrame* content_ = nullptr;
  TBal4RangeFrame* range_ = nullptr;
};
