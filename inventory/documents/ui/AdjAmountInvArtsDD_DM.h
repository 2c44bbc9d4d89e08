// The amount adjustment sheets' definition module (TAdjAmountInvArtsDD_DM,
// "برگه تعديل"): the sheet-kind pattern (InvArtKindDD_DM.h) whose goods
// lines each adjust an earlier line, their reference. The signed amount
// (positive: the reference decreases) is entered only through the
// adjustment dialog (AdjAmountDlg.h); the lines show it split into an
// increase and a decrease column.
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TClientDataSet;
class TDDField;
class TField;

inline constexpr int AdjAmountInvArtsDDId = 213;
inline constexpr char SAdjAmountInvArtCaption[] = "برگه تعديل";
inline constexpr char SAdjAmountInvArtHeaderCaption[] = "اطلاعات عمومي برگه تعديل";
inline constexpr char SAdjAmountBtnText[] = "تعيين مقدار تعديل";
inline constexpr char SAdjNoReference[] = "\"مرجع\" انتخاب نشده است.";

class TAdjAmountInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TAdjAmountInvArtsDD_DM)
 public:
  explicit TAdjAmountInvArtsDD_DM(TComponent* owner);
  ~TAdjAmountInvArtsDD_DM() override;
  void AfterConstruction() override;

  // The dialog's remembered choice of appending a formula's text to the
  // goods line's details text.
  bool AppendMatSpec = true;

  void itr_AmountEditBtnClick(TObject* Sender);
  void itr_AmountValidate(TField* Sender);
  void itr_PriceRefTransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 protected:
  void ShapeLines(TDataSetDef* lines) override;
};

extern TAdjAmountInvArtsDD_DM* AdjAmountInvArtsDD_DM;
// Raises when the module was not made.
TAdjAmountInvArtsDD_DM& RequireAdjAmountInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterAdjAmountInvArtsDDModule();
