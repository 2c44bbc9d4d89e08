// What the screens of the export methods of every family share (the sales
// methods and the four payroll kinds): the keys of a list of methods and of
// a method's lines, moving a line by exchanging order numbers, and the
// content page and dialog of their prints (a code range, the lines left
// out or not, the user's filter and sort).
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBRCustomBand;
class TCheckBox;
class TFilterCDSFrame;
class TMDTemplate;
class TOrvaCDS;
class TReportCDSFrame;
class TSortOrderFrame;
class TTabSheet;
class TToolButton;
class TZfdNumEdit;

// The keys of a list of methods: Enter selects in a picker and otherwise
// opens the dialog outside grid edit, Esc leaves a browsing picker, Ins
// inserts. True when the key was taken.
bool ExpDefsListKey(TReportCDSFrame& list, quint16 key, TShiftState shift, bool selectMode, bool gridEditing,
                    TToolButton* select);
// The keys of a method's lines: Enter opens the line's dialog outside grid
// edit, Ins inserts, Ctrl+Up and Ctrl+Down move the line.
bool ExpLinesKey(TReportCDSFrame& lines, TOrvaCDS* cds, quint16 key, TShiftState shift, TToolButton* up,
                 TToolButton* down);
// The current method saved (posted when in edit); its key, 0 for an empty
// list.
int PostedExpDefKey(TOrvaCDS& list, const QString& keyField);
// The method's variables edited in their dialog and saved with the row;
// false when cancelled.
bool EditExpDefVars(TOrvaCDS& list, const QString& varsField);

// The current line one place up or down: the two lines exchange their order
// numbers, each saved at once; nothing at the ends.
void MoveExpDefLine(TOrvaCDS* lines, const QString& keyField, const QString& orderField, bool up);

// The lines of a method as their list keeps them: in order, each change
// applied at once, read-only below full use, each change behind its
// facility (and a delete behind the question).
struct TExpLinesRights {
  int New, Edit, Delete;
};
void PrepareExpLinesCDS(TOrvaCDS* lines, bool fullUse, const QString& orderField, TExpLinesRights rights,
                        const QString& deleteQuestion);
// The line list's buttons of changes, enabled with full use (grid edit then
// pressed).
void EnableExpLinesButtons(TReportCDSFrame& lines, bool fullUse, TToolButton* up, TToolButton* down);

// A print of methods with their lines: the detail bands off when the lines
// are left out, the detail header on every page.
void PrepareExpDefsPrnBands(TMDTemplate& tpl, bool noLines);

// "محدوده کد از ... تا" and whether the lines are left out.
class TExpDefsPrnContentBase : public TFrame {
  VIVUR_CLASS(TExpDefsPrnContentBase)
 public:
  explicit TExpDefsPrnContentBase(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdNumEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TCheckBox* cb_NoExpLines = nullptr;

  void LoadRange(int stCode, int endCode, bool noLines);
  // A start above the end raises "کد "روش صدور" شروع بايد ...".
  virtual void Check() const;
  void ApplyRange(int& stCode, int& endCode, bool& noLines) const;
};

// The print dialog of methods: the content page (of class Content), the
// filter and the sort, the printer's page last.
class TExpDefsPrnDlgBase : public TZpdPrintDlg {
  VIVUR_CLASS(TExpDefsPrnDlgBase)
 public:
  using TZpdPrintDlg::TZpdPrintDlg;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TExpDefsPrnContentBase* Content = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckSetup() override;

 protected:
  // Builds the pages, the content page of the given class; the caption.
  template <class Content>
  Content* BuildPages(const QString& caption);

 private:
  void buildPages(const QString& caption, TExpDefsPrnContentBase* content);
};

template <class ContentT>
ContentT* TExpDefsPrnDlgBase::BuildPages(const QString& caption) {
  auto* content = Create<ContentT>(this);
  buildPages(caption, content);
  return content;
}

inline constexpr char SBadExpDefsPrnCodes[] = "کد \"%s\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد.";
inline constexpr char SExpDefWord[] = "روش صدور";
