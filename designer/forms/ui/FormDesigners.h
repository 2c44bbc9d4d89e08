// The two designers that give the designer core its subject:
//
//   TZfdDesigner   one part of a stored screen form definition. The part is
//                  stored as the DFM text of a TZfdFrame whose children are
//                  the part's controls and whose own properties carry the
//                  part's look; while designed, the controls live directly
//                  on the design form.
//   TZpdDesigner   a print template: the design form becomes a copy of the
//                  program's base form, every component of which counts as
//                  inherited, and only what differs from it is written back.
//
// TCtrlMover and TTabOrderList move a part's controls between the design
// form and the frame it is written from or read into, keeping tab orders.
#pragma once

#include "designer/forms/ui/Designer.h"

#include <vector>

class TZfdFrame;

inline constexpr char SDsgnNoInsertInPanelGroup[] = "افزودن مولفه به يک ناحيه چند صفحهاي عمودي ميسر نيست.";
inline constexpr char SDsgnNoInsertInCollapsed[] = "افزودن مولفه به يک صفحه \"بسته شده\" ميسر نيست.";
inline constexpr char SDsgnNonControlsInMove[] = "Non Control Components in Move...";
inline constexpr char SZpdInsertOnlyInBands[] = "افزودن اجزاء جديد، فقط به بخشهاي گزارش (قطعات افقي) ميسر است.";
inline constexpr char SZpdBandNotDefinable[] = "اين بخش (قطعه افقي) قابل تعريف نميباشد.";
inline constexpr char SZpdBandsNoClipboard[] = "بخشهاي گزارش (قطعات افقي) قابل درج در clipboard نيستند.";
inline constexpr char SZpdBandsNoDelete[] = "بخشهاي گزارش (قطعات افقي) قابل حذف نيستند.";

// Windowed controls with their tab orders, sorted by ascending tab order.
class TTabOrderList {
 public:
  // Records every windowed control owned by `owner` whose container is
  // `container`, then sorts.
  void Record(TComponent* owner, TWinControl* container);
  // Gives each control its recorded tab order, in ascending order.
  void Restore() const;
  int Count() const { return int(items_.size()); }

 private:
  std::vector<std::pair<TWinControl*, int>> items_;
};

// Moves everything a container owns to another component: the controls
// with their container, then whatever else the container still owns.
class TCtrlMover {
 public:
  TWinControl* Source = nullptr;
  TComponent* Dest = nullptr;
  void Move(TWinControl* source, TComponent* dest);
};

class TZfdDesigner : public TBaseDesigner {
 public:
  TZfdDesigner(int partKind, TBaseDefDlg* defDlg, TCustomForm* cmdForm, TBiDiMode hostBiDiMode, TColor hostColor,
               const TFont* hostFont, bool hostCtl3D);
  void AfterConstruction() override;

  void AdjustInsertPos(TWinControl* container, TControl* control, int& width, int& left) override;
  // The part as frame DFM text; the design form is left as it was, also
  // when writing fails (the error passes to the caller).
  QString GetDfmText() override;
  void SetDfmText(const QString& text) override;
  bool CanSelect(TComponent* component) override;
  void CheckInsertParent(TWinControl* container) override;
  bool IsDesignedControl() override;

 protected:
  // The writer of the part; a test may make it fail.
  virtual QString WriteFrame(TZfdFrame* frame);
};

class TZpdDesigner : public TBaseDesigner {
 public:
  TZpdDesigner(TBaseDefDlg* defDlg, TCustomForm* cmdForm);
  ~TZpdDesigner() override;

  // The report form the design derives from (the caller's).
  TComponent* BaseForm = nullptr;
  // Makes the design form a copy of `baseForm` and reads `text` over it.
  void LoadTemplate(const QString& text, TComponent* baseForm);

  void PaintGrid(TCanvas& canvas) override;
  void AdjustInsertPos(TWinControl* container, TControl* control, int& width, int& left) override;
  // What differs from BaseForm, as DFM text.
  QString GetDfmText() override;
  bool CanSelect(TComponent* component) override;
  void CheckInsertParent(TWinControl* container) override;
  void CheckCopy() override;
  bool PasteClassAllowed(const TClassInfo& cls) override;
  bool IsDesignedControl() override;
  void AlignToGrid() override;
  void DeleteSelection() override;

 private:
  TRAFDForm* ancestor_ = nullptr;
};
