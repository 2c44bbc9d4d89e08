// The print designer's command window: the tool window over one print
// template's report form while it is designed. The definition dialog gives
// it the template's base form and own text and shows it modally; the window
// offers a tool button per kind of print component, turns items dragged from
// the data tree into bound print components stacked on an 8-unit step,
// edits the report itself, zooms and previews the report without data, and
// gives the design back as text written against the base form. It never
// writes to the database: the dialog binds its Save button.
//
//   auto* w = Create<TZpdCmdForm>(dialog, dialog);
//   w->SetDesignForm(baseForm);
//   w->DfmText = ownText;
//   w->btn_Save->OnClick = [&](TObject*) { dialog->StoreTemplateText(w->GetDesignText()); };
//   w->ShowModal();
#pragma once

#include "designer/forms/ui/CmdForm.h"

#include <vector>

class TBandReport;
class TZpdDefDlg;

inline constexpr char SZpdNoReport[] = "Editing Form does not contain \"Report\".";
inline constexpr char SZpdArrowHint[] = "انصراف از ايجاد مولفه";
inline constexpr int ZpdReportImage = 40;
inline constexpr int ZpdBandImage = 41;
// The step of the zoom buttons, in percent.
inline constexpr int ZpdZoomStep = 20;

class TZpdCmdForm : public TDsgnrCmdForm {
  VIVUR_CLASS(TZpdCmdForm)
 public:
  TZpdCmdForm(TComponent* owner, TZpdDefDlg* defDlg);
  ~TZpdCmdForm() override;
  void AfterConstruction() override;

  TZpdDefDlg* ZpdDefDlg = nullptr;
  // The template's own text, read over the base form when the window shows.
  QString DfmText;
  // The data-tree item being inserted and where the next one goes.
  TObject* DropItem = nullptr;
  int DropTop = 0;
  // The component buttons, in the bar's order (the chart's last).
  std::vector<TToolButton*> Palette;
  TToolButton* btn_Chart = nullptr;

  // The base form the design derives from (not owned).
  void SetDesignForm(TComponent* form) { baseForm_ = form; }
  TComponent* DesignBaseForm() const { return baseForm_; }
  // The design as text, a descendant of the base form.
  QString GetDesignText();

  // ---- the operations of the base, in slot order
  TBaseDesigner* CreateDesigner() override;
  void DropFromTree(TObject* sender, TObject* source, int x, int y) override;
  const TClassInfo* ToolButtonClass(TToolButton* button) override;
  void GetListItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                       bool& noChildren) override;
  // The report being designed; raises when the design form has none.
  TComponent* GetDesignForm() override;
  TBandReport* GetReport();

  // The tool button of a component's class (none for other classes).
  TToolButton* ButtonOfComponent(const TComponent* component) const;
  // The class a data-tree item is inserted as (none: skipped).
  static const TClassInfo* DropClassOf(TObject* item, bool several);
  void BindDroppedComponent(TComponent* component);

  // ---- handlers
  // The component buttons' handlers are the base's (AddComponentButton).
  void btn_EditContainerClick(TObject* sender);
  void btn_ZoomInClick(TObject* sender);
  void btn_ZoomOutClick(TObject* sender);
  void btn_ZoomClick(TObject* sender);
  void mi_ZoomWidthClick(TObject* sender);
  void mi_ZoomToFitClick(TObject* sender);
  void btn_PreviewClick(TObject* sender);

 protected:
  // The engine's modal preview of the report.
  virtual void ShowPreview(TBandReport* report);

 private:
  void setZoom(int zoom);
  TComponent* baseForm_ = nullptr;
};
